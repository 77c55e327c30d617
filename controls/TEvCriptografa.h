#pragma once
// The suite's scrambler of short texts (user codes and permission strings of
// SENHA, the audit session token). It is a compatibility encoding that must
// match what the suite's other modules stored, not a cipher that protects
// anything.
#include <QString>

class TEvCriptografa {
public:
    // The key comes from whoever owns the component (the data module passes
    // the installation's key from the module settings); empty means no key.
    explicit TEvCriptografa(const QString& key = QString());

    // Setting a property to a different value keeps the other forms of the
    // text in step; the same value changes nothing.
    const QString& Key() const { return m_key; }
    void setKey(const QString& key);           // clears Text, CriptoBin, CriptoHex
    const QString& Text() const { return m_text; }
    void setText(const QString& text);
    const QString& CriptoBin() const { return m_bin; }
    void setCriptoBin(const QString& bin);
    const QString& CriptoHex() const { return m_hex; }
    void setCriptoHex(const QString& hex);

    // "bin": one character per character, only the low byte of each changed.
    QString TextToCriptoBin(const QString& SText) const;
    QString CriptoBinToText(const QString& SText) const;
    // "hex": the low bytes of the "bin" form as upper-case hexadecimal pairs.
    QString TextToCriptoHex(const QString& SText) const;
    QString CriptoHexToText(const QString& SText) const;
    // Salted form: a random first pair, then one pair per character. A code of
    // 255 or more comes back modulo 255 (255 for a multiple of 255).
    QString TextToCripto128(const QString& SText) const;
    // Raises EConvertError for a pair that is not hexadecimal.
    QString Cripto128ToText(const QString& SText) const;

private:
    // The XOR step shared by both directions of the "bin" form.
    QString Mascara(const QString& s) const;

    QString m_key, m_text, m_bin, m_hex;
};
