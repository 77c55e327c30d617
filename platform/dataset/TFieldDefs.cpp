#include "platform/dataset/TFieldDefs.h"

#include "platform/base/Exception.h"

TFieldDef& TFieldDefs::Add(const QString& name, TFieldType type, int size, bool required)
{
    return Add(TFieldDef(name, type, size, required));
}

TFieldDef& TFieldDefs::Add(TFieldDef def)
{
    m_items.push_back(std::move(def));
    m_items.back().m_fieldNo = int(m_items.size());
    return m_items.back();
}

void TFieldDefs::Delete(int index)
{
    m_items.erase(m_items.begin() + index);
    renumber();
}

void TFieldDefs::renumber()
{
    int n = 0;
    for (auto& d : m_items)
        d.m_fieldNo = ++n;
}

int TFieldDefs::IndexOf(const QString& name) const
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].Name().compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

const TFieldDef* TFieldDefs::FindDef(const QString& name) const
{
    int i = IndexOf(name);
    return i < 0 ? nullptr : &m_items[size_t(i)];
}

const TFieldDef& TFieldDefs::Find(const QString& name) const
{
    const TFieldDef* d = FindDef(name);
    if (!d)
        throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(name));
    return *d;
}
