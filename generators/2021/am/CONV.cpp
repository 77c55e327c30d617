// 4.21 CONV: the agreements the entity received (10) with their grantors
// (11), their amendments (20, 21) and, in December, the revenue forecasts of
// the agreement revenues (30, 31), as the layouts whose agreement takes its
// own source write them.
// Unlike 2022: December's forecasts are those of the agreement revenues (the
// natures of transfers by agreement) of the five agreement sources; a line
// wholly tied to agreements leaves no untied part.
#include "generators/2021/TdmGera2021.h"

#include "generators/common/arquivos/AM/CONV/CONV.h"
#include "generators/common/arquivos/AM/CONV/ConveniosFontePropria.h"

namespace CONV_2021_ {

// December's forecasts per nature and source into CdsAux3, each with the
// deductions of its own lines (the entity's, of its origin nature and
// source), and their parts per agreement and the untied rest into CdsAux4.
void Abrir_Previsoes(TdmGera2021& dm)
{
    TModuloGerador::TValores empresa = TdmGera2021::Valores_Receita_Convenio();
    empresa.push_back({QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))});
    const QString fonte = dm.SQL_Fonte_Recurso(QStringLiteral("r"), false);
    const QString juncoes = QStringLiteral("FROM RECORC r JOIN RECTAB rt ON rt.CODRE = r.CODRE AND rt.DB = r.DB "
                                           "JOIN RECTAB rto ON rto.CODRE = rt.CODRE_ORIGEM AND rto.DB = rt.DB ");
    const QString linhas = juncoes + QStringLiteral("WHERE r.EMPRESA = :EMPRESA AND")
                           + dm.SQL_Receita_Convenio(QStringLiteral("rto"), QStringLiteral("r"))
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
            + QStringLiteral("WHERE r.EMPRESA = :EMPRESA AND")
            + dm.SQL_Receita_Convenio(QStringLiteral("rto"), QStringLiteral("r")) + dm.SQL_Da_Base(QStringLiteral("r"))
            + QStringLiteral(" GROUP BY 2, 3, 4, 5 UNION ALL "
                             "SELECT '2', q.NATUREZA, q.FONTE, CAST(NULL AS VARCHAR(30)), CAST(NULL AS DATE), "
                             "CAST(SUM(q.RESTO) AS NUMERIC(18,2)) FROM (SELECT ")
            + natureza + fonte + QStringLiteral(" AS FONTE, COALESCE(r.TOTOR, 0) - ") + vinculada
            + QStringLiteral(" AS RESTO ") + linhas + QStringLiteral(" AND COALESCE(r.TOTOR, 0) > ") + vinculada
            + QStringLiteral(") q GROUP BY 2, 3 ORDER BY 2, 3, 1, 4, 5"),
        dm.CdsAux4, empresa);
}

} // namespace CONV_2021_

void TdmGera2021::GeraAM_CONV()
{
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    Escritores::Convenios_CONV_Fonte_Propria(*this);
    Escritores::Aditivos_CONV(*this, {}, Escritores::Registro20_CONV_Fonte_Propria());
    if (mesAtu == QLatin1String("12")) {
        CONV_2021_::Abrir_Previsoes(*this);
        Escritores::Gravar_Previsoes_CONV(*this, Escritores::Registro30_CONV_Fonte_Propria());
    }
    if (Contador <= 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
