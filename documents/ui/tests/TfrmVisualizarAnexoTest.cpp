/*
 * Drives the attachment window through its two routes: a name ending in .pdf goes to the built-in
 * viewer when the build has one, and other addresses go to the desktop through the shell. A
 * recording shell stands in for the desktop, so the tests can count what was handed over. Each
 * opening test sets URL, shows the window and then fires the timer handler, which does the
 * opening.
 */
#include "documents/ui/TfrmVisualizarAnexo.h"

#include "platform/base/Exception.h"
#include "platform/os/RecordingShell.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace TfrmVisualizarAnexoTest_ {

struct Visualizador : ::testing::Test {
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RecordingShell shell;
    ShellScope escopoShell{shell};
    QTemporaryDir disco;
    // Declared last, so it is built once both scopes are in place and destroyed before them.
    TfrmVisualizarAnexo janela;

    QString pdf(const QString& nome)
    {
        const QString caminho = disco.filePath(nome);
        QPdfWriter w(caminho);
        // Destroyed before w on return, which ends the painting and completes the file before the
        // caller opens it.
        QPainter p(&w);
        p.drawText(100, 100, QStringLiteral("Certidão"));
        return caminho;
    }
    void mostra(const QString& url)
    {
        janela.URL = url;
        janela.show();
        // Called directly, so the outcome can be checked at once without waiting on the event
        // loop.
        janela.Timer1Timer();
    }
};

TEST(TfrmVisualizarAnexoRegra, OnlyANameEndingInPdfGoesToTheViewer)
{
    const struct {
        const char* url;
        bool visor;
    } casos[] = {
        {"/tmp/anexos/CERTIDAO.PDF", true},      {"/tmp/anexos/laudo.pdf", true},
        {"C:\\Temp\\Laudo.Pdf", true},           {"https://tce.example/doc.pdf?versao=2", false},
        {"https://tce.example/pagina.html", false}, {"/tmp/anexos/planilha.xlsx", false},
        {"/tmp/anexos/arquivo.pdfx", false},     {"", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TfrmVisualizarAnexo::AbreNoVisualizadorPDF(QString::fromLatin1(c.url)),
                  c.visor && TfrmVisualizarAnexo::VisualizadorPDFDisponivel())
            << c.url;
}

TEST_F(Visualizador, AnUpperCasePdfFileOpensInTheBuiltInViewer)
{
    mostra(pdf(QStringLiteral("CERTIDAO.PDF")));
    if (!TfrmVisualizarAnexo::VisualizadorPDFDisponivel()) {
        EXPECT_EQ(shell.Abertos().size(), 1);
        return;
    }
    EXPECT_TRUE(shell.Abertos().isEmpty());
    ASSERT_TRUE(janela.dxPDFViewer1);
    EXPECT_TRUE(janela.dxPDFViewer1->isVisible());
    EXPECT_TRUE(janela.isVisible());
}

TEST_F(Visualizador, AnythingElseGoesToTheDesktopAndTheWindowCloses)
{
    const QString pagina = QStringLiteral("https://tce.example/doc.pdf?versao=2");
    mostra(pagina);
    EXPECT_EQ(shell.Abertos(), QStringList{pagina});
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(janela.result(), mrCancel);
    if (janela.dxPDFViewer1) {
        // isVisible() would be false for any child of a closed window; isVisibleTo() tells whether
        // the viewer itself was left hidden.
        EXPECT_FALSE(janela.dxPDFViewer1->isVisibleTo(&janela));
    }
}

TEST_F(Visualizador, WhenTheDesktopCannotOpenItTheWindowStays)
{
    // The shell still records the request but reports failure, hence one entry and an open window.
    shell.DefineResultado(false);
    mostra(QStringLiteral("/tmp/anexos/nota.html"));
    EXPECT_EQ(shell.Abertos().size(), 1);
    EXPECT_TRUE(janela.isVisible());
}

TEST_F(Visualizador, AnUnreadablePdfFailsWithTheViewersError)
{
    if (!TfrmVisualizarAnexo::VisualizadorPDFDisponivel())
        GTEST_SKIP() << "built without the PDF viewer";
    const QString caminho = disco.filePath(QStringLiteral("quebrado.pdf"));
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("isto não é um PDF");
    f.close();
    janela.URL = caminho;
    janela.show();
    EXPECT_THROW(janela.Timer1Timer(), EInOutError);
    // The viewer's error reaches the caller with no second attempt through the desktop.
    EXPECT_TRUE(shell.Abertos().isEmpty());
}

TEST_F(Visualizador, SairClosesWithCancel)
{
    janela.show();
    janela.BtnSair->click();
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(janela.result(), mrCancel);
    EXPECT_EQ(janela.BtnSair->text(), QStringLiteral("Sair (Esc)"));
}

} // namespace TfrmVisualizarAnexoTest_
