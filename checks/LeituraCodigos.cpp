#include "checks/LeituraCodigos.h"

#include "platform/base/Exception.h"
#include "platform/text/Regional.h"

#include <algorithm>

namespace LeituraCodigos_ {

// The platform's reader trims both ends; the suite's reader takes blanks
// before the digits and none after them.
void semBrancoAoFim(const QString& s)
{
    if (s.isEmpty() || s.back() <= QLatin1Char(' '))
        throw EConvertError(Regional::InvalidIntegerText(s));
}

} // namespace LeituraCodigos_

namespace LeituraCodigos {

bool EmBranco(const QString& s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c <= QLatin1Char(' '); });
}

QString Apara(const QString& s)
{
    qsizetype i = 0;
    qsizetype f = s.size();
    while (i < f && s[i] <= QLatin1Char(' '))
        ++i;
    while (f > i && s[f - 1] <= QLatin1Char(' '))
        --f;
    return s.mid(i, f - i);
}

int Valor(const QString& s)
{
    LeituraCodigos_::semBrancoAoFim(s);
    return Regional::StrToInt(s);
}

qint64 Valor64(const QString& s)
{
    LeituraCodigos_::semBrancoAoFim(s);
    return Regional::StrToInt64(s);
}

} // namespace LeituraCodigos
