#pragma once
// The parameters of a command, one per distinct name (names compare without
// regard to case), in the order of their first appearance in the text.
#include "platform/db/TFDParam.h"

#include <QStringView>
#include <vector>

class TFDParams {
public:
    int Count() const { return int(m_items.size()); }
    TFDParam& operator[](int index) { return m_items[size_t(index)]; }
    const TFDParam& operator[](int index) const { return m_items[size_t(index)]; }

    // nullptr when there is no parameter of that name.
    TFDParam* FindParam(QStringView name);
    const TFDParam* FindParam(QStringView name) const;
    // Raises EFDException "Parameter 'NAME' not found" when there is none.
    TFDParam& ParamByName(QStringView name);
    int IndexOf(QStringView name) const; // -1 when absent

    // The parameter of that name, added at the end when it is new.
    TFDParam& Add(const QString& name);
    void Clear() { m_items.clear(); }

    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<TFDParam> m_items;
};
