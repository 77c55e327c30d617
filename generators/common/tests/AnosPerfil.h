#pragma once
// The nine layout years of the cross-year tables, named by their last two
// digits, newest first, as the planning notes name them, and the generation
// types by the index every year gives them.
#include <QLatin1String>
#include <initializer_list>

namespace AnosPerfil {

enum { tIP, tAIP, tAM, tBALANCETE, tDCASP, tEDITAL, tOBRA, tBASICO };

inline const char* const kAnos[] = {"26", "25", "24", "23", "22", "21", "20", "19", "18"};

// Whether `ano` is among the years a row names (every other year has the
// row's other value).
inline bool em(const char* ano, std::initializer_list<const char*> anos)
{
    for (const char* a : anos)
        if (QLatin1String(a) == QLatin1String(ano))
            return true;
    return false;
}

} // namespace AnosPerfil
