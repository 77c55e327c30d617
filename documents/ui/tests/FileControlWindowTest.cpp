/*
 * Tests the file browser's window by itself, with the tests playing the browser: they hand in
 * callbacks, fill the listing and decide the answers. One part covers the listing page, another
 * the upload queue, and the last test a holder that outlives the window. The fixture records
 * dialogs and shell calls instead of performing them, and queued files are real ones in a
 * temporary directory, chosen through a scripted dialog or dropped. Some row actions wait for the
 * event loop, so those tests call Esvazia before they look at the rows again.
 */
#include "controls/TResponse.h"
#include "documents/filebrowser/TFileManagerConfig.h"
#include "documents/filebrowser/TGrArquivo.h"
#include "documents/ui/TDMImagens.h"
#include "documents/ui/TFileControlJanela.h"
#include "documents/ui/TFrameArquivo.h"
#include "documents/ui/TFrameFileUpload.h"
#include "documents/ui/TFramePasta.h"
#include "documents/ui/TFrmDragDropArea.h"
#include "documents/ui/TFrmFileControl.h"
#include "documents/ui/TPathControl.h"
#include "documents/ui/tests/FileControlTestKit.h"
#include "platform/os/RecordingShell.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QJsonObject>
#include <QLabel>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>

namespace FileControlWindowTest_ {

using namespace FileControlTestKit;
using Kind = ScriptedDialogService::Kind;

// Grants each of the three rights, since these tests are about the window and not about what a row
// allows.
QJsonObject pasta(qint64 id, const QString& nome)
{
    return QJsonObject{{QStringLiteral("cod_pas"), id},
                       {QStringLiteral("descr_pas"), nome},
                       {QStringLiteral("dta_inc_pas"), QStringLiteral("2026-03-04T12:00:00Z")},
                       {QStringLiteral("alterar_pas"), QStringLiteral("S")},
                       {QStringLiteral("excluir_pas"), QStringLiteral("S")},
                       {QStringLiteral("abrir_pas"), QStringLiteral("S")}};
}

// The stored name is the description plus ".pdf", so the two always differ and a check on the
// label shows which one is used. Rights and folder are left unset.
TGrArquivo arquivo(qint64 id, const QString& descricao)
{
    TGrArquivo a;
    a.SetId(id);
    a.SetNome(descricao + QStringLiteral(".pdf"));
    a.SetDescricao(descricao);
    a.SetTamanho(1024);
    a.SetDataInclusao(QDateTime(QDate(2026, 2, 1), QTime(12, 0)));
    return a;
}

// Works on listing rows of both kinds, since it looks the label up by object name. The result
// keeps the order of the list.
QStringList nomes(const QList<TFrameFileManagerBase*>& linhas)
{
    QStringList r;
    for (TFrameFileManagerBase* l : linhas)
        r << l->findChild<QLabel*>(QStringLiteral("lblNome"))->text();
    return r;
}

// Each scope follows the recorder it refers to and so ends before it. janela is a QPointer because
// the window can delete itself on closing: it then turns null instead of dangling.
struct FileControlWindow : ::testing::Test {
    SemEspera semEspera;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RecordingShell shell;
    ShellScope escopoShell{shell};
    QTemporaryDir disco;
    QPointer<TFrmFileControl> janela;
    int quadros = 0;

