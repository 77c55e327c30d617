/*
 * Drives a real TFrmFileManager with mouse events, button clicks, drops and hooks, then compares
 * its rows, labels and pages with what the in-memory provider recorded. The Janela fixture
 * replaces the dialog and shell services with scripted and recording ones, so an answer has to be
 * queued before the click that asks for it. Entries meant for the first listing go into the
 * provider before abre(), which shows the window and loads the root. Row clicks are mostly
 * followed by esvazia(), since their work and the removal of old rows can wait for the event loop.
 */
#include "documents/ui/TFrmFileManager.h"

#include "documents/TKXFileManagerNavegacao.h"
#include "documents/ui/RegistraJanelaKXFileManager.h"
#include "documents/ui/TDMIconesExtensaoArquivos.h"
#include "documents/ui/TFrmAguardeKXFileManager.h"
#include "documents/ui/TKXFrameArquivo.h"
#include "documents/ui/TKXFrameNovoArquivo.h"
#include "documents/ui/TKXFramePasta.h"
#include "documents/ui/tests/ProvedorArquivosFalso.h"
#include "platform/os/RecordingShell.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace TFrmFileManagerTest_ {

using Call = ScriptedDialogService::Call;

// Runs what waits for the event loop: deferred clicks and row removals.
void esvazia()
{
    QCoreApplication::processEvents();
    // processEvents() leaves deferred deletions alone when no event loop is running, so they are
    // sent explicitly; without this, removed rows would linger as live widgets.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The rows of a scroll box from top to bottom (rows on their way out left out).
template <class T = TKXFrameBase> QList<T*> linhas(QScrollArea* sbx)
{
    QList<T*> r;
    QLayout* l = sbx->widget()->layout();
    // Layout items that hold no widget, such as a stretch, give a null pointer that the cast
    // passes on, so they are skipped along with rows of another type.
    for (int i = 0; i < l->count(); ++i)
        if (auto* w = qobject_cast<T*>(l->itemAt(i)->widget()); w && !w->isHidden())
            r << w;
    return r;
}

// Finds the label by its object name, so the same helper reads folder rows, file rows and queue
// rows through their common base.
QStringList nomes(QScrollArea* sbx)
{
    QStringList r;
    for (TKXFrameBase* l : linhas(sbx))
        r << l->findChild<QLabel*>(QStringLiteral("lblNome"))->text();
    return r;
}

// Members are destroyed from last to first: the window goes while both service scopes, the
// provider and the data are still there, and each scope ends before the service it installed.
struct Janela : ::testing::Test {
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RecordingShell shell;
    ShellScope escopoShell{shell};
    std::shared_ptr<ProvedorArquivosFalso> provedor = std::make_shared<ProvedorArquivosFalso>();
    TKXFileManagerJanelaDados dados;
    std::unique_ptr<TFrmFileManager> janela;
    QTemporaryDir disco;

    void SetUp() override
    {
        dados.NomePastaRaiz = QStringLiteral("Processo 12");
        dados.PastaRaizId = 1;
        dados.CadastroId = 77;
        dados.LoginUsuario = QStringLiteral("maria");
        dados.ProvedorArquivos = provedor;
    }
    // Calls the timer's handler directly instead of waiting for it, so the root has been listed
    // once when this returns. Tests count provider listings from that 1.
    TFrmFileManager& abre()
    {
        janela = std::make_unique<TFrmFileManager>(dados);
        janela->show();
        janela->tmrExibicaoTimer();
        esvazia();
        return *janela;
    }
    // Uses ADD_FAILURE because the fatal assertions of the test library cannot be used in a
    // function that returns a value. The file is closed on return, so its bytes are on disk before
    // the window reads them.
    QString noDisco(const QString& nome, const QByteArray& bytes = "conteudo")
    {
        const QString caminho = disco.filePath(nome);
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            ADD_FAILURE() << "cannot write " << caminho.toStdString();
        return caminho;
    }
    // The rows of the listing, by name.
    template <class T> T* linha(const QString& nome)
    {
        // Compares names exactly, including case. A missing row fails the test and yields null.
        // Look the row up again after a rebuild, since the old pointer may belong to a deleted
        // row.
        for (T* l : linhas<T>(janela->sbxListagemArquivos))
            if (l->lblNome->text() == nome)
                return l;
        ADD_FAILURE() << "no row " << nome.toStdString();
        return nullptr;
    }
    void clica(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, 5)); }
    // Leaves the window on the maintenance page with the files queued. It expects the queue to be
    // empty at the start, because it compares the whole queue with the given paths, and it clears
    // the dialog log so that later counts start from zero.
    void enfileira(const QStringList& caminhos)
    {
        janela->btnCarregarArquivos->click();
        dialogos.AnswerFiles(caminhos);
        janela->btnProcurar->click();
        EXPECT_EQ(janela->NovosArquivos().size(), caminhos.size());
        dialogos.Clear();
    }
    // Sends the enter and drop events straight to the window, so no real drag is needed; sendEvent
    // returns after handling, which lets the MIME data live on the stack. Acceptance says nothing
    // about queuing, so callers check the queue themselves.
    void solta(const QStringList& caminhos)
    {
        QMimeData dadosArrasto;
        QList<QUrl> urls;
        for (const QString& c : caminhos)
            urls << QUrl::fromLocalFile(c);
        dadosArrasto.setUrls(urls);
        QDragEnterEvent entra(QPoint(40, 200), Qt::CopyAction, &dadosArrasto, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(janela.get(), &entra);
        EXPECT_TRUE(entra.isAccepted());
        QDropEvent solta(QPointF(40, 200), Qt::CopyAction, &dadosArrasto, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(janela.get(), &solta);
        EXPECT_TRUE(solta.isAccepted()); // taken in every case
    }
    std::vector<Call> chamadas() const { return dialogos.Calls(); }
};

// ---- listing

TEST_F(Janela, ListsTheFoldersFirstThenTheFilesEachInTheProvidersOrder)
{
    // Files and folders are added alternately and out of alphabetical order, so neither insertion
    // order across kinds nor sorting by name could produce the expected rows.
    provedor->novoArquivo(1, 50, QStringLiteral("zeta.txt"));
    provedor->novaPasta(1, 10, QStringLiteral("Petições"));
    provedor->novoArquivo(1, 51, QStringLiteral("alfa.pdf"));
    provedor->novaPasta(1, 11, QStringLiteral("Anexos"));
    abre();

    EXPECT_EQ(nomes(janela->sbxListagemArquivos),
              (QStringList{QStringLiteral("Petições"), QStringLiteral("Anexos"), QStringLiteral("zeta.txt"),
                           QStringLiteral("alfa.pdf")}));
    const auto todas = linhas(janela->sbxListagemArquivos);
    EXPECT_TRUE(qobject_cast<TKXFramePasta*>(todas[0]) && qobject_cast<TKXFramePasta*>(todas[1]));
    EXPECT_TRUE(qobject_cast<TKXFrameArquivo*>(todas[2]) && qobject_cast<TKXFrameArquivo*>(todas[3]));
    EXPECT_TRUE(todas[0]->objectName().startsWith(QLatin1String("FramePasta_")));
    EXPECT_TRUE(todas[2]->objectName().startsWith(QLatin1String("FrameArquivo_")));
    // Two rows of the same kind must still differ in object name.
    EXPECT_NE(todas[0]->objectName(), todas[1]->objectName());
    EXPECT_EQ(provedor->listagens, std::vector<qint64>{1});
    EXPECT_EQ(janela->lblPastaAtualListagem->text(), QStringLiteral("Processo 12\\"));
    auto* arquivo = linha<TKXFrameArquivo>(QStringLiteral("alfa.pdf"));
    EXPECT_EQ(arquivo->lblTamanho->text(), QStringLiteral("1 Bytes"));
    EXPECT_EQ(arquivo->lblData->text(), QStringLiteral("15/01/2026"));
    EXPECT_EQ(linha<TKXFramePasta>(QStringLiteral("Anexos"))->lblData->text(), QStringLiteral("04/03/2026"));
}

TEST_F(Janela, TheRowIconFollowsTheExtensionWithoutRegardToCase)
{
    provedor->novoArquivo(1, 1, QStringLiteral("a.PDF"));
    provedor->novoArquivo(1, 2, QStringLiteral("b.pdf"));
    // .jpeg and .docx are not among the known extensions, although .jpg and .doc are, so both
    // files get the picture at index 20.
    provedor->novoArquivo(1, 3, QStringLiteral("foto.jpeg"));
    provedor->novoArquivo(1, 4, QStringLiteral("contrato.docx"));
    abre();
    const TDMIconesExtensaoArquivos icones;
    const auto icone = [&](const char* nome) {
        return linha<TKXFrameArquivo>(QString::fromLatin1(nome))->imgIcone->pixmap().toImage();
    };
    EXPECT_EQ(icone("a.PDF"), icone("b.pdf"));
    EXPECT_EQ(icone("b.pdf"), icones.imlExtensoes24x24[int(TExtensaoArquivo::PDF)].toImage());
    EXPECT_EQ(icone("foto.jpeg"), icones.imlExtensoes24x24[20].toImage());
    EXPECT_EQ(icone("contrato.docx"), icones.imlExtensoes24x24[20].toImage());
    EXPECT_NE(icone("foto.jpeg"), icone("b.pdf"));
}

TEST_F(Janela, TheFileDeleteCrossFollowsTheUpperCaseOfExcluiAndTheDatesKeepOneColumn)
{
    // Only N hides the cross, in either case; an empty value shows it. The names differ only in
    // the case of this value, which works because linha() compares exactly.
    const struct {
        const char* exclui;
        bool visivel;
    } casos[] = {{"S", true}, {"s", true}, {"", true}, {"N", false}, {"n", false}};
    int id = 0;
    for (const auto& c : casos)
        provedor->novoArquivo(1, ++id, QStringLiteral("arq_%1.txt").arg(QLatin1String(c.exclui)), "x",
                              QLatin1String(c.exclui));
    abre();
    // Lets the layout run, as the geometry read below is not settled before that.
    QApplication::processEvents();
    std::optional<int> colunaData;
    for (const auto& c : casos) {
        auto* l = linha<TKXFrameArquivo>(QStringLiteral("arq_%1.txt").arg(QLatin1String(c.exclui)));
        ASSERT_TRUE(l);
        EXPECT_EQ(l->ExcluirVisivel(), c.visivel) << "Exclui \"" << c.exclui << "\"";
        EXPECT_EQ(l->imgExcluir->isVisible(), c.visivel) << "Exclui \"" << c.exclui << "\"";
        // The right edge of the date text's room is the same on every row.
        const int direita = l->lblData->geometry().right() - l->lblData->contentsMargins().right();
        // The first row sets the column for the rest. The right margin has been subtracted, so a
        // date label that reaches further because the cross is hidden still matches if it holds
        // the same amount back as margin.
        if (!colunaData)
            colunaData = direita;
        EXPECT_EQ(direita, *colunaData) << "Exclui \"" << c.exclui << "\"";
    }
}

TEST_F(Janela, TheAfterCreateHookSeesEveryFileRowAndMayHideItsCross)
{
    provedor->novoArquivo(1, 7, QStringLiteral("a.txt"));
    provedor->novoArquivo(1, 8, QStringLiteral("b.txt"));
    std::vector<qint64> vistos;
    IKXFileManagerJanela* janelaVista = nullptr;
    dados.OnAfterCreateFrameArquivo = [&](IKXFileManagerJanela& j, IKXFileManagerFrameArquivo& f,
                                          TKXFileManagerArquivo& a) {
        janelaVista = &j;
        vistos.push_back(a.Id);
        // Both files carry Exclui "S", so the cross of file 8 can only be hidden by this hook,
        // which shows that its choice wins over the value from the provider.
        if (a.Id == 8)
            f.SetExcluirVisivel(false, QString());
        else
            f.SetExcluirVisivel(true, QStringLiteral("Excluir arquivo"));
    };
    abre();
    EXPECT_EQ(janelaVista, static_cast<IKXFileManagerJanela*>(janela.get()));
    EXPECT_EQ(vistos.size(), 2u);
    EXPECT_TRUE(linha<TKXFrameArquivo>(QStringLiteral("a.txt"))->ExcluirVisivel());
    EXPECT_EQ(linha<TKXFrameArquivo>(QStringLiteral("a.txt"))->imgExcluir->toolTip(), QStringLiteral("Excluir arquivo"));
    EXPECT_FALSE(linha<TKXFrameArquivo>(QStringLiteral("b.txt"))->ExcluirVisivel());
}

TEST_F(Janela, FolderRightsAreCaseSensitive)
{
    // Only a capital S grants a right, so "s" shows neither button, unlike the cross of a file
    // row. The mixed cases show that pencil and cross each follow their own field.
    const struct {
        const char* altera;
        const char* exclui;
        bool lapis;
        bool cruz;
    } casos[] = {{"S", "S", true, true}, {"s", "s", false, false}, {"N", "S", false, true}, {"S", "N", true, false}};
    // Both loops raise the id before using it, so the rows are P11 to P14 in each; they have to
    // step alike or the lookup misses.
    int id = 10;
    for (const auto& c : casos) {
        ++id;
        provedor->novaPasta(1, id, QStringLiteral("P%1").arg(id), QLatin1String(c.altera), QLatin1String(c.exclui));
    }
    abre();
    QApplication::processEvents();
    id = 10;
    std::optional<int> colunaData;
    for (const auto& c : casos) {
        auto* l = linha<TKXFramePasta>(QStringLiteral("P%1").arg(++id));
        ASSERT_TRUE(l);
        EXPECT_EQ(l->imgEditar->isVisible(), c.lapis) << "Altera \"" << c.altera << "\"";
        EXPECT_EQ(l->imgExcluir->isVisible(), c.cruz) << "Exclui \"" << c.exclui << "\"";
        if (!colunaData)
            colunaData = l->lblData->geometry().right();
        EXPECT_EQ(l->lblData->geometry().right(), *colunaData) << "Altera \"" << c.altera << "\"";
    }
}

TEST_F(Janela, TheAfterShowHookRunsOnceTheRootIsListedAndMayHideTheUpload)
{
    int vezes = 0;
    dados.OnAfterFormShow = [&](IKXFileManagerJanela& j) {
        ++vezes;
        // One listing already recorded inside the hook proves that it runs after the root has been
        // loaded.
        EXPECT_EQ(provedor->listagens.size(), 1u);
        j.SetCarregarArquivosVisivel(false);
    };
    abre();
    EXPECT_EQ(vezes, 1);
    // isHidden() reports an explicit hide on the button itself, whatever the state of its parents.
    EXPECT_TRUE(janela->btnCarregarArquivos->isHidden());
    EXPECT_FALSE(janela->btnNovaPasta->isHidden());
}

TEST_F(Janela, TheWaitWindowCoversTheRebuildAndGoesAlsoWhenTheProviderFails)
{
    // Runs inside the provider call, the one moment when the test can see the wait window up and
    // the controls disabled.
    provedor->aoListar = [&] {
        EXPECT_TRUE(janela->FrmAguarde().isVisible());
        EXPECT_EQ(janela->FrmAguarde().lblMensagem->text(), QStringLiteral("Carregando arquivos e pastas..."));
        EXPECT_FALSE(janela->btnCarregarArquivos->isEnabled());
        EXPECT_FALSE(janela->imgClose->isEnabled());
        EXPECT_FALSE(janela->sbxListagemArquivos->isEnabled());
    };
    QRect sobre, painel;
    // The init-capture copies the first hook before the assignment replaces it. Captured by
    // reference, the name would mean the new function, which would then call itself without end.
    provedor->aoListar = [&, antes = provedor->aoListar] {
        antes();
        sobre = janela->FrmAguarde().geometry();
        painel = janela->FrmAguarde().pnlCentro->geometry();
    };
    abre();
    EXPECT_FALSE(janela->FrmAguarde().isVisible());
    EXPECT_TRUE(janela->btnCarregarArquivos->isEnabled());
    // Exactly over the browser, its panel in the middle.
    EXPECT_EQ(sobre, janela->geometry());
    EXPECT_EQ(painel.size(), QSize(325, 90));
    // One pixel of slack covers integer rounding. In an 800-pixel window a 325-pixel panel starts
    // at 237 and ends at 561, so its centre is 399 against 400.
    EXPECT_LE(std::abs(painel.center().x() - sobre.width() / 2), 1);
    EXPECT_LE(std::abs(painel.center().y() - sobre.height() / 2), 1);

    provedor->erroListagem = QStringLiteral("conexão perdida");
    // The hook above is still set, so the wait window is checked again during this failing load.
    // The error must reach the caller and the controls must still come back, as the lines below
    // check.
    EXPECT_THROW(janela->AtualizarListagem(), EDatabaseError);
    EXPECT_FALSE(janela->FrmAguarde().isVisible());
    EXPECT_TRUE(janela->btnCarregarArquivos->isEnabled());
    EXPECT_TRUE(janela->imgClose->isEnabled());
    EXPECT_TRUE(janela->sbxListagemArquivos->isEnabled());
}

TEST_F(Janela, ARowIsPaintedInTheHoverColourWhileThePointerIsOnIt)
{
    provedor->novaPasta(1, 10, QStringLiteral("Docs"));
    provedor->novoArquivo(1, 20, QStringLiteral("a.txt"));
    abre();
    for (TKXFrameBase* l : linhas(janela->sbxListagemArquivos)) {
        EXPECT_EQ(l->palette().color(QPalette::Window), QColor(Qt::white));
        // Sent directly to the row, so the result does not depend on where the real pointer is.
        QEnterEvent entra(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(l, &entra);
        EXPECT_EQ(l->palette().color(QPalette::Window), QColor(243, 242, 241));
        QEvent sai(QEvent::Leave);
        QApplication::sendEvent(l, &sai);
        EXPECT_EQ(l->palette().color(QPalette::Window), QColor(Qt::white));
    }
}

TEST_F(Janela, ADoubleClickOnAFileOpensItOnce)
{
    provedor->novoArquivo(1, 20, QStringLiteral("a.txt"));
    abre();
    auto* l = linha<TKXFrameArquivo>(QStringLiteral("a.txt"));
    // As the window system sends one: press, release, double click, release.
    const QPointF p(l->width() / 2, 5);
    const QPointF g = l->mapToGlobal(p);
    // Passes the button states separately, because a release event reports no button as still held
    // while the button that caused it remains the left one.
    const auto envia = [&](QEvent::Type tipo, Qt::MouseButtons botoes) {
        QMouseEvent e(tipo, p, g, Qt::LeftButton, botoes, Qt::NoModifier);
        QApplication::sendEvent(l, &e);
    };
    envia(QEvent::MouseButtonPress, Qt::LeftButton);
    envia(QEvent::MouseButtonRelease, Qt::NoButton);
    envia(QEvent::MouseButtonDblClick, Qt::LeftButton);
    envia(QEvent::MouseButtonRelease, Qt::NoButton);
    // Two press and release pairs reached the row, yet the file is handed to the shell a single
    // time.
    EXPECT_EQ(shell.Abertos().size(), 1);
}

// ---- folders

TEST_F(Janela, OpeningFoldersAndGoingBackKeepsThePathTheArrowAndTheListing)
{
    // The tree is 1, then 10, then 20, with one file beside the folder in 10, so the way back has
    // a mixed listing to restore.
    provedor->novaPasta(1, 10, QStringLiteral("Docs"));
    provedor->novaPasta(10, 20, QStringLiteral("Sub"));
    provedor->novoArquivo(10, 30, QStringLiteral("dentro.txt"));
    abre();
    EXPECT_FALSE(janela->imgVoltarPasta->isEnabled());
    EXPECT_EQ(janela->imgVoltarPasta->toolTip(), QStringLiteral("Você já está na última pasta."));

    clica(linha<TKXFramePasta>(QStringLiteral("Docs")));
    esvazia();
    EXPECT_EQ(janela->lblPastaAtualListagem->text(), QStringLiteral("Processo 12\\Docs\\"));
    EXPECT_EQ(nomes(janela->sbxListagemArquivos), (QStringList{QStringLiteral("Sub"), QStringLiteral("dentro.txt")}));
    EXPECT_TRUE(janela->imgVoltarPasta->isEnabled());
    EXPECT_TRUE(janela->imgVoltarPasta->toolTip().isEmpty());

    clica(linha<TKXFramePasta>(QStringLiteral("Sub")));
    esvazia();
    EXPECT_EQ(janela->lblPastaAtualListagem->text(), QStringLiteral("Processo 12\\Docs\\Sub\\"));
    EXPECT_TRUE(linhas(janela->sbxListagemArquivos).isEmpty());

    // No esvazia() follows, so the path and the rows have to be right as soon as the click
    // returns.
    janela->imgVoltarPasta->click();
    EXPECT_EQ(janela->lblPastaAtualListagem->text(), QStringLiteral("Processo 12\\Docs\\"));
    EXPECT_EQ(nomes(janela->sbxListagemArquivos), (QStringList{QStringLiteral("Sub"), QStringLiteral("dentro.txt")}));
    janela->imgVoltarPasta->click();
    EXPECT_EQ(janela->lblPastaAtualListagem->text(), QStringLiteral("Processo 12\\"));
    EXPECT_FALSE(janela->imgVoltarPasta->isEnabled());
    EXPECT_EQ(janela->imgVoltarPasta->toolTip(), QStringLiteral("Você já está na última pasta."));
    // Every step reads the provider again, down through 10 and 20 and back through 10 to 1;
    // nothing is shown from an earlier listing.
    EXPECT_EQ(provedor->listagens, (std::vector<qint64>{1, 10, 20, 10, 1}));
    EXPECT_TRUE(chamadas().empty());
}

TEST_F(Janela, GoingBackAtTheRootWarnsAndKeepsTheRoot)
{
    abre();
    // Called directly because the arrow is disabled at the root, and click() on a disabled button
    // does nothing.
    janela->imgVoltarPastaClick();
    const auto c = chamadas();
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].text, QStringLiteral("Você já está na última pasta."));
    EXPECT_EQ(c[0].title, QStringLiteral("Atenção"));
    EXPECT_EQ(c[0].icon, MessageBoxIcon::Warning);
    // The path still holds one entry, the root, and the refused step has not read the provider
    // again.
    EXPECT_EQ(janela->Navegacao().Tamanho(), 1);
    EXPECT_EQ(provedor->listagens.size(), 1u);
}

