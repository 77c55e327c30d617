#include "platform/dataset/DataPacket.h"

#include "platform/base/Exception.h"
#include "platform/text/Codec.h"

#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>
#include <cstring>

// The written form, on one line, as the suite's other modules write and read it:
//
//   <?xml version="1.0" standalone="yes"?>  <DATAPACKET Version="2.0"><METADATA><FIELDS>
//   <FIELD attrname="A" fieldtype="string" [readonly="true"] [required="true"] [SUBTYPE="..."]
//          [DECIMALS="n"] [WIDTH="n"] kept attributes...>[<PARAM Name=".." Value=".." Type=".." Roundtrip="True"/>]</FIELD>
//   ...</FIELDS><PARAMS [attributes in order]/></METADATA>
//   <ROWDATA><ROW [RowState="n"] A="value" .../>...</ROWDATA></DATAPACKET>
//
// A null value is an absent attribute; an empty text is an empty attribute. Values:
// dates yyyymmdd, times hh:nn:sszzz, date-times yyyymmddThh:nn:sszzz (zzz = milliseconds,
// no separator), numbers with a point and no exponent unless the magnitude needs one,
// booleans TRUE / FALSE, bin.hex as Base64 of the bytes (memos: CP1252; wide memos: UTF-16LE).
// &, <, >, " and CR, LF, TAB are escaped, so no line break appears in the file.
//
// Bytes: the suite's readers take a declaration without encoding as the ANSI code page,
// so the file is CP1252 without an encoding attribute while every text fits CP1252; when
// one does not, the whole file is UTF-8 and the declaration says encoding="UTF-8".

namespace DataPacket_ {

// ---------------------------------------------------------------- type names

struct XmlType {
    QLatin1String type;
    QLatin1String subtype; // empty: none
};

XmlType xmlTypeOf(TFieldType t)
{
    switch (t) {
    case TFieldType::ftString: return {QLatin1String("string"), {}};
    case TFieldType::ftFixedChar: return {QLatin1String("string"), QLatin1String("FixedChar")};
    case TFieldType::ftWideString: return {QLatin1String("string.uni"), {}};
    case TFieldType::ftSmallint: return {QLatin1String("i2"), {}};
    case TFieldType::ftInteger: return {QLatin1String("i4"), {}};
    case TFieldType::ftLargeint: return {QLatin1String("i8"), {}};
    case TFieldType::ftAutoInc: return {QLatin1String("i4"), QLatin1String("Autoinc")};
    case TFieldType::ftBoolean: return {QLatin1String("boolean"), {}};
    case TFieldType::ftFloat: return {QLatin1String("r8"), {}};
    case TFieldType::ftCurrency: return {QLatin1String("r8"), QLatin1String("Money")};
    case TFieldType::ftBCD: return {QLatin1String("fixed"), {}};
    case TFieldType::ftFMTBcd: return {QLatin1String("fixedFMT"), {}};
    case TFieldType::ftDate: return {QLatin1String("date"), {}};
    case TFieldType::ftTime: return {QLatin1String("time"), {}};
    case TFieldType::ftDateTime: return {QLatin1String("dateTime"), {}};
    case TFieldType::ftTimeStamp: return {QLatin1String("SQLdateTime"), {}};
    case TFieldType::ftMemo: return {QLatin1String("bin.hex"), QLatin1String("Text")};
    case TFieldType::ftWideMemo: return {QLatin1String("bin.hex"), QLatin1String("WideText")};
    case TFieldType::ftBlob: return {QLatin1String("bin.hex"), QLatin1String("Binary")};
    case TFieldType::ftUnknown: break;
    }
    return {};
}

// How a packet's fieldtype/SUBTYPE pair is read.
struct TypeReading {
    TFieldType type = TFieldType::ftUnknown;
    bool keepType = false;    // the fieldtype is only approximated by `type`
    bool keepSubtype = false; // the SUBTYPE is not implied by `type`
    bool nested = false;
};

TypeReading readType(QStringView type, QStringView subtype)
{
    TypeReading r;
    const bool noSub = subtype.isEmpty();
    auto known = [&](TFieldType t, QStringView impliedSub = {}) {
        r.type = t;
        r.keepSubtype = !noSub && subtype != impliedSub;
    };
    auto near = [&](TFieldType t) {
        r.type = t;
        r.keepType = true;
        r.keepSubtype = !noSub;
    };
    if (type == u"string")
        subtype == u"FixedChar" ? known(TFieldType::ftFixedChar, u"FixedChar") : known(TFieldType::ftString);
    else if (type == u"string.uni")
        known(TFieldType::ftWideString);
    else if (type == u"i2")
        known(TFieldType::ftSmallint);
    else if (type == u"i4")
        subtype == u"Autoinc" ? known(TFieldType::ftAutoInc, u"Autoinc") : known(TFieldType::ftInteger);
    else if (type == u"i8")
        known(TFieldType::ftLargeint);
    else if (type == u"i1" || type == u"ui1")
        near(TFieldType::ftSmallint);
    else if (type == u"ui2")
        near(TFieldType::ftInteger);
    else if (type == u"ui4" || type == u"ui8")
        near(TFieldType::ftLargeint);
    else if (type == u"boolean")
        known(TFieldType::ftBoolean);
    else if (type == u"r8")
        subtype == u"Money" ? known(TFieldType::ftCurrency, u"Money") : known(TFieldType::ftFloat);
    else if (type == u"r4" || type == u"r10")
        near(TFieldType::ftFloat);
    else if (type == u"fixed")
        known(TFieldType::ftBCD);
    else if (type == u"fixedFMT")
        known(TFieldType::ftFMTBcd);
    else if (type == u"date")
        known(TFieldType::ftDate);
    else if (type == u"time")
        known(TFieldType::ftTime);
    else if (type == u"dateTime")
        known(TFieldType::ftDateTime);
    else if (type == u"SQLdateTime")
        known(TFieldType::ftTimeStamp);
    else if (type == u"bin.hex") {
        if (subtype == u"Text")
            known(TFieldType::ftMemo, u"Text");
        else if (subtype == u"WideText")
            known(TFieldType::ftWideMemo, u"WideText");
        else
            known(TFieldType::ftBlob, u"Binary");
    } else if (type == u"nested")
        r.nested = true;
    else {
        r.type = TFieldType::ftUnknown;
        r.keepType = true;
        r.keepSubtype = !noSub;
    }
    return r;
}

// ---------------------------------------------------------------- errors

[[noreturn]] void invalid(const QString& detail)
{
    throw EInvalidDataPacket(detail);
}

QString invalidMessage(const QString& reason, const QString& document)
{
    if (document.isEmpty())
        return QStringLiteral("Documento XML inválido: %1").arg(reason);
    return QStringLiteral("Documento XML inválido \"%1\": %2").arg(document, reason);
}

QString shown(QStringView v)
{
    return v.size() > 60 ? v.left(60).toString() + QStringLiteral("...") : v.toString();
}

// ---------------------------------------------------------------- writing

const QString sDATAPACKET = QStringLiteral("DATAPACKET");
const QString sVersion = QStringLiteral("Version");
const QString sMETADATA = QStringLiteral("METADATA");
const QString sFIELDS = QStringLiteral("FIELDS");
const QString sFIELD = QStringLiteral("FIELD");
const QString sattrname = QStringLiteral("attrname");
const QString sfieldtype = QStringLiteral("fieldtype");
const QString sreadonly = QStringLiteral("readonly");
const QString srequired = QStringLiteral("required");
const QString sSUBTYPE = QStringLiteral("SUBTYPE");
const QString sDECIMALS = QStringLiteral("DECIMALS");
const QString sWIDTH = QStringLiteral("WIDTH");
const QString sPARAM = QStringLiteral("PARAM");
const QString sName = QStringLiteral("Name");
const QString sValue = QStringLiteral("Value");
const QString sType = QStringLiteral("Type");
const QString sRoundtrip = QStringLiteral("Roundtrip");
const QString sPARAMS = QStringLiteral("PARAMS");
const QString sROWDATA = QStringLiteral("ROWDATA");
const QString sROW = QStringLiteral("ROW");
const QString sRowState = QStringLiteral("RowState");
const QString sTrue = QStringLiteral("true");
const QString sTRUE = QStringLiteral("TRUE");
const QString sFALSE = QStringLiteral("FALSE");

// Where a value sits, for the messages.
struct Place {
    const QString* field = nullptr;
    qsizetype row = -1;
    QString describe() const // "no campo X (registro n)"
    {
        if (!field)
            return QStringLiteral("nos metadados do pacote");
        if (row < 0)
            return QStringLiteral("no campo %1").arg(*field);
        return QStringLiteral("no campo %1 (registro %2)").arg(*field).arg(row + 1);
    }
    QString label() const // "Campo X, registro n"
    {
        if (!field)
            return QStringLiteral("Metadados do pacote");
        if (row < 0)
            return QStringLiteral("Campo %1").arg(*field);
        return QStringLiteral("Campo %1, registro %2").arg(*field).arg(row + 1);
    }
};

// XML 1.0 cannot carry control characters other than TAB, CR and LF, U+FFFE/U+FFFF or
// unpaired surrogates, not even as references: refuse them instead of dropping them.
void checkXmlText(QStringView s, const Place& where)
{
    const char16_t* p = s.utf16();
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        if ((c >= 0x20 && c < 0xD800) || (c >= 0xE000 && c < 0xFFFE) || c == 0x09 || c == 0x0A || c == 0x0D)
            continue;
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
            ++i;
            continue;
        }
        throw EEncodingError(QStringLiteral("O caractere U+%1 %2 não pode ser gravado no documento XML.")
                                 .arg(QString::number(uint(c), 16).toUpper().rightJustified(4, QLatin1Char('0')),
                                      where.describe()));
    }
}

