// Program start: Portuguese platform texts, the main data module on the
// installation's KWIM.INI and the main window, then the message loop.
#include "MainWindow.h"
#include "app/StartupConfig.h"
#include "core/Configuracao.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "platform/ui/IDialogService.h"
#include "platform/ui/PlatformTexts.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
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

    if (args.isSet(configDir))
        Define_Pasta_Programa(QDir(args.value(configDir)).absolutePath());

    TClienteExibido cliente;
    try {
        CriaModuloDados();
        cliente = LeClienteExibido(DM->Conexao);
    } catch (const Exception& e) {
        delete DM;
        DM = nullptr;
        DialogService().MessageBox(e.Message(), QStringLiteral("Erro na Base de Dados"), MessageBoxIcon::Error);
        return 1;
    }

    int resultado = 0;
    {
        MainWindow window;
        window.ShowClient(cliente.nome, cliente.exercicio);
        window.show();
        if (args.isSet(screenshot)) {
            const QString file = args.value(screenshot);
            QTimer::singleShot(500, &window, [&window, file] {
                window.grab().save(file);
                QCoreApplication::quit();
            });
        }
        resultado = app.exec();
    }
    delete DM;
    DM = nullptr;
    return resultado;
}
