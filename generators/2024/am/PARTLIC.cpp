// 5.14 PARTLIC: the suppliers that took part in the sessions of each
// process of the month (10), one record per distinct participant.
// Unlike 2025: the processes of the month instead of the submission's
// judgement package; record 10 has the body TF 2 and no consortium unit.
#include "generators/2024/TdmGERA2024.h"

#include "generators/2024/Registros2024.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/EDITAL/PARTLIC/ParticipantesLicitacao.h"

namespace PARTLIC_2024_ {

namespace P = ParticipantesLicitacao;

const TTabelaCampos<P::TValores>& k10()
{
    static const TTabelaCampos<P::TValores> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&P::TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&P::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&P::TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&P::TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&P::TValores::processo>},
        {.nome = "tipoDocumento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&P::TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&P::TValores::documento>},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return {Descrever(QStringLiteral("PARTLIC"), QStringLiteral("10"), k10())};
}

} // namespace PARTLIC_2024_

void TdmGERA2024::GeraAM_PARTLIC()
{
    using CamposCds::campo;
    if (!Abrir_Arquivo())
        return;
    {
        const TBasesAnteriores bases(*this);
        Contador = 0;
        Abrir_Consulta(ParticipantesLicitacao::SQL(SQL_Licitacoes_Mes()), CdsAux, Valores_Licitacoes_Mes());
        Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
        while (!CdsAux.Eof()) {
            ++Contador;
            const TResponsavelEdital r = Responsavel_Licitacao(
                campo(CdsAux, "CODORGAO"), campo(CdsAux, "CODUNIDADESUB"), campo(CdsAux, "EXERCICIOLICITACAO"));
            Gravar_Linha(Formata_Registro(PARTLIC_2024_::k10(), ParticipantesLicitacao::Valores(CdsAux, r)), true);
            Proximo_Registro();
        }
        if (Contador < 1)
            Gravar_Arquivo_Vazio();
    }
    Fechar_Arquivo();
}
