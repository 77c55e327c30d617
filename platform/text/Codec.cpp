#include "platform/text/Codec.h"

#include "platform/base/Exception.h"

#include <QHash>
#include <array>
#include <cerrno>
#include <iconv.h>
#include <mutex>

namespace Codec_ {

class IconvHandle {
public:
    IconvHandle(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~IconvHandle()
    {
        if (valid())
            iconv_close(m_cd);
    }
    IconvHandle(const IconvHandle&) = delete;
    IconvHandle& operator=(const IconvHandle&) = delete;
    bool valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return m_cd; }

private:
    iconv_t m_cd;
};

// CP1252 byte -> UTF-16 unit, filled once through iconv.
struct Cp1252Tables {
    std::array<char16_t, 256> decode{};
    QHash<char16_t, char> encodeHigh; // characters above U+007F

    Cp1252Tables()
    {
        IconvHandle cd("UTF-16LE", "CP1252");
        for (int b = 0; b < 256; ++b) {
            char16_t unit = char16_t(b);
            if (b >= 0x80 && cd.valid()) {
                char in = char(b);
                char outBuf[8];
                char* inPtr = &in;
                size_t inLeft = 1;
                char* outPtr = outBuf;
                size_t outLeft = sizeof outBuf;
                if (iconv(cd.get(), &inPtr, &inLeft, &outPtr, &outLeft) != size_t(-1) && outLeft == sizeof outBuf - 2)
                    unit = char16_t(uchar(outBuf[0]) | (uchar(outBuf[1]) << 8));
                iconv(cd.get(), nullptr, nullptr, nullptr, nullptr);
            }
            decode[size_t(b)] = unit;
            if (b >= 0x80)
                encodeHigh.insert(unit, char(b));
        }
    }
};

const Cp1252Tables& tables()
{
    static const Cp1252Tables t;
    return t;
}

} // namespace Codec_

namespace Codec {

void appendCp1252(QString& out, const char* data, qsizetype size)
{
    const auto& dec = Codec_::tables().decode;
    qsizetype start = out.size();
    out.resize(start + size);
    QChar* dst = out.data() + start;
    for (qsizetype i = 0; i < size; ++i)
        dst[i] = QChar(dec[uchar(data[i])]);
}

bool isCp1252Of(QStringView text, const char* data, qsizetype size)
{
    if (text.size() != size)
        return false;
    const auto& dec = Codec_::tables().decode;
    const char16_t* t = text.utf16();
    for (qsizetype i = 0; i < size; ++i)
        if (t[i] != dec[uchar(data[i])])
            return false;
    return true;
}

QString fromCp1252(const char* data, qsizetype size)
{
    // Plain ASCII is the common case and needs no table.
    qsizetype i = 0;
    while (i < size && uchar(data[i]) < 0x80)
        ++i;
    if (i == size)
        return QString::fromLatin1(data, size);
    QString out;
    appendCp1252(out, data, size);
    return out;
}

QString fromCp1252(QByteArrayView bytes)
{
    return fromCp1252(bytes.data(), bytes.size());
}

std::optional<QByteArray> tryToCp1252(QStringView text, qsizetype* badIndex)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    char* dst = out.data();
    const auto& enc = Codec_::tables().encodeHigh;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t u = text[i].unicode();
        if (u < 0x80) {
            dst[i] = char(u);
            continue;
        }
        auto it = enc.constFind(u);
        if (it == enc.constEnd()) {
            if (badIndex)
                *badIndex = i;
            return std::nullopt;
        }
        dst[i] = it.value();
    }
    return out;
}

QByteArray toCp1252(QStringView text)
{
    qsizetype bad = 0;
    auto r = tryToCp1252(text, &bad);
    if (!r)
        throw EEncodingError(unmappableMessage(text, bad, QStringLiteral("WIN1252")));
    return *r;
}

QString fromLatin1(QByteArrayView bytes)
{
    return QString::fromLatin1(bytes.data(), bytes.size());
}

std::optional<QByteArray> tryToLatin1(QStringView text, qsizetype* badIndex)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].unicode() > 0xFF) {
            if (badIndex)
                *badIndex = i;
            return std::nullopt;
        }
    }
    QByteArray utf8 = text.toUtf8();
    try {
        return convert(utf8, "UTF-8", "ISO-8859-1");
    } catch (const EEncodingError&) {
        if (badIndex)
            *badIndex = 0;
        return std::nullopt;
    }
}

QByteArray toLatin1(QStringView text)
{
    qsizetype bad = 0;
    auto r = tryToLatin1(text, &bad);
    if (!r)
        throw EEncodingError(unmappableMessage(text, bad, QStringLiteral("ISO-8859-1")));
    return *r;
}

bool isValidUtf8(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const uchar*>(bytes.data());
    qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        uchar c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int len;
        quint32 cp;
        if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + len > n)
            return false;
        for (int k = 1; k < len; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) || cp > 0x10FFFF
            || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

QString decodeTextFile(QByteArrayView bytes)
{
    static constexpr char bom[] = "\xEF\xBB\xBF";
    if (bytes.startsWith(QByteArrayView(bom, 3))) {
        const QByteArrayView corpo = bytes.sliced(3);
        if (!isValidUtf8(corpo))
            throw EEncodingError(QStringLiteral("O arquivo começa com a marca do UTF-8, mas o seu conteúdo não é "
                                                "UTF-8 válido."));
        return QString::fromUtf8(corpo);
    }
    return isValidUtf8(bytes) ? QString::fromUtf8(bytes) : fromCp1252(bytes);
}

QByteArray convert(QByteArrayView input, const char* fromCharset, const char* toCharset)
{
    Codec_::IconvHandle cd(toCharset, fromCharset);
    if (!cd.valid())
        throw EEncodingError(QStringLiteral("Conversão de %1 para %2 não disponível")
                                 .arg(QLatin1String(fromCharset), QLatin1String(toCharset)));
    QByteArray out;
    out.resize(input.size() * 4 + 16);
    char* inPtr = const_cast<char*>(input.data());
    size_t inLeft = size_t(input.size());
    char* outPtr = out.data();
    size_t outLeft = size_t(out.size());
    while (inLeft > 0) {
        size_t r = iconv(cd.get(), &inPtr, &inLeft, &outPtr, &outLeft);
        if (r == size_t(-1)) {
            if (errno == E2BIG) {
                qsizetype used = outPtr - out.data();
                out.resize(out.size() * 2);
                outPtr = out.data() + used;
                outLeft = size_t(out.size() - used);
                continue;
            }
            throw EEncodingError(QStringLiteral("Texto com caractere inválido para o conjunto %1 (posição %2)")
                                     .arg(QLatin1String(toCharset))
                                     .arg(qsizetype(inPtr - input.data()) + 1));
        }
    }
    out.resize(outPtr - out.data());
    return out;
}

QString unmappableMessage(QStringView text, qsizetype index, const QString& charsetName)
{
    QChar c = index >= 0 && index < text.size() ? text[index] : QChar();
    QString shown(c);
    uint code = c.unicode();
    if (c.isHighSurrogate() && index + 1 < text.size()) {
        shown = text.mid(index, 2).toString();
        code = QChar::surrogateToUcs4(c, text[index + 1]);
    }
    return QStringLiteral("O caractere \"%1\" (U+%2) não existe no conjunto de caracteres %3 e não pode ser gravado.")
        .arg(shown, QString::number(code, 16).toUpper().rightJustified(4, QLatin1Char('0')), charsetName);
}

} // namespace Codec