TEST_F(Janela, ANewFolderWithAnEmptyNameIsRefusedBeforeTheProvider)
{
    abre();
    // No answer stands for a cancelled prompt. It ends in the same error as a name of blanks only.
    for (const std::optional<QString>& resposta : {std::optional<QString>(), std::optional<QString>(QStringLiteral("   "))}) {
        dialogos.Clear();
        dialogos.AnswerInput(resposta);
        janela->btnNovaPasta->click();
        const auto c = chamadas();
        // Two calls for each round: the prompt, then the error box.
        ASSERT_EQ(c.size(), 2u);
        EXPECT_EQ(c[0].title, QStringLiteral("Nova Pasta"));
        EXPECT_EQ(c[0].prompt, QStringLiteral("Informe o nome da pasta:"));
        EXPECT_EQ(c[0].defaultText, QString());
        EXPECT_EQ(c[1].text, QStringLiteral("Nome da pasta não pode ser vazio!"));
        EXPECT_EQ(c[1].title, QStringLiteral("Erro!"));
        EXPECT_EQ(c[1].icon, MessageBoxIcon::Error);
    }
    EXPECT_TRUE(provedor->pastasGravadas.empty());
}

TEST_F(Janela, ANewFolderIsStoredAsTypedInTheCurrentFolderAndListed)
{
    provedor->novaPasta(1, 10, QStringLiteral("Docs"));
    abre();
    clica(linha<TKXFramePasta>(QStringLiteral("Docs")));
    esvazia();
    // Blanks around the name are stored as typed; they matter only when nothing else is left, as
    // in the test before.
    dialogos.AnswerInput(QStringLiteral(" Laudos "));
    janela->btnNovaPasta->click();
    ASSERT_EQ(provedor->pastasGravadas.size(), 1u);
    EXPECT_EQ(provedor->pastasGravadas[0].Descricao, QStringLiteral(" Laudos "));
    EXPECT_EQ(provedor->pastasGravadas[0].PastaPaiId, 10);
    EXPECT_EQ(provedor->pastasGravadas[0].CadastroId, 77);
    // The row appears because the provider adds the stored folder to its tree under 10 and the
    // window lists that folder again.
    EXPECT_EQ(nomes(janela->sbxListagemArquivos), QStringList{QStringLiteral(" Laudos ")});
}

