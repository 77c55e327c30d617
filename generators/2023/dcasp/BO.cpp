// 5.02 BO: the budget balance, copied from its stored sheets, by phase.
// Unlike 2024: every amount is VL 14.
// The shared tables of the years whose amounts are VL 14
// (EscritorDemonstracoes::Planilhas_BO) as they stand.
#include "generators/2023/Registros2023.h"
#include "generators/2023/TdmGera2023.h"
#include "generators/common/arquivos/DCASP/EscritorDemonstracoes.h"

namespace BO_2023_ {

std::vector<TTabelaRegistro> Tabelas()
{
    return EscritorDemonstracoes::Descrever(QStringLiteral("BO"), EscritorDemonstracoes::Planilhas_BO());
}

} // namespace BO_2023_

void TdmGera2023::GeraDCASP_BO()
{
    EscritorDemonstracoes::BO(*this, EscritorDemonstracoes::Planilhas_BO());
}
