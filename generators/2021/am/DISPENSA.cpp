// 4.19 DISPENSA: the waivers and unenforceabilities of the month, through
// the walk 2022 takes.
// Unlike 2022: record 10 has no procurement-law field and a registration
// kind two characters wide; the process number is 12 characters wide; the
// lote of records 13, 15, 17 and 20 is sent for a process by lote.
#include "generators/2021/Registros2021.h"

namespace DISPENSA_2021_ {

using TValores = Dispensas::TValoresDispensa;
using TTabela = Escritores::TTabelaDispensa;
using Escritores::Inicio_DISPENSA;
using Escritores::Juntar_DISPENSA;

const TTabela& k10()
{
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "tipoCadastro", .tipo = u"ST", .tamanho = 2, .valor = Membro<&TValores::tipoCadastro>},
        {.nome = "codOrgaoResp", .tipo = u"ST", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 12, .valor = Membro<&TValores::nroProcesso>},
        {.nome = "tipoProcesso", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoProcesso>},
        {.nome = "dtAbertura", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataAbertura>},
        {.nome = "naturezaObjeto", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::naturezaObjeto>},
        {.nome = "objeto", .tipo = u"ST", .tamanho = 500, .valor = Membro<&TValores::objeto>},
        {.nome = "justificativa", .tipo = u"ST", .tamanho = 250, .valor = Membro<&TValores::justificativa>},
        {.nome = "razao", .tipo = u"ST", .tamanho = 250, .valor = Membro<&TValores::razao>},
        {.nome = "dtPublicacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataPublicacao>},
        {.nome = "veiculoPublicacao", .tipo = u"ST", .tamanho = 50, .valor = Membro<&TValores::veiculo>},
        {.nome = "processoPorLote", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::porLote>},
    };
    return t;
}

const TTabela& k11()
{
    static const TTabela t = Juntar_DISPENSA({Inicio_DISPENSA(12, u"ST"), {
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "dscLote", .tipo = u"SE", .tamanho = 250, .valor = Membro<&TValores::dscLote>},
    }});
    return t;
}

const TTabela& k12()
{
    static const TTabela t = Juntar_DISPENSA({Inicio_DISPENSA(12, u"TF"), Escritores::Item_DISPENSA()});
    return t;
}

const TTabela& k13()
{
    static const TTabela t = Juntar_DISPENSA({Inicio_DISPENSA(12, u"TF"), {
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
    }});
    return t;
}

const TTabela& k14()
{
    static const TTabela t = Juntar_DISPENSA({Inicio_DISPENSA(12, u"TF"), Escritores::Responsavel_DISPENSA()});
    return t;
}

const TTabela& k15()
{
    static const TTabela t = Juntar_DISPENSA({Inicio_DISPENSA(12, u"TF"), {
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "vlCotPrecosUnitario", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::preco>},
        {.nome = "quantidade", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::quantidade>},
    }});
    return t;
}

const TTabela& k16()
{
    static const TTabela t = Juntar_DISPENSA({Inicio_DISPENSA(12, u"TF"), Escritores::Dotacao_DISPENSA()});
    return t;
}

const TTabela& k17()
{
    static const TTabela t = Juntar_DISPENSA({Inicio_DISPENSA(12, u"TF"), {
        {.nome = "tipoDocumento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TValores::documento>},
        {.nome = "nroInscricaoEstadual", .tipo = u"ST", .tamanho = 30, .valor = Membro<&TValores::inscricaoEstadual>},
        {.nome = "ufInscricaoEstadual", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::uf>},
    }, Escritores::Certidoes_DISPENSA(), {
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "quantidade", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::quantidade>},
        {.nome = "vlItem", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::valorItem>},
    }});
    return t;
}

const TTabela& k20()
{
    static const TTabela t = Juntar_DISPENSA({Inicio_DISPENSA(12, u"TF"), {
        {.nome = "tipoDocumento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TValores::documento>},
        {.nome = "dtCredenciamento", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataCredenciamento>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "nroInscricaoEstadual", .tipo = u"ST", .tamanho = 30, .valor = Membro<&TValores::inscricaoEstadual>},
        {.nome = "ufInscricaoEstadual", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::uf>},
    }, Escritores::Certidoes_DISPENSA()});
    return t;
}

Escritores::TTabelasDISPENSA Tabelas_Do_Ano()
{
    return {.registro10 = &k10(),
            .registro11 = &k11(),
            .registro12 = &k12(),
            .registro13 = &k13(),
            .registro14 = &k14(),
            .registro15 = &k15(),
            .registro16 = &k16(),
            .registro17 = &k17(),
            .registro20 = &k20()};
}

std::vector<TTabelaRegistro> Tabelas()
{
    return Escritores::Tabelas_AM_DISPENSA(Tabelas_Do_Ano());
}

} // namespace DISPENSA_2021_
