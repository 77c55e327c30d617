// 5.04 CONSOR: the file every year that includes the shared writer writes
// alike but for December's balances, here what the consortium received less
// what it paid, and for a consortium registered without contract or
// supplier, which has its record 10 too.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/AM/CONSOR/CONSOR.h"

void TdmGERA2024::GeraAM_CONSOR()
{
    Escritores::GeraAM_CONSOR(*this,
                              {.saldo = Escritores::TSaldoConsorcio::RecebidoMenosPago, .cadastroSemFornecedor = true});
}
