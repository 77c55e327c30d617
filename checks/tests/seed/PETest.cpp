// Pernambuco's seed list of 2021.
#include "ListasSemente.h"

namespace PETest_ {
using namespace ListasSemente_;

TEST(SementePE, ListaTemOTamanhoDoTribunal)
{
    static const Contagem casos[] = {{"PE/FONRO_2021.jsonl", 2021, 61}};
    ConfereContagens(casos);
}

} // namespace PETest_
