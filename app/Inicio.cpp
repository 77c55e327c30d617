#include "app/Inicio.h"

#include "app/Modulos.h"
#include "app/StartupConfig.h"
#include "checks/InstalaVerificacoes.h"
#include "controls/DialogKit.h"
#include "core/Configuracao.h"
#include "core/ui/JanelasPadrao.h"
#include "core/TDM.h"
#include "core/ui/TForm.h"
#include "core/TdmBase.h"
#include "core/ui/TfrmAppException.h"
#include "log/InstalaLog.h"
#include "log/TGoogleAnalytics.h"
#include "log/TdmNewLog.h"
#include "pcasp/InstalaPCASP.h"
#include "platform/base/Exception.h"
#include "platform/ui/ApplicationTitle.h"
#include "platform/ui/IDialogService.h"
#include "platform/ui/PlatformTexts.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

namespace Inicio_ {

const QString kOpcaoPasta = QStringLiteral("config-dir");
const QString kOpcaoImagem = QStringLiteral("screenshot");
const QString kOpcaoUsuarioAnexos = QStringLiteral("cria-usuario-anexos");

} // namespace Inicio_

void Prepara_Programa()
{
    QApplication::setApplicationName(QStringLiteral("gavro"));
    // Not the display name, which the platform would append to every window
    // title: captions are exactly their windows' texts.
    SetApplicationTitle(QStringLiteral("KWIM 8.0 - MÓDULO GERADOR CSV"));
    InstallPortugueseTexts();
    Instala_Janelas_Padrao();
    Instala_Log_Sessao();
    Instala_PCASP();
    // The chart rules serve the generator and the registers, not the window.
    TDM::DefineRegrasAposJanela(true);
    Instala_Verificacoes_Cadastro();
    // Windows report themselves as page views; the dialog kit's errors go to the error handler.
    TForm::DefinePaginaVista([](const QString& pagina, const QString&) { Registra_Visualizacao_Pagina(pagina); });
    DialogKit::SetExceptionDisplay([](const Exception& e) {
        TfrmAppException::Instancia().AppException(nullptr, std::make_exception_ptr(e));
    });
}

void Define_Opcoes_Programa(QCommandLineParser& parser)
{
    parser.addHelpOption();
    parser.addOption({Inicio_::kOpcaoPasta, QStringLiteral("Pasta do KWIM.INI (padrão: a pasta do programa)."),
                      QStringLiteral("pasta")});
    parser.addOption({Inicio_::kOpcaoImagem, QStringLiteral("Grava uma imagem da janela principal e encerra."),
                      QStringLiteral("arquivo.png")});
    parser.addOption({Inicio_::kOpcaoUsuarioAnexos,
                      QStringLiteral("Cadastra no servidor o usuário do banco de anexos (conta do administrador do "
                                     "GAVRO.INI) e encerra.")});
    AdicionaOpcoesSessao(parser);
}

TSessaoInformada Aplica_Linha_Comando(const QCommandLineParser& parser)
{
    const TSessaoInformada sessao = LeSessaoInformada(parser);
    if (parser.isSet(Inicio_::kOpcaoPasta))
        Define_Pasta_Programa(QDir(parser.value(Inicio_::kOpcaoPasta)).absolutePath());
    return sessao;
}

bool Pede_Usuario_Anexos(const QCommandLineParser& parser) { return parser.isSet(Inicio_::kOpcaoUsuarioAnexos); }

QString Arquivo_Imagem(const QCommandLineParser& parser)
{
    return parser.isSet(Inicio_::kOpcaoImagem) ? parser.value(Inicio_::kOpcaoImagem) : QString();
}

bool Abre_Sessao(const TSessaoInformada& sessao)
{
    try {
        CriaModuloDados();
    } catch (const Exception& e) {
        Encerra_Modulos();
        DialogService().MessageBox(e.Message(), QStringLiteral("Erro na Base de Dados"), MessageBoxIcon::Error);
        return false;
    }
    if (TDM::FinalizacaoSolicitada()) {
        Encerra_Modulos();
        return false;
    }
    try {
        VerificaSessao(*DM, sessao);
    } catch (const Exception& e) {
        Encerra_Modulos();
        DialogService().MessageBox(e.Message(), QStringLiteral("Atenção"), MessageBoxIcon::Error);
        return false;
    }
    return true;
}

void Cria_Modulos_Sessao()
{
    dmBase = new TdmBase();
    dmNewLog = new TdmNewLog();
}

void Encerra_Modulos()
{
    delete dmNewLog;
    dmNewLog = nullptr;
    delete dmBase;
    dmBase = nullptr;
    delete DM;
    DM = nullptr;
}