    // Has to precede abre, because the window takes its folder button setting from the
    // configuration when it is created.
    void SetUp() override { TFileManagerConfig::GetInstance().Reiniciar(); }
    void TearDown() override
    {
        // Does nothing if the test has already closed the window, as the pointer is then null.
        // Otherwise the window goes while the recorders it uses still exist.
        delete janela.data();
        Esvazia();
        TFileManagerConfig::GetInstance().Reiniciar();
    }
    // Holds one window at a time: a second call overwrites the pointer without freeing the first
    // window, so a test that opens several must delete each before the next. The returned
    // reference is valid only until the window is closed or deleted.
    TFrmFileControl& abre()
    {
        janela = new TFrmFileControl;
        // The counter belongs to the fixture and not to the window, so row names keep rising when
        // one test opens a second window.
        janela->SetGetNewFrameName([this] { return QStringLiteral("Frame_%1").arg(++quadros); });
        // Queued files take their folder from this callback. It returns text, which the row turns
        // into a number.
        janela->SetGetCurrentFolder([] { return QStringLiteral("12"); });
        janela->show();
        return *janela;
    }
    // Creates a real file and returns its full path; queuing reads the file's size, so a made-up
    // path would not do.
    QString noDisco(const QString& nome, const QByteArray& bytes = "conteudo")
    {
        return NoDisco(disco, nome, bytes);
    }
    // "Procurar" with the files chosen in the dialog.
    void procura(const QStringList& caminhos)
    {
        // The answer must be waiting before the click, because the click itself asks for the
        // files. An empty list stands for a dialog left without a choice.
        dialogos.AnswerFiles(caminhos);
        janela->btnAnexar->click();
    }
    // Shows the queue as the user sees it, by label and in row order, not by the records behind
    // it.
    QStringList fila() const
    {
        QStringList r;
        for (TFrameFileUpload* l : janela->QueueRows())
            r << l->FileNameLabel();
        return r;
    }
};

TEST_F(FileControlWindow, TheWindowAndItsTwoPages)
{
    TFrmFileControl& w = abre();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("File Control"));
    EXPECT_EQ(w.size(), QSize(784, 431));
    EXPECT_EQ(w.pgcFileControl->currentWidget(), w.tabLista);
    EXPECT_EQ(w.lblTitulo->text(), QStringLiteral("Lista de Documentos"));
    EXPECT_EQ(w.lblTitulo->palette().color(QPalette::WindowText), QColor(60, 60, 60));
    EXPECT_EQ(w.lblTitulo2->text(), QStringLiteral("Manutenção de Documentos"));
    EXPECT_FALSE(w.imgPreviousFolder->isVisible());
    QStringList cabecalho;
    QList<int> larguras;
    // Only direct children are taken, so labels nested deeper would not count as columns. They
    // come in the order they were added to the header, which the two lists below rely on.
    for (QLabel* l : w.pnlHeader->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        cabecalho << l->text();
        larguras << l->width();
    }
    EXPECT_EQ(cabecalho, (QStringList{QStringLiteral("*"), QStringLiteral("Descrição"), QStringLiteral("Tamanho"),
                                      QStringLiteral("Data Inclusão")}));
    EXPECT_EQ(larguras, (QList<int>{30, 305, 100, 80}));
    EXPECT_EQ(w.btnNovaPasta->text(), QStringLiteral("Nova Pasta"));
    EXPECT_EQ(w.btnUpload->text(), QStringLiteral("Novo Arquivo"));
    EXPECT_EQ(w.btnAnexar->text(), QStringLiteral("Procurar"));
    EXPECT_EQ(w.btnComprimir->text(), QStringLiteral("Comprimir"));
    EXPECT_EQ(w.btnEnviar->text(), QStringLiteral("Enviar"));
    EXPECT_EQ(w.lblNenhumArquivo->text(), QStringLiteral("Nenhum Arquivo Anexado"));
    EXPECT_EQ(w.pnlContentFiles->parentWidget()->width(), 400);
    // Both flags start off: nothing has been sent yet, so going back has no reason to refresh.
    EXPECT_FALSE(w.UploadWaitAll());
    EXPECT_FALSE(w.CanRefresh());
    EXPECT_TRUE(w.btnNovaPasta->isVisible());
}

TEST_F(FileControlWindow, NovaPastaFollowsTheBrowserSettingAtCreation)
{
    // Set before the window exists, since this is the setting it reads at creation.
    TFileManagerConfig::GetInstance().SetShowNovaPasta(false);
    TFrmFileControl& w = abre();
    EXPECT_FALSE(w.btnNovaPasta->isVisible());
    // Once the window exists the setters decide, whatever the configuration says, and each button
    // is switched independently of the other.
    w.SetNovaPastaVisible(true);
    w.SetNovoArquivoVisible(false);
    EXPECT_TRUE(w.btnNovaPasta->isVisible());
    EXPECT_FALSE(w.btnUpload->isVisible());
}

