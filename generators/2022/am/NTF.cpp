// 5.37 NTF: the invoices attached to the month's liquidations (10), each
// with the liquidations it supports (20), the access keys checked; the
// supplier of every invoice and liquidation read goes to the persons file.
// Unlike 2023: record 20 does not check the access key's check digit; the
// invoice's items (11), of empty values, once for each entity of code 0 the
// database holds, after its record 10; the other records and checks are
// 2023's.
#include "generators/2022/Registros2022.h"
#include "generators/2022/TdmGera2022.h"
#include "generators/common/arquivos/AM/NTF/EscritorNTF.h"

std::vector<TTabelaRegistro> NTF_2022_::Tabelas()
{
    std::vector<TTabelaRegistro> r = EscritorNTF::Descrever(EscritorNTF::Tabelas_Nacionais());
    r.insert(r.begin() + 1, Descrever(QStringLiteral("NTF"), QStringLiteral("11"), EscritorNTF::Registro11()));
    return r;
}


namespace NTF_2022_ {
const EscritorNTF::TRegrasNTF kRegras{.chaveVerificada = false, .documentoEstrangeiro = false};
std::vector<TRegraLida> Regras() { return EscritorNTF::Regras(kRegras); }
} // namespace NTF_2022_

void TdmGera2022::GeraAM_NTF()
{
    EscritorNTF::TRegrasNTF regras = NTF_2022_::kRegras;
    regras.fornecedor = [this](const QString& codif) { Adicionar_Fornecedor_Remessa(codif); };
    regras.itens = EscritorNTF::Itens_Sem_Origem(*this);
    EscritorNTF::Gerar(*this, EscritorNTF::Tabelas_Nacionais(), regras);
}
