#include "documents/filebrowser/TGrArquivo.h"

#include <QFileInfo>
#include <QJsonValue>

namespace TGrArquivo_ {

QString extensionOf(const QString& AFileName)
{
    const QString name = QFileInfo(AFileName).fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot);
}

void putText(QJsonObject& o, const char* key, const QString& v)
{
    if (!v.isEmpty())
        o.insert(QLatin1String(key), v);
}

void putDate(QJsonObject& o, const char* key, const QDateTime& v)
{
    if (v.isValid())
        o.insert(QLatin1String(key), v.toUTC().toString(Qt::ISODateWithMs));
}

QDateTime readDate(const QJsonObject& o, const char* key)
{
    const QString s = o.value(QLatin1String(key)).toString();
    if (s.isEmpty())
        return {};
    QDateTime d = QDateTime::fromString(s, Qt::ISODateWithMs);
    if (!d.isValid())
        d = QDateTime::fromString(s, Qt::ISODate);
    return d.isValid() ? d.toLocalTime() : QDateTime();
}

QString readText(const QJsonObject& o, const char* key)
{
    return o.value(QLatin1String(key)).toString();
}

qint64 readInt(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isString())
        return v.toString().toLongLong();
    return v.toInteger();
}

} // namespace TGrArquivo_

TGrArquivo::TGrArquivo()
    : FDownload(QStringLiteral("S"))
    , FAlterar(QStringLiteral("S"))
    , FExcluir(QStringLiteral("S"))
    , FOcerizar(QStringLiteral("N"))
    , FOcerizado(QStringLiteral("N"))
    , FAssinar(QStringLiteral("N"))
    , FOculto(QStringLiteral("N"))
    , FValidarDuplicado(true)
    , FAssinarVertical(QStringLiteral("S"))
    , FEhPades(QStringLiteral("N"))
{
}

TGrArquivo::TGrArquivo(const QString& ANome, qint64 AId)
    : FId(AId)
    , FNome(ANome)
{
}

QString TGrArquivo::FormatFileName(const QString& AFileName)
{
    // Accents go (decomposed, marks dropped); what has no ASCII form becomes
    // "?", as the 7-bit code page does.
    const QString lower = AFileName.toLower().normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(lower.size());
    for (const QChar c : lower) {
        if (c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Mark_SpacingCombining
            || c.category() == QChar::Mark_Enclosing)
            continue;
        out.append(c.unicode() < 0x80 ? c : QLatin1Char('?'));
    }
    static const QString replaced = QStringLiteral(" \\/:,%+-");
    for (QChar& c : out)
        if (replaced.contains(c))
            c = QLatin1Char('_');
    return out;
}

void TGrArquivo::SetNome(const QString& AValue)
{
    FNome = FormatFileName(AValue);
    const QString ext = TGrArquivo_::extensionOf(AValue);
    if (FExtension.isEmpty() || (!ext.isEmpty() && ext != FExtension.trimmed()))
        FExtension = ext;
    // The normalised name is in lower case: ".PDF" is already there as ".pdf".
    if (!FNome.endsWith(FExtension, Qt::CaseInsensitive))
        FNome += FExtension;
}

QJsonObject TGrArquivo::ToJson() const
{
    using namespace TGrArquivo_;
    QJsonObject o;
    o.insert(QStringLiteral("cod_arq"), FId);
    o.insert(QStringLiteral("cod_pas_arq"), FIdPasta);
    putText(o, "content_type_arq", FContentType);
    putText(o, "nome_arq", FNome);
    putText(o, "descricao_arq", FDescricao);
    o.insert(QStringLiteral("tamanho_arq"), FTamanho);
    putText(o, "download_arq", FDownload);
    putText(o, "alterar_arq", FAlterar);
    putText(o, "excluir_arq", FExcluir);
    putDate(o, "dta_inc_arq", FDataInclusao);
    o.insert(QStringLiteral("status_arq"), FStatus);
    putText(o, "ocerizar_arq", FOcerizar);
    putText(o, "ocerizado_arq", FOcerizado);
    putText(o, "assinar_arq", FAssinar);
    o.insert(QStringLiteral("validar_duplicado_arq"), FValidarDuplicado);
    putText(o, "oculto_arq", FOculto);
    o.insert(QStringLiteral("cod_prc_arq"), FProcesso);
    o.insert(QStringLiteral("ordem_arq"), FOrdem);
    putText(o, "temporario_arq", FTemporario);
    putDate(o, "data_expiracao_arq", FDataExpiracao);
    putText(o, "assinar_vertical_arq", FAssinarVertical);
    putText(o, "eh_pades_arq", FEhPades);
    return o;
}

TGrArquivo TGrArquivo::FromJson(const QJsonObject& o)
{
    using namespace TGrArquivo_;
    TGrArquivo a(QString(), 0);
    a.FId = readInt(o, "cod_arq");
    a.FIdPasta = readInt(o, "cod_pas_arq");
    a.FContentType = readText(o, "content_type_arq");
    a.FNome = readText(o, "nome_arq");
    a.FExtension = extensionOf(a.FNome);
    a.FDescricao = readText(o, "descricao_arq");
    a.FTamanho = int(readInt(o, "tamanho_arq"));
    a.FDownload = readText(o, "download_arq");
    a.FAlterar = readText(o, "alterar_arq");
    a.FExcluir = readText(o, "excluir_arq");
    a.FDataInclusao = readDate(o, "dta_inc_arq");
    a.FStatus = int(readInt(o, "status_arq"));
    a.FOcerizar = readText(o, "ocerizar_arq");
    a.FOcerizado = readText(o, "ocerizado_arq");
    a.FAssinar = readText(o, "assinar_arq");
    a.FValidarDuplicado = o.value(QLatin1String("validar_duplicado_arq")).toBool();
    a.FOculto = readText(o, "oculto_arq");
    a.FProcesso = readInt(o, "cod_prc_arq");
    a.FOrdem = int(readInt(o, "ordem_arq"));
    a.FTemporario = readText(o, "temporario_arq");
    a.FDataExpiracao = readDate(o, "data_expiracao_arq");
    a.FAssinarVertical = readText(o, "assinar_vertical_arq");
    a.FEhPades = readText(o, "eh_pades_arq");
    return a;
}
