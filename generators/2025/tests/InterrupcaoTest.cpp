// The monthly run of 05/2025 killed at any point (InterrupcaoAM): no lock
// moved without its complete package, no package under the package's name
// with part of the files, the database sound, and a new run completes.
#include "generators/2025/Perfil2025.h"
#include "generators/2025/TdmGERA2025.h"
#include "generators/2025/tests/Ano2025.h"
#include "generators/common/testkit/InterrupcaoAM.h"

#include <gtest/gtest.h>
#include <memory>

namespace InterrupcaoTest2025_ {

const InterrupcaoAM::TAno kAno{&Ano2025::kAno, [] { return std::unique_ptr<TModuloGerador>(new TdmGERA2025()); },
                               TdmGERA2025::tAM, [](TModuloGerador& dm) {
                                   return static_cast<TdmGERA2025&>(dm).confirmar(1, false, QStringLiteral("PRODUCAO"),
                                                                                  QString(), 0);
                               },
                               &Perfil2025};

INTERRUPCAO_AM_TESTES(kAno);

} // namespace InterrupcaoTest2025_
