/*
 * Lists each entity beside each of its managers' CPFs, a line per row of one query held in CdsAux.
 * The loop builds the code, logs what is missing and writes the line all the same, so a logged gap
 * does not shorten the file. The file must open before anything else runs, and the empty-file test
 * comes after the loop because it depends on whether a line was written.
 */
#include "generators/common/arquivos/IP/ORGAO/ORGAO.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"

void Escritores::GeraIP_ORGAO(TModuloGerador& dm)
{
    using CamposCds::campo;
    if (!dm.Abrir_Arquivo())
        return;
    // With the year's rule, a manager whose term ends before the exercise
    // does not list the entity.
    const bool doExercicio = dm.perfil().orgaoGestorDoExercicio;
    // The same flag adds the :ANO clause and binds its value, so the two must change together: the
    // text names the parameter only when a value goes with it.
    dm.Abrir_Consulta(QStringLiteral("SELECT T.EMPRESA, T.NOME, T.CODAUDESP, T.TIPO, R.CPF AS CPFRESP "
                                     "FROM TABEMPRESA T "
                                     "LEFT JOIN RESPONSAVEIS R ON R.EMPRESA = T.EMPRESA AND R.TIPO_RELAT = 'GESTOR' ")
                          + (doExercicio ? QStringLiteral("WHERE EXTRACT(YEAR FROM R.DATA_FIM) >= :ANO ") : QString())
                          + QStringLiteral("ORDER BY T.CODAUDESP, T.EMPRESA, R.CPF"),
                      dm.CdsAux,
                      doExercicio ? TMotorGerador::TValores{{QStringLiteral("ANO"), Variant(qint64(dm.AnoAtu.toInt()))}}
                                  : TMotorGerador::TValores{});
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    const QString naoInformado = QStringLiteral("NÃO INFORMADO.");
    while (!dm.CdsAux.Eof()) {
        const QString entidade = campo(dm.CdsAux, "EMPRESA") + QStringLiteral(" - ") + campo(dm.CdsAux, "NOME");
        // Text that is not a number, an empty one included, counts as 0: "7" gives "07", "12"
        // stays "12", "A1" gives "00", which the test below takes as missing.
        bool numerico = false;
        const int codigo = campo(dm.CdsAux, "CODAUDESP").trimmed().toInt(&numerico);
        const QString orgao = QString::number(numerico ? codigo : 0).rightJustified(2, QLatin1Char('0'));
        const QString cpf = campo(dm.CdsAux, "CPFRESP");
        if (orgao == QLatin1String("00"))
            dm.Gravar_Log({QStringLiteral("CÓDIGO DO MUNICIPIO, conforme tabela GAVRO"), naoInformado,
                           QStringLiteral("INFORMAR EM CONFIGURAÇÕES - ENTIDADES - ABA DADOS DA ENTIDADE. ENTIDADE:  ")
                               + entidade,
                           false});
        if (Texto_Em_Branco(cpf))
            dm.Gravar_Log({QStringLiteral("CPF DO GESTOR"), naoInformado,
                           QStringLiteral("INFORMAR EM CONFIGURAÇÕES > RESPONSÁVEIS. ENTIDADE:  ") + entidade, false});
        // Punctuation goes before the field is cut to size: a CPF typed as 000.000.000-00 has 14
        // characters and only its 11 digits fit.
        dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, orgao)
                            + Formata_Campo(QStringLiteral("SP"), 11, Somente_Numeros(cpf))
                            + Formata_Campo(QStringLiteral("TF"), 2,
                                            dm.PegaTipoOrgao(
                                                dm.CdsAux.FieldByName(QStringLiteral("TIPO")).AsInteger())),
                        true);
        dm.Proximo_Registro();
    }
    // A file without records is still the court's empty-file record.
    if (dm.SeqLINHA == 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}
