// 5.46 CONGE: the agreements the entity grants (10), their amendments (20),
// the instalments paid in the month (30) with the beneficiary's bank account
// (31), the rendering of accounts recorded in the month, last exercise's
// database first (40), and the administrative measures started in the month
// (50).
// Unlike 2025: record 31 is the account each payment's cheque was paid into
// and checks the bank, agency and account digit under their own captions;
// the sponsor, the beneficiary and the account holder go to the persons
// file; record 40 checks the analyst before the dates a result 3 and an
// extension 1 require.
#include "generators/2024/Registros2024.h"
#include "generators/2024/TdmGERA2024.h"

#include "generators/common/arquivos/AM/CONGE/ConveniosConcedidos.h"

namespace CONGE_2024_ {

// This year's layout has no instrument type: record 10 opens with the
// agreement's code.
std::vector<TTabelaRegistro> Tabelas()
{
    return ConveniosConcedidos::Descrever(ConveniosConcedidos::Tabelas_Com_Codigo());
}

// Record 31 from the cheques' accounts.
constexpr bool kContaDoCheque = true;

std::vector<TRegraLida> Regras()
{
    return ConveniosConcedidos::Regras(ConveniosConcedidos::Registros_Com_Pessoas<TdmGERA2024>(kContaDoCheque));
}

} // namespace CONGE_2024_

void TdmGERA2024::GeraAM_CONGE()
{
    if (!Abrir_Arquivo())
        return;
    ConveniosConcedidos::Gravar(*this, ConveniosConcedidos::Registros_Com_Pessoas<TdmGERA2024>(CONGE_2024_::kContaDoCheque));
    Fechar_Arquivo();
}
