// The monthly run of 05/2024 killed at any point (InterrupcaoAM): no lock
// moved without its complete package, no package under the package's name
// with part of the files, the database sound, and a new run completes.
#include "generators/2024/Perfil2024.h"
#include "generators/2024/TdmGERA2024.h"
#include "generators/2024/tests/Ano2024.h"
#include "generators/common/testkit/InterrupcaoAM.h"

#include <gtest/gtest.h>
#include <memory>

namespace InterrupcaoTest2024_ {

const InterrupcaoAM::TAno kAno{&Ano2024::kAno, [] { return std::unique_ptr<TModuloGerador>(new TdmGERA2024()); },
                               TdmGERA2024::tAM,
                               [](TModuloGerador& dm) { return static_cast<TdmGERA2024&>(dm).confirmar(1); },
                               &Perfil2024};

INTERRUPCAO_AM_TESTES(kAno);

} // namespace InterrupcaoTest2024_
