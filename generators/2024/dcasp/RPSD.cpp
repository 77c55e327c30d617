// 5.07 RPSD: the payments of earlier years' commitments carried over without
// cash availability from the education and health sources.
// Unlike 2025: the amounts are VL 15.
#include "generators/2024/Registros2024.h"
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/DCASP/RPSD/RPSD.h"

namespace RPSD_2024_ {

// A function's own static: the profile reads the tables while the
// program starts, in whatever order the files are initialised.
const EscritorRPSD::TTabelas& tabelas()
{
    using EscritorRPSD::TPagamento;
    static const EscritorRPSD::TTabelas t = {
        .registro10 =
            {
                {.nome = "tipoRegistro", .tipo = u"IN", .tamanho = 2, .valor = Fixo<u'1', u'0'>},
                {.nome = "nroSequencial", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TPagamento::sequencia>},
                {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TPagamento::orgao>},
                {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 5, .valor = Membro<&TPagamento::unidade>},
                {.nome = "codUnidadeSubOrig", .tipo = u"ST", .tamanho = 5, .valor = Membro<&TPagamento::unidadeOrigem>},
                {.nome = "nroEmpenho", .tipo = u"ST", .tamanho = 22, .valor = Membro<&TPagamento::empenho>},
                {.nome = "exercicioEmpenho", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TPagamento::ano>},
                {.nome = "dtEmpenho", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TPagamento::data>},
                {.nome = "tipoRestosPagar", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TPagamento::tipo>},
                {.nome = "vlPago", .tipo = u"VL", .tamanho = 15, .valor = Membro<&TPagamento::valor>},
            },
        .registro11 =
            {
                {.nome = "tipoRegistro", .tipo = u"IN", .tamanho = 2, .valor = Fixo<u'1', u'1'>},
                {.nome = "nroSequencial", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TPagamento::sequencia>},
                {.nome = "codFonteRecursos", .tipo = u"ST", .tamanho = 7, .valor = Membro<&TPagamento::fonte>},
                {.nome = "codCO", .tipo = u"ST", .tamanho = 4, .valor = EscritorRPSD::CO},
                {.nome = "vlPago", .tipo = u"VL", .tamanho = 15, .valor = Membro<&TPagamento::valor>},
            },
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return EscritorRPSD::Descrever(tabelas());
}

} // namespace RPSD_2024_

void TdmGERA2024::GeraDCASP_RPSD()
{
    EscritorRPSD::Gerar(*this, RPSD_2024_::tabelas());
}
