#pragma once
// The layout years the cross-year test runs, newest first. A year adds
// itself with one line below (the entry its tests define in
// generators/<year>/tests/Ano<year>.h), one in Registros (its profile) and
// its library in generators/anos/CMakeLists.txt.
#include "generators/2018/Perfil2018.h"
#include "generators/2018/tests/Ano2018.h"
#include "generators/2019/Perfil2019.h"
#include "generators/2019/tests/Ano2019.h"
#include "generators/2020/Perfil2020.h"
#include "generators/2020/tests/Ano2020.h"
#include "generators/2021/Perfil2021.h"
#include "generators/2021/tests/Ano2021.h"
#include "generators/2022/Perfil2022.h"
#include "generators/2022/tests/Ano2022.h"
#include "generators/2023/Perfil2023.h"
#include "generators/2023/tests/Ano2023.h"
#include "generators/2024/Perfil2024.h"
#include "generators/2024/tests/Ano2024.h"
#include "generators/2025/Perfil2025.h"
#include "generators/2025/tests/Ano2025.h"
#include "generators/2026/Perfil2026.h"
#include "generators/2026/tests/Ano2026.h"
#include "generators/common/testkit/TAnoTeste.h"

#include <QString>
#include <utility>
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

// Every year's profile, newest first.
inline const std::pair<const char*, const TPerfilAno& (*)()> kPerfis[] = {
    {"2026", &Perfil2026}, {"2025", &Perfil2025}, {"2024", &Perfil2024}, {"2023", &Perfil2023}, {"2022", &Perfil2022},
    {"2021", &Perfil2021}, {"2020", &Perfil2020}, {"2019", &Perfil2019}, {"2018", &Perfil2018}};

// The field tables of the writer rows of `ano`'s profile; none for a year not listed.
inline std::vector<TTabelaRegistro> Registros(const QString& ano)
{
    for (const auto& [a, perfil] : kPerfis)
        if (ano == QLatin1String(a))
            return perfil().Registros();
    return {};
}

} // namespace Anos
