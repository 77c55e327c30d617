// The monthly run of 05/2018 killed at any point (InterrupcaoAM), on the demo's May, whose whole
// package is clean: no lock after the run; the purchases lock of every client row set before the
// writers. Nothing half done is left and a new run completes.
#include "generators/2018/Perfil2018.h"
#include "generators/2018/TdmGera2018.h"
#include "generators/2018/tests/Ano2018.h"
#include "generators/common/testkit/InterrupcaoAM.h"
#include "generators/common/tests/EscolhasDemo.h"

#include "core/testkit/FixturaDemo.h"
#include "core/testkit/TestInstalacao.h"

#include <gtest/gtest.h>
#include <memory>

namespace InterrupcaoTest2018_ {

const InterrupcaoAM::TAno kAno{&Ano2018::kAno,
                               [] { return std::unique_ptr<TModuloGerador>(new TdmGera2018()); },
                               TdmGera2018::tAM,
                               [](TModuloGerador& dm) { return static_cast<TdmGera2018&>(dm).confirmar(1); },
                               &Perfil2018,
                               {.movimento = false, .comprasAntes = true},
                               [](TestInstalacao& inst) {
                                   FixturaDemo::CarregaDoAnoUmAnoAntes(inst, QStringLiteral("2018"));
                               },
                               [](TModuloGerador& dm) { EscolhasDemo::Prefeitura(dm, Perfil2018()); }};

INTERRUPCAO_AM_TESTES(kAno);

} // namespace InterrupcaoTest2018_
