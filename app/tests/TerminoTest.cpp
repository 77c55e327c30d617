// SIGTERM ends the program as "Sair" does, without the question, and a run in
// progress stops as its cancel stops it. The signal itself is sent to a child
// process of this runner (the runner started again for one disabled test): a
// handler that is missing kills that child, not the runner.
#include "AppTestUtil.h"

#include "app/Modulos.h"
#include "app/TFRM_PRINCIPAL.h"
#include "app/TSinalTermino.h"
#include "core/TdmBase.h"
#include "generators/2026/TdmGERA2026.h"
#include "generators/2026/ui/TFRM_GERA2026.h"
#include "generators/common/perfil/TParametrosGerador.h"
#include "log/TdmNewLog.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDirIterator>
#include <QEventLoop>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

namespace TerminoTest_ {

// The one disabled test `teste` of this runner in a process of its own.
void executaFilho(const char* teste)
{
    QProcess filho;
    filho.setProcessChannelMode(QProcess::MergedChannels);
    filho.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=") + QString::fromLatin1(teste)});
    ASSERT_TRUE(filho.waitForFinished(180000));
    const QByteArray saida = filho.readAll();
    EXPECT_EQ(filho.exitStatus(), QProcess::NormalExit) << saida.toStdString();
    EXPECT_EQ(filho.exitCode(), 0) << saida.toStdString();
    EXPECT_TRUE(saida.contains("[  PASSED  ] 1 test")) << saida.toStdString();
}

// Runs the events until `janela` is hidden (a bound keeps a fault from hanging the runner).
void esperaFechar(QWidget& janela)
{
    if (janela.isHidden())
        return;
    QEventLoop laco;
    struct Vigia : QObject {
        QEventLoop* laco;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Hide)
                laco->quit();
            return false;
        }
    } vigia;
    vigia.laco = &laco;
    janela.installEventFilter(&vigia);
    QTimer::singleShot(120000, &laco, &QEventLoop::quit);
    laco.exec();
    janela.removeEventFilter(&vigia);
}

TEST(Termino, TheSignalReachesTheEventLoop) { executaFilho("Termino.DISABLED_SinalNoLaco"); }

TEST(Termino, DISABLED_SinalNoLaco)
{
    struct sigaction antes = {};
    ::sigaction(SIGTERM, nullptr, &antes);
    int recebidos = 0;
    {
        TSinalTermino termino;
        QEventLoop laco;
        QObject::connect(&termino, &TSinalTermino::Termino, &laco, [&] {
            ++recebidos;
            laco.quit();
        });
        QTimer::singleShot(120000, &laco, &QEventLoop::quit);
        // Two at once: the process lives on and hears them.
        ::kill(::getpid(), SIGTERM);
        ::kill(::getpid(), SIGTERM);
        laco.exec();
        EXPECT_GE(recebidos, 1);
    }
    // Without the object the signal is handled as it was before.
    struct sigaction depois = {};
    ::sigaction(SIGTERM, nullptr, &depois);
    EXPECT_EQ(depois.sa_handler, antes.sa_handler);
}

TEST(Termino, ARunInProgressStopsAndTheProgramCloses) { executaFilho("Termino.DISABLED_ProgramaDuranteGeracao"); }

