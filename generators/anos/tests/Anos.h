#pragma once
// The layout years the cross-year test runs, newest first: the one list of
// them the cross-year tests take. A year adds itself with one line below (the
// entry its tests define in generators/<year>/tests/Ano<year>.h, its profile
// included) and its library in generators/anos/CMakeLists.txt.
#include "generators/2018/tests/Ano2018.h"
#include "generators/2019/tests/Ano2019.h"
#include "generators/2020/tests/Ano2020.h"
#include "generators/2021/tests/Ano2021.h"
#include "generators/2022/tests/Ano2022.h"
#include "generators/2023/tests/Ano2023.h"
#include "generators/2024/tests/Ano2024.h"
#include "generators/2025/tests/Ano2025.h"
#include "generators/2026/tests/Ano2026.h"
#include "generators/common/testkit/TAnoTeste.h"

#include <QString>
#include <vector>

namespace Anos {

inline const TAnoTeste* const kAnos[] = {
    &Ano2026::kAno,
    &Ano2025::kAno,
    &Ano2024::kAno,
    &Ano2023::kAno,
    &Ano2022::kAno,
    &Ano2021::kAno,
    &Ano2020::kAno,
    &Ano2019::kAno,
    &Ano2018::kAno,
};

// The entry of `ano`, none for a year not listed.
inline const TAnoTeste* Ano(const QString& ano)
{
    for (const TAnoTeste* a : kAnos)
        if (a->ano == ano)
            return a;
    return nullptr;
}

// The field tables of the writer rows of `ano`'s profile; none for a year not listed.
inline std::vector<TTabelaRegistro> Registros(const QString& ano)
{
    const TAnoTeste* a = Ano(ano);
    return a ? a->perfil().Registros() : std::vector<TTabelaRegistro>{};
}

} // namespace Anos
