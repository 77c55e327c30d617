#pragma once
// The 2024 fixtures moved one year back for the 2023 databases: every date
// literal 'yyyy-mm-dd' of the statements a year earlier, nothing else.
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace UmAnoAntes2023 {

inline QStringList umAnoAntes(const QStringList& comandos)
{
    static const QRegularExpression data(QStringLiteral("'(\\d{4})-(\\d\\d)-(\\d\\d)'"));
    QStringList r;
    for (const QString& c : comandos) {
        QString s;
        qsizetype de = 0;
        for (auto it = data.globalMatch(c); it.hasNext();) {
            const auto m = it.next();
            s += c.mid(de, m.capturedStart() - de);
            s += QStringLiteral("'%1-%2-%3'").arg(m.captured(1).toInt() - 1).arg(m.captured(2), m.captured(3));
            de = m.capturedEnd();
        }
        r << s + c.mid(de);
    }
    return r;
}

} // namespace UmAnoAntes2023
