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

// By hand, from the monthly package of May: the cash opens at CAIXA's 0,00,
// takes 300,00 in and 0,00 out and closes at 300,00; each bank account and
// source opens and closes as CTB's balances (4901/1500000 59.020,00 to
// 74.390,40, 4901/1706000 nil to 250.000,00 (CO 3110), 4931/1500000 20.000,00
// in and out, 7801/1540000 3.500,00 to 4.740,35, 7801/1542000 nil to
// 31.500,00); the revenue is REC's 308.060,75 and its deductions 3.210,00;
// EMP's 7.000,00, LQD's 6.800,00 and OPS's 6.500,00 move the resources. The
// expense is what balances May: the exits 51.030,00 and the revenue less its
// deductions, less the entries 349.440,75, give 6.440,00. The cash book before
// May: 4901 opens the year with 60.000,00, takes January's sale (2.500,00)
// and pays January's consultancy (2.500,00), and pays the INSS of March,
// 980,00, on 15 April (the expense opens May with 3.480,00, the revenue with
// 2.500,00, the resources committed and used with January's 2.500,00); the
// equity is 4901's and 7801's openings, 63.500,00.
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
                         "10;111110600;00000000;62520,00;D;349140,75;51030,00;360630,75;D;\r\n"
                         "17;111110600;00000000;F;4901;1500000;0000;59020,00;D;46400,40;31030,00;74390,40;D;\r\n"
                         "17;111110600;00000000;F;4901;1706000;3110;0,00;D;250000,00;0,00;250000,00;D;\r\n"
                         "17;111110600;00000000;F;4931;1500000;0000;0,00;D;20000,00;20000,00;0,00;D;\r\n"
                         "17;111110600;00000000;F;7801;1540000;0000;3500,00;D;1240,35;0,00;4740,35;D;\r\n"
                         "17;111110600;00000000;F;7801;1542000;0000;0,00;D;31500,00;0,00;31500,00;D;\r\n"
                         "10;231110000;00000000;63500,00;C;0,00;0,00;63500,00;C;\r\n"
                         "10;311110100;00000000;3480,00;D;6440,00;0,00;9920,00;D;\r\n"
                         "10;411210100;00000000;2500,00;C;3210,00;308060,75;307350,75;C;\r\n"
                         "10;821110000;00000000;2500,00;D;7000,00;0,00;9500,00;D;\r\n"
                         "10;821120000;00000000;0,00;C;6800,00;7000,00;200,00;C;\r\n"
                         "10;821130000;00000000;0,00;C;6500,00;6800,00;300,00;C;\r\n"
                         "10;821140000;00000000;2500,00;C;0,00;6500,00;9000,00;C;\r\n"));
    EXPECT_EQ(BalanceteFechado::Diferencas(balancete), QStringList());
    // The month's books: the cash, the bank accounts, the revenue and the
    // commitments as the monthly package of May sends them.
    const QStringList livros = ConciliacaoAM::Balancete(balancete, ConciliacaoAM::Arquivos_Do_Mes(dm, g, TdmGera2023::tAM));
    EXPECT_TRUE(livros.isEmpty()) << livros.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(conteudo->at(QStringLiteral("FUNDOS.CSV")), QByteArray("99;\r\n"));
    EXPECT_EQ(conteudo->at(QStringLiteral("IDE.CSV")), QByteArray("01338;11222333000181;02;02;2023;05;03062023; ;\r\n"));
}

} // namespace DemoBalanceteTest2023_
