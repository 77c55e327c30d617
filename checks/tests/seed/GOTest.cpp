// Goiás' seed lists of 2021 and from 2022.
#include "ListasSemente.h"

namespace GOTest_ {
using namespace ListasSemente_;

// Pins the sizes of Goiás' seed lists and the codes that enter or leave between exercises, read
// from the list resources by the shared Confere helpers, with no database involved.
TEST(SementeGO, ListasTemOTamanhoDoTribunal)
{
    static const Contagem casos[] = {
        {"GO/FONGRUPO_desde2021.jsonl", 2021, 2},   {"GO/FONCODIGO_2021.jsonl", 2021, 56},
        {"GO/FONCODIGO_desde2022.jsonl", 2022, 70}, {"GO/FONCODIGO_desde2022.jsonl", 2023, 71},
        {"GO/FONCODIGO_desde2022.jsonl", 2025, 72}, {"GO/VINGRUPO_2021.jsonl", 2021, 59},
        {"GO/VINGRUPO_desde2022.jsonl", 2022, 76},
    };
    ConfereContagens(casos);
}

TEST(SementeGO, CadaExercicioMudaSeusCodigos)
{
    // These pairs agree with the sizes above: FONCODIGO goes from 56 to 70 in 2022 because 17
    // codes enter and 3 leave (56 + 17 - 3).
    static const Diferenca casos[] = {
        {"GO/FONCODIGO_2021.jsonl", 2021, "GO/FONCODIGO_desde2022.jsonl", 2022,
         "07 09 11 33 35 36 37 38 39 40 41 42 43 44 52 95 98", "14 89 94"},
        {"GO/FONCODIGO_desde2022.jsonl", 2022, "GO/FONCODIGO_desde2022.jsonl", 2023, "87", ""},
        {"GO/FONCODIGO_desde2022.jsonl", 2024, "GO/FONCODIGO_desde2022.jsonl", 2025, "49", ""},
        {"GO/VINGRUPO_2021.jsonl", 2021, "GO/VINGRUPO_desde2022.jsonl", 2022,
         "033 034 054 055 085 086 087 088 089 090 091 092 093 094 095 096 097", ""},
    };
    ConfereDiferencas(casos);
}

} // namespace GOTest_
