// 4.16 HOMOLIC: the homologation of the month's processes: the homologated
// items with their winners (10), the discounts (20), the homologation and
// adjudication dates (40) and the global prices of works (50).
// Unlike 2022: the process number in 12 characters; each of the body and
// the unit of a process replaced on its own when missing; the discounts and
// the global prices of the bid's own winning lines (not of the original
// bid); the lote of the item lines only of a process judged by lote.
#include "generators/2021/TdmGera2021.h"

#include "generators/2021/Registros2021.h"
#include "generators/common/arquivos/AM/HOMOLIC/HomologacaoPrecoGlobal.h"
#include "generators/common/arquivos/AM/HomologadosCadaUm.h"

namespace HOMOLIC_2021_ {

namespace H = Homologados;

const H::TTabela& k10()
{
    static const H::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&H::TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&H::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&H::TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&H::TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 12, .valor = Membro<&H::TValores::processo>},
        {.nome = "tipoDocumento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&H::TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&H::TValores::documento>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&H::TValores::lotePorLote>},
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
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 12, .valor = Membro<&H::TValores::processo>},
        {.nome = "dtHomologacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&H::TValores::data>},
        {.nome = "dtAdjudicacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&H::TValores::dataAdjudicacao>},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever<H::TValores>(QStringLiteral("HOMOLIC"),
                                  {{"10", &k10()}, {"20", &JULGLIC_2021_::k20()}, {"40", &k40()},
                                   {"50", &JULGLIC_2021_::k50()}});
}

} // namespace HOMOLIC_2021_

void TdmGera2021::GeraAM_HOMOLIC()
{
    Homologados::Escrever_Homologacao(*this, {.regra = Homologados::Cada_Um,
                                              .lance = Homologados::kLance,
                                              .registro10 = &HOMOLIC_2021_::k10(),
                                              .registro20 = &JULGLIC_2021_::k20(),
                                              .registro40 = &HOMOLIC_2021_::k40(),
                                              .registro50 = &JULGLIC_2021_::k50()});
}
