// 5.11 DISPENSA: every exemption or non-competition process the submission
// lists under DISPENSA, on either submission control. Unlike 2026: no
// foreign supplier's name in records 16 to 40, no empty amount closing
// record 15, the state of record 20 without its "00"; rectified annulments
// and revocations are reported, and on the older control their terms (or a
// modification's) are exported by each process's own registration type.
#include "generators/2025/TdmGERA2025.h"

#include "generators/2025/Registros2025.h"
#include "generators/common/arquivos/EDITAL/DISPENSA/DispensaEdital.h"

namespace DISPENSA_2025_ {

namespace D = Dispensa;

// The state without its "00".
QString Uf_Sem_Zeros(const D::TValores& v)
{
    return QString(v.uf).remove(QStringLiteral("00"));
}

const D::TTabela& k15()
{
    static const D::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&D::TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&D::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&D::TValores::unidade>},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = Membro<&D::TValores::unidadeConsorcio>},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = Membro<&D::TValores::exercicio>},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = Membro<&D::TValores::nroProcesso>},
        {.nome = "tipoProcesso", .tipo = u"TF", .tamanho = 1, .valor = Membro<&D::TValores::tipoProcesso>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&D::TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&D::TValores::codItem>},
        {.nome = "vlCotPrecosUnitario", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&D::TValores::preco>},
        {.nome = "quantidade", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&D::TValores::quantidade>},
    };
    return t;
}

const D::TTabela& k16()
{
    static const D::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&D::TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&D::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&D::TValores::unidade>},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = Membro<&D::TValores::unidadeConsorcio>},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = Membro<&D::TValores::exercicio>},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = Membro<&D::TValores::nroProcesso>},
        {.nome = "tipoProcesso", .tipo = u"TF", .tamanho = 1, .valor = Membro<&D::TValores::tipoProcesso>},
        {.nome = "tipoDocumento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&D::TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&D::TValores::documento>},
        {.nome = "nroInscricaoEstadual", .tipo = u"ST", .tamanho = 30, .valor = Membro<&D::TValores::inscricaoEstadual>},
        {.nome = "ufInscricaoEstadual", .tipo = u"TF", .tamanho = 2, .valor = Membro<&D::TValores::uf>},
        {.nome = "nroCertidaoInss", .tipo = u"ST", .tamanho = 30, .valor = Membro<&D::TValores::nroInss>},
        {.nome = "dtEmissaoCertidaoInss", .tipo = u"DS", .tamanho = 8, .valor = Membro<&D::TValores::emissaoInss>},
        {.nome = "dtValidadeCertidaoInss", .tipo = u"DS", .tamanho = 8, .valor = Membro<&D::TValores::validadeInss>},
        {.nome = "nroCertidaoFgts", .tipo = u"ST", .tamanho = 30, .valor = Membro<&D::TValores::nroFgts>},
        {.nome = "dtEmissaoCertidaoFgts", .tipo = u"DS", .tamanho = 8, .valor = Membro<&D::TValores::emissaoFgts>},
        {.nome = "dtValidadeCertidaoFgts", .tipo = u"DS", .tamanho = 8, .valor = Membro<&D::TValores::validadeFgts>},
        {.nome = "nroCertidaoCndt", .tipo = u"ST", .tamanho = 30, .valor = Membro<&D::TValores::nroCndt>},
        {.nome = "dtEmissaoCertidaoCndt", .tipo = u"DS", .tamanho = 8, .valor = Membro<&D::TValores::emissaoCndt>},
        {.nome = "dtValidadeCertidaoCndt", .tipo = u"DS", .tamanho = 8, .valor = Membro<&D::TValores::validadeCndt>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&D::TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&D::TValores::codItem>},
        {.nome = "quantidade", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&D::TValores::quantidade>},
        {.nome = "vlItem", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&D::TValores::valorItem>},
    };
    return t;
}

