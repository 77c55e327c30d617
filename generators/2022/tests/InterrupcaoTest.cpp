// The monthly run of 05/2022 killed at any point (InterrupcaoAM), on the demo's May with its laws
// moved to April, whose whole package is then clean: the movement lock of the client base's row.
// Nothing half done is left and a new run completes.
#include "generators/2022/Perfil2022.h"
#include "generators/2022/TdmGera2022.h"
#include "generators/2022/tests/Ano2022.h"
#include "generators/common/testkit/InterrupcaoAM.h"
#include "generators/common/tests/EscolhasDemo.h"

#include "generators/2022/tests/DemoAno2022.h"
#include "core/testkit/TestInstalacao.h"

#include <gtest/gtest.h>
#include <memory>

namespace InterrupcaoTest2022_ {

const InterrupcaoAM::TAno kAno{&Ano2022::kAno,
                               [] { return std::unique_ptr<TModuloGerador>(new TdmGera2022()); },
                               TdmGera2022::tAM,
                               [](TModuloGerador& dm) { return static_cast<TdmGera2022&>(dm).confirmar(1); },
                               &Perfil2022,
                               {},
                               [](TestInstalacao& inst) {
                                   DemoAno2022::Carrega(inst);
                                   // The law and the decree of May moved to April: no file asks for their PDFs.
                                   inst.Executa(inst.Ano(),
                                                {QStringLiteral("UPDATE AUTORCAM SET DTLEI = '2022-04-28' WHERE PK_AUTORCAM = 91040"),
                                                 QStringLiteral("UPDATE CADDECRETO SET DTLAN = '2022-04-28', DTLEI = '2022-04-28' "
                                                                "WHERE PK_CADDECRETO = 91040"),
                                                 QStringLiteral("UPDATE DESALD SET DTLAN = '2022-04-28' WHERE FK_DECRETO = 91040")});
                               },
                               [](TModuloGerador& dm) { EscolhasDemo::Prefeitura(dm, Perfil2022()); }};

INTERRUPCAO_AM_TESTES(kAno);

} // namespace InterrupcaoTest2022_
