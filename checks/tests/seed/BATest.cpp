// Bahia's seed lists: their sizes per exercise and what each exercise adds.
#include "ListasSemente.h"

namespace BATest_ {
using namespace ListasSemente_;

TEST(SementeBA, ListasTemOTamanhoDoTribunal)
{
    static const Contagem casos[] = {
        {"BA/FONCODIGO_desde2020.jsonl", 2020, 1},
        {"BA/FONINDUSO_desde2023.jsonl", 2023, 3},
        {"BA/FONGRUPO_desde2023.jsonl", 2023, 86},
        {"BA/FONGRUPO_desde2023.jsonl", 2024, 89},
        {"BA/FONGRUPO_desde2023.jsonl", 2025, 92},
        {"BA/FONGRUPO_desde2023.jsonl", 2026, 93},
        {"BA/FONRO_desde2023.jsonl", 2023, 28},
        {"BA/FONRO_desde2023.jsonl", 2025, 30},
    };
    ConfereContagens(casos);
}

TEST(SementeBA, CadaExercicioAcrescentaSeusCodigos)
{
    static const Diferenca casos[] = {
        {"BA/FONGRUPO_desde2023.jsonl", 2023, "BA/FONGRUPO_desde2023.jsonl", 2024, "503 720 721", ""},
        {"BA/FONGRUPO_desde2023.jsonl", 2024, "BA/FONGRUPO_desde2023.jsonl", 2025, "545 747 748", ""},
        {"BA/FONGRUPO_desde2023.jsonl", 2025, "BA/FONGRUPO_desde2023.jsonl", 2026, "546", ""},
        {"BA/FONRO_desde2023.jsonl", 2024, "BA/FONRO_desde2023.jsonl", 2025, "3130 3140", ""},
    };
    ConfereDiferencas(casos);
}

} // namespace BATest_
