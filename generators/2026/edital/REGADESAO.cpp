// 5.10 REGADESAO: the entity's adhesions to another body's price registration
// that the submission lists under REGADESAO, written by the file's shared
// walk from this year's tables, with the foreign winner's name in records 20
// to 40.
#include "generators/2026/TdmGERA2026.h"

#include "generators/2026/Registros2026.h"
#include "generators/common/arquivos/EDITAL/REGADESAO/AdesaoEdital.h"

namespace REGADESAO_2026_ {

namespace A = Adesao;

const A::TTabela& k10()
{
    static const A::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&A::TValores::registro>},
        {.nome = "tipoCadastro", .tipo = u"ST", .tamanho = 1, .valor = Membro<&A::TValores::tipoCadastro>},
        {.nome = "leiLicitacao", .tipo = u"ST", .tamanho = 1, .valor = Membro<&A::TValores::lei>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&A::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&A::TValores::unidade>},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = Membro<&A::TValores::unidadeConsorcio>},
        {.nome = "nroProcessoAdesao", .tipo = u"ST", .tamanho = 16, .valor = Membro<&A::TValores::nroProcesso>},
        {.nome = "exercicioAdesao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&A::TValores::exercicio>},
        {.nome = "dtAbertura", .tipo = u"DS", .tamanho = 8, .valor = Membro<&A::TValores::abertura>},
        {.nome = "cnpjOrgaoGerenciador", .tipo = u"ST", .tamanho = 14, .valor = Membro<&A::TValores::cnpj>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&A::TValores::exercicioLicitacao>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 20, .valor = Membro<&A::TValores::processoLicitatorio>},
        {.nome = "naturezaProcedimento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&A::TValores::natureza>},
        {.nome = "codModalidadeLicitacao", .tipo = u"ST", .tamanho = 1, .valor = Membro<&A::TValores::modalidade>},
        {.nome = "tipoCriterio", .tipo = u"TF", .tamanho = 1, .valor = Membro<&A::TValores::criterio>},
        {.nome = "dscTipoCriterio", .tipo = u"ST", .tamanho = 150, .valor = Membro<&A::TValores::dscCriterio>},
        {.nome = "nroEdital", .tipo = u"ST", .tamanho = 10, .valor = Membro<&A::TValores::nroEdital>},
        {.nome = "exercicioEdital", .tipo = u"ST", .tamanho = 4, .valor = Membro<&A::TValores::exercicioEdital>},
        {.nome = "dtAtaRegPreco", .tipo = u"DS", .tamanho = 8, .valor = Membro<&A::TValores::dataAta>},
        {.nome = "dtValidade", .tipo = u"DS", .tamanho = 8, .valor = Membro<&A::TValores::dataValidade>},
        {.nome = "dtPublicacaoAvisoIntencao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&A::TValores::dataPublicacao>},
        {.nome = "objetoAdesao", .tipo = u"ST", .tamanho = 500, .valor = Membro<&A::TValores::objeto>},
        {.nome = "cpfResponsavel", .tipo = u"ST", .tamanho = 11, .valor = Membro<&A::TValores::cpf>},
        {.nome = "processoPorLote", .tipo = u"TF", .tamanho = 1, .valor = Membro<&A::TValores::porLote>},
    };
    return t;
}

const A::TTabela& k11()
{
    static const A::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&A::TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&A::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&A::TValores::unidade>},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = Membro<&A::TValores::unidadeConsorcio>},
        {.nome = "nroProcessoAdesao", .tipo = u"ST", .tamanho = 16, .valor = Membro<&A::TValores::nroProcesso>},
        {.nome = "exercicioAdesao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&A::TValores::exercicio>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&A::TValores::lote>},
        {.nome = "dscLote", .tipo = u"ST", .tamanho = 250, .valor = Membro<&A::TValores::dscLote>},
    };
    return t;
}

const A::TTabela& k12()
{
    static const A::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&A::TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&A::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&A::TValores::unidade>},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = Membro<&A::TValores::unidadeConsorcio>},
        {.nome = "nroProcessoAdesao", .tipo = u"ST", .tamanho = 16, .valor = Membro<&A::TValores::nroProcesso>},
        {.nome = "exercicioAdesao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&A::TValores::exercicio>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&A::TValores::codItem>},
        {.nome = "nroItem", .tipo = u"ST", .tamanho = 5, .valor = Membro<&A::TValores::nroItem>},
    };
    return t;
}

