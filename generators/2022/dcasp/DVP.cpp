// 5.05 DVP: the statement of patrimonial variations.
// Unlike 2023: none; 2022 copies it as 2023 does, under the year's rules of
// the statements (the last line without its end, no warning of a missing
// sheet), with the tables of the years whose amounts are VL 14.
#include "generators/2022/Registros2022.h"
#include "generators/2022/TdmGera2022.h"
#include "generators/common/arquivos/DCASP/EscritorDemonstracoes.h"

namespace DVP_2022_ {

std::vector<TTabelaRegistro> Tabelas()
{
    return EscritorDemonstracoes::Descrever(QStringLiteral("DVP"), EscritorDemonstracoes::Planilhas_DVP());
}

} // namespace DVP_2022_

void TdmGera2022::GeraDCASP_DVP()
{
    EscritorDemonstracoes::DVP(*this, EscritorDemonstracoes::Planilhas_DVP());
}
