// The demo's exercise 2022 (scripts/demo --ano 2022): the city hall's trial
// balance of May, its balances updated from January: each month carries the
// previous one's finals up to May's 186000, 237110100 is left out for a city
// hall in May, the bank account of type 22 has its detail, and nothing is
// logged.
#include "generators/2022/tests/DemoAno2022.h"

#include "pcasp/InstalaPCASP.h"

#include <gtest/gtest.h>

namespace DemoBalanceteTest2022_ {

struct DemoBalancete2022 : DemoAno2022::Maio {
    void SetUp() override
    {
        DemoAno2022::Carrega(inst);
        inst.CriaBasePCASP();
        Instala_PCASP();
        inst.CriaDM();
    }
    void TearDown() override { TDM::DefineFabricaPCASP({}); }
};

TEST_F(DemoBalancete2022, MayUpdatedFromJanuaryLogsNothing)
{
    const TCasoMes c{"BALANCETE", "BALANCETE", "demo", "05"};
    const std::unique_ptr<TdmGera2022> dm =
        Ano2022::Modulo(g, c, QStringLiteral("2022"), saida.path() + QLatin1Char('/'));
    dm->AtualizarSaldosAntes = true;
    dm->Escrever_Arquivo(TdmGera2022::tBALANCETE, QStringLiteral("BALANCETE"));
    QFile f(dm->PathCSV + QStringLiteral("BALANCETE.CSV"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("10;111110100;00000000;180000,00;D;90000,00;84000,00;186000,00;D;\r\n"
                                      "15;111110100;00000000;F;180000,00;D;90000,00;84000,00;186000,00;D;\r\n"
                                      "10;821110000;00000000;0,00;C;12000,00;0,00;12000,00;D;\r\n"
                                      "22;821110000;00000000;F;21;0,00;C;12000,00;0,00;12000,00;D;\r\n"));
    EXPECT_EQ(ExecucaoAno::Texto_Log(*dm), QByteArray());
}

} // namespace DemoBalanceteTest2022_
