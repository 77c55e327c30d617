// The demo's exercise 2023 as scripts/demo --ano 2023 makes it (the 2024
// rows a year earlier and the rows of schema/demo/2023): its monthly
// package is May's, whose cash bulletin agrees, so that the run starts.
#include "generators/2023/Perfil2023.h"
#include "generators/2023/TdmGera2023.h"
#include "generators/common/testkit/BoletimCaixaDias.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TDM.h"
#include "core/testkit/FixturaDemo.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/os/Relogio.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace Demo2023Test_ {

struct DemoMaio2023 : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2023"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2023, 6, 3), QTime(8, 0))};

    void SetUp() override
    {
        FixturaDemo::IniDemo(inst);
        FixturaDemo::ExecutaUmAnoAntes(inst, inst.Ano(), QDir(GoldenFile::SourcePath(QStringLiteral("schema/demo/2024"))),
                                       QStringLiteral("2023"), QStringLiteral("2024"));
        inst.CriaDM();
    }
};

// Every day of May, the city hall's and all entities', collections reaching
// the bank and payments leaving it: the rural land tax fines of the 15th too.
TEST_F(DemoMaio2023, MaysCashBulletinHasNoFailedDay)
{
    for (const QString& entidade : {QStringLiteral("1"), QString()}) {
        const TDiasBoletim b = Dias_Boletim(QStringLiteral("01/05/2023"), QStringLiteral("31/05/2023"), entidade);
        EXPECT_FALSE(b.falhou) << entidade.toStdString();
        EXPECT_EQ(b.dias, (QStringList{"06", "14", "15", "20", "24", "31"})) << entidade.toStdString();
        EXPECT_EQ(b.falhos, QStringList()) << entidade.toStdString();
    }
}

// The window's choices of the demo (the city hall, the first municipality,
// May): the monthly run passes its checks and names May's package.
TEST_F(DemoMaio2023, TheMonthlyRunOfMayStarts)
{
    TelaGravador g;
    QTemporaryDir saida;
    TdmGera2023 dm;
    dm.tela = g.tela();
    dm.iniciaForm();
    g.EscolhasDeMaio(Perfil2023(), TdmGera2023::tAM, saida.path());
    for (const QString& item : Perfil2023().tipos[TdmGera2023::tAM].itens)
        g.checkTXT.adicionar(item, true);
    dm.CodigoSicom = QStringLiteral("02");
    ASSERT_TRUE(dm.confirmar(1)) << (dialogos.Calls().empty() ? std::string()
                                                              : dialogos.Calls().back().text.toStdString());
    EXPECT_EQ(dm.ArqZIP, QStringLiteral("AM_01338_02_05_2023"));
    EXPECT_EQ(dm.DataFIM, QStringLiteral("31.05.2023"));
}

} // namespace Demo2023Test_
