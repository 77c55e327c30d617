// 4.44 CONGE: the agreements the entity grants (10), their amendments (20),
// the instalments paid in the month (30) with the beneficiary's default
// bank account (31), the rendering of accounts recorded in the month, last
// exercise's database first (40), and the administrative measures started
// in the month (50), as the layouts whose amendment keeps the agreement's
// own counterpart write them; the sponsor, the beneficiary and the account
// holder go to the persons file.
// Unlike 2022: nothing in its records, the same as 2022's.
#include "generators/2021/Registros2021.h"
#include "generators/2021/TdmGera2021.h"

#include "generators/common/arquivos/AM/CONGE/ConveniosConcedidosContrapartidaPropria.h"

std::vector<TRegraLida> CONGE_2021_::Regras()
{
    return ConveniosConcedidos::Regras(ConveniosConcedidos::Registros_Contrapartida_Propria<TdmGera2021>());
}

void TdmGera2021::GeraAM_CONGE()
{
    if (!Abrir_Arquivo())
        return;
    ConveniosConcedidos::Gravar_Do_Mes(*this, ConveniosConcedidos::Registros_Contrapartida_Propria<TdmGera2021>());
    Fechar_Arquivo();
}
