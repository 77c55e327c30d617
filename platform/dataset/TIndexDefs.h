#pragma once
// The index definitions of a client dataset.
#include "platform/dataset/TIndexDef.h"

#include <deque>

class TIndexDefs {
public:
    int Count() const { return int(m_items.size()); }
    TIndexDef& operator[](int i) { return m_items[size_t(i)]; }
    const TIndexDef& operator[](int i) const { return m_items[size_t(i)]; }
    TIndexDef& Add(TIndexDef def)
    {
        m_items.push_back(std::move(def));
        return m_items.back();
    }
    // Names compare without regard to letter case; -1 / nullptr when absent.
    int IndexOf(const QString& name) const
    {
        for (size_t i = 0; i < m_items.size(); ++i)
            if (m_items[i].Name().compare(name, Qt::CaseInsensitive) == 0)
                return int(i);
        return -1;
    }
    const TIndexDef* Find(const QString& name) const
    {
        int i = IndexOf(name);
        return i < 0 ? nullptr : &m_items[size_t(i)];
    }
    void Delete(int i) { m_items.erase(m_items.begin() + i); }
    void Clear() { m_items.clear(); }

private:
    std::deque<TIndexDef> m_items;
};
