#include "platform/dataset/TFieldDefs.h"

#include "platform/base/Exception.h"
#include "platform/dataset/TField.h"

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

int TFieldDefs::IndexOf(const QString& name) const
{
    // Names of other sizes, or ASCII names of other keys, never match: the
    // letter-case comparison runs only where it can (every opening looks
    // each column up by name).
    const quint32 key = TField::nameKey(QStringView(name));
    for (size_t i = 0; i < m_items.size(); ++i) {
        const TFieldDef& d = m_items[i];
        if (d.m_name.size() != name.size() || (key != 0 && d.m_nameKey != 0 && d.m_nameKey != key))
            continue;
        if (d.m_name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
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
