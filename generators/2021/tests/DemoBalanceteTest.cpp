// The demo's exercise 2021 (scripts/demo --ano 2021): the city hall's trial
// balance of May, its balances updated from January: each month carries the
// previous one's finals up to May's 186000, 237110100 is left out for a city
// hall in May, the bank account of type 22 has its detail, and nothing is
// logged.
#include "generators/2021/tests/DemoAno2021.h"

#include "generators/common/testkit/BalanceteFechado.h"
#include "pcasp/InstalaPCASP.h"

#include <gtest/gtest.h>

namespace DemoBalanceteTest2021_ {

struct DemoBalancete2021 : DemoAno2021::Maio {
    void SetUp() override
    {
        DemoAno2021::Carrega(inst);
        inst.CriaBasePCASP();
        Instala_PCASP();
        inst.CriaDM();
    }
    void TearDown() override { TDM::DefineFabricaPCASP({}); }
};

// By hand: 150000 opened in January (month 00 and the opening entry of the
// "F" detail), then + 82000 - 61000, + 79000 - 70000, + 85000 - 90000,
// + 81000 - 76000 give April's 180000 and May's 90000 - 84000 186000; the
// bank account moves 12000 in May on the suite's account 21 (no court code).
// The other sides: the opening's equity 150000; the revenue of January to
// April 327000 and May's 90000, the expense 297000 and May's 84000; the
// commitment takes May's 12000 from the available resources to the
// committed ones. Debit openings 180000 + 297000 are the credit ones 150000
// + 327000, debits 90000 + 84000 + 12000 the credits 84000 + 90000 + 12000.
TEST_F(DemoBalancete2021, MayUpdatedFromJanuaryLogsNothing)
{
    const TCasoMes c{"BALANCETE", "BALANCETE", "demo", "05"};
    const std::unique_ptr<TdmGera2021> dm =
        Ano2021::Modulo(g, c, QStringLiteral("2021"), saida.path() + QLatin1Char('/'));
    dm->AtualizarSaldosAntes = true;
    dm->Escrever_Arquivo(TdmGera2021::tBALANCETE, QStringLiteral("BALANCETE"));
    QFile f(dm->PathCSV + QStringLiteral("BALANCETE.CSV"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray balancete = f.readAll();
    EXPECT_EQ(balancete, QByteArray("10;111110100;00000000;180000,00;D;90000,00;84000,00;186000,00;D;\r\n"
                                       "15;111110100;00000000;F;180000,00;D;90000,00;84000,00;186000,00;D;\r\n"
                                       "10;231110000;00000000;150000,00;C;0,00;0,00;150000,00;C;\r\n"
                                       "10;311110100;00000000;297000,00;D;84000,00;0,00;381000,00;D;\r\n"
                                       "10;411210100;00000000;327000,00;C;0,00;90000,00;417000,00;C;\r\n"
                                       "10;821110000;00000000;0,00;C;12000,00;0,00;12000,00;D;\r\n"
                                       "22;821110000;00000000;F;21;0,00;C;12000,00;0,00;12000,00;D;\r\n"
                                       "10;821120000;00000000;0,00;C;0,00;12000,00;12000,00;C;\r\n"
                                       "22;821120000;00000000;F;21;0,00;C;0,00;12000,00;12000,00;C;\r\n"));
    EXPECT_EQ(BalanceteFechado::Diferencas(balancete), QStringList());
    EXPECT_EQ(ExecucaoAno::Texto_Log(*dm), QByteArray());
}

} // namespace DemoBalanceteTest2021_
