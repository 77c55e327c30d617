// 4.17 PARELIC: the opinions issued on the month's ratified processes, with
// the CPF of the one who signed them (record 10).
// Unlike 2021: the body and the unit of a process are both replaced when
// either is missing.
#include "generators/2020/Registros2020.h"

#include "generators/common/modulo/Homologados.h"

namespace PARELIC_2020_ {

using TValores = ItensLicitacao::TValoresParecer;

const TTabelaCampos<TValores>& k10()
{
    static const TTabelaCampos<TValores> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 12, .valor = Membro<&TValores::processo>},
        {.nome = "dataParecer", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::data>},
        {.nome = "tipoParecer", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipo>},
        {.nome = "nroCpf", .tipo = u"ST", .tamanho = 11, .valor = Membro<&TValores::cpf>},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return {Descrever(QStringLiteral("PARELIC"), QStringLiteral("10"), k10())};
}

void GeraAM_PARELIC(TModuloGerador& dm)
{
    Homologados::Escrever_Pareceres(dm, Homologados::Ambos, k10());
}

} // namespace PARELIC_2020_
