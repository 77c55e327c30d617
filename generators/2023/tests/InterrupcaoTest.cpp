// The monthly run of 05/2023 killed at any point (InterrupcaoAM), on the demo's May with its laws
// moved to April, whose whole package is then clean: the movement lock of the client base's row.
// Nothing half done is left and a new run completes.
#include "generators/2023/Perfil2023.h"
#include "generators/2023/TdmGera2023.h"
#include "generators/2023/tests/Ano2023.h"
#include "generators/common/testkit/InterrupcaoAM.h"
#include "generators/common/tests/EscolhasDemo.h"

#include "core/testkit/FixturaDemo.h"
#include "platform/testkit/GoldenFile.h"

#include <QDir>
#include "core/testkit/TestInstalacao.h"

#include <gtest/gtest.h>
#include <memory>

namespace InterrupcaoTest2023_ {

const InterrupcaoAM::TAno kAno{&Ano2023::kAno,
                               [] { return std::unique_ptr<TModuloGerador>(new TdmGera2023()); },
                               TdmGera2023::tAM,
                               [](TModuloGerador& dm) { return static_cast<TdmGera2023&>(dm).confirmar(1); },
                               &Perfil2023,
                               {},
                               [](TestInstalacao& inst) {
                                   FixturaDemo::IniDemo(inst);
                                   FixturaDemo::ExecutaUmAnoAntes(inst, inst.Ano(),
                                                                  QDir(GoldenFile::SourcePath(QStringLiteral("schema/demo/2024"))),
                                                                  QStringLiteral("2023"), QStringLiteral("2024"));
                                   // The laws and the decree of May moved to April: no file asks for their PDFs.
                                   inst.Executa(inst.Ano(),
                                                {QStringLiteral("UPDATE AUTORCAM SET DTLEI = '2023-04-28' WHERE PK_AUTORCAM IN (4801, 4802)"),
                                                 QStringLiteral("UPDATE CADDECRETO SET DTLAN = '2023-04-28', DATAPUB = '2023-04-28', "
                                                                "DTLEI = '2023-04-28' WHERE PK_CADDECRETO = 4801"),
                                                 QStringLiteral("UPDATE DESALD SET DTLAN = '2023-04-28' WHERE FK_DECRETO = 4801")});
                               },
                               [](TModuloGerador& dm) { EscolhasDemo::Prefeitura(dm, Perfil2023()); }};

INTERRUPCAO_AM_TESTES(kAno);

} // namespace InterrupcaoTest2023_
