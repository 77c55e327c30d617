#pragma once
// The fields of a dataset, in display order.
#include "platform/dataset/TField.h"

#include <memory>
#include <vector>

class TFields {
public:
    explicit TFields(TDataSet* dataSet) : m_dataSet(dataSet) {}

    int Count() const { return int(m_items.size()); }
    TField& operator[](int i) const { return *m_items[size_t(i)]; }
    // Names compare without regard to letter case.
    TField* FindField(const QString& name) const;
    TField* FindField(QLatin1StringView name) const;
    // Raises EDatabaseError "<dataset>: Field 'X' not found".
    TField& FieldByName(const QString& name) const;
    TField& FieldByName(QLatin1StringView name) const;
    int IndexOf(const TField* f) const;

    TField& Add(std::unique_ptr<TField> f);
    void Move(TField* f, int newIndex);
    void Remove(TField* f);
    std::unique_ptr<TField> Take(TField* f);
    void Clear() { m_items.clear(); }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    TDataSet* m_dataSet;
    std::vector<std::unique_ptr<TField>> m_items;
};
