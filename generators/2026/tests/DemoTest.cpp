// The demo database of scripts/demo: the city hall's monthly package of May
// 2026 with the files built so far is clean, packaged and locked, as a new
// user sees it on the first run.
#include "generators/2026/Perfil2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/tests/TelaGravador.h"
#include "generators/common/TPosExecucao.h"

#include "core/Configuracao.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDScript.h"
#include "platform/os/Relogio.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/ui/ScriptedDialogService.h"
#include "platform/testkit/ZipLido.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace DemoTest_ {

TEST(Demo, MonthlyPackageOfMayIsCleanAndLocks)
{
    TestInstalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2026, 6, 3), QTime(8, 0))};
    {
        TFDConnection c;
        Configura_Conexao_Suite(c, inst.CaminhoBase(inst.Ano()));
        TFDScript script(c);
        const QDir demo(GoldenFile::SourcePath(QStringLiteral("schema/demo")));
        for (const QString& arquivo : demo.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
            script.ExecuteFile(demo.filePath(arquivo));
    }
    inst.CriaDM();
    TelaGravador g;
    QTemporaryDir saida;
    TdmGERA2026 dm;
    dm.tela = g.tela();
    dm.iniciaForm();
    for (const TTipoGeracaoAno& tipo : Perfil2026().tipos)
        g.comboTIPO.inserirItem(tipo.nome);
    g.comboTIPO.selecionar(TdmGERA2026::tAM);
    g.comboMUN.inserirItem(QStringLiteral("1338 - ABADIA DOS DOURADOS"));
    g.comboMUN.selecionar(0);
    for (const char* m : {"01 - JANEIRO", "02 - FEVEREIRO", "03 - MARÇO", "04 - ABRIL", "05 - MAIO"})
        g.comboMES.inserirItem(QString::fromUtf8(m));
    g.comboMES.selecionar(4);
    g.edPasta.valor = saida.path();
    g.chkRemoverArq.estado = true;
    // The entity as the window's lookup binds it.
    dm.CodigoSicom = QStringLiteral("02");
    dm.tipoOrgao = QStringLiteral("02");
    for (const QString& item : Perfil2026().tipos[TdmGERA2026::tAM].itens)
        g.checkTXT.adicionar(item, item < QLatin1String("5.05") || item.startsWith(QLatin1String("5.15 "))
                                       || item.startsWith(QLatin1String("5.16 ")));

    ASSERT_TRUE(dm.confirmar(1, true, 0, QString(), QStringLiteral("PRODUCAO")));
    EXPECT_EQ(dm.CdsLog.RecordCount(), 0);
    const TPosExecucao::TResultado r = TPosExecucao(dm, TPosExecucao::TTrava::Movimento, QStringLiteral("1")).Executar();
    ASSERT_TRUE(r.pacoteCriado);
    EXPECT_EQ(ZipLido::Nomes(dm.PathCSV + dm.ArqZIP + QStringLiteral(".zip")), (QStringList{QStringLiteral("ANL.CSV"), QStringLiteral("CONSOR.CSV"), QStringLiteral("EMP.CSV"),
                                  QStringLiteral("IDE.CSV"), QStringLiteral("ORGAO.CSV"), QStringLiteral("PAREC.CSV")}));
    EXPECT_TRUE(r.travaGravada);
    EXPECT_EQ(DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT BLOQUEIO FROM CADCLI")).toDate(), QDate(2026, 5, 31));
}

} // namespace DemoTest_
