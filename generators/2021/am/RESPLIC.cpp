// 4.13 RESPLIC: the phase responsibles and commission members of the
// month's processes, through the walk 2022 takes.
// Unlike 2022: the process number in 12 characters and no attribution of
// its own for the contracting agent, who is sent as a member ("2").
#include "generators/2021/Registros2021.h"

namespace RESPLIC_2021_ {

using TValores = Escritores::TValoresRESPLIC;

const Escritores::TTabelaRESPLIC& k10()
{
    static const Escritores::TTabelaRESPLIC t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 12, .valor = Membro<&TValores::processo>},
        {.nome = "tipoResp", .tipo = u"ST", .tamanho = 2, .valor = Membro<&TValores::tipoResponsavel>},
        {.nome = "nroCPFResp", .tipo = u"ST", .tamanho = 11, .valor = Membro<&TValores::cpf>},
    };
    return t;
}

const Escritores::TTabelaRESPLIC& k20()
{
    static const Escritores::TTabelaRESPLIC t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 12, .valor = Membro<&TValores::processo>},
        {.nome = "codTipoComissao", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoComissao>},
        {.nome = "descricaoAtoNomeacao", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoAto>},
        {.nome = "nroAtoNomeacao", .tipo = u"ST", .tamanho = 7, .valor = Membro<&TValores::nroAto>},
        {.nome = "dataAtoNomeacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataAto>},
        {.nome = "inicioVigencia", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::inicioVigencia>},
        {.nome = "finalVigencia", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::fimVigencia>},
        {.nome = "cpfMembroComissao", .tipo = u"ST", .tamanho = 11, .valor = Membro<&TValores::cpfMembro>},
        {.nome = "codAtribuicao", .tipo = u"ST", .tamanho = 1, .valor = Escritores::Atribuicao_Agente_Como_Membro},
        {.nome = "cargo", .tipo = u"ST", .tamanho = 50, .valor = Membro<&TValores::cargo>},
        {.nome = "naturezaCargo", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::naturezaCargo>},
    };
    return t;
}

Escritores::TTabelasRESPLIC Tabelas_Do_Ano()
{
    return {&k10(), &k20()};
}

std::vector<TTabelaRegistro> Tabelas()
{
    return Escritores::Tabelas_AM_RESPLIC(Tabelas_Do_Ano());
}

} // namespace RESPLIC_2021_
