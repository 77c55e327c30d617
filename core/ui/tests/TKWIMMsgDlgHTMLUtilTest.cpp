#include "core/FuncoesMensagens.h"
#include "core/ui/JanelasPadrao.h"
#include "core/Configuracao.h"
#include "core/TDM.h"
#include "core/ui/TKWIMMsgDlgHTMLUtil.h"
#include "platform/testkit/Scopes.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

namespace TKWIMMsgDlgHTMLUtilTest_ {

QString repete(const QString& s, int n)
{
    QString r;
    for (int i = 0; i < n; ++i)
        r += s;
    return r;
}

QTextBrowser* navegador(QDialog& d) { return d.findChild<QTextBrowser*>(QStringLiteral("Navegador")); }

int moldura(QDialog& d) { return d.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &d); }


TEST(TKWIMMsgDlgHTMLUtil, LineEstimateWeighsEachTagAndRoundsEachTermToEven)
{
    struct Caso {
        QString corpo;
        int estimativa;
    };
    const std::vector<Caso> casos = {
        {QStringLiteral("a<br/>b<br/>c</p>"), 4},
        {repete(QStringLiteral("<tr><td>x</td></tr>"), 12), 12},
        {QStringLiteral("<br>x<hr/><hr></ul></ol></table>"), 11},
        {QStringLiteral("x<br />y<BR/>"), 0}, // other spellings are not counted
        {QStringLiteral("<li>a</li>"), 0},
        {repete(QStringLiteral("<li>a</li>"), 3), 2},
        {repete(QStringLiteral("<li>a</li>"), 5), 2},
        {repete(QStringLiteral("<li>a</li>"), 7), 4},
        {QStringLiteral("<h1>t</h1>"), 5},
        {QStringLiteral("<h2>t</h2>"), 3},
        {repete(QStringLiteral("<h2>t</h2>"), 5), 16},
        {QStringLiteral("<h3>t</h3><h5>t</h5>"), 5},
        {repete(QStringLiteral("<h4>t</h4>"), 5), 11},
        {QStringLiteral("style=\"padding: 10px\" style=\"padding: 5px\" style=\"padding-top:2\""), 1},
        {QStringLiteral("padding-bottom:1;padding-bottom:1;padding-bottom:1"), 2},
        {QStringLiteral("sem marcas"), 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.corpo.toStdString());
        EXPECT_EQ(TKWIMMsgDlgHTMLUtil::EstimaLinhas(c.corpo), c.estimativa);
    }
}

TEST(TKWIMMsgDlgHTMLUtil, ClientSizeFollowsTheEstimateAndTheWorkArea)
{
    struct Caso {
        int estimativa;
        int area;
        int moldura;
        QSize tamanho;
    };
    const std::vector<Caso> casos = {
        {0, 1000, 30, {470, 150}},  {3, 1000, 30, {470, 150}},  {4, 1000, 30, {520, 150}},
        {5, 1000, 30, {520, 175}},  {6, 1000, 30, {570, 200}},  {9, 1000, 30, {570, 275}},
        {10, 1000, 30, {700, 300}}, {12, 1000, 30, {700, 350}}, {40, 1000, 30, {900, 920}},
        // Exactly the work area minus 50 still fits.
        {35, 1000, 25, {700, 925}}, {35, 1000, 26, {900, 924}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.estimativa);
        EXPECT_EQ(TKWIMMsgDlgHTMLUtil::TamanhoCliente(c.estimativa, c.area, c.moldura), c.tamanho);
    }
}

TEST(TKWIMMsgDlgHTMLUtil, BodyIsWrappedInTheStandardPageAndAWholePageIsLeftAlone)
{
    const QString pagina = TKWIMMsgDlgHTMLUtil::TextoPagina(QStringLiteral("<p>Olá</p>"));
    const QString esperado = QStringLiteral(
        "<!DOCTYPE html>\r\n<html lang=\"pt-br\">\r\n<head>\r\n"
        "    <meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\">\r\n"
        "    <meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">\r\n"
        "    <title>Mensagem</title>\r\n    <style>\r\n        * {\r\n"
        "            font-family: 'Segoe UI', Tahoma, Geneva, Verdana, sans-serif;\r\n"
        "            font-size: small\r\n        }\r\n    </style>\r\n</head>\r\n<body>\r\n"
        "<p>Olá</p>\r\n</body>\r\n</html>\r\n");
    EXPECT_EQ(pagina, esperado);

    const QString inteira = QStringLiteral("<html><head><title>Erros</title></head><body><p>x</p></body></html>");
    EXPECT_EQ(TKWIMMsgDlgHTMLUtil::TextoPagina(inteira), inteira);
}