TEST_F(Janela, RenamingAFolder)
{
    provedor->novaPasta(1, 10, QStringLiteral("Docs"));
    abre();
    // Cancelled: the current name comes back and is stored again.
    dialogos.AnswerInput(std::nullopt);
    linha<TKXFramePasta>(QStringLiteral("Docs"))->imgEditar->click();
    esvazia();
    ASSERT_EQ(provedor->pastasAtualizadas.size(), 1u);
    EXPECT_EQ(provedor->pastasAtualizadas[0], std::make_pair(qint64(10), QStringLiteral("Docs")));
    // A successful rename reads the folder again, which makes two listings with the opening one.
    // The provider logs the new name without changing its tree, so the row is still found as Docs
    // afterwards.
    EXPECT_EQ(provedor->listagens.size(), 2u);
    const auto c = chamadas();
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].title, QStringLiteral("Alterar Pasta"));
    EXPECT_EQ(c[0].prompt, QStringLiteral("Informe o novo nome da pasta:"));
    EXPECT_EQ(c[0].defaultText, QStringLiteral("Docs"));

    dialogos.Clear();
    // An empty answer is not a cancel: here the name is refused and the provider is not called, so
    // the count of renames stays at 1.
    dialogos.AnswerInput(QString());
    linha<TKXFramePasta>(QStringLiteral("Docs"))->imgEditar->click();
    esvazia();
    ASSERT_EQ(chamadas().size(), 2u);
    EXPECT_EQ(chamadas()[1].text, QStringLiteral("Nome da pasta não pode ser vazio!"));
    EXPECT_EQ(provedor->pastasAtualizadas.size(), 1u);

    dialogos.Clear();
    provedor->erroAtualizarPasta = QStringLiteral("nome duplicado");
    dialogos.AnswerInput(QStringLiteral("Outros"));
    linha<TKXFramePasta>(QStringLiteral("Docs"))->imgEditar->click();
    esvazia();
    ASSERT_EQ(chamadas().size(), 2u);
    EXPECT_EQ(chamadas()[1].text,
              QStringLiteral("Erro ao tentar alterar a pasta. O seguinte erro ocorreu:\r\n\r\nnome duplicado"));
    EXPECT_EQ(chamadas()[1].title, QStringLiteral("Erro"));
    EXPECT_EQ(chamadas()[1].icon, MessageBoxIcon::Error);
    // A failed rename leaves the listing alone, so the count is still the 2 from the first step.
    EXPECT_EQ(provedor->listagens.size(), 2u);
    EXPECT_EQ(nomes(janela->sbxListagemArquivos), QStringList{QStringLiteral("Docs")});
}

