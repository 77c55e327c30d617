// The demo's exercise 2023 (scripts/demo --ano 2023, the 2024 rows a year
// earlier): the city hall's trial balance of May, its balances updated from
// January, run as the window runs it: each month carries the previous one's
// finals up to May's 186000, 237110100 is left out for a city hall in May,
// the log stays empty and the package moves the journal lock to the month's
// last day.
#include "generators/2023/Perfil2023.h"
#include "generators/2023/TdmGera2023.h"
#include "generators/common/motor/TMotorGerador.h"
#include "generators/common/motor/TPosExecucao.h"
#include "generators/common/testkit/BalanceteFechado.h"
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

// By hand, beside the cash (150000 opened, April's 180000, May's + 90000
// - 84000): the opening's equity 150000; the revenue of January to
// April 327000 and May's 90000, the expense 297000 and May's 84000; the
// commitment takes May's 12000 from the available resources to the
// committed ones. Debit openings 180000 + 297000 are the credit ones 150000
// + 327000, debits 90000 + 84000 + 12000 the credits 84000 + 90000 + 12000.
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
              QByteArray("10;111110100;00000000;180000,00;D;90000,00;84000,00;186000,00;D;\r\n"
                         "15;111110100;00000000;F;180000,00;D;90000,00;84000,00;186000,00;D;\r\n"
                         "10;231110000;00000000;150000,00;C;0,00;0,00;150000,00;C;\r\n"
                         "10;311110100;00000000;297000,00;D;84000,00;0,00;381000,00;D;\r\n"
                         "10;411210100;00000000;327000,00;C;0,00;90000,00;417000,00;C;\r\n"
                         "10;821110000;00000000;0,00;C;12000,00;0,00;12000,00;D;\r\n"
                         "10;821120000;00000000;0,00;C;0,00;12000,00;12000,00;C;\r\n"));
    EXPECT_EQ(BalanceteFechado::Diferencas(balancete), QStringList());
    EXPECT_EQ(conteudo->at(QStringLiteral("FUNDOS.CSV")), QByteArray("99;\r\n"));
    EXPECT_EQ(conteudo->at(QStringLiteral("IDE.CSV")), QByteArray("01338;11222333000181;02;02;2023;05;03062023; ;\r\n"));
}

} // namespace DemoBalanceteTest2023_