TEST_F(FileControlWindow, TheBrowserFillsTheListingFoldersFirst)
{
    TFrmFileControl& w = abre();
    // Goes through the interface, so the test depends only on what the browser itself can call.
    IFrmFileControl& tela = w;
    tela.AddFolderRow(pasta(41, QStringLiteral("Notas")), QStringLiteral("Frame_1"), 30, {}, {}, {});
    tela.AddFileRow(arquivo(7, QStringLiteral("Ata")), QStringLiteral("Frame_2"), 30, {}, {}, {});
    tela.AddFileRow(arquivo(8, QStringLiteral("Edital")), QStringLiteral("Frame_3"), 60, {}, {}, {});
    // A folder created later still stands among the folders.
    tela.AddFolderRow(pasta(42, QStringLiteral("Contratos")), QStringLiteral("Frame_4"), 30, {}, {}, {});
    // Added as Notas, Ata, Edital, Contratos, the rows stand as Notas, Contratos, Ata, Edital:
    // each kind keeps its order of arrival, and the late folder goes before the first file.
    const auto linhas = w.ListRows();
    EXPECT_EQ(nomes(linhas), (QStringList{QStringLiteral("Notas"), QStringLiteral("Contratos"), QStringLiteral("Ata"),
                                          QStringLiteral("Edital")}));
    QStringList objetos;
    for (auto* l : linhas)
        objetos << l->objectName();
    EXPECT_EQ(objetos, (QStringList{QStringLiteral("Frame_1"), QStringLiteral("Frame_4"), QStringLiteral("Frame_2"),
                                    QStringLiteral("Frame_3")}));
    auto* ata = qobject_cast<TFrameArquivo*>(linhas[2]);
    ASSERT_TRUE(ata);
    // Exactly 1024 is still given in bytes, while 1536 appears elsewhere as "1,5 KB", so the
    // change of unit lies above 1024.
    EXPECT_EQ(ata->lblTamanho->text(), QStringLiteral("1024 Bytes"));
    EXPECT_EQ(ata->lblData->text(), QStringLiteral("01/02/2026"));
    EXPECT_EQ(ata->File()->Id(), 7);

    tela.RemoveRow(QStringLiteral("Frame_2"));
    // No row has this name; the call must be ignored and leave the other rows alone.
    tela.RemoveRow(QStringLiteral("Frame_99"));
    EXPECT_EQ(nomes(w.ListRows()),
              (QStringList{QStringLiteral("Notas"), QStringLiteral("Contratos"), QStringLiteral("Edital")}));
    tela.ClearFileList();
    EXPECT_TRUE(w.ListRows().isEmpty());
    // Looks at the container's children as well as the list, so a row that was dropped from the
    // list but still sits in the panel would be caught. No event loop runs in between, so the
    // clearing takes effect at once.
    EXPECT_TRUE(w.pnlFileList->widget()->findChildren<TFrameFileManagerBase*>().isEmpty());
}

TEST_F(FileControlWindow, AFolderOfTheListingFreesItsRowWhenTheBrowserRebuildsTheListing)
{
    TFrmFileControl& w = abre();
    QStringList abertas;
    w.AddFolderRow(
        pasta(41, QStringLiteral("Notas")), QStringLiteral("Frame_1"), 30,
        [&](const QString& id, const QString& nome) {
            abertas << id + QLatin1Char(':') + nome;
            // Id and name are references, so they are used before ClearFileList takes away the row
            // that is making this call. The row in turn must not rely on still being in the
            // listing when the callback returns.
            w.PathControl().Next(id, nome);
            w.ClearFileList();
        },
        {}, {});
    // value(0) gives null for an empty listing, so a missing row ends in the assertion below and
    // not in an invalid access.
    auto* linha = qobject_cast<TFramePasta*>(w.ListRows().value(0));
    ASSERT_TRUE(linha);
    QTest::mouseClick(linha->lblNome, Qt::LeftButton);
    Esvazia();
    EXPECT_EQ(abertas, QStringList{QStringLiteral("41:Notas")});
    EXPECT_TRUE(w.ListRows().isEmpty());
    EXPECT_EQ(w.lblCurrentPath->text(), QStringLiteral("Notas"));
}

