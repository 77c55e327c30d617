/*
 * Builds the text of one grouped statement from a list of sections. Each section adds a WHEN to
 * the CASE that yields ORDEM and its conditions to the WHERE, while the amount columns come from
 * colunasDespesa2024. The list needs at least one section with a condition, or the CASE and the
 * WHERE stay empty and the SQL is invalid.
 */
#include "annexes/2024/DespesaPorPrograma2024.h"

QString colunasDespesa2024(bool liquidado)
{
    if (liquidado)
        return QStringLiteral("CAST(COALESCE(SUM(DN.LIQMES), 0) AS NUMERIC(18,4)) AS PAGO, "
                              "CAST(0 AS NUMERIC(18,4)) AS RP_NPROC, CAST(0 AS NUMERIC(18,4)) AS RP_PROC ");
    // With 100 committed, 70 liquidated and 50 paid, the columns give 50, 30 and 20, which add up
    // to the 100 again.
    return QStringLiteral("CAST(COALESCE(SUM(DN.PAGOMES), 0) AS NUMERIC(18,4)) AS PAGO, "
                          "CAST(COALESCE(SUM(DN.EMPMES), 0) - COALESCE(SUM(DN.LIQMES), 0) AS NUMERIC(18,4)) "
                          "AS RP_NPROC, "
                          "CAST(COALESCE(SUM(DN.LIQMES), 0) - COALESCE(SUM(DN.PAGOMES), 0) AS NUMERIC(18,4)) "
                          "AS RP_PROC ");
}

QString sqlDespesaPorPrograma2024(const std::vector<TSecaoDespesa2024>& secoes, bool liquidado,
                                  const QString& juncaoNomes)
{
    // The sections' conditions never overlap (each names its own source
    // group), so one pass gives what a union of one select per section
    // would, reading the expense procedure once instead of once a section.
    QString ordem = QStringLiteral("CASE DD.FONGRUPO ");
    QStringList condicoes;
    for (const TSecaoDespesa2024& s : secoes) {
        ordem += QStringLiteral("WHEN '%1' THEN %2 ").arg(s.grupo, s.ordem);
        // The brackets keep an OR inside one condition from mixing with the OR that joins them.
        for (const QString& c : s.condicoes)
            condicoes << QLatin1Char('(') + c + QLatin1Char(')');
    }
    ordem += QStringLiteral("END");
    // The seven columns before the amounts are the ones grouped by position, so a column added
    // among them shifts the numbers in GROUP BY and ORDER BY.
    return QStringLiteral("SELECT ") + ordem
           + QStringLiteral(" AS ORDEM, DD.FUNCAO AS FUNCAO, TS.SUBFUNCAO, "
                            "TS.SUBFUNCAO || ' - ' || UPPER(TS.NOME) AS NOME_SUBFUNCAO, TP.PROGRAMA, "
                            "TP.PROGRAMA || ' - ' || UPPER(TP.NOME) AS NOME_PROGRAMA, DD.FONGRUPO, ")
           + colunasDespesa2024(liquidado)
           + QStringLiteral("FROM DESPESA_NIVEL(:INICIO, :FIM) DN "
                            "INNER JOIN DESDIS DD ON DD.FICHA = DN.FICHA AND DD.DB = DN.DB ")
           + juncaoNomes + QStringLiteral(" JOIN TABSUBFUNCAO TS ON TS.SUBFUNCAO = DD.SUBFUNCAO AND TS.DB = DD.DB ")
           + juncaoNomes + QStringLiteral(" JOIN TABPROGRAMA TP ON TP.PROGRAMA = DD.PROGRAMA AND TP.DB = DD.DB WHERE ")
           + condicoes.join(QStringLiteral(" OR ")) + QStringLiteral(" GROUP BY 1,2,3,4,5,6,7 ORDER BY 1,2,3,5,7");
}
