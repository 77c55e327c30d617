// Program start: Portuguese platform texts, the main data module on the
// installation's KWIM.INI, the check of the session the suite handed over,
// the main window, the base data module, then the message loop.
//
// The suite's other start-up modules have nothing to do here: the database
// client library is chosen by the connection layer itself, and the shared
// images are the windows' own resources.
#include "app/Modulos.h"
#include "app/Sessao.h"
#include "app/StartupConfig.h"
#include "app/TFRM_PRINCIPAL.h"
#include "core/Configuracao.h"
#include "controls/DialogKit.h"
#include "controls/TEvFocusColor.h"
#include "core/JanelasPadrao.h"
#include "core/TfrmAppException.h"
#include "core/TForm.h"
#include "log/InstalaLog.h"
#include "pcasp/InstalaPCASP.h"
#include "log/TGoogleAnalytics.h"
#include "log/TLogDB.h"
#include "log/TdmNewLog.h"
#include "core/TAplicacao.h"
#include "core/TDM.h"
#include "core/TdmBase.h"
#include "platform/base/Exception.h"
#include "platform/ui/IDialogService.h"
#include "platform/ui/PlatformTexts.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

namespace main_ {

void encerraModulos()
{
    delete dmNewLog;
    dmNewLog = nullptr;
    delete dmBase;
    dmBase = nullptr;
    delete DM;
    DM = nullptr;
}

// The window with its caption drawn above it: a bare X server such as the
// one of scripts/demo has no window manager to draw the title bar.
void salvaImagem(QWidget& janela, const QString& arquivo)
{
    const QPixmap corpo = janela.grab();
    const int barra = 30;
    QImage imagem(corpo.width(), corpo.height() + barra, QImage::Format_RGB32);
    imagem.fill(QColor(0x23, 0x48, 0x6B));
    QPainter p(&imagem);
    p.setPen(Qt::white);
    QFont fonte = janela.font();
    fonte.setBold(true);
    p.setFont(fonte);
    p.drawText(QRect(10, 0, corpo.width() - 20, barra), Qt::AlignVCenter | Qt::AlignLeft, janela.windowTitle());
    p.drawPixmap(0, barra, corpo);
    p.end();
    imagem.save(arquivo);
}

} // namespace main_

int main(int argc, char** argv)
{
    TAplicacao app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("gavro"));
    QApplication::setApplicationDisplayName(QStringLiteral("KWIM 8.0 - MÓDULO GERADOR CSV"));
    InstallPortugueseTexts();
    Instala_Janelas_Padrao();
    Instala_Log_Sessao();
    Instala_PCASP();
    // Windows report themselves as page views; the dialog kit's errors go to the error handler.
    TForm::DefinePaginaVista([](const QString& pagina, const QString&) { Registra_Visualizacao_Pagina(pagina); });
    DialogKit::SetExceptionDisplay([](const Exception& e) {
        TfrmAppException::Instancia().AppException(nullptr, std::make_exception_ptr(e));
    });
    TEvFocusColor foco(&app);
    foco.setColor(clMoneyGreen);
    QFont fonteFoco(QStringLiteral("Tahoma"));
    fonteFoco.setPixelSize(11);
    foco.setFont(fonteFoco);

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
    AdicionaOpcoesSessao(args);
    args.process(app);
    const TSessaoInformada sessao = LeSessaoInformada(args);

    if (args.isSet(configDir))
        Define_Pasta_Programa(QDir(args.value(configDir)).absolutePath());

    try {
        CriaModuloDados();
    } catch (const Exception& e) {
        main_::encerraModulos();
        DialogService().MessageBox(e.Message(), QStringLiteral("Erro na Base de Dados"), MessageBoxIcon::Error);
        return 1;
    }
    if (TDM::FinalizacaoSolicitada()) {
        main_::encerraModulos();
        return 1;
    }
    try {
        VerificaSessao(*DM, sessao);
    } catch (const Exception& e) {
        main_::encerraModulos();
        DialogService().MessageBox(e.Message(), QStringLiteral("Atenção"), MessageBoxIcon::Error);
        return 1;
    }

    int resultado = 0;
    {
        TFRM_PRINCIPAL janela(sessao);
        FRM_PRINCIPAL = &janela;
        // DM's first connection carried no user: the session is known now.
        NewLogDB(&DM->Conexao)->logNomeUsuarioKWIM(DM->getKWIM_Usuario());
        dmBase = new TdmBase();
        dmNewLog = new TdmNewLog();
        janela.showMaximized();
        if (args.isSet(screenshot)) {
            const QString arquivo = args.value(screenshot);
            QTimer::singleShot(800, &janela, [&janela, arquivo] {
                main_::salvaImagem(janela, arquivo);
                QCoreApplication::quit();
            });
        }
        resultado = app.exec();
        FRM_PRINCIPAL = nullptr;
    }
    main_::encerraModulos();
    Finaliza_GoogleAnalytics();
    return resultado;
}
