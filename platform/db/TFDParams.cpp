#include "platform/db/TFDParams.h"

#include "platform/base/Exception.h"

int TFDParams::IndexOf(QStringView name) const
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (QStringView(m_items[i].Name()).compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

TFDParam* TFDParams::FindParam(QStringView name)
{
    int i = IndexOf(name);
    return i < 0 ? nullptr : &m_items[size_t(i)];
}

const TFDParam* TFDParams::FindParam(QStringView name) const
{
    int i = IndexOf(name);
    return i < 0 ? nullptr : &m_items[size_t(i)];
}

TFDParam& TFDParams::ParamByName(QStringView name)
{
    if (TFDParam* p = FindParam(name))
        return *p;
    throw EFDException(QStringLiteral("Parameter '%1' not found").arg(name));
}

TFDParam& TFDParams::Add(const QString& name)
{
    if (TFDParam* p = FindParam(name))
        return *p;
    m_items.emplace_back(name);
    return m_items.back();
}