bool isXmlName(QStringView s)
{
    if (s.isEmpty())
        return false;
    const QChar first = s.front();
    if (!(first.isLetter() || first == u'_'))
        return false;
    for (QChar c : s) {
        if (!(c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u'.' || c.category() == QChar::Mark_NonSpacing))
            return false;
    }
    return true;
}

void appendDigits(QString& out, int value, int width)
{
    char16_t buf[8];
    for (int i = width - 1; i >= 0; --i) {
        buf[i] = char16_t(u'0' + value % 10);
        value /= 10;
    }
    out.append(QStringView(buf, width));
}

void appendDate(QString& out, const QDate& d, const Place& where)
{
    if (!d.isValid() || d.year() < 1 || d.year() > 9999)
        throw EDatabaseError(QStringLiteral("Data fora do intervalo %1 não pode ser gravada no documento XML.")
                                 .arg(where.describe()));
    appendDigits(out, d.year(), 4);
    appendDigits(out, d.month(), 2);
    appendDigits(out, d.day(), 2);
}

void appendTime(QString& out, const QTime& t, const Place& where)
{
    if (!t.isValid())
        throw EDatabaseError(QStringLiteral("Hora inválida %1 não pode ser gravada no documento XML.").arg(where.describe()));
    appendDigits(out, t.hour(), 2);
    out.append(u':');
    appendDigits(out, t.minute(), 2);
    out.append(u':');
    appendDigits(out, t.second(), 2);
    appendDigits(out, t.msec(), 3);
}

QString formatDouble(double x, const Place& where)
{
    if (!std::isfinite(x))
        throw EDatabaseError(QStringLiteral("Valor numérico inválido %1 não pode ser gravado no documento XML.")
                                 .arg(where.describe()));
    const double a = std::fabs(x);
    if (a == 0)
        return QStringLiteral("0");
    if (a >= 1e-6 && a < 1e21)
        return QString::number(x, 'f', QLocale::FloatingPointShortest);
    // "1.5e-07" -> "1.5E-7"
    QString s = QString::number(x, 'g', QLocale::FloatingPointShortest);
    const qsizetype e = s.indexOf(u'e');
    if (e < 0)
        return s;
    QString mant = s.left(e);
    QStringView exp = QStringView(s).mid(e + 1);
    QString sign;
    if (exp.startsWith(u'-'))
        sign = QStringLiteral("-");
    if (exp.startsWith(u'-') || exp.startsWith(u'+'))
        exp = exp.mid(1);
    while (exp.size() > 1 && exp.front() == u'0')
        exp = exp.mid(1);
    return mant + u'E' + sign + exp.toString();
}

int decimalScale(const DataPacketField& f)
{
    if (f.type == TFieldType::ftCurrency)
        return 4;
    return qBound(0, f.decimals, Decimal::MaxScale);
}

