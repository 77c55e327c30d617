#include "platform/dataset/TParams.h"

#include "platform/db/SqlText.h"

#include "platform/base/Exception.h"

#include <array>

TParam& TParams::CreateParam(TFieldType type, const QString& name, TParamType paramType)
{
    m_items.emplace_back(name, type, paramType);
    return m_items.back();
}

TParam* TParams::FindParam(const QString& name)
{
    for (auto& p : m_items)
        if (p.Name().compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

const TParam* TParams::FindParam(const QString& name) const
{
    return const_cast<TParams*>(this)->FindParam(name);
}

TParam& TParams::ParamByName(const QString& name)
{
    TParam* p = FindParam(name);
    if (!p)
        throw EDatabaseError(QStringLiteral("Parameter '%1' not found").arg(name));
    return *p;
}

QStringList TParams::namesInSql(const QString& sql)
{
    // A writer sets the same few texts again and again (one per row of its
    // main query, some of them): their names are kept, not read anew.
    struct Kept {
        QString sql;
        QStringList names;
    };
    constexpr size_t kKept = 8;
    thread_local std::array<Kept, kKept> kept;
    thread_local size_t next = 0;
    for (const Kept& k : kept)
        if (!k.sql.isNull() && k.sql == sql)
            return k.names;
    // The same reading of the text as the command that will run it.
    QStringList names;
    for (const QString& name : SqlText::findParams(sql).names)
        if (!names.contains(name, Qt::CaseInsensitive))
            names << name;
    Kept& k = kept[next];
    next = (next + 1) % kKept;
    k = {sql, names};
    return names;
}

void TParams::ParseSQL(const QString& sql)
{
    std::deque<TParam> next;
    for (const QString& name : namesInSql(sql)) {
        if (TParam* old = FindParam(name))
            next.push_back(*old);
        else
            next.emplace_back(name);
    }
    m_items = std::move(next);
}