TEST_F(Janela, DeletingAFolderAsksFirstAndKeepsTheRowOnFailure)
{
    provedor->novaPasta(1, 10, QStringLiteral("Docs"));
    provedor->novaPasta(1, 11, QStringLiteral("Velha"));
    abre();
    dialogos.AnswerBox(IDNO);
    linha<TKXFramePasta>(QStringLiteral("Velha"))->imgExcluir->click();
    esvazia();
    const auto c = chamadas();
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].text, QStringLiteral("Todos os arquivos e subpastas dentro dessa pasta serão excluídos. Tem certeza "
                                        "que deseja excluir a pasta \"Velha\" ?"));
    EXPECT_EQ(c[0].title, QStringLiteral("Confirmação"));
    EXPECT_EQ(c[0].boxButtons, MessageBoxButtons::YesNo);
    // The second button is No, so pressing Enter without reading deletes nothing.
    EXPECT_EQ(c[0].boxDefault, MessageBoxDefault::Button2);
    EXPECT_TRUE(provedor->pastasExcluidas.empty());

    provedor->erroExcluirPasta = QStringLiteral("pasta em uso");
    dialogos.AnswerBox(IDYES);
    linha<TKXFramePasta>(QStringLiteral("Velha"))->imgExcluir->click();
    esvazia();
    // The log is not cleared between the steps of this test, so the latest box is read from its
    // end.
    EXPECT_EQ(chamadas().back().text,
              QStringLiteral("Erro ao tentar excluir a pasta. O seguinte erro ocorreu:\r\n\r\npasta em uso"));
    EXPECT_EQ(chamadas().back().title, QStringLiteral("Erro"));
    EXPECT_EQ(nomes(janela->sbxListagemArquivos), (QStringList{QStringLiteral("Docs"), QStringLiteral("Velha")}));

    provedor->erroExcluirPasta.reset();
    dialogos.AnswerBox(IDYES);
    linha<TKXFramePasta>(QStringLiteral("Velha"))->imgExcluir->click();
    esvazia();
    EXPECT_EQ(provedor->pastasExcluidas, std::vector<qint64>{11});
    EXPECT_EQ(nomes(janela->sbxListagemArquivos), QStringList{QStringLiteral("Docs")});
    // The entry has to leave the navigation list along with its row, or the two would disagree
    // about what the folder holds.
    ASSERT_EQ(janela->Navegacao().Pastas.size(), 1u);
    EXPECT_EQ(janela->Navegacao().Pastas[0]->Id, 10);
    // Only the opening listing is recorded, so the row was removed in place. A new listing would
    // have brought Velha back, since the provider keeps deleted folders in its tree.
    EXPECT_EQ(provedor->listagens.size(), 1u);
}

