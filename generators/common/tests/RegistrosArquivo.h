#pragma once
// What a court file of a package holds: its record types in the order of
// their first line, each with its number of fields; a file without record
// types (the identification) shows as "".
#include <QByteArray>
#include <QByteArrayList>
#include <algorithm>
#include <utility>
#include <vector>

namespace RegistrosArquivo {

using TRegistros = std::vector<std::pair<QByteArray, int>>;

inline TRegistros Registros(const QByteArray& arquivo, bool semTipo = false)
{
    TRegistros r;
    for (const QByteArray& linha : arquivo.split('\n')) {
        if (linha.isEmpty())
            continue;
        QByteArrayList campos = linha.chopped(1).split(';');
        campos.removeLast(); // every field ends with ";"
        const QByteArray tipo = semTipo ? QByteArray() : campos[0];
        const auto achado = std::find_if(r.begin(), r.end(), [&](const auto& p) { return p.first == tipo; });
        if (achado == r.end() || achado->second != int(campos.size()))
            r.emplace_back(tipo, int(campos.size())); // a second width of one record shows as a second entry
    }
    return r;
}

} // namespace RegistrosArquivo
