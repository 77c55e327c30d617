// December's forecasts of the agreement revenues: the entity's revenue lines
// of the natures and sources of the year's lists, per nature and source
// (CdsAux3), each with the deductions of its own lines, and their parts per
// agreement and the untied rest (CdsAux4).
#include "generators/common/arquivos/AM/CONV/PrevisoesReceitaConvenio.h"

QString Escritores::SQL_Receita_Convenio(const TModuloGerador& dm, const QString& r, const QString& f,
                                         const QStringList& prefixos, const QStringList& fontes)
{
    QStringList naturezas, codigos;
    for (qsizetype i = 0; i < prefixos.size(); ++i)
        naturezas << r + QStringLiteral(".CODRENUMERO LIKE :NATCONV") + QString::number(i);
    for (qsizetype i = 0; i < fontes.size(); ++i)
        codigos << QStringLiteral(":FONCONV") + QString::number(i);
    return QStringLiteral(" ((") + naturezas.join(QStringLiteral(" OR ")) + QStringLiteral(") AND (")
           + dm.SQL_Fonte_Recurso(f, false) + QStringLiteral(") IN (") + codigos.join(QStringLiteral(", "))
           + QStringLiteral(")) ");
}

TModuloGerador::TValores Escritores::Valores_Receita_Convenio(const QStringList& prefixos, const QStringList& fontes)
{
    TModuloGerador::TValores v;
    for (qsizetype i = 0; i < prefixos.size(); ++i)
        v.push_back({QStringLiteral("NATCONV") + QString::number(i), prefixos.at(i) + QLatin1Char('%')});
    for (qsizetype i = 0; i < fontes.size(); ++i)
        v.push_back({QStringLiteral("FONCONV") + QString::number(i), fontes.at(i)});
    return v;
}

void Escritores::Previsoes_Receita_Convenio_CONV(TModuloGerador& dm, const QStringList& prefixos,
                                                 const QStringList& fontes,
                                                 const TTabelaCampos<TPrevisaoCONV>& registro30)
{
    TModuloGerador::TValores empresa = Valores_Receita_Convenio(prefixos, fontes);
    empresa.push_back({QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))});
    const QString condicao = SQL_Receita_Convenio(dm, QStringLiteral("rto"), QStringLiteral("r"), prefixos, fontes);
    const QString fonte = dm.SQL_Fonte_Recurso(QStringLiteral("r"), false);
    const QString juncoes = QStringLiteral("FROM RECORC r JOIN RECTAB rt ON rt.CODRE = r.CODRE AND rt.DB = r.DB "
                                           "JOIN RECTAB rto ON rto.CODRE = rt.CODRE_ORIGEM AND rto.DB = rt.DB ");
    const QString linhas = juncoes + QStringLiteral("WHERE r.EMPRESA = :EMPRESA AND") + condicao
                           + dm.SQL_Da_Base(QStringLiteral("r"));
    const QString natureza = QStringLiteral("SUBSTRING(rto.CODRENUMERO FROM 1 FOR 8) AS NATUREZA, ");
    dm.Abrir_Consulta(QStringLiteral("SELECT p.NATUREZA, p.FONTE, p.DB, p.ORIGEM, CAST(SUM(p.TOTOR) + "
                                     "COALESCE((SELECT SUM(d.VALOR) FROM RECORC_DEDUCOES d "
                                     "JOIN RECORC r2 ON r2.FICHA = d.FICHA "
                                     "JOIN RECTAB t2 ON t2.CODRE = r2.CODRE AND t2.DB = r2.DB "
                                     "WHERE t2.CODRE_ORIGEM = p.ORIGEM AND r2.DB = p.DB AND r2.EMPRESA = :EMPRESA AND ")
                          + dm.SQL_Fonte_Recurso(QStringLiteral("r2"), false)
                          + QStringLiteral(" = p.FONTE), 0) AS NUMERIC(18,2)) AS VLPREVISAO FROM (SELECT ") + natureza
                          + fonte
                          + QStringLiteral(" AS FONTE, r.DB, rto.CODRE AS ORIGEM, COALESCE(r.TOTOR, 0) AS TOTOR ")
                          + linhas
                          + QStringLiteral(") p GROUP BY p.NATUREZA, p.FONTE, p.DB, p.ORIGEM "
                                           "ORDER BY p.NATUREZA, p.FONTE, p.DB, p.ORIGEM"),
                      dm.CdsAux3, empresa);
    const QString vinculada = QStringLiteral("COALESCE((SELECT SUM(rc.VALORPREV) FROM RECORC_CONVENIO rc "
                                             "WHERE rc.FICHA = r.FICHA AND rc.DB = r.DB), 0)");
    dm.Abrir_Consulta(
        QStringLiteral("SELECT '1' AS PREV, ") + natureza + fonte
            + QStringLiteral(" AS FONTE, CASE WHEN CHAR_LENGTH(TRIM(c.NUMCONV_PADRAOTCE)) > 0 "
                             "THEN c.NUMCONV_PADRAOTCE ELSE c.NUMCONV END AS NROCONVENIO, "
                             "c.DTASSI, CAST(SUM(COALESCE(rc.VALORPREV, 0)) AS NUMERIC(18,2)) AS VALOR ")
            + juncoes
            + QStringLiteral("JOIN RECORC_CONVENIO rc ON rc.FICHA = r.FICHA AND rc.DB = r.DB "
                             "JOIN CADCONV c ON c.CONVENIO = rc.CONVENIO AND c.DB = rc.DB AND c.EMPRESA = r.EMPRESA ")
            + QStringLiteral("WHERE r.EMPRESA = :EMPRESA AND") + condicao + dm.SQL_Da_Base(QStringLiteral("r"))
            + QStringLiteral(" GROUP BY 2, 3, 4, 5 UNION ALL "
                             "SELECT '2', q.NATUREZA, q.FONTE, CAST(NULL AS VARCHAR(30)), CAST(NULL AS DATE), "
                             "CAST(SUM(q.RESTO) AS NUMERIC(18,2)) FROM (SELECT ")
            + natureza + fonte + QStringLiteral(" AS FONTE, COALESCE(r.TOTOR, 0) - ") + vinculada
            + QStringLiteral(" AS RESTO ") + linhas + QStringLiteral(" AND COALESCE(r.TOTOR, 0) > ") + vinculada
            + QStringLiteral(") q GROUP BY 2, 3 ORDER BY 2, 3, 1, 4, 5"),
        dm.CdsAux4, empresa);
    Gravar_Previsoes_CONV(dm, registro30);
}