TEST_F(FileControlWindow, ABadFolderDateAddsNoRow)
{
    TFrmFileControl& w = abre();
    QJsonObject p = pasta(41, QStringLiteral("Notas"));
    // February has no 31st day, so the date cannot be converted.
    p.insert(QStringLiteral("dta_inc_pas"), QStringLiteral("31/02/2026"));
    EXPECT_THROW(w.AddFolderRow(p, QStringLiteral("Frame_1"), 30, {}, {}, {}), EConvertError);
    // By the time the date fails a row may already have been created inside the panel; the
    // exception must not leave it there.
    EXPECT_TRUE(w.pnlFileList->widget()->findChildren<TFrameFileManagerBase*>().isEmpty());
}

TEST_F(FileControlWindow, TheListingButtonsCallTheBrowser)
{
    TFrmFileControl& w = abre();
    int anteriores = 0, novas = 0;
    w.SetPreviousFolder([&] { ++anteriores; });
    w.SetCreateFolder([&] { ++novas; });
    // Two levels are needed: the back button shows only when there is a folder above the current
    // one.
    w.PathControl().Next(QStringLiteral("1"), QStringLiteral("Arquivos"));
    w.PathControl().Next(QStringLiteral("2"), QStringLiteral("Notas"));
    EXPECT_TRUE(w.imgPreviousFolder->isVisible());
    w.imgPreviousFolder->click();
    w.btnNovaPasta->click();
    // The window only passes the clicks on; changing the path or creating the folder is left to
    // the callbacks, so counting the calls is enough.
    EXPECT_EQ(anteriores, 1);
    EXPECT_EQ(novas, 1);
}

