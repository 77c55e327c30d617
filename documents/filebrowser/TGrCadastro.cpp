#include "documents/filebrowser/TGrCadastro.h"

#include <QJsonArray>
#include <QJsonValue>

namespace TGrCadastro_ {

void putText(QJsonObject& o, const char* key, const QString& v)
{
    if (!v.isEmpty())
        o.insert(QLatin1String(key), v);
}

qint64 readInt(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isString())
        return v.toString().toLongLong();
    return v.toInteger();
}

} // namespace TGrCadastro_

TGrCadastro& TGrCadastro::AddFatherId(const QString& AValue)
{
    FFatherRegisters.append(AValue);
    return *this;
}

QJsonObject TGrCadastro::ToJson() const
{
    using TGrCadastro_::putText;
    QJsonObject o;
    o.insert(QStringLiteral("cod_cad"), FId);
    putText(o, "tabela_cad", FTabela);
    putText(o, "sistema_cad", FSistema);
    putText(o, "origem_cad", FOrigem);
    putText(o, "descr_pas", FDescricaoPasta);
    o.insert(QStringLiteral("mainFolder"), FMainFolder.ToJson());
    if (!FFatherRegisters.isEmpty())
        o.insert(QStringLiteral("fatherRegisters"), QJsonArray::fromStringList(FFatherRegisters));
    return o;
}

TGrCadastro TGrCadastro::FromJson(const QJsonObject& o)
{
    using TGrCadastro_::readInt;
    TGrCadastro c;
    c.FId = readInt(o, "cod_cad");
    c.FTabela = o.value(QLatin1String("tabela_cad")).toString();
    c.FSistema = o.value(QLatin1String("sistema_cad")).toString();
    c.FOrigem = o.value(QLatin1String("origem_cad")).toString();
    c.FDescricaoPasta = o.value(QLatin1String("descr_pas")).toString();
    const QJsonValue folder = o.value(QLatin1String("mainFolder"));
    if (folder.isObject())
        c.FMainFolder = TGrPasta::FromJson(folder.toObject());
    if (o.contains(QLatin1String("cod_pas")))
        c.FMainFolder.SetId(readInt(o, "cod_pas"));
    if (!c.FDescricaoPasta.isEmpty())
        c.FMainFolder.SetDescricao(c.FDescricaoPasta);
    for (const QJsonValue& v : o.value(QLatin1String("fatherRegisters")).toArray())
        c.FFatherRegisters.append(v.isString() ? v.toString() : QString::number(v.toInteger()));
    return c;
}
