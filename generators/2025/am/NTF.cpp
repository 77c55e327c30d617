// 5.26 NTF: the invoices attached to the month's liquidations (10), each
// with the liquidations it supports (20).
// Unlike 2026: records 10 and 20 have no foreign issuer's name, and a
// foreign issuer's document kind is empty.
#include "generators/2025/Registros2025.h"
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/AM/NTF/EscritorNTF.h"

namespace NTF_2025_ {

std::vector<TTabelaRegistro> Tabelas()
{
    return EscritorNTF::Descrever(EscritorNTF::Tabelas_Nacionais());
}

// The shared rules: the key checked, a foreign issuer's own document.
std::vector<TRegraLida> Regras() { return EscritorNTF::Regras(); }

} // namespace NTF_2025_


void TdmGERA2025::GeraAM_NTF()
{
    EscritorNTF::Gerar(*this, EscritorNTF::Tabelas_Nacionais());
}
