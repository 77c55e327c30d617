// 5.06 DFC: the cash-flow statement.
// Unlike 2023: none; 2022 copies it as 2023 does, under the year's rules of
// the statements (the last line without its end, no warning of a missing
// sheet), with the tables of the years whose amounts are VL 14.
#include "generators/2022/Registros2022.h"
#include "generators/2022/TdmGera2022.h"
#include "generators/common/arquivos/DCASP/EscritorDemonstracoes.h"

namespace DFC_2022_ {

std::vector<TTabelaRegistro> Tabelas()
{
    return EscritorDemonstracoes::Descrever(QStringLiteral("DFC"), EscritorDemonstracoes::Planilhas_DFC());
}

} // namespace DFC_2022_

void TdmGera2022::GeraDCASP_DFC()
{
    EscritorDemonstracoes::DFC(*this, EscritorDemonstracoes::Planilhas_DFC());
}
