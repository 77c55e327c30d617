// 5.38 NTF: the invoices attached to the month's liquidations (10), each
// with the liquidations it supports (20), the access keys checked.
// Unlike 2024: the issuer's document is its tax number alone, never a
// foreign document; the records, checks and the persons it sends are
// 2024's, the year's module keeping the submission's list of persons.
#include "generators/2023/Registros2023.h"
#include "generators/2023/TdmGera2023.h"
#include "generators/common/arquivos/AM/NTF/EscritorNTF.h"

std::vector<TTabelaRegistro> NTF_2023_::Tabelas()
{
    return EscritorNTF::Descrever(EscritorNTF::Tabelas_Nacionais());
}

namespace NTF_2023_ {
const EscritorNTF::TRegrasNTF kRegras{.documentoEstrangeiro = false};
std::vector<TRegraLida> Regras() { return EscritorNTF::Regras(kRegras); }
} // namespace NTF_2023_

void TdmGera2023::GeraAM_NTF()
{
    EscritorNTF::TRegrasNTF regras = NTF_2023_::kRegras;
    regras.fornecedor = [this](const QString& codif) { Adicionar_Fornecedor_Remessa(codif); };
    EscritorNTF::Gerar(*this, EscritorNTF::Tabelas_Nacionais(), regras);
}
