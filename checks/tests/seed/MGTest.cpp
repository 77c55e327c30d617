// Minas Gerais' seed lists: the old lists up to 2022 and the new ones from 2023.
#include "ListasSemente.h"

namespace MGTest_ {
using namespace ListasSemente_;

TEST(SementeMG, ListasTemOTamanhoDoTribunal)
{
    static const Contagem casos[] = {
        {"MG/FONINDUSO_ate2022.jsonl", 2022, 5},     {"MG/FONGRUPO_ate2022.jsonl", 2022, 16},
        {"MG/FONCODIGO_ate2022.jsonl", 2022, 2},     {"MG/VINGRUPO_060_ate2019.jsonl", 2019, 1},
        {"MG/VINGRUPO_ate2019.jsonl", 2019, 37},     {"MG/VINGRUPO_2020.jsonl", 2020, 40},
        {"MG/VINGRUPO_2021.jsonl", 2021, 47},        {"MG/VINGRUPO_2022.jsonl", 2022, 75},
        {"MG/FONINDUSO_desde2023.jsonl", 2023, 2},   {"MG/FONGRUPO_desde2023.jsonl", 2023, 79},
        {"MG/FONGRUPO_desde2023.jsonl", 2024, 81},   {"MG/FONGRUPO_desde2023.jsonl", 2025, 89},
        {"MG/FONCODIGO_desde2023.jsonl", 2023, 62},  {"MG/FONRO_desde2023.jsonl", 2023, 26},
        {"MG/FONRO_desde2023.jsonl", 2025, 29},      {"MG/VINGRUPO_desde2023.jsonl", 2023, 1},
    };
    ConfereContagens(casos);
}

TEST(SementeMG, CadaExercicioMudaSeusCodigos)
{
    static const Diferenca casos[] = {
        {"MG/VINGRUPO_ate2019.jsonl", 2019, "MG/VINGRUPO_2020.jsonl", 2020, "005 006 007 008 059 060 061 062",
         "048 049 050 051 052"},
        {"MG/VINGRUPO_2020.jsonl", 2020, "MG/VINGRUPO_2021.jsonl", 2021, "030 063 064 065 066 067 068", ""},
        {"MG/VINGRUPO_2021.jsonl", 2021, "MG/VINGRUPO_2022.jsonl", 2022,
         "004 020 021 031 032 033 034 035 036 069 070 071 072 073 074 075 076 077 078 079 080 081 082 083 084 085 "
         "086 087",
         ""},
        // 704 is not the court's in 2024 only
        {"MG/FONGRUPO_desde2023.jsonl", 2023, "MG/FONGRUPO_desde2023.jsonl", 2024, "503 720 721", "704"},
        {"MG/FONGRUPO_desde2023.jsonl", 2024, "MG/FONGRUPO_desde2023.jsonl", 2025,
         "545 546 704 747 748 757 804 880", ""},
        {"MG/FONRO_desde2023.jsonl", 2024, "MG/FONRO_desde2023.jsonl", 2025, "3130 3140 5001", ""},
    };
    ConfereDiferencas(casos);
}

} // namespace MGTest_