// ---- files

TEST_F(Janela, DeletingAFileAsksFirstAndKeepsTheRowOnFailure)
{
    provedor->novoArquivo(1, 40, QStringLiteral("a.pdf"));
    provedor->novoArquivo(1, 41, QStringLiteral("b.pdf"));
    abre();
    // Set after the window is open, so only the deletion is affected.
    provedor->erroExcluirArquivo = QStringLiteral("sem permissão");
    dialogos.AnswerBox(IDYES);
    linha<TKXFrameArquivo>(QStringLiteral("b.pdf"))->imgExcluir->click();
    esvazia();
    auto c = chamadas();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].text, QStringLiteral("Tem certeza que deseja excluir o arquivo \"b.pdf\" ?"));
    EXPECT_EQ(c[0].title, QStringLiteral("Confirmação"));
    EXPECT_EQ(c[0].boxButtons, MessageBoxButtons::YesNo);
    EXPECT_EQ(c[0].boxDefault, MessageBoxDefault::Button2);
    EXPECT_EQ(c[1].text, QStringLiteral("Erro ao tentar excluir o arquivo. O seguinte erro ocorreu:\r\n\r\nsem permissão"));
    EXPECT_EQ(c[1].title, QStringLiteral("Erro"));
    EXPECT_EQ(c[1].icon, MessageBoxIcon::Error);
    // The failed deletion leaves both rows, in their order, which lets the second attempt find
    // b.pdf again.
    EXPECT_EQ(nomes(janela->sbxListagemArquivos), (QStringList{QStringLiteral("a.pdf"), QStringLiteral("b.pdf")}));

    provedor->erroExcluirArquivo.reset();
    dialogos.AnswerBox(IDYES);
    linha<TKXFrameArquivo>(QStringLiteral("b.pdf"))->imgExcluir->click();
    esvazia();
    EXPECT_EQ(provedor->arquivosExcluidos, std::vector<qint64>{41});
    EXPECT_EQ(nomes(janela->sbxListagemArquivos), QStringList{QStringLiteral("a.pdf")});
    // As with folders, the file leaves the navigation list as well as the screen.
    ASSERT_EQ(janela->Navegacao().Arquivos.size(), 1u);
    EXPECT_EQ(janela->Navegacao().Arquivos[0]->Id, 40);
}

