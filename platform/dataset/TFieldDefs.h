#pragma once
// The ordered column definitions of a dataset. References to items stay
// valid while items are added.
#include "platform/dataset/TFieldDef.h"

#include <deque>

class TFieldDefs {
public:
    int Count() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }
    TFieldDef& operator[](int i) { return m_items[size_t(i)]; }
    const TFieldDef& operator[](int i) const { return m_items[size_t(i)]; }

    TFieldDef& Add(const QString& name, TFieldType type, int size = 0, bool required = false);
    TFieldDef& Add(TFieldDef def);
    TFieldDef& AddFieldDef() { return Add(TFieldDef()); }
    void Clear() { m_items.clear(); }

    // Names compare without regard to letter case; -1 / nullptr when absent.
    int IndexOf(const QString& name) const;
    const TFieldDef* FindDef(const QString& name) const;
    // Raises EDatabaseError "Field 'X' not found".
    const TFieldDef& Find(const QString& name) const;

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::deque<TFieldDef> m_items;
};
