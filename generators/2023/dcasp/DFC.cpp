// 5.06 DFC: the cash-flow statement.
// Unlike 2024: every amount is VL 14.
// The shared tables of the years whose amounts are VL 14
// (EscritorDemonstracoes::Planilhas_DFC) as they stand.
#include "generators/2023/Registros2023.h"
#include "generators/2023/TdmGera2023.h"
#include "generators/common/arquivos/DCASP/EscritorDemonstracoes.h"

namespace DFC_2023_ {

std::vector<TTabelaRegistro> Tabelas()
{
    return EscritorDemonstracoes::Descrever(QStringLiteral("DFC"), EscritorDemonstracoes::Planilhas_DFC());
}

} // namespace DFC_2023_

void TdmGera2023::GeraDCASP_DFC()
{
    EscritorDemonstracoes::DFC(*this, EscritorDemonstracoes::Planilhas_DFC());
}
