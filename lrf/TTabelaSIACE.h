#pragma once
// The work rows of a SIACE/LRF file, kept in the order "TIPO;MES": one row
// per value kind and month (or per month alone, with an empty TIPO), each
// with its amount fields by name; a field no pass set stays null.
#include "platform/decimal/Decimal.h"

#include <QString>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class TTabelaSIACE {
public:
    using Chave = std::pair<QString, QString>; // TIPO, MES
    using Registro = std::map<QString, std::optional<Decimal>>;

    void limpa() { m_linhas.clear(); }
    void acrescenta(const QString& tipo, const QString& mes) { m_linhas.try_emplace({tipo, mes}); }
    bool existe(const QString& tipo, const QString& mes) const { return m_linhas.count({tipo, mes}) > 0; }
    void remove(const QString& tipo, const QString& mes) { m_linhas.erase({tipo, mes}); }
    // The row's field; the row must exist.
    std::optional<Decimal>& campo(const QString& tipo, const QString& mes, const QString& nome)
    {
        return m_linhas.at({tipo, mes})[nome];
    }
    int total() const { return int(m_linhas.size()); }
    const std::map<Chave, Registro>& linhas() const { return m_linhas; }
    std::map<Chave, Registro>& linhas() { return m_linhas; }

private:
    std::map<Chave, Registro> m_linhas;
};