TEST(Termino, DISABLED_ProgramaDuranteGeracao)
{
    AppInstalacao app;
    app.usuario(QStringLiteral("12"), QStringLiteral("MARIA"), QStringLiteral("MARIA DA SILVA"),
                QStringLiteral("SSSSSSSSSS"));
    app.dm().Conexao.ExecSQL(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CGC, TIPO, CODAUDESP, "
                                            "CODIGO_ORG, UNID_RESPLIC) VALUES (1, 'PREFEITURA MUNICIPAL', "
                                            "'18000000000100', 1, '02', '02', '0201')"));
    app.dm().Conexao.ExecSQL(QStringLiteral("INSERT INTO TABUNIDADE (CODLO, CODTCE) VALUES ('0201', '02001')"));
    QTemporaryDir saida;
    {
        QFile f(TParametrosGerador::Arquivo());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[GAVRO]\r\nENTIDADE=1\r\nTIPODOC=2\r\nMUNICIPIO=0\r\nMES=4\r\nCAMINHO=" + saida.path().toUtf8()
                + "/\r\n");
    }
    const JanelasDoPrograma janelas;
    // A question (the exit's among them) would fail the test.
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};

    TFRM_PRINCIPAL janela(
        AppInstalacao::sessao(QStringLiteral("12"), QStringLiteral("MARIA"), QStringLiteral("MARIA DA SILVA")));
    TSinalTermino termino;
    QObject::connect(&termino, &TSinalTermino::Termino, &janela, &TFRM_PRINCIPAL::Encerrar);
    Cria_Modulos_Sessao();
    janela.show();
    QCoreApplication::processEvents();
    janela.Acao(QStringLiteral("actGeradorCSV"))->trigger();
    ASSERT_TRUE(janela.AreaMDI().currentSubWindow());
    auto* gerador = qobject_cast<TFRM_GERA2026*>(janela.AreaMDI().currentSubWindow()->widget());
    ASSERT_TRUE(gerador);
    QPointer<TFRM_GERA2026> vivo = gerador;
    gerador->CheckBoxTXT->click();
    for (int i = 0; i < gerador->CheckTXT->count(); ++i)
        for (const char* c : {"5.01 IDE", "5.02 ORGAO", "5.05 REC", "5.15 EMP"})
            if (gerador->CheckTXT->item(i)->text().startsWith(QLatin1String(c)))
                gerador->CheckTXT->item(i)->setCheckState(Qt::Checked);
    // The signal comes as soon as the run opens its first file.
    bool enviado = false;
    QObject::connect(gerador->ProgTotal, &QProgressBar::valueChanged, gerador, [&enviado, gerador] {
        if (enviado || gerador->BtnFechar->text() != QLatin1String("Cancelar"))
            return;
        enviado = true;
        ::kill(::getpid(), SIGTERM);
    });
    gerador->BtnConfirma->click();
    ASSERT_TRUE(enviado);
    // The run stopped as a cancel does: the file being written was finished, the later ones skipped.
    ASSERT_FALSE(vivo.isNull());
    EXPECT_TRUE(gerador->dm().Fechar);
    EXPECT_EQ(gerador->LstArqs->topLevelItemCount(), 1);

    esperaFechar(janela);
    EXPECT_TRUE(janela.isHidden());
    EXPECT_TRUE(vivo.isNull());
    // No package that looks complete, no lock, nothing asked or told.
    for (QDirIterator i(saida.path(), {QStringLiteral("*.zip"), QStringLiteral("*.ZIP")}, QDir::Files,
                        QDirIterator::Subdirectories);
         i.hasNext();)
        ADD_FAILURE() << i.next().toStdString();
    TFDQuery q;
    q.setConnection(&app.dm().Conexao);
    q.setSQL(QStringLiteral("SELECT BLOQUEIO FROM CADCLI"));
    q.Open();
    EXPECT_TRUE(q.FieldByName(QStringLiteral("BLOQUEIO")).IsNull());
    q.Close();
    QStringList mensagens;
    for (const auto& c : dialogos.Calls())
        mensagens << c.text;
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(QLatin1Char('|')).toStdString();
    delete dmNewLog;
    dmNewLog = nullptr;
    delete dmBase;
    dmBase = nullptr;
}

// The program as the system starts it, with the signal blocked until the
// program is ready for it: it ends at once, well, and asks nothing (a
// question would wait for an answer that never comes).
TEST(Termino, TheProgramEndsOnSigterm)
{
    AppInstalacao app;
    app.usuario(QStringLiteral("12"), QStringLiteral("MARIA"), QStringLiteral("MARIA DA SILVA"),
                QStringLiteral("SSSSSSSSSS"));
    app.inst().CriaBasePCASP();
    // The program has the database to itself.
    delete DM;
    DM = nullptr;
    QProcess programa;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("KWIM_SENHA"), QStringLiteral("segredo"));
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    programa.setProcessEnvironment(ambiente);
    programa.setProcessChannelMode(QProcess::MergedChannels);
    programa.setChildProcessModifier([] {
        sigset_t termino;
        sigemptyset(&termino);
        sigaddset(&termino, SIGTERM);
        ::sigprocmask(SIG_BLOCK, &termino, nullptr);
    });
    programa.start(QStringLiteral(GAVRO_PROGRAMA),
                   {QStringLiteral("--config-dir"), app.inst().PastaPrograma(), QStringLiteral("--codigo"),
                    QStringLiteral("12"), QStringLiteral("--login"), QStringLiteral("MARIA"),
                    QStringLiteral("--usuario"), QStringLiteral("MARIA DA SILVA")});
    ASSERT_TRUE(programa.waitForStarted());
    ::kill(pid_t(programa.processId()), SIGTERM);
    const bool terminou = programa.waitForFinished(120000);
    if (!terminou) {
        programa.kill();
        programa.waitForFinished();
    }
    const QByteArray saida = programa.readAll();
    ASSERT_TRUE(terminou) << saida.toStdString();
    EXPECT_EQ(programa.exitStatus(), QProcess::NormalExit) << saida.toStdString();
    EXPECT_EQ(programa.exitCode(), 0) << saida.toStdString();
}

// Without a run: the open window closes with its close handlers, then the
// main window, and the exit question is never asked.
TEST(Termino, TheWindowsCloseWithoutTheQuestion)
{
    AppInstalacao app;
    app.usuario(QStringLiteral("12"), QStringLiteral("MARIA"), QStringLiteral("MARIA DA SILVA"),
                QStringLiteral("SSSSSSSSSS"));
    const JanelasDoPrograma janelas;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    TFRM_PRINCIPAL janela(
        AppInstalacao::sessao(QStringLiteral("12"), QStringLiteral("MARIA"), QStringLiteral("MARIA DA SILVA")));
    janela.show();
    QCoreApplication::processEvents();
    janela.Acao(QStringLiteral("actUnidMedida"))->trigger();
    QPointer<QMdiSubWindow> filha = janela.AreaMDI().currentSubWindow();
    ASSERT_TRUE(filha);
    dialogos.Clear();
    janela.Encerrar();
    esperaFechar(janela);
    EXPECT_TRUE(janela.isHidden());
    EXPECT_TRUE(filha.isNull());
    EXPECT_TRUE(dialogos.Calls().empty());
}

} // namespace TerminoTest_
