// 5.17 PARELIC: the opinions issued on the month's ratified processes, with
// the CPF of the one who signed them (record 10).
// Unlike 2023: the opinions of the process itself (not of the session its
// final prices were decided in), of a process with a winning final price;
// the body and unit of a process are both replaced when either is missing;
// a rectification alone does not bring a process into the month.
#include "generators/2022/TdmGera2022.h"

#include "generators/2022/Registros2022.h"
#include "generators/common/arquivos/AM/LinhasVencedoras.h"
#include "generators/common/arquivos/AM/PARELIC/Pareceres.h"

namespace PARELIC_2022_ {

using TValores = ItensLicitacao::TValoresParecer;

const TTabelaCampos<TValores>& k10()
{
    static const TTabelaCampos<TValores> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::processo>},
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

} // namespace PARELIC_2022_

void TdmGera2022::GeraAM_PARELIC()
{
    Homologados::Escrever_Pareceres(*this, Homologados::Selecao_Pareceres(Homologados::Condicoes()), Homologados::Ambos,
                                    PARELIC_2022_::k10());
}
