// The demo's exercise 2024 (scripts/demo --ano 2024): the city hall's trial
// balance of May, its balances updated from January, run as the window runs
// it: each month carries the previous one's finals (150000 + 82000 - 61000 =
// 171000 in January, then 180000, 175000, 180000 and May's 186000),
// 237110100 is left out for a city hall in May, the log stays empty and the
// package moves the journal lock to the month's last day.
#include "generators/2024/Perfil2024.h"
#include "generators/2024/TdmGERA2024.h"
#include "generators/2024/tests/DemoAno2024.h"
#include "generators/common/motor/TPosExecucao.h"
#include "generators/common/testkit/BalanceteFechado.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "core/TDM.h"
#include "pcasp/InstalaPCASP.h"
#include "platform/testkit/ZipLido.h"

#include <gtest/gtest.h>

namespace DemoBalanceteTest2024_ {

using DemoBalancete2024 = DemoAno2024::Execucao;

// By hand, beside the cash (150000 opened, April's 180000, May's + 90000
// - 84000): the opening's equity 150000; the revenue of January to
// April 327000 and May's 90000, the expense 297000 and May's 84000; the
// commitment takes May's 12000 from the available resources to the
// committed ones. Debit openings 180000 + 297000 are the credit ones 150000
// + 327000, debits 90000 + 84000 + 12000 the credits 84000 + 90000 + 12000.
TEST_F(DemoBalancete2024, MayUpdatedFromJanuaryLogsNothingAndMovesTheJournalLock)
{
    inst.CriaBasePCASP();
    Instala_PCASP();
    Abre(TdmGERA2024::tBALANCETE, Todos);
    {
        // "Atualizar Saldos antes de Gerar" ticked.
        dm->AtualizarSaldosAntes = true;
        ASSERT_TRUE(dm->confirmar(1)) << ditas();
        EXPECT_EQ(ExecucaoAno::Texto_Log(*dm), QByteArray());
        dialogos.Clear();
        const TPosExecucao::TResultado r = TPosExecucao(*dm, TdmGERA2024::tBALANCETE, QStringLiteral("1")).Executar();
        ASSERT_TRUE(r.pacoteCriado);
        EXPECT_TRUE(r.travaGravada);
        EXPECT_EQ(DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1"))
                      .toDate(),
                  QDate(2024, 5, 31));
        const auto conteudo = ZipLido::Conteudo(r.pacote);
        ASSERT_TRUE(conteudo.has_value());
        ASSERT_TRUE(conteudo->count(QStringLiteral("BALANCETE.CSV")));
        const QByteArray& balancete = conteudo->at(QStringLiteral("BALANCETE.CSV"));
        EXPECT_EQ(balancete,
                  QByteArray("10;111110100;00000000;180000,00;D;90000,00;84000,00;186000,00;D;\r\n"
                             "15;111110100;00000000;F;180000,00;D;90000,00;84000,00;186000,00;D;\r\n"
                             "10;231110000;00000000;150000,00;C;0,00;0,00;150000,00;C;\r\n"
                             "10;311110100;00000000;297000,00;D;84000,00;0,00;381000,00;D;\r\n"
                             "10;411210100;00000000;327000,00;C;0,00;90000,00;417000,00;C;\r\n"
                             "10;821110000;00000000;0,00;C;12000,00;0,00;12000,00;D;\r\n"
                             "10;821120000;00000000;0,00;C;0,00;12000,00;12000,00;C;\r\n"));
        EXPECT_EQ(BalanceteFechado::Diferencas(balancete), QStringList());
        EXPECT_EQ(conteudo->at(QStringLiteral("FUNDOS.CSV")), QByteArray("99;\r\n"));
    }
    dm.reset();
    TDM::DefineFabricaPCASP({});
}

} // namespace DemoBalanceteTest2024_
