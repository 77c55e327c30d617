// The monthly run of 05/2020 killed at any point (InterrupcaoAM), on the demo's May, whose whole
// package is clean: the movement lock of the client base's row. Nothing half done is left and a new
// run completes.
#include "generators/2020/Perfil2020.h"
#include "generators/2020/TdmGera2020.h"
#include "generators/2020/tests/Ano2020.h"
#include "generators/common/testkit/InterrupcaoAM.h"
#include "generators/common/tests/EscolhasDemo.h"

#include "core/testkit/FixturaDemo.h"
#include "core/testkit/TestInstalacao.h"

#include <gtest/gtest.h>
#include <memory>

namespace InterrupcaoTest2020_ {

const InterrupcaoAM::TAno kAno{&Ano2020::kAno,
                               [] { return std::unique_ptr<TModuloGerador>(new TdmGera2020()); },
                               TdmGera2020::tAM,
                               [](TModuloGerador& dm) { return static_cast<TdmGera2020&>(dm).confirmar(1); },
                               &Perfil2020,
                               {},
                               [](TestInstalacao& inst) {
                                   FixturaDemo::CarregaDoAno(inst, QStringLiteral("2020"));
                               },
                               [](TModuloGerador& dm) { EscolhasDemo::Prefeitura(dm, Perfil2020()); }};

INTERRUPCAO_AM_TESTES(kAno);

} // namespace InterrupcaoTest2020_
