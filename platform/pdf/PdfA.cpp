#include "platform/pdf/PdfA.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace PdfA {

std::optional<Identification> Detect(QByteArrayView pdf)
{
    const QByteArrayView tag("pdfaid:part");
    qsizetype at = pdf.indexOf(tag);
    if (at < 0)
        return std::nullopt;
    // The metadata packet around the tag: enough for both XMP spellings.
    const qsizetype from = qMax<qsizetype>(0, at - 2048);
    const QString packet = QString::fromLatin1(pdf.sliced(from, qMin<qsizetype>(pdf.size() - from, 8192)));
    static const QRegularExpression partRe(QStringLiteral(R"(pdfaid:part\s*(?:=\s*["']\s*|>\s*)([1-9]))"));
    static const QRegularExpression confRe(QStringLiteral(R"(pdfaid:conformance\s*(?:=\s*["']\s*|>\s*)([A-Za-z]))"));
    const QRegularExpressionMatch part = partRe.match(packet);
    if (!part.hasMatch())
        return std::nullopt;
    Identification id;
    id.part = part.captured(1).toInt();
    const QRegularExpressionMatch conf = confRe.match(packet);
    if (conf.hasMatch())
        id.conformance = conf.captured(1).toUpper();
    return id;
}

std::optional<Identification> DetectFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 size = f.size();
    if (uchar* mapped = f.map(0, size))
        return Detect(QByteArrayView(reinterpret_cast<const char*>(mapped), size));
    return Detect(f.readAll());
}

QString SrgbProfile()
{
    static const char* const candidates[] = {
        "/usr/share/color/icc/ghostscript/srgb.icc",
        "/usr/share/ghostscript/iccprofiles/srgb.icc",
        "/usr/local/share/ghostscript/iccprofiles/srgb.icc",
    };
    for (const char* c : candidates) {
        const QString path = QString::fromLatin1(c);
        if (QFileInfo(path).isReadable())
            return path;
    }
    return QString();
}

namespace PdfA_ {
QByteArray postScriptString(const QString& text)
{
    QByteArray out("(");
    for (char c : text.toUtf8()) {
        if (c == '(' || c == ')' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + ')';
}
} // namespace PdfA_

QByteArray OutputIntentProgram(const QString& iccProfile)
{
    QByteArray ps("%!\n");
    ps += "[/_objdef {icc_PDFA} /type /stream /OBJ pdfmark\n";
    ps += "[{icc_PDFA} << /N 3 >> /PUT pdfmark\n";
    ps += "[{icc_PDFA} " + PdfA_::postScriptString(iccProfile) + " (r) file /PUT pdfmark\n";
    ps += "[/_objdef {OutputIntent_PDFA} /type /dict /OBJ pdfmark\n";
    ps += "[{OutputIntent_PDFA} << /Type /OutputIntent /S /GTS_PDFA1 /DestOutputProfile {icc_PDFA}"
          " /OutputConditionIdentifier (sRGB) >> /PUT pdfmark\n";
    ps += "[{Catalog} << /OutputIntents [ {OutputIntent_PDFA} ] >> /PUT pdfmark\n";
    return ps;
}

QStringList WriterOptions(int part, const QString& iccProfile)
{
    return {
        QStringLiteral("-dPDFA=%1").arg(part),
        QStringLiteral("-dPDFACompatibilityPolicy=1"),
        QStringLiteral("-sColorConversionStrategy=RGB"),
        QStringLiteral("--permit-file-read=") + iccProfile,
    };
}

} // namespace PdfA
