#include "core/ui/TKWIMMsgDlgHTMLUtil.h"

#include "core/FuncoesMensagens.h"

#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace TKWIMMsgDlgHTMLUtil_ {

// The tags that make lines, with their weight in tenths of a line.
struct TPeso {
    const char* texto;
    int decimos;
};
constexpr TPeso kPesos[] = {
    {"<br/>", 10},          {"<br>", 10},     {"<hr/>", 20},           {"<hr>", 20},     {"</ul>", 20},
    {"</ol>", 20},          {"</p>", 20},     {"</tr>", 10},           {"</table>", 20}, {"</li>", 5},
    {"padding: 5", 5},      {"padding: 10", 10}, {"padding-top:", 5}, {"padding-bottom:", 5}, {"</h1>", 50},
    {"</h2>", 32},          {"</h3>", 30},    {"</h4>", 22},           {"</h5>", 20},
};

// Tenths to whole lines, halves to the even number.
int arredondaDecimos(int decimos)
{
    const int q = decimos / 10;
    const int r = decimos % 10;
    if (r > 5 || (r == 5 && q % 2 != 0))
        return q + 1;
    return q;
}

const QString kCrLf = QStringLiteral("\r\n");

// A page that never fetches what it refers to: no image, style sheet or
// document comes from a file or the network.
class TDocumentoMensagem : public QTextDocument {
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int, const QUrl&) override { return QVariant(); }
};

class TVisorMensagem : public QTextBrowser {
public:
    explicit TVisorMensagem(QWidget* parent) : QTextBrowser(parent) { setDocument(new TDocumentoMensagem(this)); }
    QVariant loadResource(int, const QUrl&) override { return QVariant(); }
};

QStyle::StandardPixmap iconeDoTipo(TMsgDlgType tipo, bool& tem)
{
    tem = true;
    switch (tipo) {
    case mtWarning: return QStyle::SP_MessageBoxWarning;
    case mtError: return QStyle::SP_MessageBoxCritical;
    case mtInformation: return QStyle::SP_MessageBoxInformation;
    case mtConfirmation: return QStyle::SP_MessageBoxQuestion;
    case mtCustom: break;
    }
    tem = false;
    return QStyle::SP_MessageBoxInformation;
}

} // namespace TKWIMMsgDlgHTMLUtil_

QString TKWIMMsgDlgHTMLUtil::CorpoExibido(const QString& ACorpoMsg)
{
    if (Eh_Texto_HTML(ACorpoMsg))
        return ACorpoMsg;
    QString t = ACorpoMsg.toHtmlEscaped();
    t.replace(TKWIMMsgDlgHTMLUtil_::kCrLf, QStringLiteral("<br/>"));
    t.replace(QLatin1Char('\r'), QStringLiteral("<br/>"));
    t.replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
    return t;
}

int TKWIMMsgDlgHTMLUtil::EstimaLinhas(const QString& ACorpoMsg)
{
    int total = 0;
    for (const TKWIMMsgDlgHTMLUtil_::TPeso& p : TKWIMMsgDlgHTMLUtil_::kPesos) {
        const QString texto = QString::fromUtf8(p.texto);
        // Each tag's term is rounded by itself.
        total += TKWIMMsgDlgHTMLUtil_::arredondaDecimos(int(ACorpoMsg.count(texto, Qt::CaseSensitive)) * p.decimos);
    }
    return total;
}

QString TKWIMMsgDlgHTMLUtil::TextoPagina(const QString& ACorpoMsg)
{
    if (ACorpoMsg.contains(QLatin1String("<body>")))
        return ACorpoMsg;
    static const char* const kCabeca[] = {
        "<!DOCTYPE html>",
        "<html lang=\"pt-br\">",
        "<head>",
        "    <meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\">",
        "    <meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">",
        "    <title>Mensagem</title>",
        "    <style>",
        "        * {",
        "            font-family: 'Segoe UI', Tahoma, Geneva, Verdana, sans-serif;",
        "            font-size: small",
        "        }",
        "    </style>",
        "</head>",
        "<body>",
    };
    QString pagina;
    for (const char* linha : kCabeca)
        pagina += QString::fromUtf8(linha) + TKWIMMsgDlgHTMLUtil_::kCrLf;
    pagina += ACorpoMsg + TKWIMMsgDlgHTMLUtil_::kCrLf;
    pagina += QStringLiteral("</body>") + TKWIMMsgDlgHTMLUtil_::kCrLf;
    pagina += QStringLiteral("</html>") + TKWIMMsgDlgHTMLUtil_::kCrLf;
    return pagina;
}

