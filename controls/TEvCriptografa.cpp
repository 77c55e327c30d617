#include "controls/TEvCriptografa.h"

#include "platform/base/Exception.h"
#include "platform/text/Regional.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>

namespace TEvCriptografa_ {

QString Pares(int valor)
{
    return QString::number(valor, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

// Position (from 1) among 0-9A-F of an upper-cased character; 0 when absent.
int PosicaoHex(QChar c)
{
    static const QString digitos = QStringLiteral("0123456789ABCDEF");
    return int(digitos.indexOf(c.toUpper())) + 1;
}

// Value of one pair of hexadecimal digits of the salted form; bad digits are
// refused rather than read as some other number.
int ValorPar(const QString& par)
{
    int v = 0;
    for (QChar c : par) {
        int p = PosicaoHex(c);
        if (p == 0)
            throw EConvertError(Regional::InvalidIntegerText(QLatin1Char('$') + par));
        v = v * 16 + (p - 1);
    }
    return v;
}

void ProcessaMensagens()
{
    // Lets a long text keep the window alive, only where there is a loop to serve.
    auto* app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread())
        QCoreApplication::processEvents();
}

} // namespace TEvCriptografa_

TEvCriptografa::TEvCriptografa(const QString& key) : m_key(key) {}

void TEvCriptografa::setKey(const QString& key)
{
    if (key == m_key)
        return;
    m_key = key;
    m_text.clear();
    m_bin.clear();
    m_hex.clear();
}

void TEvCriptografa::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_bin = TextToCriptoBin(m_text);
    m_hex = TextToCriptoHex(m_text);
}

void TEvCriptografa::setCriptoBin(const QString& bin)
{
    if (bin == m_bin)
        return;
    m_bin = bin;
    m_text = CriptoBinToText(m_bin);
    m_hex = TextToCriptoHex(m_text);
}

void TEvCriptografa::setCriptoHex(const QString& hex)
{
    if (hex == m_hex)
        return;
    m_hex = hex;
    m_text = CriptoHexToText(m_hex);
    m_bin = TextToCriptoBin(m_text);
}

QString TEvCriptografa::Mascara(const QString& s) const
{
    const qsizetype L = m_key.size();
    QString out = s;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const qsizetype n = i + 1;
        // Position 1 uses the key's second character, position L its first.
        // Without a key the key byte counts as 0.
        const int k = L > 0 ? (m_key.at(n % L).unicode() & 0xFF) : 0;
        const int mascara = (k + int(n % 256)) % 256;
        out[i] = QChar(char16_t(out.at(i).unicode() ^ mascara));
    }
    return out;
}

QString TEvCriptografa::TextToCriptoBin(const QString& SText) const
{
    QString invertido = SText;
    std::reverse(invertido.begin(), invertido.end());
    return Mascara(invertido);
}

QString TEvCriptografa::CriptoBinToText(const QString& SText) const
{
    QString out = Mascara(SText);
    std::reverse(out.begin(), out.end());
    return out;
}

QString TEvCriptografa::TextToCriptoHex(const QString& SText) const
{
    const QString bin = TextToCriptoBin(SText);
    QString out;
    out.reserve(bin.size() * 2);
    for (QChar c : bin)
        out += TEvCriptografa_::Pares(c.unicode() & 0xFF);
    return out;
}

QString TEvCriptografa::CriptoHexToText(const QString& SText) const
{
    QString bin;
    bin.reserve(SText.size() / 2);
    for (qsizetype i = 0; i + 1 < SText.size(); i += 2) {
        const int i1 = TEvCriptografa_::PosicaoHex(SText.at(i));
        const int i2 = TEvCriptografa_::PosicaoHex(SText.at(i + 1));
        const int v = (16 * (i1 - 1) + (i2 - 1)) % 256;
        bin += QChar(char16_t((v + 256) % 256));
    }
    return CriptoBinToText(bin);
}

QString TEvCriptografa::TextToCripto128(const QString& SText) const
{
    if (SText.trimmed().isEmpty() || m_key.trimmed().isEmpty())
        return QString();
    const qsizetype L = m_key.size();
    int a = int(QRandomGenerator::global()->bounded(256));
    QString out = TEvCriptografa_::Pares(a);
    qsizetype i = 0;
    for (QChar c : SText) {
        a = ((a + c.unicode()) % 255) ^ m_key.at(i).unicode();
        out += TEvCriptografa_::Pares(a);
        i = (i + 1) % L;
        TEvCriptografa_::ProcessaMensagens();
    }
    return out;
}

QString TEvCriptografa::Cripto128ToText(const QString& SText) const
{
    if (SText.trimmed().isEmpty() || m_key.trimmed().isEmpty())
        return QString();
    const qsizetype L = m_key.size();
    int a = TEvCriptografa_::ValorPar(SText.left(2));
    QString out;
    qsizetype i = 0;
    for (qsizetype p = 2; p + 1 < SText.size(); p += 2) {
        const int b = TEvCriptografa_::ValorPar(SText.mid(p, 2));
        const int c = b ^ m_key.at(i).unicode();
        out += QChar(char16_t(a < c ? c - a : c - a + 255));
        a = b;
        i = (i + 1) % L;
    }
    return out;
}
