// Maranhão's seed lists, one set per exercise from 2018.
#include "ListasSemente.h"

namespace MATest_ {
using namespace ListasSemente_;

TEST(SementeMA, ListasTemOTamanhoDoTribunal)
{
    static const Contagem casos[] = {
        {"MA/FONGRUPO_2018-2019.jsonl", 2018, 5},    {"MA/FONCODIGO_2018.jsonl", 2018, 25},
        {"MA/FONRO_2018.jsonl", 2018, 27},           {"MA/FONCODIGO_2019.jsonl", 2019, 29},
        {"MA/FONRO_2019.jsonl", 2019, 24},           {"MA/FONGRUPO_2020-2021.jsonl", 2020, 2},
        {"MA/FONCODIGO_2020-2021.jsonl", 2020, 30},  {"MA/FONRO_2020.jsonl", 2020, 67},
        {"MA/FONRO_2021.jsonl", 2021, 120},          {"MA/FONINDUSO_desde2022.jsonl", 2022, 3},
        {"MA/FONGRUPO_2022.jsonl", 2022, 79},        {"MA/FONGRUPO_2023.jsonl", 2023, 86},
        {"MA/FONGRUPO_desde2024.jsonl", 2024, 88},   {"MA/FONGRUPO_desde2024.jsonl", 2025, 97},
        {"MA/FONGRUPO_desde2024.jsonl", 2026, 98},
    };
    ConfereContagens(casos);
}

TEST(SementeMA, CadaExercicioMudaSeusCodigos)
{
    static const Diferenca casos[] = {
        {"MA/FONCODIGO_2018.jsonl", 2018, "MA/FONCODIGO_2019.jsonl", 2019, "04 32 33 35", ""},
        {"MA/FONRO_2018.jsonl", 2018, "MA/FONRO_2019.jsonl", 2019, "1 2 99", "8 9 11 12 13 14"},
        {"MA/FONCODIGO_2019.jsonl", 2019, "MA/FONCODIGO_2020-2021.jsonl", 2020, "34", ""},
        {"MA/FONGRUPO_2022.jsonl", 2022, "MA/FONGRUPO_2023.jsonl", 2023, "502 605 662 711 712 713 714", ""},
        {"MA/FONGRUPO_2023.jsonl", 2023, "MA/FONGRUPO_desde2024.jsonl", 2024, "720 721", ""},
        {"MA/FONGRUPO_desde2024.jsonl", 2024, "MA/FONGRUPO_desde2024.jsonl", 2025,
         "503 545 546 722 747 748 762 763 804", ""},
        {"MA/FONGRUPO_desde2024.jsonl", 2025, "MA/FONGRUPO_desde2024.jsonl", 2026, "863", ""},
    };
    ConfereDiferencas(casos);
}

} // namespace MATest_
