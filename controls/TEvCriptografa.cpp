// Interim stand-in, replaced by the real scrambler.
#include "controls/TEvCriptografa.h"
TEvCriptografa::TEvCriptografa(const QString& key) : m_key(key) {}
void TEvCriptografa::setKey(const QString& key) { m_key = key; }
void TEvCriptografa::setText(const QString& t) { m_text = t; }
void TEvCriptografa::setCriptoBin(const QString& t) { m_bin = t; }
void TEvCriptografa::setCriptoHex(const QString& t) { m_hex = t; }
QString TEvCriptografa::TextToCriptoBin(const QString& s) const { return s; }
QString TEvCriptografa::CriptoBinToText(const QString& s) const { return s; }
QString TEvCriptografa::TextToCriptoHex(const QString& s) const { return s; }
QString TEvCriptografa::CriptoHexToText(const QString& s) const { return s; }
QString TEvCriptografa::TextToCripto128(const QString& s) const { return s; }
QString TEvCriptografa::Cripto128ToText(const QString& s) const { return s; }
