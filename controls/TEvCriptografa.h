#pragma once
// The suite's scrambler of short texts (user codes and permission strings of
// SENHA, the audit session token). It is a compatibility encoding that must
// match what the suite's other modules stored, not a cipher that protects
// anything.
#include <QString>

class TEvCriptografa {
public:
    // `key` empty: the installation's key (module settings).
    explicit TEvCriptografa(const QString& key = QString());

    const QString& Key() const { return m_key; }
    void setKey(const QString& key);
    const QString& Text() const { return m_text; }
    void setText(const QString& text);
    const QString& CriptoBin() const { return m_bin; }
    void setCriptoBin(const QString& bin);
    const QString& CriptoHex() const { return m_hex; }
    void setCriptoHex(const QString& hex);

    QString TextToCriptoBin(const QString& SText) const;
    QString CriptoBinToText(const QString& SText) const;
    QString TextToCriptoHex(const QString& SText) const;
    QString CriptoHexToText(const QString& SText) const;
    QString TextToCripto128(const QString& SText) const;
    QString Cripto128ToText(const QString& SText) const;

private:
    QString m_key, m_text, m_bin, m_hex;
};
