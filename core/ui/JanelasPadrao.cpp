#include "core/ui/JanelasPadrao.h"

#include "controls/TWait.h"
#include "controls/ui/TTelaEspera.h"
#include "core/Configuracao.h"
#include "core/FuncoesMensagens.h"
#include "core/TDM.h"
#include "core/ui/TFrmAguarde.h"
#include "core/ui/TKWIMMsgDlgHTMLUtil.h"
#include "core/ui/TfrmAppException.h"
#include "platform/widgets/JanelasPlataforma.h"

void Instala_Janelas_Padrao()
{
    Instala_Janelas_Plataforma();
    Define_Janela_HTML([](const QString& corpo, TMsgDlgType tipo) { TKWIMMsgDlgHTMLUtil::Show(corpo, tipo); });
    Define_Instalador_Tratamento_Excecao([] { TfrmAppException::Instala(); });
    TDM::DefineFabricaAguarde([]() -> std::unique_ptr<IJanelaAguarde> { return std::make_unique<TFrmAguarde>(); });
    TWait::DefineFabricaTela([] { return std::make_unique<TTelaEspera>(); });
}

void Remove_Janelas_Padrao()
{
    Define_Janela_HTML({});
    Define_Instalador_Tratamento_Excecao({});
    TDM::DefineFabricaAguarde({});
    TWait::DefineFabricaTela({});
    Remove_Janelas_Plataforma();
}
