#include "core/JanelasPadrao.h"

#include "core/Configuracao.h"
#include "core/FuncoesMensagens.h"
#include "core/TDM.h"
#include "core/TFrmAguarde.h"
#include "core/TKWIMMsgDlgHTMLUtil.h"
#include "core/TfrmAppException.h"

void Instala_Janelas_Padrao()
{
    Define_Janela_HTML([](const QString& corpo, TMsgDlgType tipo) { TKWIMMsgDlgHTMLUtil::Show(corpo, tipo); });
    Define_Instalador_Tratamento_Excecao([] { TfrmAppException::Instala(); });
    TDM::DefineFabricaAguarde([]() -> std::unique_ptr<IJanelaAguarde> { return std::make_unique<TFrmAguarde>(); });
}
