#include "platform/dataset/TFields.h"

#include "platform/dataset/TDataSet.h"

#include <algorithm>

TField* TFields::FindField(const QString& name) const
{
    for (const auto& f : m_items)
        if (f->FieldName().size() == name.size() && f->FieldName().compare(name, Qt::CaseInsensitive) == 0)
            return f.get();
    return nullptr;
}

TField& TFields::FieldByName(const QString& name) const
{
    TField* f = FindField(name);
    if (!f)
        m_dataSet->raise(QStringLiteral("Field '%1' not found").arg(name));
    return *f;
}

int TFields::IndexOf(const TField* f) const
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].get() == f)
            return int(i);
    return -1;
}

TField& TFields::Add(std::unique_ptr<TField> f)
{
    m_items.push_back(std::move(f));
    return *m_items.back();
}

void TFields::Move(TField* f, int newIndex)
{
    int i = IndexOf(f);
    if (i < 0)
        return;
    newIndex = std::clamp(newIndex, 0, Count() - 1);
    auto item = std::move(m_items[size_t(i)]);
    m_items.erase(m_items.begin() + i);
    m_items.insert(m_items.begin() + newIndex, std::move(item));
    m_dataSet->fieldPropertiesChanged();
}

void TFields::Remove(TField* f)
{
    int i = IndexOf(f);
    if (i >= 0)
        m_items.erase(m_items.begin() + i);
}

std::unique_ptr<TField> TFields::Take(TField* f)
{
    int i = IndexOf(f);
    if (i < 0)
        return nullptr;
    std::unique_ptr<TField> out = std::move(m_items[size_t(i)]);
    m_items.erase(m_items.begin() + i);
    return out;
}
