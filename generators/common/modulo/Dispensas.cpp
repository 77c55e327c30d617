/*
 * Holds the queries and text rules for waivers: the publication of a process, the cleaning of a
 * text, the test for two legal grounds and a supplier's certificates. Only Certidoes runs its
 * query itself; SQL_Publicacao returns text whose :PK_CADLIC the caller binds.
 */
#include "generators/common/modulo/Dispensas.h"

#include "generators/common/modulo/CamposCds.h"

QString Dispensas::SQL_Publicacao()
{
    // The condition on D stands in the join, not in WHERE, so that a publication without its
    // DESFOR row still comes back, with a null VEICULOPUBLICACAO.
    return QStringLiteral("SELECT FIRST 1 P.DTPUB AS DTPUBLICACAO, D.NOME AS VEICULOPUBLICACAO FROM PUBLICLIC P "
                          "LEFT JOIN DESFOR D ON D.PK_DESFOR = P.FK_DESFOR ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("D"))
           + QStringLiteral(" WHERE P.FK_CADLIC = :PK_CADLIC ") + TModuloGerador::SQL_Da_Base(QStringLiteral("P"))
           + QStringLiteral(" ORDER BY P.NUMLIC");
}

QString Dispensas::Texto_Limpo(const QString& texto)
{
    QString t = texto;
    // Only the pair CR LF becomes a blank; a CR or LF standing alone stays in the text.
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t.replace(u'\t', u' ');
    t.replace(QChar(0x201C), u'"');
    t.replace(QChar(0x201D), u'"');
    t.replace(QChar(0x2013), u'-');
    return t;
}

bool Dispensas::Artigo_24(const QString& artigo)
{
    // The whole text must match, whatever its case or outer blanks: "Art 24, inciso II" does,
    // "Art. 24, inciso II" does not.
    const QString a = artigo.toUpper().trimmed();
    return a == QLatin1String("ART 24, INCISO I") || a == QLatin1String("ART 24, INCISO II")
           || a == QLatin1String("ARTIGO 24, INCISO I") || a == QLatin1String("ARTIGO 24, INCISO II");
}

QStringList Dispensas::Certidoes(TModuloGerador& dm, const QString& pkDesfor)
{
    // The three types are this list's own texts, not values from outside.
    QStringList partes;
    for (const char* tipo : {"01", "02", "03"})
        partes << QStringLiteral("SELECT * FROM (SELECT FIRST 1 C.TIPOCERT_TCE AS TIPO, C.DOCNUMCRC AS NRO, "
                                 "C.DATAEMICRC AS DTEMISSAO, C.DATAFIM AS DTVALIDADE FROM DESFORCRC C "
                                 "WHERE C.FK_DESFOR = :PK_DESFOR AND C.TIPOCERT_TCE = '%1' ")
                          .arg(QLatin1String(tipo))
                      + TModuloGerador::SQL_Da_Base(QStringLiteral("C")) + QStringLiteral(" ORDER BY C.PK_DESFORCRC)");
    // Three cells per type: number, issue date, expiry date. A type without a certificate leaves
    // its three empty. The rows are read through CdsAux3, which loses what it held.
    QStringList v(9);
    TClientDataSet& c = dm.CdsAux3;
    dm.Abrir_Consulta(partes.join(QStringLiteral(" UNION ALL ")), c,
                      {{QStringLiteral("PK_DESFOR"), Variant(qint64(pkDesfor.toLongLong()))}});
    for (; !c.Eof(); c.Next()) {
        // Type "02" gives 3 and fills cells 3 to 5. A text that is no number counts as 0 and gives
        // -3, which the next test skips.
        const int i = (CamposCds::campo(c, "TIPO").trimmed().toInt() - 1) * 3;
        if (i < 0 || i > 6)
            continue;
        v[i] = CamposCds::campo(c, "NRO");
        v[i + 1] = CamposCds::data(c, "DTEMISSAO");
        v[i + 2] = CamposCds::data(c, "DTVALIDADE");
    }
    c.Close();
    return v;
}
