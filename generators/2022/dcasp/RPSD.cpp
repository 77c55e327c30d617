// 5.07 RPSD: the exercise's payments of earlier years' commitments carried
// over without cash availability from the education and health sources.
// Unlike 2023: only the commitments of 2012 to 2019; the sources are the
// year's own three digits, as record 11 sends them.
#include "generators/2022/Registros2022.h"
#include "generators/2022/TdmGera2022.h"
#include "generators/common/arquivos/DCASP/RPSD/RPSD.h"

namespace RPSD_2022_ {

using EscritorRPSD::TPagamento;

// A function's own static: the profile reads the tables while the
// program starts, in whatever order the files are initialised.
const EscritorRPSD::TTabelas& tabelas()
{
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
                {.nome = "vlPago", .tipo = u"VL", .tamanho = 14, .valor = Membro<&TPagamento::valor>},
            },
        .registro11 =
            {
                {.nome = "tipoRegistro", .tipo = u"IN", .tamanho = 2, .valor = Fixo<u'1', u'1'>},
                {.nome = "nroSequencial", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TPagamento::sequencia>},
                {.nome = "codFonteRecursos", .tipo = u"ST", .tamanho = 3, .valor = Membro<&TPagamento::fonte>},
                {.nome = "vlPago", .tipo = u"VL", .tamanho = 14, .valor = Membro<&TPagamento::valor>},
            },
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return EscritorRPSD::Descrever(tabelas());
}

} // namespace RPSD_2022_

void TdmGera2022::GeraDCASP_RPSD()
{
    EscritorRPSD::Gerar(*this, RPSD_2022_::tabelas());
}
