// The lines the years share: a revenue before its deductions, per body and
// nature, so that the numbers of the file do not depend on the database's
// grouping; groups that add up to zero left out, and a revenue without its
// own name (NOMREC) named by its short one (NOMRE).
#include "generators/common/arquivos/IP/REC/REC.h"
#include "generators/common/arquivos/IP/REC/EscritorREC.h"

void Escritores::GeraIP_REC(TModuloGerador& dm)
{
    const QString linhas =
           QStringLiteral("SELECT '10' AS TIPOREGISTRO, TE.CODAUDESP AS CODIGOORGAO, '2' AS DEDUCAORECEITA, "
                          "CAST(NULL AS VARCHAR(2)) AS IDENTDEDUCAO, "
                          "SUBSTRING(RTO.CODRENUMERO FROM 1 FOR 8) AS NATUREZARECEITA, "
                          "COALESCE(RTO.NOMREC, RTO.NOMRE) AS ESPECIFICACAO, SUM(RO.TOTOR) AS VLPREVISTO "
                          "FROM RECORC RO "
                          "JOIN RECTAB RT ON RT.CODRE = RO.CODRE "
                          "JOIN RECTAB RTO ON RTO.CODRE = RT.CODRE_ORIGEM "
                          "JOIN TABEMPRESA TE ON TE.EMPRESA = RO.EMPRESA "
                          "WHERE ")
               + EscritorREC::SQL_Receita()
               + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6 HAVING SUM(RO.TOTOR) <> 0 "
                                "UNION ALL "
                                "SELECT '10', TE.CODAUDESP, '1', SUBSTRING(DED.CODRE_REF FROM 1 FOR 2), "
                                "SUBSTRING(REPLACE(RT.CODRE_ORIGEM, '.', '') FROM 1 FOR 8), "
                                "CAST(:DEDUCAO AS VARCHAR(12)) || COALESCE(RT.NOMREC, RT.NOMRE), -SUM(DED.VALOR) "
                                "FROM RECORC RO "
                                "JOIN RECORC_DEDUCOES DED ON DED.FICHA = RO.FICHA "
                                "JOIN RECTAB RT ON RT.CODRE = RO.CODRE "
                                "JOIN TABEMPRESA TE ON TE.EMPRESA = RO.EMPRESA "
                                "GROUP BY 1, 2, 3, 4, 5, 6 HAVING SUM(DED.VALOR) <> 0 "
                                "ORDER BY 2, 5, 3 DESC, 4, 6");
    const QString fonte = dm.SQL_Fonte_Recurso(QStringLiteral("RO"), false);
    const QString fontes = EscritorREC::SQL_Fontes_Receitas(fonte)
                           + QStringLiteral(" HAVING SUM(RO.TOTOR) <> 0 UNION ALL ")
                           + EscritorREC::SQL_Fontes_Deducoes(fonte) + QStringLiteral(" ORDER BY 1, 2, 3, 4");
    EscritorREC::Gerar(dm, linhas, fontes, {{QStringLiteral("DEDUCAO"), Variant(QStringLiteral("(DEDUÇÃO) - "))}});
}
