// The demo's exercise 2024 (scripts/demo --ano 2024): the city hall's trial
// balance of May, its balances updated from January, run as the window runs
// it: each month carries the previous one's finals (150000 + 82000 - 61000 =
// 171000 in January, then 180000, 175000, 180000 and May's 186000),
// 237110100 is left out for a city hall in May, the log stays empty and the
// package moves the journal lock to the month's last day.
#include "generators/2024/Perfil2024.h"
#include "generators/2024/TdmGERA2024.h"
#include "generators/2024/tests/DemoAno2024.h"
#include "generators/common/TPosExecucao.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "pcasp/InstalaPCASP.h"
#include "platform/os/Relogio.h"
#include "platform/testkit/ZipLido.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace DemoBalanceteTest2024_ {

TEST(DemoBalancete2024, MayUpdatedFromJanuaryLogsNothingAndMovesTheJournalLock)
{
    TestInstalacao inst{QStringLiteral("2024"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2024, 6, 3), QTime(8, 0))};
    TelaGravador g;
    QTemporaryDir saida;
    inst.CriaBasePCASP();
    Instala_PCASP();
    DemoAno2024::Carrega(inst);
    inst.CriaDM();
    {
        TdmGERA2024 dm;
        dm.tela = g.tela();
        dm.iniciaForm();
        g.EscolhasDeMaio(Perfil2024(), TdmGERA2024::tBALANCETE, saida.path());
        dm.CodigoSicom = QStringLiteral("02");
        dm.tipoOrgao = QStringLiteral("02");
        for (const QString& item : Perfil2024().tipos[TdmGERA2024::tBALANCETE].itens)
            g.checkTXT.adicionar(item, true);
        // "Atualizar Saldos antes de Gerar" ticked.
        dm.AtualizarSaldosAntes = true;
        QStringList mensagens;
        const bool ok = dm.confirmar(1);
        for (const auto& m : dialogos.Calls())
            mensagens << m.text;
        ASSERT_TRUE(ok) << mensagens.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(ExecucaoAno::Texto_Log(dm), QByteArray());
        dialogos.Clear();
        const TPosExecucao::TResultado r = TPosExecucao(dm, TdmGERA2024::tBALANCETE, QStringLiteral("1")).Executar();
        ASSERT_TRUE(r.pacoteCriado);
        EXPECT_TRUE(r.travaGravada);
        EXPECT_EQ(DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1"))
                      .toDate(),
                  QDate(2024, 5, 31));
        const auto conteudo = ZipLido::Conteudo(r.pacote);
        ASSERT_TRUE(conteudo.has_value());
        ASSERT_TRUE(conteudo->count(QStringLiteral("BALANCETE.CSV")));
        EXPECT_EQ(conteudo->at(QStringLiteral("BALANCETE.CSV")),
                  QByteArray("10;111110100;00000000;180000,00;D;90000,00;84000,00;186000,00;D;\r\n"
                             "15;111110100;00000000;F;180000,00;D;90000,00;84000,00;186000,00;D;\r\n"
                             "10;821110000;00000000;0,00;C;12000,00;0,00;12000,00;D;\r\n"));
        EXPECT_EQ(conteudo->at(QStringLiteral("FUNDOS.CSV")), QByteArray("99;\r\n"));
    }
    TDM::DefineFabricaPCASP({});
}

} // namespace DemoBalanceteTest2024_
