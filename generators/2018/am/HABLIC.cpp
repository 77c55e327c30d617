// 4.14 HABLIC: the bidders of the month's processes released to purchasing
// that won in them, with their registration and certificates (10) and the
// members of a company's partnership (11), on the shared walk of the
// 12-character processes.
// Unlike 2019: no credentialing (20), whatever entities the database holds.
#include "generators/2018/Registros2018.h"

#include "generators/common/arquivos/AM/HABLIC/HabilitacaoAM.h"

namespace HABLIC_2018_ {

std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever<HabilitacaoAM::TValores>(QStringLiteral("HABLIC"),
                                              {{"10", &HabilitacaoAM::k10()}, {"11", &HabilitacaoAM::k11()}});
}

} // namespace HABLIC_2018_