TEST_F(FileControlWindow, QueuingFilesFromTheDialog)
{
    TFrmFileControl& w = abre();
    // Set before the files are queued, because the rights are copied into each record. Download
    // and delete are granted and editing is not, which gives "S", "S" and "N" in the checks below.
    w.SetFilePermissions(TFilePermissions{TFilePermission::DOWNLOAD, TFilePermission::DELETE});
    // The path ends in folder 13 while the fixture's callback answers "12". The record is expected
    // to hold 12, so the upload folder comes from the callback and not from the path.
    w.PathControl().Next(QStringLiteral("12"), QStringLiteral("Arquivos"));
    w.PathControl().Next(QStringLiteral("13"), QStringLiteral("Notas"));
    w.btnUpload->click();
    EXPECT_EQ(w.pgcFileControl->currentWidget(), w.tabUpload);
    EXPECT_EQ(w.lblCurrentPath2->text(), QStringLiteral("Arquivos > Notas"));
    EXPECT_TRUE(w.lblNenhumArquivo->isVisible());

    // The capital extension, the space and the accents are deliberate: the label and the extension
    // keep them as they are, while the stored name goes through FormatFileName.
    const QString ata = noDisco(QStringLiteral("Ata da Sessão.PDF"), QByteArray(1536, 'x'));
    const QString planilha = noDisco(QStringLiteral("contas.xlsx"));
    procura({ata, planilha});
    // The label drops the extension, which the record keeps separately.
    EXPECT_EQ(fila(), (QStringList{QStringLiteral("Ata da Sessão"), QStringLiteral("contas")}));
    EXPECT_FALSE(w.lblNenhumArquivo->isVisible());
    ASSERT_EQ(w.FilesList().size(), 2);
    auto rows = w.QueueRows();
    EXPECT_EQ(rows[0]->objectName(), QStringLiteral("Frame_1"));
    EXPECT_EQ(rows[1]->objectName(), QStringLiteral("Frame_2"));
    EXPECT_EQ(rows[0]->lblTamanho->text(), QStringLiteral("1,5 KB"));
    EXPECT_EQ(rows[0]->height(), 50);
    EXPECT_EQ(rows[0]->imgTipo->pixmap().toImage(), TDMImagens().Imagem(13, 40).toImage());

    // The record, once filled.
    TGrArquivo& registro = w.FilesList()[0]->GetFile();
    EXPECT_TRUE(w.FilesList()[0]->IsReady());
    EXPECT_EQ(registro.IdPasta(), 12);
    EXPECT_EQ(registro.Extension(), QStringLiteral(".PDF"));
    EXPECT_EQ(registro.Nome(), TGrArquivo::FormatFileName(QStringLiteral("Ata da Sessão.PDF")));
    EXPECT_EQ(registro.Descricao(), QStringLiteral("Ata da Sessão"));
    EXPECT_EQ(registro.Tamanho(), 1536);
    EXPECT_EQ(registro.ContentType(), QStringLiteral("application/pdf"));
    EXPECT_EQ(registro.Download(), QStringLiteral("S"));
    EXPECT_EQ(registro.Excluir(), QStringLiteral("S"));
    EXPECT_EQ(registro.Alterar(), QStringLiteral("N"));
    EXPECT_EQ(registro.Path(), ata);

    // The first dialog started in the home folder, the next one where the last file came from.
    auto chamadas = dialogos.Calls();
    // Also stops the test before chamadas[0] is read from an empty list.
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(chamadas[0].kind, Kind::ChooseFiles);
    EXPECT_EQ(chamadas[0].text, QDir::homePath());
    // Chooses nothing, so the queue stays at two files; the call serves to record the folder in
    // which the second dialog starts.
    procura({});
    chamadas = dialogos.Calls();
    ASSERT_EQ(chamadas.size(), 2u);
    EXPECT_EQ(chamadas[1].text, QFileInfo(planilha).absolutePath());
    EXPECT_EQ(w.FilesList().size(), 2);
}

TEST_F(FileControlWindow, ACompactQueueAndAFolderTextThatIsNoNumber)
{
    TFrmFileControl& w = abre();
    // Set before the file is added, so the row is created in this mode: 30 high, where a row in
    // the default mode has 50.
    w.SetUploadFileViewMode(TViewMode::SMALL);
    // Replaces the fixture's "12". A text that is no number gives folder 0 and does not stop the
    // file from being queued.
    w.SetGetCurrentFolder([] { return QStringLiteral("raiz"); });
    w.AddFileItem(noDisco(QStringLiteral("a.txt")));
    TFrameFileUpload* l = w.QueueRows().value(0);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->height(), 30);
    EXPECT_EQ(l->ViewMode(), TViewMode::SMALL);
    EXPECT_EQ(l->GetFile().IdPasta(), 0);
    // Spaces around the digits are accepted, so " 55 " gives 55.
    l->SetFolderId(QStringLiteral(" 55 "));
    EXPECT_EQ(l->GetFile().IdPasta(), 55);
}

TEST_F(FileControlWindow, RemovingTheLastQueuedRowShowsTheEmptyTextAgain)
{
    TFrmFileControl& w = abre();
    w.btnUpload->click();
    procura({noDisco(QStringLiteral("a.txt")), noDisco(QStringLiteral("b.txt"))});
    // The first row is removed through its cross and the second by calling the method, so both
    // ways must update the queue and the empty text.
    w.QueueRows()[0]->imgExcluir->click();
    Esvazia();
    // The rows are fetched again after Esvazia: index 0 now means b, and a pointer to the removed
    // row would no longer be valid.
    EXPECT_EQ(fila(), QStringList{QStringLiteral("b")});
    EXPECT_FALSE(w.lblNenhumArquivo->isVisible());
    w.QueueRows()[0]->DeleteClick();
    Esvazia();
    EXPECT_TRUE(fila().isEmpty());
    EXPECT_TRUE(w.FilesList().isEmpty());
    EXPECT_TRUE(w.lblNenhumArquivo->isVisible());
}

