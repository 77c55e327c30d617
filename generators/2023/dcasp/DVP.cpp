// 5.05 DVP: the statement of patrimonial variations.
// Unlike 2024: every amount is VL 14.
// The shared tables of the years whose amounts are VL 14
// (EscritorDemonstracoes::Planilhas_DVP) as they stand.
#include "generators/2023/Registros2023.h"
#include "generators/2023/TdmGera2023.h"
#include "generators/common/arquivos/DCASP/EscritorDemonstracoes.h"

namespace DVP_2023_ {

std::vector<TTabelaRegistro> Tabelas()
{
    return EscritorDemonstracoes::Descrever(QStringLiteral("DVP"), EscritorDemonstracoes::Planilhas_DVP());
}

} // namespace DVP_2023_

void TdmGera2023::GeraDCASP_DVP()
{
    EscritorDemonstracoes::DVP(*this, EscritorDemonstracoes::Planilhas_DVP());
}
