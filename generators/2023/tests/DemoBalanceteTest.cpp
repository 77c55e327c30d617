// The demo's exercise 2023 (scripts/demo --ano 2023, the 2024 rows a year
// earlier): the city hall's trial balance of May, its balances updated from
// January, run as the window runs it: each month carries the previous one's
// finals up to May, 237110100 is left out for a city hall in May,
// the log stays empty and the package moves the journal lock to the month's
// last day.
#include "generators/2023/Perfil2023.h"
#include "generators/2023/TdmGera2023.h"
#include "generators/common/motor/TMotorGerador.h"
#include "generators/common/motor/TPosExecucao.h"
#include "generators/common/testkit/BalanceteFechado.h"
#include "generators/common/testkit/ConciliacaoBalancete.h"
#include "generators/common/testkit/ConciliacaoExercicio.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TDM.h"
#include "core/testkit/FixturaDemo.h"
#include "core/testkit/TestInstalacao.h"
#include "pcasp/InstalaPCASP.h"
#include "platform/db/TFDConnection.h"
#include "platform/os/Relogio.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/ZipLido.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace DemoBalanceteTest2023_ {

struct DemoBalancete2023 : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2023"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2023, 6, 3), QTime(8, 0))};
    TelaGravador g;
    QTemporaryDir saida;

    void SetUp() override
    {
        FixturaDemo::IniDemo(inst);
        FixturaDemo::ExecutaUmAnoAntes(inst, inst.Ano(), QDir(GoldenFile::SourcePath(QStringLiteral("schema/demo/2024"))),
                                       QStringLiteral("2023"), QStringLiteral("2024"));
        inst.CriaBasePCASP();
        Instala_PCASP();
        inst.CriaDM();
    }
    void TearDown() override { TDM::DefineFabricaPCASP({}); }
    std::string ditas() const
    {
        std::string r;
        for (const auto& c : dialogos.Calls())
            r += c.text.toStdString() + "\n";
        return r;
    }
};

