// The monthly run of 05/2019 killed at any point (InterrupcaoAM), on the demo's May, whose whole
// package is clean: no lock at all (the purchases lock is the trial balance's). Nothing half done is
// left and a new run completes.
#include "generators/2019/Perfil2019.h"
#include "generators/2019/TdmGera2019.h"
#include "generators/2019/tests/Ano2019.h"
#include "generators/common/testkit/InterrupcaoAM.h"
#include "generators/common/tests/EscolhasDemo.h"

#include "core/testkit/FixturaDemo.h"
#include "core/testkit/TestInstalacao.h"

#include <gtest/gtest.h>
#include <memory>

namespace InterrupcaoTest2019_ {

const InterrupcaoAM::TAno kAno{&Ano2019::kAno,
                               [] { return std::unique_ptr<TModuloGerador>(new TdmGera2019()); },
                               TdmGera2019::tAM,
                               [](TModuloGerador& dm) { return static_cast<TdmGera2019&>(dm).confirmar(1); },
                               &Perfil2019,
                               {.movimento = false},
                               [](TestInstalacao& inst) {
                                   FixturaDemo::CarregaDoAnoUmAnoAntes(inst, QStringLiteral("2019"));
                               },
                               [](TModuloGerador& dm) { EscolhasDemo::Prefeitura(dm, Perfil2019()); }};

INTERRUPCAO_AM_TESTES(kAno);

} // namespace InterrupcaoTest2019_
