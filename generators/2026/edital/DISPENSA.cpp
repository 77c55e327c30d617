// 5.11 DISPENSA: every exemption or non-competition process the submission
// lists under DISPENSA, written by the file's shared walk from this year's
// tables, with the foreign supplier's name and the empty amount of record 15; a
// rectified annulment or revocation is not reported here.
#include "generators/2026/TdmGERA2026.h"

#include "generators/2026/Registros2026.h"
#include "generators/common/arquivos/EDITAL/DISPENSA/DispensaEdital.h"

namespace DISPENSA_2026_ {

namespace D = Dispensa;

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
        {.nome = "vlMinAlienBens", .tipo = u"VL", .tamanho = 6, .valor = nullptr},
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
        {.nome = "nomeEstrangeiro", .tipo = u"ST", .tamanho = 120, .valor = Membro<&D::TValores::nomeEstrangeiro>},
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
        {.nome = "nomeEstrangeiro", .tipo = u"ST", .tamanho = 120, .valor = Membro<&D::TValores::nomeEstrangeiro>},
        {.nome = "dtCredenciamento", .tipo = u"DS", .tamanho = 8, .valor = Membro<&D::TValores::dataCredenciamento>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&D::TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&D::TValores::codItem>},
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
        {.nome = "nomeEstrangeiro", .tipo = u"ST", .tamanho = 120, .valor = Membro<&D::TValores::nomeEstrangeiro>},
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

const Dispensa::TAno kAno2026{.ondeLink = "INFORMAR EM MÓDULO VORNAL >> GERADOR CSV >> ABA PARÂMETROS",
                              .semAnulacaoRetificada = true,
                              .tabelas = kTabelas};

} // namespace DISPENSA_2026_

void TdmGERA2026::GeraEDITAL_DISPENSA()
{
    Dispensa::Gerar(*this, DISPENSA_2026_::kAno2026);
}

void TdmGERA2026::GeraEDITAL_DISPENSA_Documentos(const QString& numlic, const QString& naturezaObjeto,
                                                  const QString& orgao, const QString& unidade,
                                                  const QString& unidadeConsorcio, const QString& exercicio,
                                                  const QString& processo, const QString& tipoProcesso,
                                                  const QString& processoKwim)
{
    Dispensa::Exportar_Documentos(*this, m_ultimoDocumentoDispensa, numlic, naturezaObjeto, orgao, unidade,
                                  unidadeConsorcio, exercicio, processo, tipoProcesso, processoKwim);
}
