// Program start: Portuguese platform texts, the configuration, the year's
// database and the main window, then the message loop.
#include "MainWindow.h"
#include "app/StartupConfig.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "platform/ui/IDialogService.h"
#include "platform/ui/PlatformTexts.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QScreen>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("gavro"));
    QApplication::setApplicationDisplayName(QStringLiteral("KWIM 8.0 - MÓDULO GERADOR CSV"));
    InstallPortugueseTexts();

    QCommandLineParser args;
    args.addHelpOption();
    QCommandLineOption configDir(QStringLiteral("config-dir"),
                                 QStringLiteral("Pasta do KWIM.INI (padrão: a pasta do programa)."),
                                 QStringLiteral("pasta"));
    QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                  QStringLiteral("Grava uma imagem da janela principal e encerra."),
                                  QStringLiteral("arquivo.png"));
    args.addOption(configDir);
    args.addOption(screenshot);
    args.process(app);

    const QString folder = args.isSet(configDir) ? QDir(args.value(configDir)).absolutePath()
                                                 : QCoreApplication::applicationDirPath();
    TFDConnection conexao;
    QString cliente, exercicio;
    try {
        StartupConfig config = ReadStartupConfig(folder);
        OpenYearDatabase(config, conexao);
        Variant nome = conexao.ExecSQLScalar(QStringLiteral("SELECT FIRST 1 CLNT1 FROM CADCLI"));
        Variant ano = conexao.ExecSQLScalar(QStringLiteral("SELECT FIRST 1 MEXER FROM CADCLI"));
        cliente = nome.toString();
        exercicio = ano.toString();
    } catch (const Exception& e) {
        DialogService().MessageBox(e.Message(), QStringLiteral("Erro na Base de Dados"), MessageBoxIcon::Error);
        return 1;
    }

    MainWindow window;
    window.ShowClient(cliente, exercicio);
    window.show();
    if (args.isSet(screenshot)) {
        const QString file = args.value(screenshot);
        QTimer::singleShot(500, &window, [&window, file] {
            window.grab().save(file);
            QCoreApplication::quit();
        });
    }
    return app.exec();
}
