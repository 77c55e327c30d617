#include "core/FuncoesMensagens.h"

namespace FuncoesMensagens_ {
TMostraHTML& janelaHtml()
{
    static TMostraHTML j;
    return j;
}
} // namespace FuncoesMensagens_

bool Eh_Texto_HTML(const QString& Texto)
{
    return Texto.contains(QLatin1Char('<'))
           && (Texto.contains(QLatin1String("</")) || Texto.contains(QLatin1String("/>")));
}

void Define_Janela_HTML(TMostraHTML janela) { FuncoesMensagens_::janelaHtml() = std::move(janela); }

void Mostra_Mensagem(const QString& Texto, TMsgDlgType Tipo, TMsgDlgButtons Botoes)
{
    if (Botoes == TMsgDlgButtons{mbOK} && Eh_Texto_HTML(Texto)) {
        if (FuncoesMensagens_::janelaHtml()) {
            FuncoesMensagens_::janelaHtml()(Texto, Tipo);
            return;
        }
        MessageDlgRequest r;
        r.text = Texto;
        r.type = Tipo;
        r.buttons = Botoes;
        r.format = MessageFormat::RichText;
        DialogService().ShowMessageDlg(r);
        return;
    }
    DialogService().MessageDlg(Texto, Tipo, Botoes);
}

void Mensagem_OK(const QString& Texto, TMsgDlgType Tipo) { DialogService().MessageDlg(Texto, Tipo, {mbOK}); }

int Pergunta(const QString& Texto, TMsgDlgType Tipo, TMsgDlgButtons Botoes, TMsgDlgBtn Padrao)
{
    return DialogService().MessageDlg(Texto, Tipo, Botoes, Padrao);
}

QString Quebra_Linha() { return QStringLiteral("\r"); }