TEST(TKWIMMsgDlgHTMLUtil, WindowTakesTheSizeTitleAndIconOfTheMessage)
{
    const auto janela = TKWIMMsgDlgHTMLUtil::CriaJanela(QStringLiteral("a<br/>b<br/>c</p>"), mtWarning);
    EXPECT_EQ(janela->size(), QSize(520, 150));
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Aviso"));
    EXPECT_FALSE(janela->findChild<QLabel*>(QStringLiteral("Imagem"))->pixmap().isNull());
    EXPECT_EQ(janela->findChild<QWidget*>(QStringLiteral("PainelIcone"))->width(), 50);
    EXPECT_EQ(janela->findChild<QWidget*>(QStringLiteral("PainelBotoes"))->height(), 40);
    EXPECT_EQ(navegador(*janela)->documentTitle(), QStringLiteral("Mensagem"));
    EXPECT_TRUE(navegador(*janela)->toPlainText().contains(QLatin1Char('c')));

    const auto tabela = TKWIMMsgDlgHTMLUtil::CriaJanela(
        QStringLiteral("<table>") + repete(QStringLiteral("<tr><td>x</td></tr>"), 12) + QStringLiteral("</table>"),
        mtError);
    // The table's end adds two lines to the twelve rows.
    EXPECT_EQ(tabela->size(), QSize(700, 400));
    EXPECT_EQ(tabela->windowTitle(), QStringLiteral("Erro"));

    auto* ok = janela->findChild<QPushButton*>(QStringLiteral("BotaoOK"));
    EXPECT_EQ(ok->text(), QStringLiteral("&OK"));
    janela->show();
    ok->click();
    EXPECT_EQ(janela->result(), QDialog::Accepted);
}

TEST(TKWIMMsgDlgHTMLUtil, CustomMessageShowsNoIcon)
{
    const auto janela = TKWIMMsgDlgHTMLUtil::CriaJanela(QStringLiteral("<b>x</b><br/>"), mtCustom);
    EXPECT_TRUE(janela->findChild<QLabel*>(QStringLiteral("Imagem"))->pixmap().isNull());
    EXPECT_EQ(janela->windowTitle(), QGuiApplication::applicationDisplayName());
}

TEST(TKWIMMsgDlgHTMLUtil, WholePageIsShownWithoutTheAddedHead)
{
    const QString inteira =
        QStringLiteral("<html><head><title>Erros da remessa</title></head><body><ul><li>um</li></ul></body></html>");
    const auto janela = TKWIMMsgDlgHTMLUtil::CriaJanela(inteira, mtInformation);
    EXPECT_EQ(navegador(*janela)->documentTitle(), QStringLiteral("Erros da remessa"));
}

TEST(TKWIMMsgDlgHTMLUtil, LongBodyTakesTheWorkAreaAndScrolls)
{
    const auto janela = TKWIMMsgDlgHTMLUtil::CriaJanela(repete(QStringLiteral("linha<br/>"), 200), mtInformation);
    const int area = QGuiApplication::primaryScreen()->availableGeometry().height();
    EXPECT_EQ(janela->width(), 900);
    EXPECT_EQ(janela->height(), area - 50 - moldura(*janela));
}

TEST(TKWIMMsgDlgHTMLUtil, TextThatIsNotMarkUpIsShownAsTyped)
{
    const QString texto = QStringLiteral("a < b & <c>\rlinha 2");
    EXPECT_EQ(TKWIMMsgDlgHTMLUtil::CorpoExibido(texto), QStringLiteral("a &lt; b &amp; &lt;c&gt;<br/>linha 2"));
    const auto janela = TKWIMMsgDlgHTMLUtil::CriaJanela(texto, mtInformation);
    const QString mostrado = navegador(*janela)->toPlainText();
    EXPECT_TRUE(mostrado.contains(QStringLiteral("a < b & <c>"))) << mostrado.toStdString();
    EXPECT_TRUE(mostrado.contains(QStringLiteral("linha 2")));
    // The line break counts as a line.
    EXPECT_EQ(TKWIMMsgDlgHTMLUtil::EstimaLinhas(TKWIMMsgDlgHTMLUtil::CorpoExibido(texto)), 1);
}

TEST(TKWIMMsgDlgHTMLUtil, PageLoadsNothingFromFiles)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("imagem.png"));
    QImage imagem(8, 8, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    ASSERT_TRUE(imagem.save(arquivo));
    const QUrl url = QUrl::fromLocalFile(arquivo);
    const auto janela = TKWIMMsgDlgHTMLUtil::CriaJanela(
        QStringLiteral("<p>x</p><img src=\"") + url.toString() + QStringLiteral("\"/>"), mtInformation);
    EXPECT_FALSE(navegador(*janela)->document()->resource(QTextDocument::ImageResource, url).isValid());
    EXPECT_FALSE(navegador(*janela)->openLinks());
    EXPECT_FALSE(navegador(*janela)->openExternalLinks());
}

TEST(TKWIMMsgDlgHTMLUtil, InstalledWindowShowsTheMarkUpMessagesOfMostraMensagem)
{
    Instala_Janelas_Padrao();
    const ScopeExit desinstala([] { Remove_Janelas_Padrao(); });
    QString titulo, texto;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        titulo = d->windowTitle();
        texto = navegador(*d)->toPlainText();
        d->accept();
    });
    Mostra_Mensagem(QStringLiteral("<ul><li>Conta sem fonte</li></ul>"), mtError, {mbOK});
    EXPECT_EQ(titulo, QStringLiteral("Erro"));
    EXPECT_TRUE(texto.contains(QStringLiteral("Conta sem fonte")));
}

} // namespace TKWIMMsgDlgHTMLUtilTest_
