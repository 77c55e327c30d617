#pragma once
// The parameters of a command, by name (compared without letter case).
#include "platform/dataset/TParam.h"

#include <QStringList>
#include <deque>

class TParams {
public:
    int Count() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }
    TParam& operator[](int i) { return m_items[size_t(i)]; }
    const TParam& operator[](int i) const { return m_items[size_t(i)]; }

    TParam& CreateParam(TFieldType type, const QString& name, TParamType paramType = TParamType::ptInput);
    TParam* FindParam(const QString& name);
    const TParam* FindParam(const QString& name) const;
    // Raises EDatabaseError "Parameter 'X' not found".
    TParam& ParamByName(const QString& name);
    void Clear() { m_items.clear(); }

    // The names of the :NAME parameters of a statement, once each, in order of
    // appearance; quoted texts, quoted names and comments are skipped.
    static QStringList namesInSql(const QString& sql);
    // Makes the list hold exactly the parameters of `sql`, keeping the types
    // and values of those that were already there.
    void ParseSQL(const QString& sql);

private:
    std::deque<TParam> m_items;
};
