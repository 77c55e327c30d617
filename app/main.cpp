// Program start: Portuguese platform texts, the main window's controls (the
// chart database's check meanwhile starting the database engine on a thread
// of its own), the main data module on the installation's KWIM.INI, the check
// of the session the suite handed over, the main window's session and rights,
// the base data module, then the message loop.
//
// The suite's other start-up modules have nothing to do here: the database
// client library is chosen by the connection layer itself, and the shared
// images are the windows' own resources.
#include "app/Inicio.h"
#include "documents/CriaKXFileManager.h"
#include "app/TFRM_PRINCIPAL.h"
#include "app/TSinalTermino.h"
#include "core/Configuracao.h"
#include "core/TDM.h"
#include "controls/ui/TEvFocusColor.h"
#include "controls/ui/TListasInteiras.h"
#include "core/ui/TAplicacao.h"
#include "app/programa/RegistraJanelasPrograma.h"
#include "log/TGoogleAnalytics.h"
#include "platform/os/ProcessLocale.h"
#include "platform/os/ProcessMemory.h"
#include "platform/widgets/ImagemJanela.h"

#include <QApplication>
#include <cstdio>
#include <QCommandLineParser>
#include <QTimer>

int main(int argc, char** argv)
{
    SetProcessMemory();
    TAplicacao app(argc, argv);
    // Qt resets the process locale from the environment when the application object is made.
    SetProcessLocale();
    Prepara_Programa();
    Registra_Janelas_Programa();
    TEvFocusColor foco(&app);
    foco.setColor(clMoneyGreen);
    QFont fonteFoco(QStringLiteral("Tahoma"));
    fonteFoco.setPixelSize(11);
    foco.setFont(fonteFoco);
    TListasInteiras listas(&app);

    QCommandLineParser args;
    Define_Opcoes_Programa(args);
    args.process(app);
    const TSessaoInformada sessao = Aplica_Linha_Comando(args);
    const QString imagem = Arquivo_Imagem(args);

    if (Pede_Usuario_Anexos(args)) {
        if (!Abre_Sessao(sessao))
            return 1;
        try {
            std::fprintf(stdout, "%s\n", qPrintable(Cria_Usuario_Anexos()));
            Encerra_Modulos();
            return 0;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            Encerra_Modulos();
            return 1;
        }
    }

    int resultado = 0;
    {
        // The window shows only once the session has opened.
        std::unique_ptr<TTesteBaseAntecipado> teste = TDM::AntecipaVerificacaoBasePCASP();
        TFRM_PRINCIPAL janela;
        const bool aberta = Abre_Sessao(sessao);
        // An answer the start did not take goes with it: later checks open the file.
        teste.reset();
        if (!aberta)
            return 1;
        janela.Inicia(sessao);
        FRM_PRINCIPAL = &janela;
        // SIGTERM ends the program as "Sair" does, without the question.
        TSinalTermino termino;
        QObject::connect(&termino, &TSinalTermino::Termino, &janela, &TFRM_PRINCIPAL::Encerrar);
        Cria_Modulos_Sessao();
        janela.showMaximized();
        if (!imagem.isEmpty()) {
            QTimer::singleShot(800, &janela, [&janela, imagem] {
                ImagemComTitulo(janela).save(imagem);
                QCoreApplication::quit();
            });
        }
        resultado = app.exec();
        FRM_PRINCIPAL = nullptr;
    }
    Encerra_Modulos();
    Finaliza_GoogleAnalytics();
    return resultado;
}
