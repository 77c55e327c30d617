// 5.46 CONGE: the agreements the entity grants (10), their amendments (20),
// the instalments paid in the month (30) with the beneficiary's bank account
// (31), the rendering of accounts recorded in the month, last exercise's
// database first (40), and the administrative measures started in the month
// (50); the sponsor, the beneficiary and the account holder go to the
// persons file.
// Unlike 2024: no pre-check of the amendments' terms, and record 31 is the
// beneficiary's default account, not the account each cheque was paid into.
#include "generators/2023/Registros2023.h"
#include "generators/2023/TdmGera2023.h"

#include "generators/common/arquivos/AM/CONGE/ConveniosConcedidos.h"

namespace CONGE_2023_ {

// No instrument type: record 10 opens with the agreement's code.
std::vector<TTabelaRegistro> Tabelas()
{
    return ConveniosConcedidos::Descrever(ConveniosConcedidos::Tabelas_Com_Codigo());
}

// Record 31 from the beneficiary's smallest default account.
constexpr bool kContaDoCheque = false;

std::vector<TRegraLida> Regras()
{
    return ConveniosConcedidos::Regras(ConveniosConcedidos::Registros_Com_Pessoas<TdmGera2023>(kContaDoCheque));
}

} // namespace CONGE_2023_

void TdmGera2023::GeraAM_CONGE()
{
    if (!Abrir_Arquivo())
        return;
    ConveniosConcedidos::Gravar_Do_Mes(*this, ConveniosConcedidos::Registros_Com_Pessoas<TdmGera2023>(CONGE_2023_::kContaDoCheque));
    Fechar_Arquivo();
}
