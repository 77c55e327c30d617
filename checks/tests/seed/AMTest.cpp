// Amazonas' seed lists from 2025.
#include "ListasSemente.h"

namespace AMTest_ {
using namespace ListasSemente_;

TEST(SementeAM, ListasTemOTamanhoDoTribunal)
{
    // Each case gives a list, an exercise and the number of rows the list must hold for that
    // exercise.
    static const Contagem casos[] = {
        {"AM/FONINDUSO_desde2025.jsonl", 2025, 3},  {"AM/FONGRUPO_desde2025.jsonl", 2025, 96},
        {"AM/FONCODIGO_desde2025.jsonl", 2025, 49}, {"AM/FONRO_desde2025.jsonl", 2025, 1},
    };
    ConfereContagens(casos);
}

} // namespace AMTest_