QString base64(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

QString formatValue(const DataPacketField& f, const Variant& v, const Place& where)
{
    switch (f.type) {
    case TFieldType::ftString:
    case TFieldType::ftFixedChar:
    case TFieldType::ftWideString:
    case TFieldType::ftUnknown: {
        QString s = v.type() == Variant::Type::String ? v.stringValue() : v.toString();
        checkXmlText(s, where);
        return s;
    }
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint:
    case TFieldType::ftAutoInc:
        return QString::number(v.type() == Variant::Type::Int ? v.intValue() : v.toInt64());
    case TFieldType::ftBoolean:
        return v.toBool() ? sTRUE : sFALSE;
    case TFieldType::ftFloat:
        return formatDouble(v.toDouble(), where);
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD:
    case TFieldType::ftFMTBcd: {
        const Decimal d = v.type() == Variant::Type::Decimal ? v.decimalValue() : v.toDecimal(decimalScale(f));
        return d.normalized().toString();
    }
    case TFieldType::ftDate: {
        QString s;
        s.reserve(8);
        appendDate(s, v.toDate(), where);
        return s;
    }
    case TFieldType::ftTime: {
        QString s;
        s.reserve(11);
        appendTime(s, v.toTime(), where);
        return s;
    }
    case TFieldType::ftDateTime:
    case TFieldType::ftTimeStamp: {
        const QDateTime dt = v.toDateTime();
        QString s;
        s.reserve(20);
        appendDate(s, dt.date(), where);
        s.append(u'T');
        appendTime(s, dt.time(), where);
        return s;
    }
    case TFieldType::ftMemo: {
        // The memo's bytes are in the ANSI code page; a character outside it has no place there.
        const QString& text = v.type() == Variant::Type::String ? v.stringValue() : v.toString();
        qsizetype bad = 0;
        auto bytes = Codec::tryToCp1252(text, &bad);
        if (!bytes)
            throw EEncodingError(QStringLiteral("%1 %2.").arg(
                Codec::unmappableMessage(text, bad, QStringLiteral("WIN1252")), where.label()));
        return base64(*bytes);
    }
    case TFieldType::ftWideMemo: {
        const QString text = v.type() == Variant::Type::String ? v.stringValue() : v.toString();
        QStringEncoder enc(QStringEncoder::Utf16LE);
        return base64(enc.encode(text));
    }
    case TFieldType::ftBlob:
        return base64(v.type() == Variant::Type::Bytes ? v.bytesValue() : v.toBytes());
    }
    return QString();
}

QString keptAttribute(const DataPacketField& f, QLatin1String name)
{
    for (const auto& [n, v] : f.extraAttributes)
        if (n == name)
            return v;
    return QString();
}

bool hasKeptAttribute(const DataPacketField& f, QLatin1String name)
{
    for (const auto& a : f.extraAttributes)
        if (a.first == name)
            return true;
    return false;
}

QString xmlTypeName(const DataPacketField& f)
{
    return hasKeptAttribute(f, QLatin1String("fieldtype")) ? keptAttribute(f, QLatin1String("fieldtype"))
                                                           : QString(xmlTypeOf(f.type).type);
}

void checkAttributeName(const QString& name, const Place& where)
{
    if (!isXmlName(name))
        throw EDatabaseError(
            QStringLiteral("O nome \"%1\" %2 não é um nome válido no documento XML.").arg(name, where.describe()));
}

void writeField(QXmlStreamWriter& w, const DataPacketField& f)
{
    const Place where{&f.name, -1};
    const XmlType t = xmlTypeOf(f.type);
    const bool ownType = hasKeptAttribute(f, QLatin1String("fieldtype"));
    const bool ownSubtype = hasKeptAttribute(f, QLatin1String("SUBTYPE"));
    const QString type = ownType ? keptAttribute(f, QLatin1String("fieldtype")) : QString(t.type);
    if (type.isEmpty())
        throw EDatabaseError(QStringLiteral("O campo %1 não tem um tipo que o documento XML possa guardar.").arg(f.name));
    const QString subtype = ownSubtype ? keptAttribute(f, QLatin1String("SUBTYPE")) : QString(t.subtype);

    if (f.params.empty())
        w.writeEmptyElement(sFIELD);
    else
        w.writeStartElement(sFIELD);
    w.writeAttribute(sattrname, f.name);
    checkXmlText(type, where);
    w.writeAttribute(sfieldtype, type);
    if (f.readOnly)
        w.writeAttribute(sreadonly, sTrue);
    if (f.required)
        w.writeAttribute(srequired, sTrue);
    if (!subtype.isEmpty()) {
        checkXmlText(subtype, where);
        w.writeAttribute(sSUBTYPE, subtype);
    }
    switch (f.type) {
    case TFieldType::ftString:
    case TFieldType::ftFixedChar:
        w.writeAttribute(sWIDTH, QString::number(f.size));
        break;
    case TFieldType::ftWideString: // counted in bytes of UTF-16
        w.writeAttribute(sWIDTH, QString::number(qint64(f.size) * 2));
        break;
    case TFieldType::ftBCD:
    case TFieldType::ftFMTBcd:
        if (f.decimals > 0)
            w.writeAttribute(sDECIMALS, QString::number(f.decimals));
        w.writeAttribute(sWIDTH, QString::number(f.size));
        break;
    default:
        if (f.size > 0)
            w.writeAttribute(sWIDTH, QString::number(f.size));
        break;
    }
    for (const auto& [name, value] : f.extraAttributes) {
        if (name == QLatin1String("fieldtype") || name == QLatin1String("SUBTYPE"))
            continue;
        checkAttributeName(name, where);
        checkXmlText(value, where);
        w.writeAttribute(name, value);
    }
    for (const DataPacketParam& p : f.params) {
        checkXmlText(p.name, where);
        checkXmlText(p.value, where);
        checkXmlText(p.type, where);
        w.writeEmptyElement(sPARAM);
        w.writeAttribute(sName, p.name);
        w.writeAttribute(sValue, p.value);
        if (!p.type.isEmpty())
            w.writeAttribute(sType, p.type);
        if (p.roundtrip)
            w.writeAttribute(sRoundtrip, QStringLiteral("True"));
    }
    if (!f.params.empty())
        w.writeEndElement();
}

// ---------------------------------------------------------------- reading: bytes to text

struct Declaration {
    QString encoding; // empty when not declared
    qsizetype end = 0; // just past "?>", 0 without a declaration
};

Declaration declarationOf(QByteArrayView xml)
{
    // <?xml ... encoding="name" ... ?> at the start.
    Declaration d;
    qsizetype i = 0;
    while (i < xml.size() && (xml[i] == ' ' || xml[i] == '\t' || xml[i] == '\r' || xml[i] == '\n'))
        ++i;
    if (!xml.sliced(i).startsWith("<?xml"))
        return d;
    const QByteArrayView head = xml.sliced(i, qMin<qsizetype>(1024, xml.size() - i));
    const qsizetype close = head.indexOf("?>");
    if (close < 0)
        return d; // the reader reports it
    d.end = i + close + 2;
    const QByteArrayView decl = head.first(close);
    qsizetype at = decl.indexOf("encoding");
    if (at < 0)
        return d;
    at += 8;
    while (at < decl.size() && (decl[at] == ' ' || decl[at] == '=' || decl[at] == '\t'))
        ++at;
    if (at >= decl.size() || (decl[at] != '"' && decl[at] != '\''))
        return d;
    const char quote = decl[at++];
    const qsizetype stop = decl.indexOf(quote, at);
    if (stop >= 0)
        d.encoding = QString::fromLatin1(decl.sliced(at, stop - at)).trimmed();
    return d;
}

QString normalizedLabel(const QString& label)
{
    QString s = label.toLower();
    s.remove(u'-');
    s.remove(u'_');
    s.remove(u' ');
    return s;
}

// CP1252 straight to UTF-8, without a UTF-16 copy of a large file.
QByteArray cp1252ToUtf8(QByteArrayView in)
{
    struct Table {
        char bytes[256][4];
        quint8 length[256];
        Table()
        {
            for (int b = 0; b < 256; ++b) {
                const char c = char(b);
                const QByteArray u = Codec::fromCp1252(&c, 1).toUtf8();
                length[b] = quint8(u.size());
                memcpy(bytes[b], u.constData(), size_t(u.size()));
            }
        }
    };
    static const Table table;
    qsizetype high = 0;
    for (char c : in)
        high += uchar(c) >> 7;
    QByteArray out(in.size() + high * 2, Qt::Uninitialized);
    char* dst = out.data();
    for (char c : in) {
        const uchar b = uchar(c);
        if (b < 0x80) {
            *dst++ = c;
        } else {
            memcpy(dst, table.bytes[b], table.length[b]);
            dst += table.length[b];
        }
    }
    out.truncate(dst - out.constData());
    return out;
}

// What the XML reader is given: UTF-8 bytes whose declaration, if kept, says nothing
// else, or the text of a UTF-16 file.
struct Source {
    QByteArray utf8;
    QString text;
};

Source decodeSource(const QByteArray& xml)
{
    Source src;
    const auto* u = reinterpret_cast<const uchar*>(xml.constData());
    if (xml.size() >= 2 && ((u[0] == 0xFF && u[1] == 0xFE) || (u[0] == 0xFE && u[1] == 0xFF))) {
        QStringDecoder dec(u[0] == 0xFF ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        src.text = dec.decode(QByteArrayView(xml).sliced(2));
        if (dec.hasError())
            invalid(QStringLiteral("o conteúdo não é UTF-16 válido"));
        return src;
    }
    const Declaration decl = declarationOf(xml);
    const QString norm = normalizedLabel(decl.encoding);
    // The declaration of an 8-bit file is left out, so that the reader takes the bytes as UTF-8.
    const QByteArrayView body = QByteArrayView(xml).sliced(decl.end);
    if (decl.encoding.isEmpty() || norm == QLatin1String("utf8")) {
        // Raw CP1252 bytes under no declaration (or under a wrong one) are common.
        if (Codec::isValidUtf8(xml))
            src.utf8 = xml;
        else
            src.utf8 = cp1252ToUtf8(body);
        return src;
    }
    if (norm == QLatin1String("windows1252") || norm == QLatin1String("cp1252") || norm == QLatin1String("iso88591")
        || norm == QLatin1String("latin1") || norm == QLatin1String("usascii") || norm == QLatin1String("ascii")) {
        // ISO-8859-1 is read as its superset CP1252, as the suite's writers mean it.
        src.utf8 = cp1252ToUtf8(body);
        return src;
    }
    try {
        src.utf8 = Codec::convert(body, decl.encoding.toLatin1().constData(), "UTF-8");
    } catch (const EEncodingError&) {
        invalid(QStringLiteral("a codificação \"%1\" não é suportada ou o conteúdo não está nela").arg(decl.encoding));
    }
    return src;
}

// ---------------------------------------------------------------- reading: values

bool digits(QStringView s, qsizetype pos, int count, int& out)
{
    if (pos + count > s.size())
        return false;
    int v = 0;
    for (qsizetype i = pos; i < pos + count; ++i) {
        const char16_t c = s[i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        v = v * 10 + (c - u'0');
    }
    out = v;
    return true;
}

// yyyymmdd or yyyy-mm-dd at the start of s; returns the length read, 0 when none.
qsizetype parseDatePart(QStringView s, QDate& out)
{
    int y, m, d;
    qsizetype len = 0;
    if (digits(s, 0, 4, y) && digits(s, 4, 2, m) && digits(s, 6, 2, d))
        len = 8;
    else if (s.size() >= 10 && s[4] == u'-' && s[7] == u'-' && digits(s, 0, 4, y) && digits(s, 5, 2, m)
             && digits(s, 8, 2, d))
        len = 10;
    else
        return 0;
    out = QDate(y, m, d);
    return out.isValid() ? len : 0;
}

// hh:nn[:ss[zzz|.z..]] taking all of s.
bool parseTimeText(QStringView s, QTime& out)
{
    int h, n, sec = 0, ms = 0;
    if (s.size() < 5 || s[2] != u':' || !digits(s, 0, 2, h) || !digits(s, 3, 2, n))
        return false;
    qsizetype pos = 5;
    if (pos < s.size()) {
        if (s[pos] != u':' || !digits(s, pos + 1, 2, sec))
            return false;
        pos += 3;
    }
    if (pos < s.size()) {
        if (s[pos] == u'.' || s[pos] == u',') {
            // a decimal fraction of the second
            ++pos;
            const qsizetype count = s.size() - pos;
            if (count < 1 || count > 9 || !digits(s, pos, int(qMin<qsizetype>(count, 3)), ms))
                return false;
            int check;
            if (!digits(s, pos, int(count), check))
                return false;
            for (qsizetype k = count; k < 3; ++k)
                ms *= 10;
        } else if (s.size() - pos != 3 || !digits(s, pos, 3, ms)) {
            return false;
        }
    }
    out = QTime(h, n, sec, ms);
    return out.isValid();
}

bool parseDate(QStringView s, QDate& out)
{
    const qsizetype len = parseDatePart(s, out);
    if (len == 0)
        return false;
    if (len == s.size())
        return true;
    // a date-time in a date field: its date
    QTime t;
    return (s[len] == u'T' || s[len] == u' ') && parseTimeText(s.mid(len + 1), t);
}

bool parseTime(QStringView s, QTime& out)
{
    if (parseTimeText(s, out))
        return true;
    QDate d;
    const qsizetype len = parseDatePart(s, d);
    return len > 0 && len < s.size() && (s[len] == u'T' || s[len] == u' ') && parseTimeText(s.mid(len + 1), out);
}

bool parseDateTime(QStringView s, QDateTime& out)
{
    QDate d;
    const qsizetype len = parseDatePart(s, d);
    if (len == 0)
        return false;
    QTime t(0, 0);
    if (len < s.size() && !((s[len] == u'T' || s[len] == u' ') && parseTimeText(s.mid(len + 1), t)))
        return false;
    out = QDateTime(d, t, Qt::UTC);
    return true;
}

std::optional<Decimal> parseDecimal(QStringView s, int scale)
{
    std::optional<Decimal> d = Decimal::parse(s);
    if (!d && s.contains(u','))
        d = Decimal::parse(s, QLatin1Char(','));
    if (!d) {
        // exponent forms of writers that go through a double
        bool ok = false;
        const double x = s.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(x))
            return std::nullopt;
        try {
            d = Decimal::fromDouble(x, scale);
        } catch (const EOverflow&) {
            return std::nullopt;
        }
    }
    if (d->scale() < scale) {
        try {
            *d = d->rescaled(scale);
        } catch (const EOverflow&) {
            // kept with the decimals it was written with
        }
    }
    return d;
}

// A string.uni value whose UTF-8 bytes were read as single-byte characters and encoded
// again: mapping each character back to its byte gives valid UTF-8 with a multi-byte sequence.
std::optional<QByteArray> singleBytes(QStringView s)
{
    QByteArray out(s.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        if (c < 0x100) {
            out[i] = char(c);
            continue;
        }
        auto b = Codec::tryToCp1252(s.mid(i, 1));
        if (!b)
            return std::nullopt;
        out[i] = b->at(0);
    }
    return out;
}

bool hasNonAscii(QStringView s)
{
    for (QChar c : s)
        if (c.unicode() >= 0x80)
            return true;
    return false;
}

bool looksDoubleEncoded(QStringView s)
{
    auto bytes = singleBytes(s);
    return bytes && Codec::isValidUtf8(*bytes);
}

// ---------------------------------------------------------------- reading: the quick reader

// Thrown by the quick reader at whatever it does not read exactly as the
// full reader does: the packet is then read again by the full one, which
// also words every error.
struct NotQuick {};

// The packets the suite writes, read without the full XML reader's cost:
// UTF-8 elements with attributes and blanks between them, the declaration
// of the usual form, the five named entities and character references.
// Comments, text, namespaces, DOCTYPE, raw line breaks inside values and
// anything else not plain make it give up (NotQuick). The calls are the
// full reader's that PacketReader makes, with the same meaning.
class QuickXml {
public:
    struct Attribute {
        QStringView n, v;
        QStringView name() const { return n; }
        QStringView value() const { return v; }
    };

    explicit QuickXml(const QByteArray& utf8) : m_p(utf8.constData()), m_end(utf8.constData() + utf8.size())
    {
        declaration();
    }

    bool readNextStartElement()
    {
        if (m_closeEmpty) {
            m_closeEmpty = false;
            close();
            return false;
        }
        if (m_open.empty() && m_rootSeen)
            throw NotQuick{}; // past the root: not read here
        blanks();
        if (m_p + 1 >= m_end || *m_p != '<')
            throw NotQuick{}; // text, or the end before the root closes
        if (m_p[1] == '/') {
            endTag();
            return false;
        }
        startTag();
        return true;
    }

    void skipCurrentElement()
    {
        int depth = 1;
        while (depth)
            depth += readNextStartElement() ? 1 : -1;
    }

    QStringView name() const { return m_name; }
    const std::vector<Attribute>& attributes() const { return m_attributes; }
    bool hasError() const { return false; }
    QString errorString() const { throw NotQuick{}; }
    qint64 lineNumber() const { throw NotQuick{}; }
    qint64 columnNumber() const { throw NotQuick{}; }

private:
    static bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    static bool nameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
    static bool nameChar(char c) { return nameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

    void blanks()
    {
        while (m_p < m_end && blank(*m_p))
            ++m_p;
    }
    bool literal(const char* s)
    {
        const size_t n = std::strlen(s);
        if (size_t(m_end - m_p) < n || std::memcmp(m_p, s, n) != 0)
            return false;
        m_p += n;
        return true;
    }
    QByteArrayView xmlName()
    {
        const char* start = m_p;
        if (m_p >= m_end || !nameStart(*m_p))
            throw NotQuick{};
        while (m_p < m_end && nameChar(*m_p))
            ++m_p;
        return QByteArrayView(start, m_p - start);
    }
    // `name = "value"` of the declaration, the value one of `accepted`.
    bool pseudoAttribute(const char* name, std::initializer_list<const char*> accepted,
                         Qt::CaseSensitivity cs = Qt::CaseSensitive)
    {
        const char* back = m_p;
        blanks();
        if (m_p == back || !literal(name)) {
            m_p = back;
            return false;
        }
        blanks();
        if (!literal("="))
            throw NotQuick{};
        blanks();
        if (m_p >= m_end || (*m_p != '"' && *m_p != '\''))
            throw NotQuick{};
        const char quote = *m_p++;
        const char* start = m_p;
        while (m_p < m_end && *m_p != quote)
            ++m_p;
        if (m_p >= m_end)
            throw NotQuick{};
        const QByteArrayView value(start, m_p - start);
        ++m_p;
        for (const char* a : accepted)
            if (value.compare(QByteArrayView(a), cs) == 0)
                return true;
        throw NotQuick{};
    }
    void declaration()
    {
        if (literal("<?xml")) {
            if (!pseudoAttribute("version", {"1.0"}))
                throw NotQuick{};
            pseudoAttribute("encoding", {"UTF-8"}, Qt::CaseInsensitive);
            pseudoAttribute("standalone", {"yes", "no"});
            blanks();
            if (!literal("?>"))
                throw NotQuick{};
        }
        blanks();
        if (m_p + 1 >= m_end || *m_p != '<' || !nameStart(m_p[1]))
            throw NotQuick{}; // a comment, DOCTYPE or instruction first
    }

    void startTag()
    {
        ++m_p;
        const QByteArrayView name = xmlName();
        if (name != m_nameBytes) {
            m_nameBytes = name;
            m_name = QString::fromLatin1(name);
        }
        m_buffer.resize(0);
        m_marks.clear();
        for (;;) {
            const char* before = m_p;
            blanks();
            if (m_p >= m_end)
                throw NotQuick{};
            if (*m_p == '>' || *m_p == '/')
                break;
            if (m_p == before)
                throw NotQuick{}; // attributes run together
            const QByteArrayView attribute = xmlName();
            if (attribute.startsWith("xmlns"))
                throw NotQuick{};
            for (const Mark& m : m_marks)
                if (m.bytes == attribute)
                    throw NotQuick{}; // twice in one element
            blanks();
            if (!literal("="))
                throw NotQuick{};
            blanks();
            Mark m{attribute, m_buffer.size(), 0, 0};
            m_buffer.append(QLatin1StringView(attribute));
            m.value = m_buffer.size();
            value();
            m.end = m_buffer.size();
            m_marks.push_back(m);
        }
        if (*m_p == '/') {
            if (!literal("/>"))
                throw NotQuick{};
            m_closeEmpty = true;
        } else {
            ++m_p;
        }
        m_open.push_back(name);
        m_rootSeen = true;
        m_attributes.clear();
        const QStringView all(m_buffer);
        for (const Mark& m : m_marks)
            m_attributes.push_back({all.sliced(m.name, m.value - m.name), all.sliced(m.value, m.end - m.value)});
    }

    void endTag()
    {
        m_p += 2;
        const QByteArrayView name = xmlName();
        blanks();
        if (!literal(">") || m_open.empty() || m_open.back() != name)
            throw NotQuick{};
        close();
    }

    void close() { m_open.pop_back(); }

    // A quoted value into the buffer, its entities read.
    void value()
    {
        if (m_p >= m_end || (*m_p != '"' && *m_p != '\''))
            throw NotQuick{};
        const char quote = *m_p++;
        for (;;) {
            const char* run = m_p;
            while (m_p < m_end && uchar(*m_p) >= 0x20 && uchar(*m_p) < 0x7F && *m_p != quote && *m_p != '&'
                   && *m_p != '<')
                ++m_p;
            m_buffer.append(QLatin1StringView(run, m_p - run));
            if (m_p >= m_end)
                throw NotQuick{};
            const uchar c = uchar(*m_p);
            if (c == uchar(quote)) {
                ++m_p;
                return;
            }
            if (c == '&')
                entity();
            else if (c >= 0x80)
                multiByte();
            else
                throw NotQuick{}; // '<', a control character or a raw line break or tab
        }
    }

    void entity()
    {
        ++m_p;
        const char* semi = m_p;
        while (semi < m_end && semi - m_p < 12 && *semi != ';')
            ++semi;
        if (semi >= m_end || *semi != ';')
            throw NotQuick{};
        const QByteArrayView e(m_p, semi - m_p);
        m_p = semi + 1;
        if (e == "amp")
            m_buffer.append(QLatin1Char('&'));
        else if (e == "lt")
            m_buffer.append(QLatin1Char('<'));
        else if (e == "gt")
            m_buffer.append(QLatin1Char('>'));
        else if (e == "quot")
            m_buffer.append(QLatin1Char('"'));
        else if (e == "apos")
            m_buffer.append(QLatin1Char('\''));
        else if (e.size() > 1 && e[0] == '#')
            codePoint(e[1] == 'x' ? e.sliced(2) : e.sliced(1), e[1] == 'x' ? 16 : 10);
        else
            throw NotQuick{};
    }

    void codePoint(QByteArrayView digits, int base)
    {
        if (digits.isEmpty())
            throw NotQuick{};
        char32_t u = 0;
        for (const char d : digits) {
            int v = -1;
            if (d >= '0' && d <= '9')
                v = d - '0';
            else if (base == 16 && d >= 'a' && d <= 'f')
                v = d - 'a' + 10;
            else if (base == 16 && d >= 'A' && d <= 'F')
                v = d - 'A' + 10;
            if (v < 0 || u > 0x10FFFF)
                throw NotQuick{};
            u = u * char32_t(base) + char32_t(v);
        }
        append(u);
    }

    // A character of two to four bytes (the source is valid UTF-8).
    void multiByte()
    {
        const uchar c = uchar(*m_p);
        const int n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        if (m_end - m_p < n)
            throw NotQuick{};
        char32_t u = c & (n == 4 ? 0x07 : n == 3 ? 0x0F : 0x1F);
        for (int i = 1; i < n; ++i)
            u = (u << 6) | (uchar(m_p[i]) & 0x3F);
        m_p += n;
        append(u);
    }

    // Only what XML allows everywhere and the full reader keeps as it is.
    void append(char32_t u)
    {
        const bool plain = (u >= 0x20 && u < 0x7F) || (u >= 0xA0 && u < 0xD800) || (u >= 0xE000 && u < 0xFFFE)
                           || (u >= 0x10000 && u <= 0x10FFFF);
        if (!plain)
            throw NotQuick{};
        if (QChar::requiresSurrogates(u)) {
            m_buffer.append(QChar(QChar::highSurrogate(u)));
            m_buffer.append(QChar(QChar::lowSurrogate(u)));
        } else {
            m_buffer.append(QChar(char16_t(u)));
        }
    }

    struct Mark {
        QByteArrayView bytes;
        qsizetype name, value, end;
    };

    const char* m_p;
    const char* m_end;
    std::vector<QByteArrayView> m_open;
    bool m_rootSeen = false;
    bool m_closeEmpty = false;
    QByteArrayView m_nameBytes;
    QString m_name;
    QString m_buffer;
    std::vector<Mark> m_marks;
    std::vector<Attribute> m_attributes;
};

// ---------------------------------------------------------------- reading: the document

template <typename Reader>
class PacketReader {
public:
    PacketReader(Reader& r, DataPacket& p) : m_r(r), m_p(p) {}

    void read()
    {
        if (!m_r.readNextStartElement())
            failXml(QStringLiteral("o documento não tem elemento raiz"));
        if (m_r.name() != u"DATAPACKET")
            invalid(QStringLiteral("o elemento raiz é <%1>, não <DATAPACKET>").arg(m_r.name()));
        bool metadata = false;
        while (m_r.readNextStartElement()) {
            if (m_r.name() == u"METADATA") {
                readMetadata();
                metadata = true;
            } else if (m_r.name() == u"ROWDATA") {
                if (!metadata)
                    invalid(QStringLiteral("ROWDATA antes de METADATA"));
                readRows();
            } else {
                m_r.skipCurrentElement();
            }
        }
        // Whatever follows the closed root (a stray NUL or line break of a blob) is not data.
        if (m_r.hasError())
            failXml(QString());
        if (!metadata)
            invalid(QStringLiteral("o pacote não tem METADATA"));
        undoDoubleEncoding();
    }

private:
    [[noreturn]] void failXml(const QString& fallback)
    {
        if (!m_r.hasError())
            invalid(fallback);
        invalid(QStringLiteral("%1 (linha %2, coluna %3)")
                    .arg(m_r.errorString())
                    .arg(m_r.lineNumber())
                    .arg(m_r.columnNumber()));
    }

    void readMetadata()
    {
        bool fields = false;
        while (m_r.readNextStartElement()) {
            if (m_r.name() == u"FIELDS") {
                fields = true;
                while (m_r.readNextStartElement()) {
                    if (m_r.name() == u"FIELD")
                        readField();
                    else
                        m_r.skipCurrentElement();
                }
            } else if (m_r.name() == u"PARAMS") {
                for (const auto& a : m_r.attributes())
                    m_p.params.emplace_back(a.name().toString(), a.value().toString());
                m_r.skipCurrentElement();
            } else {
                m_r.skipCurrentElement();
            }
        }
        if (m_r.hasError())
            failXml(QString());
        if (!fields)
            invalid(QStringLiteral("o pacote não tem METADATA/FIELDS"));
        m_index.reserve(qsizetype(m_p.fields.size()));
        for (qsizetype i = 0; i < qsizetype(m_p.fields.size()); ++i) {
            const QString& name = m_p.fields[size_t(i)].name;
            if (m_index.contains(QStringView(name)))
                invalid(QStringLiteral("o campo %1 aparece duas vezes").arg(name));
            m_index.insert(QStringView(name), i);
        }
        m_wideSeen.assign(m_p.fields.size(), false);
    }

    void readField()
    {
        DataPacketField f;
        QString type, subtype;
        bool hasName = false;
        for (const auto& a : m_r.attributes()) {
            const QStringView n = a.name();
            const QStringView v = a.value();
            if (n == u"attrname") {
                f.name = v.toString();
                hasName = true;
            } else if (n == u"fieldtype") {
                type = v.toString();
            } else if (n == u"SUBTYPE") {
                subtype = v.toString();
            } else if (n == u"WIDTH") {
                f.size = number(v, n);
            } else if (n == u"DECIMALS") {
                f.decimals = number(v, n);
            } else if (n == u"required") {
                f.required = v.compare(u"true", Qt::CaseInsensitive) == 0;
            } else if (n == u"readonly") {
                f.readOnly = v.compare(u"true", Qt::CaseInsensitive) == 0;
            } else {
                f.extraAttributes.emplace_back(n.toString(), v.toString());
            }
        }
        if (!hasName || f.name.isEmpty())
            invalid(QStringLiteral("há um campo sem attrname"));
        if (type.isEmpty())
            invalid(QStringLiteral("o campo %1 não tem fieldtype").arg(f.name));
        const TypeReading t = readType(type, subtype);
        if (t.nested)
            invalid(QStringLiteral("o campo %1 é um conjunto de dados aninhado, que não é suportado").arg(f.name));
        f.type = t.type;
        if (t.keepSubtype)
            f.extraAttributes.insert(f.extraAttributes.begin(), {sSUBTYPE, subtype});
        if (t.keepType)
            f.extraAttributes.insert(f.extraAttributes.begin(), {sfieldtype, type});
        if (f.type == TFieldType::ftWideString)
            f.size = (f.size + 1) / 2;

        while (m_r.readNextStartElement()) {
            if (m_r.name() == u"PARAM") {
                DataPacketParam p;
                for (const auto& a : m_r.attributes()) {
                    if (a.name() == u"Name")
                        p.name = a.value().toString();
                    else if (a.name() == u"Value")
                        p.value = a.value().toString();
                    else if (a.name() == u"Type")
                        p.type = a.value().toString();
                    else if (a.name() == u"Roundtrip")
                        p.roundtrip = a.value().compare(u"true", Qt::CaseInsensitive) == 0;
                }
                f.params.push_back(std::move(p));
            }
            m_r.skipCurrentElement();
        }
        m_p.fields.push_back(std::move(f));
    }

    int number(QStringView v, QStringView attribute)
    {
        bool ok = false;
        const int n = v.toInt(&ok);
        if (!ok || n < 0)
            invalid(QStringLiteral("o atributo %1=\"%2\" não é um número").arg(attribute, shown(v)));
        return n;
    }

    qsizetype fieldIndex(QStringView name, qsizetype hint) const
    {
        const auto& fields = m_p.fields;
        if (hint < qsizetype(fields.size()) && fields[size_t(hint)].name == name)
            return hint;
        return m_index.value(name, -1);
    }

    void readRows()
    {
        const qsizetype nFields = qsizetype(m_p.fields.size());
        while (m_r.readNextStartElement()) {
            if (m_r.name() != u"ROW") {
                m_r.skipCurrentElement();
                continue;
            }
            const qsizetype rowNo = qsizetype(m_p.rows.size());
            DataPacketRow row;
            row.values.resize(size_t(nFields));
            qsizetype hint = 0;
            const auto& attrs = m_r.attributes();
            for (const auto& a : attrs) {
                const QStringView n = a.name();
                const qsizetype i = fieldIndex(n, hint);
                if (i < 0) {
                    if (n == u"RowState") {
                        bool ok = false;
                        row.rowState = a.value().toInt(&ok);
                        if (!ok)
                            invalid(QStringLiteral("RowState=\"%1\" no registro %2 não é um número")
                                        .arg(shown(a.value()))
                                        .arg(rowNo + 1));
                        continue;
                    }
                    invalid(QStringLiteral("o atributo %1 do registro %2 não é um campo do pacote").arg(n).arg(rowNo + 1));
                }
                hint = i + 1;
                row.values[size_t(i)] = value(m_p.fields[size_t(i)], i, a.value(), rowNo);
            }
            m_p.rows.push_back(std::move(row));
            m_r.skipCurrentElement();
        }
        if (m_r.hasError())
            failXml(QString());
    }

    [[noreturn]] void badValue(const DataPacketField& f, QStringView v, qsizetype row)
    {
        invalid(QStringLiteral("o valor \"%1\" do campo %2 (registro %3) não é válido para o tipo %4")
                    .arg(shown(v), f.name)
                    .arg(row + 1)
                    .arg(xmlTypeName(f)));
    }

    Variant value(const DataPacketField& f, qsizetype index, QStringView v, qsizetype row)
    {
        switch (f.type) {
        case TFieldType::ftString:
        case TFieldType::ftFixedChar:
        case TFieldType::ftUnknown:
            return v.toString();
        case TFieldType::ftWideString:
            if (hasNonAscii(v)) {
                m_wideSeen[size_t(index)] = true;
                if (m_wideDoubles >= 0) {
                    if (looksDoubleEncoded(v))
                        ++m_wideDoubles;
                    else
                        m_wideDoubles = -1; // one value that cannot be: the writer did not do it
                }
            }
            return v.toString();
        case TFieldType::ftSmallint:
        case TFieldType::ftInteger:
        case TFieldType::ftLargeint:
        case TFieldType::ftAutoInc: {
            bool ok = false;
            const qint64 x = v.trimmed().toLongLong(&ok);
            if (!ok)
                badValue(f, v, row);
            return x;
        }
        case TFieldType::ftBoolean:
            if (v.compare(u"TRUE", Qt::CaseInsensitive) == 0 || v == u"1")
                return true;
            if (v.compare(u"FALSE", Qt::CaseInsensitive) == 0 || v == u"0")
                return false;
            badValue(f, v, row);
        case TFieldType::ftFloat: {
            bool ok = false;
            double x = v.toDouble(&ok);
            if (!ok && v.contains(u','))
                x = v.toString().replace(u',', u'.').toDouble(&ok);
            if (!ok)
                badValue(f, v, row);
            return x;
        }
        case TFieldType::ftCurrency:
        case TFieldType::ftBCD:
        case TFieldType::ftFMTBcd: {
            auto d = parseDecimal(v, decimalScale(f));
            if (!d)
                badValue(f, v, row);
            return *d;
        }
        case TFieldType::ftDate: {
            QDate d;
            if (!parseDate(v, d))
                badValue(f, v, row);
            return d;
        }
        case TFieldType::ftTime: {
            QTime t;
            if (!parseTime(v, t))
                badValue(f, v, row);
            return t;
        }
        case TFieldType::ftDateTime:
        case TFieldType::ftTimeStamp: {
            QDateTime dt;
            if (!parseDateTime(v, dt))
                badValue(f, v, row);
            return dt;
        }
        case TFieldType::ftMemo: {
            // The bytes are meant in the ANSI code page, but some writers put a text's UTF-8
            // there: bytes that are valid UTF-8 are read so, as a whole document is.
            const QByteArray bytes = QByteArray::fromBase64(v.toLatin1());
            return Codec::isValidUtf8(bytes) ? QString::fromUtf8(bytes) : Codec::fromCp1252(bytes);
        }
        case TFieldType::ftWideMemo: {
            const QByteArray bytes = QByteArray::fromBase64(v.toLatin1());
            QStringDecoder dec(QStringDecoder::Utf16LE);
            QString text = dec.decode(bytes);
            if (dec.hasError())
                badValue(f, v, row);
            return text;
        }
        case TFieldType::ftBlob:
            return QByteArray::fromBase64(v.toLatin1());
        }
        return Variant();
    }

    // Only when every non-ASCII string.uni value of the packet reads as a second encoding.
    void undoDoubleEncoding()
    {
        if (m_wideDoubles <= 0)
            return;
        for (DataPacketRow& row : m_p.rows) {
            for (size_t i = 0; i < m_wideSeen.size(); ++i) {
                Variant& v = row.values[i];
                if (!m_wideSeen[i] || v.type() != Variant::Type::String || !hasNonAscii(v.stringValue()))
                    continue;
                if (auto bytes = singleBytes(v.stringValue()))
                    v = QString::fromUtf8(*bytes);
            }
        }
    }

    Reader& m_r;
    DataPacket& m_p;
    QHash<QStringView, qsizetype> m_index;
    std::vector<bool> m_wideSeen; // string.uni fields with a non-ASCII value
    qsizetype m_wideDoubles = 0;  // such values that read as doubly encoded; -1: one does not
};

// Room for the whole text at once, from the first rows: a large packet is not copied while it grows.
qsizetype estimatedSize(const DataPacket& p)
{
    qsizetype metadata = 128;
    for (const DataPacketField& f : p.fields)
        metadata += 64 + f.name.size();
    const size_t sample = qMin<size_t>(p.rows.size(), 32);
    qsizetype sampled = 0;
    for (size_t r = 0; r < sample; ++r) {
        sampled += 8;
        const auto& values = p.rows[r].values;
        for (size_t i = 0; i < values.size() && i < p.fields.size(); ++i) {
            if (values[i].isNull())
                continue;
            sampled += p.fields[i].name.size() + 4;
            sampled += values[i].type() == Variant::Type::String ? values[i].stringValue().size() + 8 : 24;
        }
    }
    const qsizetype perRow = sample ? sampled / qsizetype(sample) + 1 : 0;
    return metadata + perRow * qsizetype(p.rows.size()) * 11 / 10;
}

} // namespace DataPacket_

QByteArray DataPacket::toXml() const
{
    QSet<QString> names;
    for (const DataPacketField& f : fields) {
        const DataPacket_::Place where{&f.name, -1};
        DataPacket_::checkAttributeName(f.name, where);
        if (f.name == DataPacket_::sRowState)
            throw EDatabaseError(QStringLiteral("O nome de campo %1 é reservado no documento XML.").arg(f.name));
        if (names.contains(f.name))
            throw EDatabaseError(QStringLiteral("O campo %1 aparece duas vezes no pacote de dados.").arg(f.name));
        names.insert(f.name);
    }
    for (const auto& [name, value] : params) {
        DataPacket_::checkAttributeName(name, DataPacket_::Place{});
        DataPacket_::checkXmlText(value, DataPacket_::Place{});
    }

    QString body;
    body.reserve(DataPacket_::estimatedSize(*this));
    QXmlStreamWriter w(&body);
    w.writeStartElement(DataPacket_::sDATAPACKET);
    w.writeAttribute(DataPacket_::sVersion, QStringLiteral("2.0"));
    w.writeStartElement(DataPacket_::sMETADATA);
    w.writeStartElement(DataPacket_::sFIELDS);
    if (fields.empty())
        w.writeCharacters(QString());
    for (const DataPacketField& f : fields)
        DataPacket_::writeField(w, f);
    w.writeEndElement(); // FIELDS
    w.writeEmptyElement(DataPacket_::sPARAMS);
    for (const auto& [name, value] : params)
        w.writeAttribute(name, value);
    w.writeEndElement(); // METADATA
    w.writeStartElement(DataPacket_::sROWDATA);
    w.writeCharacters(QString()); // <ROWDATA></ROWDATA> when there are no rows
    for (qsizetype r = 0; r < qsizetype(rows.size()); ++r) {
        const DataPacketRow& row = rows[size_t(r)];
        if (row.values.size() != fields.size())
            throw EDatabaseError(QStringLiteral("O registro %1 do pacote de dados tem %2 valores para %3 campos.")
                                     .arg(r + 1)
                                     .arg(row.values.size())
                                     .arg(fields.size()));
        w.writeEmptyElement(DataPacket_::sROW);
        if (row.rowState != 0)
            w.writeAttribute(DataPacket_::sRowState, QString::number(row.rowState));
        for (size_t i = 0; i < fields.size(); ++i) {
            const Variant& v = row.values[i];
            if (v.isNull())
                continue;
            const DataPacketField& f = fields[i];
            w.writeAttribute(f.name, DataPacket_::formatValue(f, v, DataPacket_::Place{&f.name, r}));
        }
    }
    w.writeEndElement(); // ROWDATA
    w.writeEndElement(); // DATAPACKET
    if (w.hasError())
        throw EDatabaseError(QStringLiteral("Não foi possível montar o documento XML do pacote de dados."));

    if (auto bytes = Codec::tryToCp1252(body)) {
        QByteArray out("<?xml version=\"1.0\" standalone=\"yes\"?>  ");
        out.append(*bytes);
        return out;
    }
    QByteArray out("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>  ");
    out.append(body.toUtf8());
    return out;
}

EInvalidDataPacket::EInvalidDataPacket(const QString& reason, const QString& document)
    : EDatabaseError(DataPacket_::invalidMessage(reason, document)), m_reason(reason)
{
}

DataPacket DataPacket::fromXml(const QByteArray& xml)
{
    if (xml.trimmed().isEmpty())
        DataPacket_::invalid(QStringLiteral("o documento está vazio"));
    const DataPacket_::Source src = DataPacket_::decodeSource(xml);
    if (src.text.isEmpty()) {
        try {
            DataPacket p;
            DataPacket_::QuickXml quick(src.utf8);
            DataPacket_::PacketReader<DataPacket_::QuickXml>(quick, p).read();
            return p;
        } catch (const DataPacket_::NotQuick&) {
        } catch (const EInvalidDataPacket&) {
        }
    }
    QXmlStreamReader r;
    if (!src.text.isEmpty())
        r.addData(src.text);
    else
        r.addData(src.utf8);
    DataPacket p;
    DataPacket_::PacketReader<QXmlStreamReader>(r, p).read();
    return p;
}

QString DataPacket::param(QStringView name) const
{
    for (const auto& [n, v] : params)
        if (n == name)
            return v;
    return QString();
}

std::vector<DataPacketChange> DataPacket::changeLog() const
{
    std::vector<DataPacketChange> log;
    const QString text = param(u"CHANGE_LOG");
    const auto parts = QStringView(text).split(u' ', Qt::SkipEmptyParts);
    if (parts.size() % 3 != 0)
        DataPacket_::invalid(QStringLiteral("CHANGE_LOG=\"%1\" não tem grupos de três números").arg(DataPacket_::shown(text)));
    const qsizetype n = qsizetype(rows.size());
    for (qsizetype i = 0; i < parts.size(); i += 3) {
        bool ok1 = false, ok2 = false, ok3 = false;
        const qsizetype row = parts[i].toLongLong(&ok1);
        const qsizetype original = parts[i + 1].toLongLong(&ok2);
        const int state = parts[i + 2].toInt(&ok3);
        if (!ok1 || !ok2 || !ok3 || row < 1 || row > n || original < 0 || original > n)
            DataPacket_::invalid(QStringLiteral("CHANGE_LOG=\"%1\" cita registros que o pacote não tem").arg(DataPacket_::shown(text)));
        log.push_back({row - 1, original - 1, state});
    }
    return log;
}

namespace DataPacket_ {

// The records of `p`; with `take` (the packet's own rows), the values of a
// row no later form changes are moved out of it, not copied.
std::vector<DataPacketRecord> recordsOf(const DataPacket& p, bool ignoreBadChangeLog, std::vector<DataPacketRow>* take)
{
    using namespace RowState;
    const std::vector<DataPacketRow>& rows = p.rows;
    const qsizetype n = qsizetype(rows.size());
    auto state = [&](qsizetype i) { return rows[size_t(i)].rowState; };
    // A row that holds a later form of a record, and a row that a later form may follow.
    auto laterForm = [&](qsizetype i) { return (state(i) & (Modified | Deleted)) && !(state(i) & Inserted); };
    auto mayChange = [&](qsizetype i) { return (state(i) & (Original | Inserted | Modified)) && !(state(i) & Deleted); };
    // next[i]: the later form of record i; a row that is a later form is not a record of its own.
    std::vector<qsizetype> next(size_t(n), -1);
    std::vector<char> later(size_t(n), 0);
    auto link = [&](qsizetype from, qsizetype to) {
        next[size_t(from)] = to;
        later[size_t(to)] = 1;
    };
    std::vector<DataPacketChange> log;
    try {
        log = p.changeLog();
    } catch (const EDatabaseError&) {
        if (!ignoreBadChangeLog)
            throw;
    }
    for (const DataPacketChange& c : log)
        if (c.original >= 0 && c.original < c.row && laterForm(c.row) && mayChange(c.original)
            && next[size_t(c.original)] < 0 && !later[size_t(c.row)])
            link(c.original, c.row);
    // A changed row the log does not link changes the nearest earlier original still open.
    for (qsizetype i = 0; i < n; ++i) {
        if (!(state(i) & Modified) || !laterForm(i) || later[size_t(i)])
            continue;
        for (qsizetype j = i - 1; j >= 0; --j) {
            if ((state(j) & Original) && mayChange(j) && next[size_t(j)] < 0) {
                link(j, i);
                break;
            }
        }
    }

    std::vector<DataPacketRecord> out;
    out.reserve(size_t(n));
    for (qsizetype i = 0; i < n; ++i) {
        if (later[size_t(i)])
            continue;
        const DataPacketRow& first = rows[size_t(i)];
        DataPacketRecord rec;
        const bool unchanged = next[size_t(i)] < 0;
        if (take && unchanged)
            rec.values = std::move((*take)[size_t(i)].values);
        else
            rec.values = first.values;
        bool changed = false;
        bool deleted = false;
        for (qsizetype k = next[size_t(i)]; k >= 0 && !deleted; k = next[size_t(k)]) {
            const DataPacketRow& change = rows[size_t(k)];
            if (change.rowState & Deleted) {
                deleted = true;
                break;
            }
            changed = true;
            for (size_t f = 0; f < rec.values.size() && f < change.values.size(); ++f)
                if (!change.values[f].isNull())
                    rec.values[f] = change.values[f];
        }
        if (first.rowState & Inserted) {
            if (deleted)
                continue; // inserted and deleted again: nothing
            rec.state = Inserted;
        } else if (deleted || (first.rowState & Deleted)) {
            if (!unchanged)
                rec.values = first.values;
            rec.state = Deleted;
        } else if (changed) {
            rec.original = first.values;
            rec.state = Modified;
        }
        out.push_back(std::move(rec));
    }
    return out;
}

} // namespace DataPacket_

std::vector<DataPacketRecord> DataPacket::records(bool ignoreBadChangeLog) const&
{
    return DataPacket_::recordsOf(*this, ignoreBadChangeLog, nullptr);
}

std::vector<DataPacketRecord> DataPacket::records(bool ignoreBadChangeLog) &&
{
    return DataPacket_::recordsOf(*this, ignoreBadChangeLog, &rows);
}

std::vector<DataPacketRow> DataPacket::currentRows() const
{
    std::vector<DataPacketRow> out;
    for (DataPacketRecord& r : records())
        if (r.state != RowState::Deleted)
            out.push_back({std::move(r.values), 0});
    return out;
}
