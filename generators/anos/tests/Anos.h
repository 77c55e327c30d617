#pragma once
// The layout years the cross-year test runs, newest first. A year adds
// itself with one line below (the entry its tests define in
// generators/<year>/tests/Ano<year>.h) and its library in
// generators/anos/CMakeLists.txt.
#include "generators/2024/tests/Ano2024.h"
#include "generators/2025/tests/Ano2025.h"
#include "generators/2026/tests/Ano2026.h"
#include "generators/common/testkit/TAnoTeste.h"

#include <QString>

namespace Anos {

inline const TAnoTeste* const kAnos[] = {
    &Ano2026::kAno,
    &Ano2025::kAno,
    &Ano2024::kAno,
};

// The entry of `ano`, none for a year not listed.
inline const TAnoTeste* Ano(const QString& ano)
{
    for (const TAnoTeste* a : kAnos)
        if (a->ano == ano)
            return a;
    return nullptr;
}

} // namespace Anos
