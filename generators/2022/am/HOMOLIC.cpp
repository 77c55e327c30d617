// 5.16 HOMOLIC: the homologation of the month's processes: the homologated
// items with their winners (10), the discounts (20), the homologation and
// adjudication dates (40) and the global prices of works (50).
// Unlike 2023: a winner without a contract of a process that generates the
// court's contracts is warned of; the body and unit of a process are both
// replaced when either is missing; a rectification alone does not bring a
// process into the month; the layout's record 30, of empty values, for each
// entity of code 0 the database holds (JULGLIC's, after the discounts).
#include "generators/2022/TdmGera2022.h"

#include "generators/2022/Registros2022.h"
#include "generators/common/arquivos/AM/HOMOLIC/HomologacaoPrecoGlobal.h"

namespace HOMOLIC_2022_ {

namespace H = Homologados;

const H::TTabela& k10()
{
    static const H::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&H::TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&H::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&H::TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&H::TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&H::TValores::processo>},
        {.nome = "tipoDocumento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&H::TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&H::TValores::documento>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&H::TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&H::TValores::codItem>},
        {.nome = "quantidade", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&H::TValores::quantidade>},
        {.nome = "vlHomologacao", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&H::TValores::preco>},
    };
    return t;
}

const H::TTabela& k40()
{
    static const H::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&H::TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&H::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&H::TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&H::TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&H::TValores::processo>},
        {.nome = "dtHomologacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&H::TValores::data>},
        {.nome = "dtAdjudicacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&H::TValores::dataAdjudicacao>},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever<H::TValores>(QStringLiteral("HOMOLIC"),
                                  {{"10", &k10()},
                                   {"20", &H::Tabela20()},
                                   {"30", &JULGLIC_2022_::k30()},
                                   {"40", &k40()},
                                   {"50", &H::Tabela50()}});
}

} // namespace HOMOLIC_2022_

void TdmGera2022::GeraAM_HOMOLIC()
{
    Homologados::Escrever_Homologacao(*this, {.regra = Homologados::Ambos,
                                              .lance = Homologados::kLanceOriginal,
                                              .registro10 = &HOMOLIC_2022_::k10(),
                                              .registro20 = &Homologados::Tabela20(),
                                              .registro40 = &HOMOLIC_2022_::k40(),
                                              .registro50 = &Homologados::Tabela50(),
                                              .registro30 = &JULGLIC_2022_::Registros30});
}
