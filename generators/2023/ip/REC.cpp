// 4.10 REC: the budget's revenue forecast per body and nature, deductions
// included (record 10), with its split by funding source (record 11).
// Unlike 2024: a revenue whose forecast adds up to zero is sent too (its
// deductions and their sources still only when they do not), and a revenue
// is named by its own name (NOMREC) only.
#include "generators/2023/TdmGera2023.h"

#include "generators/common/arquivos/IP/REC/EscritorREC.h"

void TdmGera2023::GeraIP_REC()
{
    // A revenue before its deductions, per body and nature, so that the
    // numbers of the file do not depend on the database's grouping.
    const QString linhas =
        QStringLiteral("SELECT TE.CODAUDESP AS CODIGOORGAO, '2' AS DEDUCAORECEITA, "
                       "CAST(NULL AS VARCHAR(2)) AS IDENTDEDUCAO, "
                       "SUBSTRING(RTO.CODRENUMERO FROM 1 FOR 8) AS NATUREZARECEITA, "
                       "RTO.NOMREC AS ESPECIFICACAO, SUM(RO.TOTOR) AS VLPREVISTO "
                       "FROM RECORC RO "
                       "JOIN RECTAB RT ON RT.CODRE = RO.CODRE "
                       "JOIN RECTAB RTO ON RTO.CODRE = RT.CODRE_ORIGEM "
                       "JOIN TABEMPRESA TE ON TE.EMPRESA = RO.EMPRESA "
                       "WHERE ")
        + EscritorREC::SQL_Receita()
        + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5 "
                         "UNION ALL "
                         "SELECT TE.CODAUDESP, '1', SUBSTRING(DED.CODRE_REF FROM 1 FOR 2), "
                         "SUBSTRING(REPLACE(RT.CODRE_ORIGEM, '.', '') FROM 1 FOR 8), "
                         "CAST(:DEDUCAO AS VARCHAR(12)) || RT.NOMREC, -SUM(DED.VALOR) "
                         "FROM RECORC RO "
                         "JOIN RECORC_DEDUCOES DED ON DED.FICHA = RO.FICHA "
                         "JOIN RECTAB RT ON RT.CODRE = RO.CODRE "
                         "JOIN TABEMPRESA TE ON TE.EMPRESA = RO.EMPRESA "
                         "GROUP BY 1, 2, 3, 4, 5 HAVING SUM(DED.VALOR) <> 0 "
                         "ORDER BY 1, 4, 2 DESC, 3, 5");
    const QString fonte = SQL_Fonte_Recurso(QStringLiteral("RO"), false);
    const QString fontes = EscritorREC::SQL_Fontes_Receitas(fonte) + QStringLiteral(" UNION ALL ")
                           + EscritorREC::SQL_Fontes_Deducoes(fonte) + QStringLiteral(" ORDER BY 1, 2, 3, 4");
    EscritorREC::Gerar(*this, linhas, fontes, {{QStringLiteral("DEDUCAO"), Variant(QStringLiteral("(DEDUÇÃO) - "))}});
}
