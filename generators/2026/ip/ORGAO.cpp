// 4.02 ORGAO: every entity of the municipality with the manager in office in
// the exercise.
#include "generators/2026/TdmGERA2026.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/CamposCds.h"

void TdmGERA2026::GeraIP_ORGAO()
{
    using CamposCds::campo;
    if (!Abrir_Arquivo(QStringLiteral("4.02 ORGAO - Órgãos")))
        return;
    // A manager whose term ends before the exercise does not list the entity.
    Abrir_Consulta(QStringLiteral("SELECT T.EMPRESA, T.NOME, T.CODAUDESP, T.TIPO, R.CPF AS CPFRESP "
                                  "FROM TABEMPRESA T "
                                  "LEFT JOIN RESPONSAVEIS R ON R.EMPRESA = T.EMPRESA AND R.TIPO_RELAT = 'GESTOR' "
                                  "WHERE EXTRACT(YEAR FROM R.DATA_FIM) >= :ANO "
                                  "ORDER BY T.CODAUDESP"),
                   CdsAux, {{QStringLiteral("ANO"), Variant(qint64(AnoAtu.toInt()))}});
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    const QString naoInformado = QStringLiteral("NÃO INFORMADO.");
    while (!CdsAux.Eof()) {
        const QString entidade = campo(CdsAux, "EMPRESA") + QStringLiteral(" - ") + campo(CdsAux, "NOME");
        bool numerico = false;
        const int codigo = campo(CdsAux, "CODAUDESP").trimmed().toInt(&numerico);
        const QString orgao = QString::number(numerico ? codigo : 0).rightJustified(2, QLatin1Char('0'));
        const QString cpf = campo(CdsAux, "CPFRESP");
        if (orgao == QLatin1String("00"))
            Gravar_Log({QStringLiteral("CÓDIGO DO MUNICIPIO, conforme tabela GAVRO"), naoInformado,
                        QStringLiteral("INFORMAR EM CONFIGURAÇÕES - ENTIDADES - ABA DADOS DA ENTIDADE. ENTIDADE:  ")
                            + entidade,
                        false});
        if (Texto_Em_Branco(cpf))
            Gravar_Log({QStringLiteral("CPF DO GESTOR"), naoInformado,
                        QStringLiteral("INFORMAR EM CONFIGURAÇÕES > RESPONSÁVEIS. ENTIDADE:  ") + entidade, false});
        Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, orgao)
                         + Formata_Campo(QStringLiteral("SP"), 11, Somente_Numeros(cpf))
                         + Formata_Campo(QStringLiteral("TF"), 2,
                                         PegaTipoOrgao(CdsAux.FieldByName(QStringLiteral("TIPO")).AsInteger())),
                     true);
        Proximo_Registro();
    }
    Fechar_Arquivo();
}
