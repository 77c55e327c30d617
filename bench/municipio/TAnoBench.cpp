/*
 * Maps each layout year from 2018 to 2026 to one constant entry, and a short type name to its
 * index. An entry is three function pointers and a count: a caller takes it from De, makes the
 * module with criar and hands that same module to confirmar, so it never names the year's own
 * class. The lambdas capture nothing, which is what lets them convert to plain pointers. The
 * static_asserts tie some enum values of 2024 to 2026 to positions in kTipos, so a reordering
 * there stops the build.
 */
#include "bench/municipio/TAnoBench.h"

#include "bench/municipio/MunicipioSintetico.h"
#include "generators/2018/Perfil2018.h"
#include "generators/2018/TdmGera2018.h"
#include "generators/2019/Perfil2019.h"
#include "generators/2019/TdmGera2019.h"
#include "generators/2020/Perfil2020.h"
#include "generators/2020/TdmGera2020.h"
#include "generators/2021/Perfil2021.h"
#include "generators/2021/TdmGera2021.h"
#include "generators/2022/Perfil2022.h"
#include "generators/2022/TdmGera2022.h"
#include "generators/2023/Perfil2023.h"
#include "generators/2023/TdmGera2023.h"
#include "generators/2024/Perfil2024.h"
#include "generators/2024/TdmGERA2024.h"
#include "generators/2025/Perfil2025.h"
#include "generators/2025/TdmGERA2025.h"
#include "generators/2026/Perfil2026.h"
#include "generators/2026/TdmGERA2026.h"

namespace TAnoBench_ {

const TAnoBench kAno2026{
    &Perfil2026,
    [] { return std::unique_ptr<TModuloGerador>(new TdmGERA2026); },
    [](TModuloGerador& m) {
        // The cast is unchecked: the module must come from this same entry's criar, since another
        // year's class here is undefined behaviour. The same holds for every entry below.
        return static_cast<TdmGERA2026&>(m).confirmar(MunicipioSintetico::kEntidade, true, 0, QString(),
                                                      QStringLiteral("PRODUCAO"));
    },
    TAnoBench::kQuantosTipos,
};
const TAnoBench kAno2025{
    &Perfil2025,
    [] { return std::unique_ptr<TModuloGerador>(new TdmGERA2025); },
    [](TModuloGerador& m) {
        // The same values as 2026's call in this year's order: the environment comes first and the
        // number last.
        return static_cast<TdmGERA2025&>(m).confirmar(MunicipioSintetico::kEntidade, true, QStringLiteral("PRODUCAO"),
                                                      QString(), 0);
    },
    TAnoBench::kQuantosTipos,
};
// The year's one submission control is the older one, on production.
const TAnoBench kAno2024{
    &Perfil2024,
    [] { return std::unique_ptr<TModuloGerador>(new TdmGERA2024); },
    [](TModuloGerador& m) { return static_cast<TdmGERA2024&>(m).confirmar(MunicipioSintetico::kEntidade); },
    int(TdmGERA2024::tOBRA) + 1,
};
// The count is the last type's enum value plus one. With tOBRA at OBRA's place in kTipos, 6, it is
// 7 and BASICO stays out.
const TAnoBench kAno2023{
    &Perfil2023,
    [] { return std::unique_ptr<TModuloGerador>(new TdmGera2023); },
    [](TModuloGerador& m) { return static_cast<TdmGera2023&>(m).confirmar(MunicipioSintetico::kEntidade); },
    int(TdmGera2023::tOBRA) + 1,
};
const TAnoBench kAno2022{
    &Perfil2022,
    [] { return std::unique_ptr<TModuloGerador>(new TdmGera2022); },
    [](TModuloGerador& m) { return static_cast<TdmGera2022&>(m).confirmar(MunicipioSintetico::kEntidade); },
    int(TdmGera2022::tOBRA) + 1,
};
// This year and 2019 end at DCASP: with tDCASP at its place in kTipos, 4, the count is 5, which
// leaves out EDITAL, OBRA and BASICO.
const TAnoBench kAno2018{
    &Perfil2018,
    [] { return std::unique_ptr<TModuloGerador>(new TdmGera2018); },
    [](TModuloGerador& m) { return static_cast<TdmGera2018&>(m).confirmar(MunicipioSintetico::kEntidade); },
    int(TdmGera2018::tDCASP) + 1,
};
const TAnoBench kAno2019{
    &Perfil2019,
    [] { return std::unique_ptr<TModuloGerador>(new TdmGera2019); },
    [](TModuloGerador& m) { return static_cast<TdmGera2019&>(m).confirmar(MunicipioSintetico::kEntidade); },
    int(TdmGera2019::tDCASP) + 1,
};
const TAnoBench kAno2020{
    &Perfil2020,
    [] { return std::unique_ptr<TModuloGerador>(new TdmGera2020); },
    [](TModuloGerador& m) { return static_cast<TdmGera2020&>(m).confirmar(MunicipioSintetico::kEntidade); },
    int(TdmGera2020::tOBRA) + 1,
};
const TAnoBench kAno2021{
    &Perfil2021,
    [] { return std::unique_ptr<TModuloGerador>(new TdmGera2021); },
    [](TModuloGerador& m) { return static_cast<TdmGera2021&>(m).confirmar(MunicipioSintetico::kEntidade); },
    int(TdmGera2021::tOBRA) + 1,
};

// The short names stand for the same type in both years.
static_assert(int(TdmGERA2026::tBALANCETE) == 3 && int(TdmGERA2025::tBALANCETE) == 3);
static_assert(int(TdmGERA2026::tBASICO) == TAnoBench::kQuantosTipos - 1
              && int(TdmGERA2025::tBASICO) == TAnoBench::kQuantosTipos - 1);
// OBRA has to be 6 (8 names less 2) for the entry's count of 7 to cover exactly the names up to
// it.
static_assert(int(TdmGERA2024::tBALANCETE) == 3 && int(TdmGERA2024::tOBRA) == TAnoBench::kQuantosTipos - 2);

} // namespace TAnoBench_

const TAnoBench& TAnoBench::De(int ano)
{
    // A year without an entry raises no error: 2017 and 2027 both get 2026's.
    return ano == 2018 ? TAnoBench_::kAno2018 : ano == 2019 ? TAnoBench_::kAno2019 : ano == 2020 ? TAnoBench_::kAno2020 : ano == 2021 ? TAnoBench_::kAno2021 : ano == 2022 ? TAnoBench_::kAno2022 : ano == 2023 ? TAnoBench_::kAno2023 : ano == 2024 ? TAnoBench_::kAno2024 : ano == 2025 ? TAnoBench_::kAno2025 : TAnoBench_::kAno2026;
}

// Compares without regard to case or surrounding spaces, so " obra " gives 6. The search covers
// all of kTipos, not one year's share: the caller must still check the index against the entry's
// quantosTipos, and handle the -1 of an unknown name.
int TAnoBench::Tipo(const QString& curto)
{
    for (int t = 0; t < kQuantosTipos; ++t)
        if (curto.trimmed().compare(QLatin1String(kTipos[t]), Qt::CaseInsensitive) == 0)
            return t;
    return -1;
}