TEST_F(FileControlWindow, AFileThatCannotBeReadIsNotQueuedAndTheOthersAre)
{
    TFrmFileControl& w = abre();
    w.btnUpload->click();
    // A directory exists but cannot be queued as a file, and "sumiu.pdf" does not exist at all, so
    // two different failures come before the good file.
    const QString pastaLocal = disco.filePath(QStringLiteral("uma_pasta"));
    ASSERT_TRUE(QDir().mkpath(pastaLocal));
    procura({pastaLocal, disco.filePath(QStringLiteral("sumiu.pdf")), noDisco(QStringLiteral("c.txt"))});
    EXPECT_EQ(fila(), QStringList{QStringLiteral("c")});
    int erros = 0;
    for (const auto& c : dialogos.Calls())
        erros += c.kind == Kind::MessageBox && c.icon == MessageBoxIcon::Error;
    EXPECT_EQ(erros, 2);
    // Nothing queued: the empty text stays.
    w.QueueRows()[0]->DeleteFile();
    // DeleteFile takes effect at once, so the queue is already empty here, and this choice brings
    // in nothing that would hide the text.
    procura({pastaLocal});
    EXPECT_TRUE(w.lblNenhumArquivo->isVisible());
}

TEST_F(FileControlWindow, DroppedFilesAreQueuedInTheirOrder)
{
    TFrmFileControl& w = abre();
    w.btnUpload->click();
    // The events keep only a pointer to this object, so it must outlive both. Of its three
    // addresses the middle one is not a local file and is passed over without stopping the other
    // two.
    QMimeData dados;
    dados.setUrls({QUrl::fromLocalFile(noDisco(QStringLiteral("segundo.pdf"))),
                   QUrl(QStringLiteral("https://tce.example/a.pdf")),
                   QUrl::fromLocalFile(noDisco(QStringLiteral("primeiro.doc")))});
    QWidget* area = w.FDragDropArea;
    EXPECT_EQ(area->parentWidget(), w.pnlDragDrop);
    // A drop normally follows an accepted enter, so the area is tested in that order, without a
    // real drag.
    QDragEnterEvent entra(QPoint(20, 20), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &entra);
    EXPECT_TRUE(entra.isAccepted());
    QDropEvent solta(QPointF(20, 20), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &solta);
    EXPECT_TRUE(solta.isAccepted());
    // The order of the drop is kept: "segundo" stays before "primeiro", so the queue does not sort
    // by name.
    EXPECT_EQ(fila(), (QStringList{QStringLiteral("segundo"), QStringLiteral("primeiro")}));
}

TEST_F(FileControlWindow, SendAndCompressGoToTheBrowserAndTheirAnswerIsShown)
{
    // Both buttons follow the same path with a different callback, so each round sets up one of
    // them and expects the same outcome.
    for (const bool comprimir : {false, true}) {
        TFrmFileControl& w = abre();
        w.SetUploadWaitAll(true);
        w.btnUpload->click();
        procura({noDisco(QStringLiteral("a.pdf")), noDisco(QStringLiteral("b.pdf"))});
        int chamadas = 0;
        // The answer of a browser that has emptied the queue and then reports a failure. Comparing
        // addresses shows that the window passes its own list and not a copy, so rows deleted here
        // are gone from the queue too.
        const auto envia = [&](TFileUploadList& lista, bool esperaTodos) -> IResponseRef {
            ++chamadas;
            EXPECT_EQ(&lista, &w.FilesList());
            EXPECT_TRUE(esperaTodos);
            // As the browser does after sending all: each row deleted from the front.
            while (!lista.isEmpty())
                lista.first()->DeleteFile();
            // Reached only because DeleteFile removes the row from the list immediately; if the
            // removal waited for the event loop, the loop above would never end.
            IResponseRef r = TResponse::New();
            r->Error(QStringLiteral("O arquivo b não foi enviado. Motivo: recusado"), QString());
            return r;
        };
        if (comprimir) {
            // In the compress round the send callback only reports a failure, so a button wired to
            // the wrong one is noticed.
            w.SetUploadFiles([](TFileUploadList&, bool) -> IResponseRef {
                ADD_FAILURE() << "send called";
                return nullptr;
            });
            w.SetCompressFiles(envia);
            w.btnComprimir->click();
        } else {
            w.SetUploadFiles(envia);
            w.btnEnviar->click();
        }
        EXPECT_EQ(chamadas, 1);
        EXPECT_TRUE(w.FilesList().isEmpty());
        EXPECT_TRUE(w.lblNenhumArquivo->isVisible());
        const auto vistas = dialogos.Calls();
        // Keeps back() from being called on an empty list when no message was shown.
        ASSERT_FALSE(vistas.empty());
        EXPECT_EQ(vistas.back().kind, Kind::MessageBox);
        EXPECT_EQ(vistas.back().text, QStringLiteral("O arquivo b não foi enviado. Motivo: recusado"));
        // The next round opens a new window and looks at the last recorded dialog, so neither the
        // old message nor the old window may remain.
        dialogos.Clear();
        delete janela.data();
        Esvazia();
    }
}

