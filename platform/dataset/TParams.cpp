#include "platform/dataset/TParams.h"

#include "platform/db/SqlText.h"

#include "platform/base/Exception.h"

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
    // The same reading of the text as the command that will run it.
    QStringList names;
    for (const QString& name : SqlText::findParams(sql).names)
        if (!names.contains(name, Qt::CaseInsensitive))
            names << name;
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