const D::TTabela& k20()
{
    static const D::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&D::TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&D::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&D::TValores::unidade>},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = Membro<&D::TValores::unidadeConsorcio>},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = Membro<&D::TValores::exercicio>},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = Membro<&D::TValores::nroProcesso>},
        {.nome = "tipoProcesso", .tipo = u"TF", .tamanho = 1, .valor = Membro<&D::TValores::tipoProcesso>},
        {.nome = "tipoDocumento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&D::TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&D::TValores::documento>},
        {.nome = "dtCredenciamento", .tipo = u"DS", .tamanho = 8, .valor = Membro<&D::TValores::dataCredenciamento>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&D::TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&D::TValores::codItem>},
        {.nome = "nroInscricaoEstadual", .tipo = u"ST", .tamanho = 30, .valor = Membro<&D::TValores::inscricaoEstadual>},
        {.nome = "ufInscricaoEstadual", .tipo = u"TF", .tamanho = 2, .valor = DISPENSA_2025_::Uf_Sem_Zeros},
        {.nome = "nroCertidaoInss", .tipo = u"ST", .tamanho = 30, .valor = Membro<&D::TValores::nroInss>},
        {.nome = "dtEmissaoCertidaoInss", .tipo = u"DS", .tamanho = 8, .valor = Membro<&D::TValores::emissaoInss>},
        {.nome = "dtValidadeCertidaoInss", .tipo = u"DS", .tamanho = 8, .valor = Membro<&D::TValores::validadeInss>},
        {.nome = "nroCertidaoFgts", .tipo = u"ST", .tamanho = 30, .valor = Membro<&D::TValores::nroFgts>},
        {.nome = "dtEmissaoCertidaoFgts", .tipo = u"DS", .tamanho = 8, .valor = Membro<&D::TValores::emissaoFgts>},
        {.nome = "dtValidadeCertidaoFgts", .tipo = u"DS", .tamanho = 8, .valor = Membro<&D::TValores::validadeFgts>},
        {.nome = "nroCertidaoCndt", .tipo = u"ST", .tamanho = 30, .valor = Membro<&D::TValores::nroCndt>},
        {.nome = "dtEmissaoCertidaoCndt", .tipo = u"DS", .tamanho = 8, .valor = Membro<&D::TValores::emissaoCndt>},
        {.nome = "dtValidadeCertidaoCndt", .tipo = u"DS", .tamanho = 8, .valor = Membro<&D::TValores::validadeCndt>},
    };
    return t;
}

// Records 30 and 40.
const D::TTabela& k30()
{
    static const D::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&D::TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&D::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&D::TValores::unidade>},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = nullptr},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = Membro<&D::TValores::exercicio>},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = Membro<&D::TValores::nroProcesso>},
        {.nome = "tipoProcesso", .tipo = u"TF", .tamanho = 1, .valor = Membro<&D::TValores::tipoProcesso>},
        {.nome = "tipoDocumento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&D::TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&D::TValores::documento>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&D::TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&D::TValores::codItem>},
        {.nome = "vlPercentual", .tipo = u"VL", .tamanho = 6, .valor = Membro<&D::TValores::percentual>},
    };
    return t;
}

const D::TTabelas kTabelas{.registro10 = &D::Tabela10(),
                           .registro11 = &D::Tabela11(),
                           .registro12 = &D::Tabela12(),
                           .registro13 = &D::Tabela13(),
                           .registro14 = &D::Tabela14(),
                           .registro15 = &k15(),
                           .registro16 = &k16(),
                           .registro20 = &k20(),
                           .registro30ou40 = &k30()};

std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever<D::TValores>(QStringLiteral("DISPENSA"),
                                  {{"10", &D::Tabela10()},
                                   {"11", &D::Tabela11()},
                                   {"12", &D::Tabela12()},
                                   {"13", &D::Tabela13()},
                                   {"14", &D::Tabela14()},
                                   {"15", &k15()},
                                   {"16", &k16()},
                                   {"20", &k20()},
                                   {"30", &k30()}});
}

const Dispensa::TAno kAno2025{.ondeLink = "INFORMAR EM MÓDULO VORTA >> GERADOR CSV >> ABA PARÂMETROS",
                              .semAnulacaoRetificada = false,
                              .tabelas = kTabelas};

} // namespace DISPENSA_2025_

void TdmGERA2025::GeraEDITAL_DISPENSA()
{
    Dispensa::Gerar(*this, DISPENSA_2025_::kAno2025);
}
