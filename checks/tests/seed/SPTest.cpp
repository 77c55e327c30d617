// São Paulo's seed lists: source groups and the application list per exercise.
#include "ListasSemente.h"

namespace SPTest_ {
using namespace ListasSemente_;

TEST(SementeSP, ListasTemOTamanhoDoTribunal)
{
    static const Contagem casos[] = {
        {"SP/FONGRUPO_2021-2022.jsonl", 2021, 17},
        {"SP/FONGRUPO_desde2023.jsonl", 2023, 17},
        {"SP/VINGRUPO_2021-2022.jsonl", 2021, 133},
        // the groups and codes named for 2023 and 2024 make 137 entries
        {"SP/VINGRUPO_desde2023.jsonl", 2023, 137},
        {"SP/VINGRUPO_desde2023.jsonl", 2024, 137},
        {"SP/VINGRUPO_desde2023.jsonl", 2025, 142},
    };
    ConfereContagens(casos);
}

TEST(SementeSP, CadaExercicioMudaSeusGrupos)
{
    static const Diferenca casos[] = {
        {"SP/VINGRUPO_2021-2022.jsonl", 2022, "SP/VINGRUPO_desde2023.jsonl", 2023,
         "112 250 251 252 253 313 690 801 901", "600 610 611 612 613 614 615 616 617 618 620 621 622"},
        {"SP/VINGRUPO_desde2023.jsonl", 2024, "SP/VINGRUPO_desde2023.jsonl", 2025, "113 802 803", ""},
    };
    ConfereDiferencas(casos);
}

} // namespace SPTest_
