// 5.10 REGADESAO: the entity's adhesions to another body's price registration
// that the submission lists under REGADESAO, written by the file's shared
// walk from this year's tables, with the foreign winner's name in records 20
// to 40; a blank court item code is written as it stands (only a missing one
// gives the item's own code).
#include "generators/2026/TdmGERA2026.h"

#include "generators/2026/Registros2026.h"
#include "generators/common/arquivos/EDITAL/REGADESAO/AdesaoEdital.h"

namespace REGADESAO_2026_ {

namespace A = Adesao;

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

const A::TTabelas kTabelas{.registro10 = &A::Tabela10(),
                           .registro11 = &A::Tabela11(),
                           .registro12 = &A::Tabela12(),
                           .registro13 = &A::Tabela13(),
                           .registro14 = &A::Tabela14(),
                           .registro20 = &k20(),
                           .registro30ou40 = &k30()};

std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever<A::TValores>(QStringLiteral("REGADESAO"),
                                  {{"10", &A::Tabela10()},
                                   {"11", &A::Tabela11()},
                                   {"12", &A::Tabela12()},
                                   {"13", &A::Tabela13()},
                                   {"14", &A::Tabela14()},
                                   {"20", &k20()},
                                   {"30", &k30()}});
}

const Adesao::TAno kAno2026{.codItem = "COALESCE(CE.CADPROTCE, CE.CADPRO)",
                            .tabelas = kTabelas};

std::vector<TRegraLida> Regras() { return Adesao::Regras(kAno2026); }

} // namespace REGADESAO_2026_

void TdmGERA2026::GeraEDITAL_REGADESAO()
{
    Adesao::Gerar(*this, REGADESAO_2026_::kAno2026);
}

