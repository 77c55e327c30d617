// 5.22 OPS: the month's payment orders of the budget expense (10), what each
// paid per commitment and liquidation (11), the documents that settled it
// (12) and the amounts withheld (13). Unlike 2026, record 11 has 17 fields:
// no foreign creditor's name, and a foreign creditor's kind is a blank.
#include "generators/2025/Registros2025.h"
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/AM/OPS/EscritorOPS.h"

namespace OPS_2025_ {

std::vector<TTabelaRegistro> Tabelas()
{
    return {Descrever(QStringLiteral("OPS"), QStringLiteral("11"), EscritorOPS::Campos11())};
}

const EscritorOPS::TRegras& regras()
{
    static const EscritorOPS::TRegras r = EscritorOPS::Com_Conferencias(EscritorOPS::Campos11());
    return r;
}

std::vector<TRegraLida> Regras() { return EscritorOPS::Regras(regras()); }

} // namespace OPS_2025_

void TdmGERA2025::GeraAM_OPS()
{
    EscritorOPS::Gerar(*this, OPS_2025_::regras());
}