QSize TKWIMMsgDlgHTMLUtil::TamanhoCliente(int Estimativa, int AlturaAreaTrabalho, int AlturaMoldura)
{
    int altura = std::max(Estimativa * 25 + 50, 150);
    int largura = 470;
    if (Estimativa >= 10)
        largura = 700;
    else if (Estimativa >= 6)
        largura = 570;
    else if (Estimativa >= 4)
        largura = 520;
    const int limite = AlturaAreaTrabalho - 50;
    if (altura + AlturaMoldura > limite) {
        largura = 900;
        altura = limite - AlturaMoldura;
    }
    return {largura, altura};
}

std::unique_ptr<QDialog> TKWIMMsgDlgHTMLUtil::CriaJanela(const QString& ACorpoMsg, TMsgDlgType ATipo)
{
    const QString corpo = CorpoExibido(ACorpoMsg);
    auto janela = std::make_unique<QDialog>();
    janela->setObjectName(QStringLiteral("KWIMMsgDlgHTML"));
    janela->setWindowTitle(MessageDlgTitle(ATipo));

    auto* raiz = new QVBoxLayout(janela.get());
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);
    auto* meio = new QHBoxLayout;
    meio->setContentsMargins(0, 0, 0, 0);
    meio->setSpacing(0);
    raiz->addLayout(meio, 1);

    auto* painelIcone = new QWidget(janela.get());
    painelIcone->setObjectName(QStringLiteral("PainelIcone"));
    painelIcone->setFixedWidth(50);
    painelIcone->setAutoFillBackground(true);
    QPalette branco = painelIcone->palette();
    branco.setColor(QPalette::Window, Qt::white);
    painelIcone->setPalette(branco);
    auto* colunaIcone = new QVBoxLayout(painelIcone);
    colunaIcone->setContentsMargins(0, 8, 0, 0);
    auto* imagem = new QLabel(painelIcone);
    imagem->setObjectName(QStringLiteral("Imagem"));
    imagem->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    imagem->setScaledContents(false);
    bool temIcone = false;
    const QStyle::StandardPixmap sp = TKWIMMsgDlgHTMLUtil_::iconeDoTipo(ATipo, temIcone);
    if (temIcone)
        imagem->setPixmap(janela->style()->standardIcon(sp, nullptr, janela.get()).pixmap(32, 32));
    colunaIcone->addWidget(imagem, 0, Qt::AlignHCenter | Qt::AlignTop);
    colunaIcone->addStretch(1);
    meio->addWidget(painelIcone);

    auto* visor = new TKWIMMsgDlgHTMLUtil_::TVisorMensagem(janela.get());
    visor->setObjectName(QStringLiteral("Navegador"));
    visor->setOpenLinks(false);
    visor->setOpenExternalLinks(false);
    visor->setFrameShape(QFrame::NoFrame);
    visor->setHtml(TextoPagina(corpo));
    meio->addWidget(visor, 1);

    auto* rodape = new QWidget(janela.get());
    rodape->setObjectName(QStringLiteral("PainelBotoes"));
    rodape->setFixedHeight(40);
    auto* linhaBotao = new QHBoxLayout(rodape);
    auto* ok = new QPushButton(QStringLiteral("&OK"), rodape);
    ok->setObjectName(QStringLiteral("BotaoOK"));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, janela.get(), &QDialog::accept);
    linhaBotao->addStretch(1);
    linhaBotao->addWidget(ok);
    linhaBotao->addStretch(1);
    raiz->addWidget(rodape);

    const QScreen* tela = QGuiApplication::primaryScreen();
    const QRect area = tela ? tela->availableGeometry() : QRect(0, 0, 1024, 768);
    const int moldura = janela->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, janela.get());
    const QSize cliente = TamanhoCliente(EstimaLinhas(corpo), area.height(), moldura);
    janela->resize(cliente);
    janela->move(area.x() + (area.width() - cliente.width()) / 2,
                 area.y() + (area.height() - cliente.height() - moldura) / 2);
    return janela;
}

void TKWIMMsgDlgHTMLUtil::Show(const QString& ACorpoMsg, TMsgDlgType ATipo)
{
    const std::unique_ptr<QDialog> janela = CriaJanela(ACorpoMsg, ATipo);
    janela->exec();
}
