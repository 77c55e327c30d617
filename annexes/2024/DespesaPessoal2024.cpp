/*
 * Fills one fixed statement with the caller's condition and amount columns, leaving INICIO and FIM
 * as parameters to bind.
 */
#include "annexes/2024/DespesaPessoal2024.h"

QString selectDespesaPessoal(const char* condicao, const QString& valores)
{
    // Both texts go in with a single arg call. The grouping covers just the first three columns,
    // so whatever `valores` holds must be aggregates.
    return QStringLiteral("SELECT B.CATEC_ORIGEM AS CATEC, B.CATEC_ORIGEM || ' - ' || B.NOME AS DESCRICAO, C.FONGRUPO, "
                          "%2 "
                          "FROM DESPESA_NIVEL(:INICIO, :FIM) A "
                          "INNER JOIN TABCATEC B ON B.CATEC = A.CATEC and a.db=b.db "
                          "INNER JOIN DESDIS C ON C.FICHA = A.FICHA  and a.db=c.db "
                          "INNER JOIN TABEMPRESA D ON D.EMPRESA = C.EMPRESA  and d.db=c.db "
                          "WHERE ((B.CATEC LIKE '3.1.%') OR ((B.CATEC LIKE '3.3%') AND (B.ELEMENTO = '34')) "
                          "or (b.catec like '3.3.90.04%')) AND %1 AND B.TIPO_CAT = 'A' "
                          "GROUP BY 1, 2, 3 ")
        .arg(QLatin1String(condicao), valores);
}