TEST_F(FileControlWindow, BackFromTheQueueRefreshesOnlyAfterASend)
{
    TFrmFileControl& w = abre();
    int atualizacoes = 0;
    // The three visits to the queue expect counts of 0, 1 and 1: no send, a send, and again no
    // send.
    w.SetRefreshFolder([&] { ++atualizacoes; });
    w.btnUpload->click();
    w.imgBack->click();
    EXPECT_EQ(w.pgcFileControl->currentWidget(), w.tabLista);
    EXPECT_EQ(atualizacoes, 0);
    w.btnUpload->click();
    // Stands in for the browser, which marks the window this way once something has been sent.
    w.SetCanRefresh(true);
    w.imgBack->click();
    EXPECT_EQ(atualizacoes, 1);
    // Going back uses the flag up; if it stayed set, the third return would refresh again.
    EXPECT_FALSE(w.CanRefresh());
    w.btnUpload->click();
    w.imgBack->click();
    EXPECT_EQ(atualizacoes, 1);
}

TEST_F(FileControlWindow, ASentRowIsMarkedAndGoesAfterItsPause)
{
    TFrmFileControl& w = abre();
    w.btnUpload->click();
    procura({noDisco(QStringLiteral("a.pdf")), noDisco(QStringLiteral("b.pdf"))});
    // Both pointers are taken once. The one to a becomes invalid when the loop runs below, so only
    // b is used after that.
    TFrameFileUpload* a = w.QueueRows()[0];
    TFrameFileUpload* b = w.QueueRows()[1];
    a->StartUpload();
    EXPECT_TRUE(a->pbEnviando->isVisible());
    // A row being sent cannot be removed, but it can still be renamed.
    EXPECT_FALSE(a->imgExcluir->isVisible());
    EXPECT_TRUE(a->imgEditar->isVisible());
    b->StartUpload();
    // The text is given before the upload ends, and ending it as failed must not wipe it.
    b->SetErrorText(QStringLiteral("Arquivo duplicado"));
    b->EndUpload(false);
    a->EndUpload(true);
    EXPECT_TRUE(a->imgEnviado->isVisible());
    EXPECT_FALSE(a->imgExcluir->isVisible());
    EXPECT_FALSE(a->imgEditar->isVisible());
    EXPECT_FALSE(a->pbEnviando->isVisible());
    EXPECT_FALSE(b->imgEnviado->isVisible());
    // After a failure the cross is back, so the user can drop the file or leave it for another
    // attempt.
    EXPECT_TRUE(b->imgExcluir->isVisible());
    EXPECT_TRUE(b->imgEditar->isVisible());
    EXPECT_EQ(b->lblErro->text(), QStringLiteral("Arquivo duplicado"));
    // The sent row is marked but still queued here. Its removal is an action of its own that waits
    // for the event loop, even with the delay at zero.
    EXPECT_EQ(fila().size(), 2);
    Esvazia();
    EXPECT_EQ(fila(), QStringList{QStringLiteral("b")});
    EXPECT_EQ(w.FilesList().size(), 1);
    // A new attempt clears the error text.
    b->StartUpload();
    EXPECT_EQ(b->lblErro->text(), QString());
}

