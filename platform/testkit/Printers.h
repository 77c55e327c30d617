#pragma once
// Readable gtest output for Qt and platform values.
#include "platform/base/Variant.h"

#include <QByteArray>
#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const QByteArray& b, std::ostream* os)
{
    *os << "QByteArray(\"" << b.toStdString() << "\")";
}

inline void PrintTo(const Decimal& d, std::ostream* os)
{
    *os << d.toString().toStdString();
}

inline void PrintTo(const Variant& v, std::ostream* os)
{
    *os << Variant::typeName(v.type()).toStdString() << '(' << v.toString().toStdString() << ')';
}