TEST_F(Janela, OpeningAFileWritesACopyUnderItsCleanedNameInAPrivateFolder)
{
    // Mixes both kinds of slash, steps to a parent folder and a control character. Written out as
    // it stands, the name would point outside the temporary folder; contrato.pdf is what has to
    // remain.
    provedor->novoArquivo(1, 40, QStringLiteral("..\\../../etc/contrato\x01.pdf"), "%PDF-1.4 bytes");
    abre();
    // Taken by position instead of by name, so finding the row does not depend on how the label
    // shows such a name.
    auto* l = linhas<TKXFrameArquivo>(janela->sbxListagemArquivos).value(0);
    ASSERT_TRUE(l);
    // The click lands on the label inside the row, so opening must work from there as well as from
    // the row itself.
    clica(l->lblNome);
    ASSERT_EQ(shell.Abertos().size(), 1);
    const QString copia = shell.Abertos()[0];
    const QString pasta = janela->PastaTemporaria();
    EXPECT_EQ(copia, QDir(pasta).filePath(QStringLiteral("contrato.pdf")));
    EXPECT_EQ(l->ArquivoTemp(), copia);
    QFile f(copia);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("%PDF-1.4 bytes"));
    // Closed before the copy is removed further down, because Windows can refuse to delete a file
    // that is still open.
    f.close();
    // Masks the rights of the group and of others to read and write; an empty result means that
    // none of the four is granted.
    EXPECT_EQ(QFileInfo(pasta).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
              QFile::Permissions());
    // The cross is a button of its own: it opens nothing.
    dialogos.AnswerBox(IDNO);
    l->imgExcluir->click();
    EXPECT_EQ(shell.Abertos().size(), 1);

    // The copy goes with its row, and the folder with the window.
    janela->AtualizarListagem();
    // Checked without esvazia(), so the copy must be gone once the reload returns and cannot wait
    // for a later deletion of the row. The row pointer is not used again.
    EXPECT_FALSE(QFile::exists(copia));
    janela.reset();
    EXPECT_FALSE(QFileInfo::exists(pasta));
}

TEST(NomeArquivoSeguro, KeepsOnlyAPlainNameOfOneFolderEntry)
{
    // What follows the last slash of either kind is kept, control characters go, outer blanks are
    // trimmed and a leading dot is dropped. When nothing remains, as with "..", an empty name or
    // "pasta/", the result is "arquivo".
    const struct {
        QString nome;
        QString esperado;
    } casos[] = {
        {QStringLiteral("Petição inicial.pdf"), QStringLiteral("Petição inicial.pdf")},
        {QStringLiteral("../segredo.txt"), QStringLiteral("segredo.txt")},
        {QStringLiteral("C:\\Users\\x\\laudo.doc"), QStringLiteral("laudo.doc")},
        {QStringLiteral("/etc/passwd"), QStringLiteral("passwd")},
        {QStringLiteral(".."), QStringLiteral("arquivo")},
        {QStringLiteral("."), QStringLiteral("arquivo")},
        {QString(), QStringLiteral("arquivo")},
        {QStringLiteral("pasta/"), QStringLiteral("arquivo")},
        {QStringLiteral(".bashrc"), QStringLiteral("bashrc")},
        {QStringLiteral("a\tb\n\x7F.txt"), QStringLiteral("ab.txt")},
        {QStringLiteral("  nota.txt  "), QStringLiteral("nota.txt")},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TKXFrameArquivo::NomeArquivoSeguro(c.nome), c.esperado) << c.nome.toStdString();

    // The limit counts encoded bytes, not characters: in UTF-8 each é takes two, so this name
    // needs 300 x 2 + 4 = 604. The stem has to be shortened and the extension kept, since the
    // extension decides which program opens the copy.
    const QString longo = TKXFrameArquivo::NomeArquivoSeguro(QString(300, QChar(u'é')) + QStringLiteral(".pdf"));
    EXPECT_LE(QFile::encodeName(longo).size(), 255);
    EXPECT_TRUE(longo.endsWith(QLatin1String(".pdf")));
}

// ---- queue

TEST_F(Janela, QueuedFilesComeFromTheDialogIntoTheCurrentFolder)
{
    provedor->novaPasta(1, 10, QStringLiteral("Docs"));
    abre();
    clica(linha<TKXFramePasta>(QStringLiteral("Docs")));
    esvazia();
    // Pressed while Docs is open; the queue page takes over that folder's path, and files queued
    // from here are bound to folder 10.
    janela->btnCarregarArquivos->click();
    EXPECT_EQ(janela->pgcPrincipal->currentWidget(), janela->tsManutencao);
    EXPECT_EQ(janela->lblPastaAtualAdicionaArquivos->text(), QStringLiteral("Processo 12\\Docs\\"));

    // Cancelled: nothing queued.
    dialogos.AnswerFiles({});
    janela->btnProcurar->click();
    EXPECT_TRUE(janela->NovosArquivos().isEmpty());

    dialogos.AnswerFiles({noDisco(QStringLiteral("um.pdf"), "12345"), noDisco(QStringLiteral("dois.xml"))});
    janela->btnProcurar->click();
    ASSERT_EQ(janela->NovosArquivos().size(), 2);
    TKXFrameNovoArquivo* um = janela->NovosArquivos()[0];
    EXPECT_EQ(um->lblNome->text(), QStringLiteral("um.pdf"));
    EXPECT_EQ(um->lblTamanho->text(), QStringLiteral("5 Bytes"));
    EXPECT_TRUE(um->lblErro->isHidden());
    EXPECT_TRUE(um->lblErro->text().isEmpty());
    // Zero marks a file that has no id from the provider yet.
    EXPECT_EQ(um->Arquivo().Id, 0);
    EXPECT_EQ(um->Arquivo().PastaId, 10);
    EXPECT_EQ(um->Arquivo().LoginInclusao, QStringLiteral("maria"));
    EXPECT_TRUE(um->objectName().startsWith(QLatin1String("FrameNovoArquivo_")));
    const TDMIconesExtensaoArquivos icones;
    EXPECT_EQ(um->imgIcone->pixmap().toImage(), icones.imlExtensoes32x32[int(TExtensaoArquivo::PDF)].toImage());
    EXPECT_FALSE(janela->FrmAguarde().isVisible());
    EXPECT_TRUE(janela->btnSalvar->isEnabled());

    // The row's cross takes it off the queue.
    um->imgExcluir->click();
    // The row may be deleted here, so its pointer is not used past this point.
    esvazia();
    ASSERT_EQ(janela->NovosArquivos().size(), 1);
    EXPECT_EQ(nomes(janela->sbxNovosArquivos), QStringList{QStringLiteral("dois.xml")});
}

