// Rio Grande do Sul's seed lists of 2023, 2024 and from 2025.
#include "ListasSemente.h"

namespace RSTest_ {
using namespace ListasSemente_;

TEST(SementeRS, ListasTemOTamanhoDoTribunal)
{
    static const Contagem casos[] = {
        {"RS/FONGRUPO_2023-2024.jsonl", 2023, 3},   {"RS/FONCODIGO_2023-2024.jsonl", 2023, 86},
        {"RS/FONCODIGO_2023-2024.jsonl", 2024, 89}, {"RS/FONRO_2023.jsonl", 2023, 28},
        {"RS/FONRO_2024.jsonl", 2024, 36},          {"RS/FONCODIGO_desde2025.jsonl", 2025, 6},
    };
    ConfereContagens(casos);
}

TEST(SementeRS, CadaExercicioMudaSeusCodigos)
{
    static const Diferenca casos[] = {
        {"RS/FONCODIGO_2023-2024.jsonl", 2023, "RS/FONCODIGO_2023-2024.jsonl", 2024, "0503 0720 0721", ""},
        {"RS/FONRO_2023.jsonl", 2023, "RS/FONRO_2024.jsonl", 2024, "1010 3101 3111 3121 3201 3202 3211 3221", ""},
    };
    ConfereDiferencas(casos);
}

} // namespace RSTest_
