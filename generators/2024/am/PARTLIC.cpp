// 5.14 PARTLIC: the suppliers that took part in the sessions of each
// process of the month (10), one record per distinct participant. Against
// 2025: the processes of the month instead of the submission's judgement
// package, body TF 2 and no consortium unit.
#include "generators/2024/TdmGERA2024.h"

#include "core/Funcoes.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/EDITAL/PARTLIC/ParticipantesLicitacao.h"

void TdmGERA2024::GeraAM_PARTLIC()
{
    using CamposCds::campo;
    if (!Abrir_Arquivo(QStringLiteral("5.14\tPARTLIC - Participantes da Licitação")))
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
            Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                             + Formata_Campo(QStringLiteral("TF"), 2, r.orgao)
                             + Formata_Campo(QStringLiteral("ST"), 8, r.unidade)
                             + Formata_Campo(QStringLiteral("ST"), 4, campo(CdsAux, "EXERCICIOLICITACAO").trimmed())
                             + Formata_Campo(QStringLiteral("ST"), 16, campo(CdsAux, "NROPROCESSOLICITATORIO").trimmed())
                             + Formata_Campo(QStringLiteral("TF"), 1, campo(CdsAux, "TIPODOCUMENTO").trimmed())
                             + Formata_Campo(QStringLiteral("ST"), 14, Somente_Numeros(campo(CdsAux, "NRODOCUMENTO"))),
                         true);
            Proximo_Registro();
        }
        if (Contador < 1)
            Gravar_Arquivo_Vazio();
    }
    Fechar_Arquivo();
}