TEST_F(Janela, DropsQueueOnlyOnTheMaintenancePage)
{
    abre();
    const QString a = noDisco(QStringLiteral("a.txt")), b = noDisco(QStringLiteral("b.txt"));
    // On the listing page the drop is accepted, as solta() checks, but nothing joins the queue.
    solta({a, b});
    EXPECT_TRUE(janela->NovosArquivos().isEmpty());
    EXPECT_TRUE(linhas(janela->sbxNovosArquivos).isEmpty());

    janela->btnCarregarArquivos->click();
    solta({a, b});
    ASSERT_EQ(janela->NovosArquivos().size(), 2);
    // The queue keeps the order of the dropped paths.
    EXPECT_EQ(janela->NovosArquivos()[0]->Arquivo().Nome, QStringLiteral("a.txt"));
    EXPECT_EQ(janela->NovosArquivos()[1]->Arquivo().Nome, QStringLiteral("b.txt"));
    EXPECT_FALSE(janela->FrmAguarde().isVisible());
}

TEST_F(Janela, SavingAnEmptyQueueWarnsAndCallsNoHook)
{
    // One counter for all three hooks, so a zero at the end rules out each of them.
    int ganchos = 0;
    dados.OnBeforeAddArquivos = [&] { ++ganchos; };
    dados.OnBeforeAddArquivo = [&](TKXFileManagerArquivo&) { ++ganchos; };
    dados.OnAfterAddArquivo = [&](TKXFileManagerArquivo&) { ++ganchos; };
    abre();
    janela->btnCarregarArquivos->click();
    janela->btnSalvar->click();
    const auto c = chamadas();
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].text, QStringLiteral("Carregue os arquivos primeiros."));
    EXPECT_EQ(c[0].title, QStringLiteral("Atenção"));
    EXPECT_EQ(c[0].icon, MessageBoxIcon::Warning);
    EXPECT_EQ(ganchos, 0);
    EXPECT_TRUE(provedor->arquivosGravados.empty());
    EXPECT_EQ(janela->pgcPrincipal->currentWidget(), janela->tsManutencao);
}

// The three points at which storing one file can fail: in the hook before it, in the provider, and
// in the hook after it.
enum class Falha { AntesDoArquivo, Gravacao, DepoisDoArquivo };

// Adds the failure point as a parameter to the window fixture, so one test body covers the three
// cases.
struct SalvarComFalha : Janela, ::testing::WithParamInterface<Falha> {};

TEST_P(SalvarComFalha, TheSecondOfThreeFailsAndOnlyItStaysWithItsError)
{
    // Throws for b.txt only. The two hooks share it, and the provider is given the same message,
    // so the text expected on the row is the same in the three cases.
    const auto falha = [](const TKXFileManagerArquivo& a) {
        if (a.Nome == QLatin1String("b.txt"))
            throw EDatabaseError(QStringLiteral("arquivo recusado"));
    };
    QStringList antes, depois;
    int antesDeTodos = 0;
    dados.OnBeforeAddArquivos = [&] { ++antesDeTodos; };
    // Runs in the middle of the save, once for each file, which makes it the place to check the
    // wait window, its message and the disabled controls.
    dados.OnBeforeAddArquivo = [&](TKXFileManagerArquivo& a) {
        antes << a.Nome;
        EXPECT_TRUE(janela->SalvandoArquivos());
        EXPECT_TRUE(janela->FrmAguarde().isVisible());
        EXPECT_EQ(janela->FrmAguarde().lblMensagem->text(), QStringLiteral("Salvando arquivo: \r\n \"%1\"").arg(a.Nome));
        EXPECT_FALSE(janela->btnSalvar->isEnabled());
        EXPECT_FALSE(janela->sbxNovosArquivos->isEnabled());
        if (GetParam() == Falha::AntesDoArquivo)
            falha(a);
    };
    dados.OnAfterAddArquivo = [&](TKXFileManagerArquivo& a) {
        depois << a.Nome;
        if (GetParam() == Falha::DepoisDoArquivo)
            falha(a);
    };
    if (GetParam() == Falha::Gravacao)
        provedor->erroGravarArquivo[QStringLiteral("b.txt")] = QStringLiteral("arquivo recusado");
    provedor->novaPasta(1, 10, QStringLiteral("Docs"));
    abre();
    clica(linha<TKXFramePasta>(QStringLiteral("Docs")));
    esvazia();
    enfileira({noDisco(QStringLiteral("a.txt"), "A"), noDisco(QStringLiteral("b.txt"), "B"),
               noDisco(QStringLiteral("c.txt"), "C")});
    // Taken after opening the window and entering Docs, so the checks below count only the
    // listings that the save and the return cause.
    const size_t listagens = provedor->listagens.size();
    janela->btnSalvar->click();

    EXPECT_EQ(antesDeTodos, 1);
    // From the most recently queued to the first.
    EXPECT_EQ(antes, (QStringList{QStringLiteral("c.txt"), QStringLiteral("b.txt"), QStringLiteral("a.txt")}));
    QStringList gravados;
    for (const auto& a : provedor->arquivosGravados) {
        gravados << a.Nome;
        EXPECT_EQ(a.PastaId, 10);
        EXPECT_EQ(a.Id, 0);
        EXPECT_EQ(a.LoginInclusao, QStringLiteral("maria"));
        // Each file was written with its own first letter in capitals, so c.txt must arrive with
        // "C"; this would show contents swapped between queue rows.
        EXPECT_EQ(a.Conteudo, a.Nome.left(1).toUpper().toLatin1());
    }
    // When the hook after the file throws, the provider already has b.txt, so three files are
    // recorded even though b.txt stays in the queue. In the other two cases it is never recorded,
    // which leaves c.txt and a.txt.
    const QStringList esperados = GetParam() == Falha::DepoisDoArquivo
                                      ? QStringList{QStringLiteral("c.txt"), QStringLiteral("b.txt"), QStringLiteral("a.txt")}
                                      : QStringList{QStringLiteral("c.txt"), QStringLiteral("a.txt")};
    EXPECT_EQ(gravados, esperados);
    // The hook after a file runs only once that file is stored. It notes the name before throwing,
    // so its list matches the stored files in each case.
    EXPECT_EQ(depois, esperados);

    esvazia();
    // Saved files leave the queue and the failed one stays with its message, ready for another
    // attempt.
    ASSERT_EQ(janela->NovosArquivos().size(), 1);
    EXPECT_EQ(nomes(janela->sbxNovosArquivos), QStringList{QStringLiteral("b.txt")});
    TKXFrameNovoArquivo* b = janela->NovosArquivos()[0];
    EXPECT_FALSE(b->lblErro->isHidden());
    EXPECT_EQ(b->lblErro->text(), QStringLiteral("Erro ao tentar gravar o arquivo: arquivo recusado"));
    const auto c = chamadas();
    // One general warning for the whole run; the cause of the failure is shown on the row itself.
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].text, QStringLiteral("Alguns arquivos não foram salvos."));
    EXPECT_EQ(c[0].title, QStringLiteral("Atenção"));
    EXPECT_EQ(c[0].icon, MessageBoxIcon::Warning);
    EXPECT_EQ(janela->pgcPrincipal->currentWidget(), janela->tsManutencao);
    EXPECT_FALSE(janela->SalvandoArquivos());
    EXPECT_FALSE(janela->FrmAguarde().isVisible());
    EXPECT_TRUE(janela->btnSalvar->isEnabled());
    EXPECT_TRUE(janela->sbxNovosArquivos->isEnabled());
    // A run with a failure stays on the queue page and does not read the listing.
    EXPECT_EQ(provedor->listagens.size(), listagens);

    // Back on the listing, it is read again.
    janela->imgVoltarParaListagem->click();
    EXPECT_EQ(janela->pgcPrincipal->currentWidget(), janela->tsListagem);
    EXPECT_EQ(provedor->listagens.size(), listagens + 1);
}

