// 5.38 NTF: the invoices attached to the month's liquidations (10), each
// with the liquidations it supports (20).
// Unlike 2025: this year's title, and the supplier of every invoice and of
// every liquidation it supports goes to the persons file.
#include "generators/2024/Registros2024.h"
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/AM/NTF/EscritorNTF.h"

namespace NTF_2024_ {

std::vector<TTabelaRegistro> Tabelas()
{
    return EscritorNTF::Descrever(EscritorNTF::Tabelas_Nacionais());
}

// The shared rules: the key checked, a foreign issuer's own document.
std::vector<TRegraLida> Regras() { return EscritorNTF::Regras(); }

} // namespace NTF_2024_

void TdmGERA2024::GeraAM_NTF()
{
    EscritorNTF::Gerar(*this, EscritorNTF::Tabelas_Nacionais(),
                       {.fornecedor = [this](const QString& codif) { Adicionar_Fornecedor_Remessa(codif); }});
}