// By hand, from the monthly packages of January to May: the 2024 rows a
// year earlier (see generators/2024/tests/DemoBalanceteTest.cpp) with the
// exercise's own: 4901/1500000 opens May at 1.214.466,06 (the 2024 rows'
// 1.143.645,31 plus the ITR's transfer of 20 April, 68.420,00, and the
// payable 2117's 2.400,75, which this exercise does not pay) and closes at
// 1.233.836,46 with May's ITR fines (1.840,25); the payable of 2021
// (18.500,00, FUNDEB) is paid on 14 March from the fund's sub-account 7801/4
// that held its money from the opening (nil in May, so no line); the
// suppliers open at 6.000,75 (the payables of earlier years, 30.700,75,
// less the 24.700,00 paid in March; the months' liquidations all paid), the
// equity at 242.700,75 D (the opening cash, 88.000,00, less those payables
// and the INSS agreement's 300.000,00 owed, 221430100, unmoved to May); the
// state tax debt recognised on 10 May, 84.500,00, a tax decrease
// (371140100) against the long-term tax obligations (224240100), the
// 384.500,00 DDC's records 20 leave owed;
// the revenue opens at 1.484.096,06 (the months'
// 1.486.971,46 less the IPTU restituted, 2.875,40) and takes REC's
// 308.540,75 less ARC's 480,00, its debit the ISS restitution (3.210,00);
// the expense opens at 120.900,00 and takes LQD's 6.800,00 less ALQ's
// 300,00; the INSS withheld opens at April's 1.020,00 and closes at EXT's
// 980,00. The resources: the revenue less its restitution into the
// available ones (721110000 against 821110000), which the payables paid
// leave too; EMP 7.000,00 and EMP 20's 500,00 less ANL's 200,00 committed,
// LQD 6.800,00 less ALQ's 300,00 liquidated, OPS 6.500,00 less AOP's
// 100,00 used (opening at 120.900,00).
TEST_F(DemoBalancete2023, MayUpdatedFromJanuaryLogsNothingAndMovesTheJournalLock)
{
    TdmGera2023 dm;
    dm.tela = g.tela();
    dm.iniciaForm();
    g.EscolhasDeMaio(Perfil2023(), TdmGera2023::tBALANCETE, saida.path());
    for (const QString& item : Perfil2023().tipos[TdmGera2023::tBALANCETE].itens)
        g.checkTXT.adicionar(item, true);
    const auto e = TMotorGerador::Buscar_Entidade(QStringLiteral("1"), Perfil2023().orgaoResponsavel);
    ASSERT_TRUE(e.has_value());
    dm.CodigoSicom = e->codigoSicom;
    dm.tipoOrgao = QStringLiteral("02");
    // "Atualizar Saldos antes de Gerar" ticked.
    dm.AtualizarSaldosAntes = true;
    ASSERT_TRUE(dm.confirmar(1)) << ditas();
    EXPECT_EQ(ExecucaoAno::Texto_Log(dm), QByteArray());
    dialogos.Clear();
    const TPosExecucao::TResultado r = TPosExecucao(dm, TdmGera2023::tBALANCETE, QStringLiteral("1")).Executar();
    ASSERT_TRUE(r.pacoteCriado);
    EXPECT_TRUE(r.travaGravada);
    EXPECT_EQ(DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1")).toDate(),
              QDate(2023, 5, 31));
    const auto conteudo = ZipLido::Conteudo(r.pacote);
    ASSERT_TRUE(conteudo.has_value());
    ASSERT_TRUE(conteudo->count(QStringLiteral("BALANCETE.CSV")));
    const QByteArray& balancete = conteudo->at(QStringLiteral("BALANCETE.CSV"));
    EXPECT_EQ(balancete,
              QByteArray("10;111110100;00000000;0,00;D;300,00;0,00;300,00;D;\r\n"
                         "15;111110100;00000000;F;0,00;D;300,00;0,00;300,00;D;\r\n"
                         "10;111110600;00000000;1427516,06;D;349140,75;51030,00;1725626,81;D;\r\n"
                         "17;111110600;00000000;F;4901;1500000;0000;1214466,06;D;46400,40;27030,00;1233836,46;D;\r\n"
                         "17;111110600;00000000;F;4901;1600000;0000;6000,00;D;0,00;4000,00;2000,00;D;\r\n"
                         "17;111110600;00000000;F;4901;1706000;3110;0,00;D;250000,00;0,00;250000,00;D;\r\n"
                         "17;111110600;00000000;F;4901;1755000;0000;2500,00;D;0,00;0,00;2500,00;D;\r\n"
                         "17;111110600;00000000;F;4931;1500000;0000;0,00;D;20000,00;20000,00;0,00;D;\r\n"
                         "17;111110600;00000000;F;7801;1540000;0000;179750,00;D;1240,35;0,00;180990,35;D;\r\n"
                         "17;111110600;00000000;F;7801;1541000;0000;24800,00;D;0,00;0,00;24800,00;D;\r\n"
                         "17;111110600;00000000;F;7801;1542000;0000;0,00;D;31500,00;0,00;31500,00;D;\r\n"
                         "10;213110100;00000000;6000,75;C;6800,00;6900,00;6100,75;C;\r\n"
                         "10;218810101;00000000;1020,00;C;1020,00;980,00;980,00;C;\r\n"
                         "10;221430100;00000000;300000,00;C;0,00;0,00;300000,00;C;\r\n"
                         "10;224240100;00000000;0,00;C;0,00;84500,00;84500,00;C;\r\n"
                         "10;231110000;00000000;242700,75;D;0,00;0,00;242700,75;D;\r\n"
                         "10;311110100;00000000;120900,00;D;6800,00;300,00;127400,00;D;\r\n"
                         "10;371140100;00000000;0,00;D;84500,00;0,00;84500,00;D;\r\n"
                         "10;411210100;00000000;1484096,06;C;3210,00;308060,75;1788946,81;C;\r\n"
                         "10;721110000;00000000;1547396,06;D;308060,75;3210,00;1852246,81;D;\r\n"
                         "10;821110000;00000000;1426496,06;C;10710,00;308260,75;1724046,81;C;\r\n"
                         "10;821120000;00000000;0,00;C;7000,00;7800,00;800,00;C;\r\n"
                         "10;821130000;00000000;0,00;C;6800,00;6900,00;100,00;C;\r\n"
                         "10;821140000;00000000;120900,00;C;100,00;6500,00;127300,00;C;\r\n"));
    EXPECT_EQ(BalanceteFechado::Diferencas(balancete), QStringList());
    // The month's books: the cash, the bank accounts and the revenue as the
    // monthly package of May sends them (the resources with their
    // corrections below).
    const QStringList livros = ConciliacaoAM::Balancete(balancete, ConciliacaoAM::Arquivos_Do_Mes(dm, g, TdmGera2023::tAM),
                                                        {}, {ConciliacaoAM::Figura::Empenhos});
    EXPECT_TRUE(livros.isEmpty()) << livros.join(QLatin1Char('\n')).toStdString();
    // The debts DDC sends for May (its records 20's current balances) are
    // the liabilities the books carry.
    const QByteArray ddc = ConciliacaoAM::Arquivos_Do_Mes(dm, g, TdmGera2023::tAM, {"DDC"}).at(QStringLiteral("DDC.CSV"));
    EXPECT_EQ(ConciliacaoAM::Divida_No_Balancete(ddc, "20", balancete, {"221430100", "224240100"}), QStringList());
    // The year to date: May opens as January's to April's packages left the
    // resources and the revenue and moves them by May's with its
    // reinforcement and annulments; the payables of earlier years paid in
    // March (OPS 11 kind 3) move none of the exercise's.
    const std::vector<ConciliacaoAM::TArquivos> anteriores = ConciliacaoAM::Meses_Anteriores(dm, g, TdmGera2023::tAM);
    ASSERT_EQ(anteriores.size(), 4U);
    const QStringList execucao =
        ConciliacaoAM::Execucao(balancete, anteriores, ConciliacaoAM::Execucao_Do_Mes(dm, g, TdmGera2023::tAM),
                                {.ops11Tipo = 5});
    EXPECT_TRUE(execucao.isEmpty()) << execucao.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(conteudo->at(QStringLiteral("FUNDOS.CSV")), QByteArray("99;\r\n"));
    EXPECT_EQ(conteudo->at(QStringLiteral("IDE.CSV")), QByteArray("01338;11222333000181;02;02;2023;05;03062023; ;\r\n"));
}

} // namespace DemoBalanceteTest2023_
