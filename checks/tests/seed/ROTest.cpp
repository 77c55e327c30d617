// Rondônia's seed lists of 2022, 2023 and from 2024.
#include "ListasSemente.h"

namespace ROTest_ {
using namespace ListasSemente_;

TEST(SementeRO, ListasTemOTamanhoDoTribunal)
{
    static const Contagem casos[] = {
        {"RO/FONINDUSO_desde2024.jsonl", 2024, 5},  {"RO/FONINDUSO_2022-2023.jsonl", 2023, 7},
        {"RO/FONGRUPO_desde2022.jsonl", 2022, 3},   {"RO/FONCODIGO_desde2024.jsonl", 2024, 88},
        {"RO/FONCODIGO_desde2024.jsonl", 2025, 95}, {"RO/FONCODIGO_2023.jsonl", 2023, 86},
        {"RO/FONCODIGO_2022.jsonl", 2022, 79},      {"RO/FONRO_desde2024.jsonl", 2024, 34},
        {"RO/FONRO_desde2024.jsonl", 2025, 46},     {"RO/FONRO_desde2024.jsonl", 2026, 48},
        {"RO/FONRO_2023.jsonl", 2023, 28},          {"RO/FONRO_2022.jsonl", 2022, 26},
    };
    ConfereContagens(casos);
}

TEST(SementeRO, CadaExercicioMudaSeusCodigos)
{
    static const Diferenca casos[] = {
        {"RO/FONCODIGO_2022.jsonl", 2022, "RO/FONCODIGO_2023.jsonl", 2023, "502 605 662 712 713 714 719", ""},
        {"RO/FONCODIGO_2023.jsonl", 2023, "RO/FONCODIGO_desde2024.jsonl", 2024, "720 721", ""},
        {"RO/FONCODIGO_desde2024.jsonl", 2024, "RO/FONCODIGO_desde2024.jsonl", 2025, "503 545 546 747 748 762 804", ""},
        {"RO/FONRO_2022.jsonl", 2022, "RO/FONRO_2023.jsonl", 2023, "3210 3220", ""},
        {"RO/FONRO_2023.jsonl", 2023, "RO/FONRO_desde2024.jsonl", 2024, "7001 7002 7003 7004 7005 7006", ""},
        {"RO/FONRO_desde2024.jsonl", 2024, "RO/FONRO_desde2024.jsonl", 2025,
         "1010 2211 3101 3111 3121 3130 3140 3201 3202 3211 3221 5001", ""},
        {"RO/FONRO_desde2024.jsonl", 2025, "RO/FONRO_desde2024.jsonl", 2026, "1071 1072", ""},
    };
    ConfereDiferencas(casos);
}

} // namespace ROTest_
