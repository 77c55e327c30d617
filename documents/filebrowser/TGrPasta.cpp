/*
 * Converts a folder record to and from the API's JSON object, and sets the flags of a fresh
 * record. The reader accepts more than the writer emits: numbers may arrive as JSON numbers or as
 * text, and dates in two formats. Dates are held in local time and converted to UTC only on
 * writing.
 */
#include "documents/filebrowser/TGrPasta.h"

#include <QJsonValue>

namespace TGrPasta_ {

void putText(QJsonObject& o, const char* key, const QString& v)
{
    if (!v.isEmpty())
        o.insert(QLatin1String(key), v);
}

// Gives 0 for a missing member, a null, a fraction or a text that is no integer. Both 12 and "12"
// give 12.
qint64 readInt(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isString())
        return v.toString().toLongLong();
    return v.toInteger();
}

} // namespace TGrPasta_

TGrPasta::TGrPasta()
    : FRaiz(QStringLiteral("N"))
    , FAlterar(QStringLiteral("S"))
    , FExcluir(QStringLiteral("S"))
    , FAbrir(QStringLiteral("S"))
    , FCriar(QStringLiteral("S"))
    , FUpload(QStringLiteral("S"))
    , FOculto(QStringLiteral("N"))
{
}

QJsonObject TGrPasta::ToJson() const
{
    using TGrPasta_::putText;
    QJsonObject o;
    // The two ids and the size limit go out even when 0, unlike the texts.
    o.insert(QStringLiteral("cod_pas"), FId);
    putText(o, "descr_pas", FDescricao);
    o.insert(QStringLiteral("cod_cad_pas"), FIdCadastro);
    putText(o, "raiz_pas", FRaiz);
    putText(o, "alterar_pas", FAlterar);
    putText(o, "excluir_pas", FExcluir);
    putText(o, "abrir_pas", FAbrir);
    putText(o, "criar_pas", FCriar);
    putText(o, "upload_pas", FUpload);
    o.insert(QStringLiteral("file_size_pas"), FMaxFileSize);
    // An unset date is left out, so the reader sees it as absent.
    if (FDataInclusao.isValid())
        o.insert(QStringLiteral("dta_inc_pas"), FDataInclusao.toUTC().toString(Qt::ISODateWithMs));
    putText(o, "oculto_pas", FOculto);
    return o;
}

TGrPasta TGrPasta::FromJson(const QJsonObject& o)
{
    using TGrPasta_::readInt;
    TGrPasta p;
    p.FId = readInt(o, "cod_pas");
    p.FDescricao = o.value(QLatin1String("descr_pas")).toString();
    p.FIdCadastro = readInt(o, "cod_cad_pas");
    p.FRaiz = o.value(QLatin1String("raiz_pas")).toString();
    // A missing flag becomes an empty text and replaces the constructor's "S" or "N"; ToJson then
    // leaves that flag out.
    p.FAlterar = o.value(QLatin1String("alterar_pas")).toString();
    p.FExcluir = o.value(QLatin1String("excluir_pas")).toString();
    p.FAbrir = o.value(QLatin1String("abrir_pas")).toString();
    p.FCriar = o.value(QLatin1String("criar_pas")).toString();
    p.FUpload = o.value(QLatin1String("upload_pas")).toString();
    p.FOculto = o.value(QLatin1String("oculto_pas")).toString();
    p.FMaxFileSize = int(readInt(o, "file_size_pas"));
    const QString d = o.value(QLatin1String("dta_inc_pas")).toString();
    if (!d.isEmpty()) {
        QDateTime dt = QDateTime::fromString(d, Qt::ISODateWithMs);
        if (!dt.isValid())
            dt = QDateTime::fromString(d, Qt::ISODate);
        // At UTC-3, "2024-05-10T12:00:00Z" is held as 09:00 and written back as 12:00 UTC.
        // Unreadable text leaves the date invalid.
        p.FDataInclusao = dt.isValid() ? dt.toLocalTime() : QDateTime();
    }
    return p;
}