INSTANTIATE_TEST_SUITE_P(Fontes, SalvarComFalha,
                         ::testing::Values(Falha::AntesDoArquivo, Falha::Gravacao, Falha::DepoisDoArquivo));

TEST_F(Janela, ARunWithoutFailuresReturnsToTheRebuiltListing)
{
    provedor->novoArquivo(1, 5, QStringLiteral("antigo.txt"));
    abre();
    enfileira({noDisco(QStringLiteral("novo.txt"))});
    // What the provider will list after the store.
    provedor->novoArquivo(1, 6, QStringLiteral("novo.txt"));
    janela->btnSalvar->click();
    esvazia();
    EXPECT_TRUE(chamadas().empty());
    EXPECT_TRUE(janela->NovosArquivos().isEmpty());
    EXPECT_EQ(janela->pgcPrincipal->currentWidget(), janela->tsListagem);
    // The opening listing and the one on return. The provider only logs stored files, so novo.txt
    // is shown because the test itself added it to the tree.
    EXPECT_EQ(provedor->listagens.size(), 2u);
    EXPECT_EQ(nomes(janela->sbxListagemArquivos), (QStringList{QStringLiteral("antigo.txt"), QStringLiteral("novo.txt")}));
}

TEST_F(Janela, AnExceptionBeforeTheRunStoresNothing)
{
    // Raised before the first file is reached, so the whole run is called off instead of one row
    // being marked.
    dados.OnBeforeAddArquivos = [] { throw Exception(QStringLiteral("limite de anexos")); };
    int antes = 0;
    dados.OnBeforeAddArquivo = [&](TKXFileManagerArquivo&) { ++antes; };
    abre();
    enfileira({noDisco(QStringLiteral("a.txt"))});
    // Calls the handler directly, so the exception reaches the test without passing through Qt's
    // signal delivery.
    EXPECT_THROW(janela->btnSalvarClick(), Exception);
    EXPECT_EQ(antes, 0);
    EXPECT_TRUE(provedor->arquivosGravados.empty());
    // The file is still queued and the saving state has been undone, so the user can try again.
    EXPECT_EQ(janela->NovosArquivos().size(), 1);
    EXPECT_FALSE(janela->SalvandoArquivos());
    EXPECT_TRUE(janela->btnSalvar->isEnabled());
}

TEST_F(Janela, DuringARunDropsTheBackArrowAndClosingAreRefused)
{
    const QString extra = noDisco(QStringLiteral("extra.txt"));
    int vezes = 0;
    dados.OnBeforeAddArquivo = [&](TKXFileManagerArquivo&) {
        // Only the first file makes the attempts; the second returns at once. Files are saved from
        // the last queued, so the first is b.txt.
        if (vezes++)
            return;
        solta({extra});
        janela->imgVoltarParaListagemClick();
        // The call that Escape makes on a dialog; during a run it must leave the window open.
        janela->reject();
    };
    abre();
    enfileira({noDisco(QStringLiteral("a.txt")), noDisco(QStringLiteral("b.txt"))});
    // Makes the run end with a failure. A clean run would go back to the listing by itself, and
    // the page check below could not tell that from the back arrow being obeyed.
    provedor->erroGravarArquivo[QStringLiteral("a.txt")] = QStringLiteral("falhou");
    janela->btnSalvar->click();
    esvazia();
    EXPECT_EQ(vezes, 2);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(janela->pgcPrincipal->currentWidget(), janela->tsManutencao);
    // b.txt was stored and a.txt failed, so a single row also proves that extra.txt was not taken.
    ASSERT_EQ(janela->NovosArquivos().size(), 1);
    EXPECT_EQ(janela->NovosArquivos()[0]->Arquivo().Nome, QStringLiteral("a.txt"));
    // The warning at the end of the run is the only box; the three refusals are silent.
    EXPECT_EQ(chamadas().size(), 1u);
}

// ---- closing and registration

TEST_F(Janela, TheRegisteredOpenerShowsTheWindowModallyAndReturnsCancelFromTheCross)
{
    provedor->novoArquivo(1, 5, QStringLiteral("a.txt"));
    RegistraJanelaKXFileManager();
    ASSERT_TRUE(TKXFileManager::AbrirJanela);
    bool viu = false;
    // Queued before the opener is called, because that call blocks until the window closes. The
    // zero timer fires inside the modal loop and finds the window among the top-level widgets.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* j = qobject_cast<TFrmFileManager*>(w); j && j->isVisible()) {
                viu = j->isModal() && QApplication::activeModalWidget() == j;
                // Loads the root right away, before the cross closes the window.
                j->tmrExibicaoTimer();
                j->imgClose->click();
            }
    });
    const int resultado = TKXFileManager::AbrirJanela(dados);
    // The opener is static, so it is cleared to keep the registration from reaching other tests.
    TKXFileManager::AbrirJanela = nullptr;
    EXPECT_TRUE(viu);
    EXPECT_EQ(resultado, mrCancel);
    // The root was listed exactly once in the whole life of the window.
    EXPECT_EQ(provedor->listagens, std::vector<qint64>{1});
}

} // namespace TFrmFileManagerTest_
