#include "platform/db/TFDConnectionParams.h"

#include <QStringList>

namespace TFDConnectionParams_ {

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace TFDConnectionParams_

QString TFDConnectionParams::Value(QStringView name) const
{
    for (const auto& [n, v] : m_items)
        if (TFDConnectionParams_::sameName(n, name))
            return v;
    return QString();
}

void TFDConnectionParams::SetValue(const QString& name, const QString& value)
{
    for (auto& [n, v] : m_items)
        if (TFDConnectionParams_::sameName(n, name)) {
            v = value;
            return;
        }
    m_items.emplace_back(name, value);
}

void TFDConnectionParams::Remove(QStringView name)
{
    std::erase_if(m_items, [&](const auto& item) { return TFDConnectionParams_::sameName(item.first, name); });
}

QString TFDConnectionParams::MaskedText() const
{
    QStringList lines;
    for (const auto& [n, v] : m_items) {
        bool secret = TFDConnectionParams_::sameName(n, u"User_Name") || TFDConnectionParams_::sameName(n, u"Password");
        lines << n + QLatin1Char('=') + (secret ? QStringLiteral("***********") : v);
    }
    return lines.join(QLatin1Char('\n'));
}
