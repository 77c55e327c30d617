// The demo's exercise 2018 (scripts/demo --ano 2018): the city hall's trial
// balance of May, its balances updated from January: each month carries the
// previous one's finals up to May's 186000, 237110100 is left out for a city
// hall in May, the bank account of type 22 has its detail by its court
// code, every fund is "00000000", and nothing is logged.
#include "generators/2018/tests/DemoAno2018.h"

#include "pcasp/InstalaPCASP.h"

#include <gtest/gtest.h>

namespace DemoBalanceteTest2018_ {

struct DemoBalancete2018 : DemoAno2018::Maio {
    void SetUp() override
    {
        FixturaDemo::CarregaDoAnoUmAnoAntes(inst, QStringLiteral("2018"));
        inst.CriaBasePCASP();
        Instala_PCASP();
        inst.CriaDM();
    }
    void TearDown() override { TDM::DefineFabricaPCASP({}); }
};

// By hand: 150000 opened in January (month 00 and the opening entry of the
// "F" detail), then + 82000 - 61000, + 79000 - 70000, + 85000 - 90000,
// + 81000 - 76000 give April's 180000 and May's 90000 - 84000 186000; the
// bank account moves 12000 in May on the collection account 102001.
TEST_F(DemoBalancete2018, MayUpdatedFromJanuaryLogsNothing)
{
    const TCasoMes c{"BALANCETE", "BALANCETE", "demo", "05"};
    const std::unique_ptr<TdmGera2018> dm =
        Ano2018::Modulo(g, c, QStringLiteral("2018"), saida.path() + QLatin1Char('/'));
    dm->AtualizarSaldosAntes = true;
    dm->Escrever_Arquivo(TdmGera2018::tBALANCETE, QStringLiteral("BALANCETE"));
    QFile f(dm->PathCSV + QStringLiteral("BALANCETE.CSV"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("10;111110100;00000000;180000,00;D;90000,00;84000,00;186000,00;D;\r\n"
                                      "15;111110100;00000000;F;180000,00;D;90000,00;84000,00;186000,00;D;\r\n"
                                      "10;821110000;00000000;0,00;C;12000,00;0,00;12000,00;D;\r\n"
                                      "22;821110000;00000000;F;102001;0,00;C;12000,00;0,00;12000,00;D;\r\n"));
    EXPECT_EQ(ExecucaoAno::Texto_Log(*dm), QByteArray());
}

} // namespace DemoBalanceteTest2018_
