#pragma once
// An annex printed on the demo, row by row: what the demo annex tests read.
#include "annexes/tests/engine/BaseAnexos.h"

#include <QString>
#include <QStringList>
#include <map>

namespace ValoresDemo {

// Each row's number (the text before " - ") and its amounts joined by "|",
// quadro by quadro, of the annex the module has computed.
inline std::map<QString, QString> Por_Linha(TModuloAnexos& m, const QString& anexo)
{
    std::map<QString, QString> r;
    for (const QString& l : BaseAnexos::dump(m, anexo).split(QLatin1Char('\n'))) {
        const QStringList f = l.split(QLatin1Char('|'));
        int texto = 0;
        while (texto < f.size() && !f[texto].contains(QLatin1String(" - ")))
            ++texto;
        if (texto == f.size())
            continue;
        QStringList v;
        for (int i = texto + 1; i < f.size(); ++i) {
            bool numero = false;
            QString(f[i]).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&numero);
            if (numero)
                v << f[i];
        }
        r[f[texto].trimmed().section(QLatin1String(" - "), 0, 0)] = v.join(QLatin1Char('|'));
    }
    return r;
}

} // namespace ValoresDemo
