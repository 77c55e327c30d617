// The demo database of scripts/demo: the city hall's monthly package of May
// 2026 with the files built so far is clean, packaged and locked, as a new
// user sees it on the first run.
#include "generators/2026/Perfil2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/tests/TelaGravador.h"
#include "generators/common/TPosExecucao.h"
#include "generators/common/TTituloLayout.h"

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

// The files of the monthly package built so far that are clean on the demo.
const QStringList kArquivos{QStringLiteral("IDE"), QStringLiteral("ORGAO"), QStringLiteral("CONSOR"), QStringLiteral("PAREC"), QStringLiteral("REC"), QStringLiteral("ARC"), QStringLiteral("CONTRATOS"), QStringLiteral("CONCIBANC"), QStringLiteral("CAIXA"), QStringLiteral("CUTE"), QStringLiteral("CTB"), QStringLiteral("CONV"), QStringLiteral("EMP"), QStringLiteral("ANL"), QStringLiteral("NTF"), QStringLiteral("CVC")};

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
    // The files written so far, those of the cash and bank reconciliation with them.
    for (const QString& item : Perfil2026().tipos[TdmGERA2026::tAM].itens)
        g.checkTXT.adicionar(item, kArquivos.contains(TTituloLayout(item).CodigoArquivo()));

    ASSERT_TRUE(dm.confirmar(1, true, 0, QString(), QStringLiteral("PRODUCAO")));
    QStringList linhasLog;
    for (dm.CdsLog.First(); !dm.CdsLog.Eof(); dm.CdsLog.Next())
        linhasLog << dm.CdsLog.FieldByName(QStringLiteral("ARQUIVO")).AsString() + QStringLiteral(" | ")
                         + dm.CdsLog.FieldByName(QStringLiteral("TIPOARQUIVO")).AsString() + QStringLiteral(" | ")
                         + dm.CdsLog.FieldByName(QStringLiteral("RESOLVER")).AsString();
    EXPECT_TRUE(linhasLog.isEmpty()) << linhasLog.join(QLatin1Char('\n')).toStdString();
    const TPosExecucao::TResultado r = TPosExecucao(dm, TPosExecucao::TTrava::Movimento, QStringLiteral("1")).Executar();
    ASSERT_TRUE(r.pacoteCriado);
    QStringList nomes;
    for (const QString& a : kArquivos)
        nomes << a + QStringLiteral(".CSV");
    nomes.sort();
    EXPECT_EQ(ZipLido::Nomes(dm.PathCSV + dm.ArqZIP + QStringLiteral(".zip")), nomes);
    const auto conteudo = ZipLido::Conteudo(dm.PathCSV + dm.ArqZIP + QStringLiteral(".zip"));
    ASSERT_TRUE(conteudo.has_value());
    const auto arquivo = [&](const char* nome) {
        const QString n = QString::fromLatin1(nome) + QStringLiteral(".CSV");
        return conteudo->count(n) ? conteudo->at(n) : QByteArray();
    };
    // The contracts file carries the demo's contract with its details and the terms of May.
    const QByteArray contratos = arquivo("CONTRATOS");
    QByteArrayList tipos;
    for (const QByteArray& linha : contratos.split('\n'))
        if (!linha.isEmpty())
            tipos << linha.left(3);
    EXPECT_EQ(tipos, (QByteArrayList{"10;", "11;", "12;", "13;", "20;", "30;", "50;"})) << contratos.toStdString();
    // The month's revenue: collected with its deduction, and partly reversed.
    EXPECT_EQ(arquivo("REC"), QByteArray("10;1;02;1;95;11125001;2700,00;\r\n"
                                         "11;1;1540000;0000; ; ; ; ; ; ;2700,00;\r\n"
                                         "10;2;02;2; ;11125001;13500,00;\r\n"
                                         "11;2;1500000;0000; ; ; ; ; ; ;13500,00;\r\n"));
    EXPECT_EQ(arquivo("ARC"), QByteArray("20;02;1;2; ;11125001;350,00;\r\n"
                                         "21;1;1500000;0000; ; ; ; ; ; ;350,00;\r\n"
                                         "20;02;2;1;95;11125001;70,00;\r\n"
                                         "21;2;1540000;0000; ; ; ; ; ; ;70,00;\r\n"));
    // The demo's accounts give the reconciliation and the cash a record each.
    for (const char* a : {"CONCIBANC", "CAIXA"})
        EXPECT_TRUE(arquivo(a).startsWith("10;02;")) << a;
    EXPECT_EQ(arquivo("CUTE"), QByteArray("99;\r\n"));
    // The bank accounts: the movement account opened in May, the accounts'
    // balances and the month's movements.
    QByteArrayList registrosCTB;
    for (const QByteArray& linha : arquivo("CTB").split('\n'))
        if (!linha.isEmpty() && !registrosCTB.contains(linha.left(3)))
            registrosCTB << linha.left(3);
    EXPECT_EQ(registrosCTB, (QByteArrayList{"10;", "20;", "21;"})) << arquivo("CTB").toStdString();
    EXPECT_TRUE(arquivo("CTB").startsWith("10;1;02;001;3021;7;45210;8;01; ;PREFEITURA - MOVIMENTO;2; ; ;\r\n"));
    // The demo's agreement of May and its amendment, not the empty file.
    EXPECT_TRUE(arquivo("CONV").startsWith("10;2026001;02;000015/2026;08052026;")) << arquivo("CONV").constData();
    EXPECT_TRUE(arquivo("CONV").contains("\r\n20;02;000015/2026;08052026;01;1;")) << arquivo("CONV").constData();
    // The fuel station's NF-e behind the liquidation of May, with its liquidation.
    EXPECT_EQ(arquivo("NTF"),
              QByteArray("10;1;02;4410; ;1;45723174000110; ;0012345670089;1234;VALE DAS ACACIAS;35000000;MG;1;"
                         "31260545723174000110550010000044101202605188; ; ;18052026;17062026;1250,00;0,00;1250,00;\r\n"
                         "20;4410; ;1;45723174000110; ;31260545723174000110550010000044101202605188;18052026;02001;"
                         "14042026;139;20052026;1;\r\n"));
    // The car registered in May and its fuel from stock.
    EXPECT_EQ(arquivo("CVC"),
              QByteArray("10;02;ADM0001;03;04;ARGO DRIVE 1.0;FIAT;ARGO DRIVE 1.0;2026;QWE2R45;9BD358A1NTYA00001;"
                         "01357924680; ;01; ; ; ;01;\r\n"
                         "20;02;ADM0001;1; ; ; ; ;412;01;35,0000;210,00;GASOLINA COMUM;\r\n"));
    EXPECT_TRUE(r.travaGravada);
    EXPECT_EQ(DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT BLOQUEIO FROM CADCLI")).toDate(), QDate(2026, 5, 31));
}

} // namespace DemoTest_
