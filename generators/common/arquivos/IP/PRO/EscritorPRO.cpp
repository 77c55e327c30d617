/*
 * Adds up the four plan years of every program over the action list the caller passes as SQL text.
 * That list becomes the innermost table of the query, and :DATA inside it is bound to 1 January of
 * AnoAtu, so the caller's text must use that parameter name. The inner joins drop an action whose
 * entity or project is not registered. The rows then pass through CdsAux one by one, and a missing
 * name or objective is logged without holding back its line.
 */
#include "generators/common/arquivos/IP/PRO/EscritorPRO.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

#include <QDate>

void EscritorPRO::Gerar(TModuloGerador& dm, const QString& acoes)
{
    using CamposCds::campo;
    using CamposCds::valor;
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    // The program's objective is read from its own row, so that a program
    // kept under more than one row does not add its actions twice.
    dm.Abrir_Consulta(QStringLiteral("SELECT x.CODPROGRAMA, x.NOMEPROGRAMA, x.OBJETIVO, "
                                     "SUM(COALESCE(x.ANO1_FINAL, 0)) AS TOTRECURSOS1ANO, "
                                     "SUM(COALESCE(x.ANO2_FINAL, 0)) AS TOTRECURSOS2ANO, "
                                     "SUM(COALESCE(x.ANO3_FINAL, 0)) AS TOTRECURSOS3ANO, "
                                     "SUM(COALESCE(x.ANO4_FINAL, 0)) AS TOTRECURSOS4ANO "
                                     "FROM (SELECT l.CODPROGRAMA, SUBSTRING(l.NOMEPROGRAMA FROM 1 FOR 50) AS NOMEPROGRAMA, "
                                     "(SELECT FIRST 1 SUBSTRING(p.OBJETIVO FROM 1 FOR 230) FROM TABPROGRAMA p "
                                     "WHERE p.PROGRAMA = l.CODPROGRAMA) AS OBJETIVO, "
                                     "l.ANO1_FINAL, l.ANO2_FINAL, l.ANO3_FINAL, l.ANO4_FINAL FROM (")
                          + acoes
                          + QStringLiteral(") l INNER JOIN TABEMPRESA te ON te.EMPRESA = l.EMPRESA "
                                           "INNER JOIN TABPROJATIV tpa ON tpa.PROJATIV = l.PROJATIV) x "
                                           "GROUP BY 1, 2, 3 ORDER BY 1, 2, 3"),
                      dm.CdsAux, {{QStringLiteral("DATA"), Variant(QDate(dm.AnoAtu.toInt(), 1, 1))}});
    // RecordCount is that of the query just opened, so this call has to follow it.
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    const QString conserto = QStringLiteral("INFORMAR EM: MÓDULO PPA - PPA - PROGRAMAS. ");
    // A text of blanks is given: only one without any character is missing.
    const auto falta = [](const QString& texto) { return texto.isEmpty(); };
    // A row stands for one combination of code, name and objective, not for a code alone: a
    // program listed under two names gives two lines with the same code, each with the sums of its
    // own actions.
    while (!dm.CdsAux.Eof()) {
        // The query has already cut the name to 50 characters and the objective to 230, so these
        // are the real limits, whatever width the fields below allow. Line breaks are taken out
        // because a record is a single line.
        const QString nome = Remove_Quebra_Linha(campo(dm.CdsAux, "NOMEPROGRAMA").left(100));
        const QString objetivo = Remove_Quebra_Linha(campo(dm.CdsAux, "OBJETIVO").left(230));
        if (falta(nome))
            dm.Gravar_Log({QStringLiteral("NOME DO PROGRAMA"), QStringLiteral("NÃO INFORMADO."), conserto, false});
        if (falta(objetivo))
            dm.Gravar_Log({QStringLiteral("OBJETIVO DO PROGRAMA"), QStringLiteral("NÃO INFORMADO."), conserto, false});
        // Actions of 100.00, null and 50.00 in one year give 150.00, and a year that is null in
        // all the actions gives 0 and not null.
        dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 4, campo(dm.CdsAux, "CODPROGRAMA"))
                            + Formata_Campo(QStringLiteral("ST"), 200, nome)
                            + Formata_Campo(QStringLiteral("ST"), 500, objetivo)
                            + Formata_Campo(QStringLiteral("VL2"), 14, valor(dm.CdsAux, "TOTRECURSOS1ANO"))
                            + Formata_Campo(QStringLiteral("VL2"), 14, valor(dm.CdsAux, "TOTRECURSOS2ANO"))
                            + Formata_Campo(QStringLiteral("VL2"), 14, valor(dm.CdsAux, "TOTRECURSOS3ANO"))
                            + Formata_Campo(QStringLiteral("VL2"), 14, valor(dm.CdsAux, "TOTRECURSOS4ANO")),
                        true);
        ++dm.Contador;
        // Moves CdsAux to its next row; the loop has no other step that does, so it must run on
        // every pass.
        dm.Proximo_Registro();
    }
    // A file without records is still the court's empty-file record.
    if (dm.SeqLINHA == 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}
