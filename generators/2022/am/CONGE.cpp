// 5.45 CONGE: the agreements the entity grants (10), their amendments (20),
// the instalments paid in the month (30) with the beneficiary's default
// bank account (31), the rendering of accounts recorded in the month, last
// exercise's database first (40), and the administrative measures started
// in the month (50); the sponsor, the beneficiary and the account holder go
// to the persons file.
// Unlike 2023: an amendment's updated counterpart is the agreement's own,
// without the amendments' counterparts; an instalment's checks name its
// payments by "commitment/liquidation".
#include "generators/2022/Registros2022.h"
#include "generators/2022/TdmGera2022.h"

#include "generators/common/arquivos/AM/CONGE/ConveniosConcedidosContrapartidaPropria.h"

std::vector<TTabelaRegistro> CONGE_2022_::Tabelas()
{
    return ConveniosConcedidos::Descrever_Contrapartida_Propria();
}

std::vector<TRegraLida> CONGE_2022_::Regras()
{
    return ConveniosConcedidos::Regras(ConveniosConcedidos::Registros_Contrapartida_Propria<TdmGera2022>());
}

void TdmGera2022::GeraAM_CONGE()
{
    if (!Abrir_Arquivo())
        return;
    ConveniosConcedidos::Gravar_Do_Mes(*this, ConveniosConcedidos::Registros_Contrapartida_Propria<TdmGera2022>());
    Fechar_Arquivo();
}