TEST_F(FileControlWindow, AQueuedRowOpensItsFileAndIsRenamedThroughThePencil)
{
    TFrmFileControl& w = abre();
    w.btnUpload->click();
    const QString caminho = noDisco(QStringLiteral("Relatório.pdf"));
    procura({caminho});
    TFrameFileUpload* l = w.QueueRows()[0];
    QTest::mouseClick(l->lblNome, Qt::LeftButton);
    // Opening the file does not wait for the event loop, and the recording shell only notes the
    // path, so no viewer is started.
    EXPECT_EQ(shell.Abertos(), QStringList{caminho});

    const auto vista = RespondeEntrada(QStringLiteral("Contrato Final"), true);
    l->imgEditar->click();
    Esvazia();
    EXPECT_EQ(vista->titulo, QStringLiteral("Informações do Arquivo"));
    EXPECT_EQ(vista->padrao, QStringLiteral("Relatório"));
    EXPECT_EQ(l->FileNameLabel(), QStringLiteral("Contrato Final"));
    EXPECT_EQ(l->GetFile().Descricao(), QStringLiteral("Contrato Final"));
    // The stored name is derived from the new description: lower case, an underscore for the
    // space, and the file's extension kept, so "Contrato Final" gives "contrato_final.pdf".
    EXPECT_EQ(l->GetFile().Nome(), QStringLiteral("contrato_final.pdf"));

    // A text is typed but the dialog is cancelled, so the name from the first rename has to
    // remain.
    RespondeEntrada(QStringLiteral("Outro"), false);
    l->EditClick();
    Esvazia();
    EXPECT_EQ(l->FileNameLabel(), QStringLiteral("Contrato Final"));
}

TEST_F(FileControlWindow, TheBrowsersHoldAnswersNothingOnceTheWindowHasClosed)
{
    TFrmFileControl& w = abre();
    // Lives on the stack and so outlasts the window, as the browser's own hold does when the user
    // closes it.
    TFileControlJanela tela(&w);
    // While the window is open, calls on the holder reach it, as the path label shows.
    tela.PathControl().Next(QStringLiteral("12"), QStringLiteral("Arquivos"));
    EXPECT_EQ(w.lblCurrentPath->text(), QStringLiteral("Arquivos"));
    tela.SetCanRefresh(true);
    EXPECT_TRUE(w.CanRefresh());
    w.close();
    // The window is deleted from the event loop after closing, so w must not be used from here on.
    Esvazia();
    EXPECT_TRUE(janela.isNull());
    EXPECT_EQ(tela.Janela(), nullptr);
    QString texto;
    // With no window to ask in, questions count as declined: the input as cancelled, the
    // confirmation as not given. A deletion waiting for a yes therefore does not go ahead.
    EXPECT_FALSE(tela.AskInput(QStringLiteral("Informações da Pasta"), QString(), texto));
    EXPECT_FALSE(tela.Confirm(QStringLiteral("Deseja realmente excluir essa pasta?")));
    IResponseRef r = TResponse::New();
    EXPECT_FALSE(tela.HandleResponse(*r));
    tela.ClearFileList();
    // Like the clearing before it, this has no listing to act on and must simply return.
    tela.AddFileRow(arquivo(1, QStringLiteral("x")), QStringLiteral("Frame_1"), 30, {}, {}, {});
    // The path outlives the window, so a browser that is still finishing its work can ask for the
    // current folder.
    EXPECT_EQ(tela.PathControl().GetCurrentFolderId(), QStringLiteral("12"));
    // The refusals above were given by the holder itself; none of the questions reached the dialog
    // service.
    EXPECT_TRUE(dialogos.Calls().empty());
}

} // namespace FileControlWindowTest_
