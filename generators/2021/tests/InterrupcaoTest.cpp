// The monthly run of 05/2021 killed at any point (InterrupcaoAM), on the demo's May with its laws
// moved to April, whose whole package is then clean: the movement lock of every client row. Nothing
// half done is left and a new run completes.
#include "generators/2021/Perfil2021.h"
#include "generators/2021/TdmGera2021.h"
#include "generators/2021/tests/Ano2021.h"
#include "generators/common/testkit/InterrupcaoAM.h"
#include "generators/common/tests/EscolhasDemo.h"

#include "generators/2021/tests/DemoAno2021.h"
#include "core/testkit/TestInstalacao.h"

#include <gtest/gtest.h>
#include <memory>

namespace InterrupcaoTest2021_ {

const InterrupcaoAM::TAno kAno{&Ano2021::kAno,
                               [] { return std::unique_ptr<TModuloGerador>(new TdmGera2021()); },
                               TdmGera2021::tAM,
                               [](TModuloGerador& dm) { return static_cast<TdmGera2021&>(dm).confirmar(1); },
                               &Perfil2021,
                               {},
                               [](TestInstalacao& inst) {
                                   DemoAno2021::Carrega(inst);
                                   // The law and the decree of May moved to April: no file asks for their PDFs.
                                   inst.Executa(inst.Ano(),
                                                {QStringLiteral("UPDATE AUTORCAM SET DTLEI = '2021-04-28' WHERE PK_AUTORCAM = 101040"),
                                                 QStringLiteral("UPDATE CADDECRETO SET DTLAN = '2021-04-28', DTLEI = '2021-04-28' "
                                                                "WHERE PK_CADDECRETO = 101040"),
                                                 QStringLiteral("UPDATE DESALD SET DTLAN = '2021-04-28' WHERE FK_DECRETO = 101040")});
                               },
                               [](TModuloGerador& dm) { EscolhasDemo::Prefeitura(dm, Perfil2021()); }};

INTERRUPCAO_AM_TESTES(kAno);

} // namespace InterrupcaoTest2021_