const A::TTabela& k13()
{
    static const A::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&A::TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&A::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&A::TValores::unidade>},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = Membro<&A::TValores::unidadeConsorcio>},
        {.nome = "nroProcessoAdesao", .tipo = u"ST", .tamanho = 16, .valor = Membro<&A::TValores::nroProcesso>},
        {.nome = "exercicioAdesao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&A::TValores::exercicio>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&A::TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&A::TValores::codItem>},
    };
    return t;
}

const A::TTabela& k14()
{
    static const A::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&A::TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&A::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&A::TValores::unidade>},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = Membro<&A::TValores::unidadeConsorcio>},
        {.nome = "nroProcessoAdesao", .tipo = u"ST", .tamanho = 16, .valor = Membro<&A::TValores::nroProcesso>},
        {.nome = "exercicioAdesao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&A::TValores::exercicio>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&A::TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&A::TValores::codItem>},
        {.nome = "dtCotacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&A::TValores::dataCotacao>},
        {.nome = "vlCotPrecosUnitario", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&A::TValores::preco>},
        {.nome = "quantidade", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&A::TValores::quantidade>},
    };
    return t;
}

const A::TTabela& k20()
{
    static const A::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&A::TValores::registro>},
        {.nome = "tipoCadastro", .tipo = u"TF", .tamanho = 1, .valor = Membro<&A::TValores::tipoCadastro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&A::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&A::TValores::unidade>},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = Membro<&A::TValores::unidadeConsorcio>},
        {.nome = "nroProcessoAdesao", .tipo = u"ST", .tamanho = 16, .valor = Membro<&A::TValores::nroProcesso>},
        {.nome = "exercicioAdesao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&A::TValores::exercicio>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&A::TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&A::TValores::codItem>},
        {.nome = "vlPrecoUnitario", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&A::TValores::preco>},
        {.nome = "quantidadeLicitada", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&A::TValores::quantidadeLicitada>},
        {.nome = "quantidadeAderida", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&A::TValores::quantidadeAderida>},
        {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&A::TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&A::TValores::documento>},
        {.nome = "nomeEstrangeiro", .tipo = u"ST", .tamanho = 120, .valor = Membro<&A::TValores::nomeEstrangeiro>},
    };
    return t;
}

// Records 30 and 40.
const A::TTabela& k30()
{
    static const A::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&A::TValores::registro>},
        {.nome = "tipoCadastro", .tipo = u"TF", .tamanho = 1, .valor = Membro<&A::TValores::tipoCadastro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&A::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&A::TValores::unidade>},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = Membro<&A::TValores::unidadeConsorcio>},
        {.nome = "nroProcessoAdesao", .tipo = u"ST", .tamanho = 16, .valor = Membro<&A::TValores::nroProcesso>},
        {.nome = "exercicioAdesao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&A::TValores::exercicio>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&A::TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&A::TValores::codItem>},
        {.nome = "percentual", .tipo = u"VL", .tamanho = 6, .valor = Membro<&A::TValores::percentual>},
        {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&A::TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&A::TValores::documento>},
        {.nome = "nomeEstrangeiro", .tipo = u"ST", .tamanho = 120, .valor = Membro<&A::TValores::nomeEstrangeiro>},
    };
    return t;
}

const A::TTabelas kTabelas{.registro10 = &k10(), .registro11 = &k11(), .registro12 = &k12(), .registro13 = &k13(),
                           .registro14 = &k14(), .registro20 = &k20(), .registro30ou40 = &k30()};

std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever<A::TValores>(QStringLiteral("REGADESAO"), {{"10", &k10()}, {"11", &k11()}, {"12", &k12()},
        {"13", &k13()}, {"14", &k14()}, {"20", &k20()}, {"30", &k30()}});
}

const Adesao::TAno kAno2026{.global = "CL.DISCR7 CONTAINING 'GLOBAL'",
                            .desconto = "CL.DISCR7 CONTAINING 'MAIOR DESCONTO'",
                            .codItem = "COALESCE(CE.CADPROTCE, CE.CADPRO)",
                            .ordem30 = "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11",
                            .tabelas = kTabelas};

} // namespace REGADESAO_2026_

void TdmGERA2026::GeraEDITAL_REGADESAO()
{
    Adesao::Gerar(*this, REGADESAO_2026_::kAno2026);
}

void TdmGERA2026::GeraEDITAL_REGADESAO_Documentos(const QString& numlic, const QString& orgao,
                                                  const QString& unidade, const QString& unidadeConsorcio,
                                                  const QString& exercicioAdesao, const QString& nroProcessoAdesao,
                                                  const QString& processoKwim)
{
    Adesao::Exportar_Termo(*this, numlic, orgao, unidade, unidadeConsorcio, exercicioAdesao, nroProcessoAdesao,
                           processoKwim);
}
