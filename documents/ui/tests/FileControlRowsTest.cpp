/*
 * Puts single file and folder rows on a bare widget, sends them synthetic mouse and hover events,
 * and checks what they show, what they ask for through their callbacks and what a completion
 * changes. The fixture builds the rows from fixed records whose rights are "S" or "N" strings, and
 * sets the rows' action delay to zero. Actions still go through the event loop, so a test acts,
 * calls Esvazia and only then reads what its callback collected. Tests that rename through the
 * dialog also arm RespondeEntrada beforehand, because the answer is given by a timer while the
 * dialog is up.
 */
#include "documents/filebrowser/TGrArquivo.h"
#include "documents/ui/TDMImagens.h"
#include "documents/ui/TFrameArquivo.h"
#include "documents/ui/TFramePasta.h"
#include "documents/ui/tests/FileControlTestKit.h"
#include "platform/base/Exception.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QEnterEvent>
#include <QJsonObject>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace FileControlRowsTest_ {

using namespace FileControlTestKit;

// sendEvent delivers before it returns, so a test can check the hover state on its next line
// without moving a real cursor.
void entra(QWidget* w)
{
    QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(w, &e);
}

// Ends the hover begun by entra. The row and its name label are separate widgets, so each needs
// its own pair of calls.
void sai(QWidget* w)
{
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}

// A point of the row off its labels and buttons.
QPoint vazio(QWidget* row) { return QPoint(row->width() - 80, row->height() / 2); }

// Member order matters: escopo refers to dialogos and must go before it, and caixa comes last so
// that rows still parented to it are destroyed while the zero delay and the scripted dialogs are
// in force.
struct FileControlRows : ::testing::Test {
    SemEspera semEspera;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    QWidget caixa;

    void SetUp() override
    {
        caixa.resize(760, 200);
        // A child of a hidden parent reports isVisible() as false, so without this the checks on
        // the buttons would fail even for a hovered row.
        caixa.show();
    }
    // The rights are stored exactly as given, so a test can also pass "s" or an empty string. File
    // name and description differ, which lets the label check tell which of the two is shown.
    std::unique_ptr<TGrArquivo> arquivo(const char* alterar, const char* excluir, const char* download)
    {
        auto a = std::make_unique<TGrArquivo>();
        a->SetId(77);
        a->SetIdPasta(12);
        a->SetNome(QStringLiteral("Balancete.xlsx"));
        a->SetDescricao(QStringLiteral("Balancete de janeiro"));
        // 1536 is 1.5 times 1024, which the row shows as "1,5 KB".
        a->SetTamanho(1536);
        a->SetAlterar(QString::fromLatin1(alterar));
        a->SetExcluir(QString::fromLatin1(excluir));
        a->SetDownload(QString::fromLatin1(download));
        a->SetDataInclusao(QDateTime(QDate(2026, 1, 15), QTime(12, 0)));
        return a;
    }
    // The row belongs to caixa, and the record's ownership passes to the row. Tests that build
    // several rows delete each one themselves so that they do not pile up in caixa.
    TFrameArquivo* linhaArquivo(const char* alterar = "S", const char* excluir = "S", const char* download = "S")
    {
        auto* l = new TFrameArquivo(&caixa);
        // The delete callback reports this object name together with the file id, which is how the
        // browser knows which row to take away.
        l->setObjectName(QStringLiteral("Frame_3"));
        l->SetFile(arquivo(alterar, excluir, download));
        // Only the width is imposed; passing the row's own height back keeps the check for 30
        // meaningful.
        l->resize(760, l->height());
        l->show();
        return l;
    }
    // Folder rows take raw JSON instead of a record. The date is noon UTC, so 4 March stays 4
    // March in time zones near UTC: at three hours behind it is 09:00 of the same day.
    static QJsonObject pasta(const char* alterar, const char* excluir, const char* abrir)
    {
        return QJsonObject{{QStringLiteral("cod_pas"), 41},
                           {QStringLiteral("descr_pas"), QStringLiteral("Notas fiscais")},
                           {QStringLiteral("dta_inc_pas"), QStringLiteral("2026-03-04T12:00:00.000Z")},
                           {QStringLiteral("alterar_pas"), QString::fromLatin1(alterar)},
                           {QStringLiteral("excluir_pas"), QString::fromLatin1(excluir)},
                           {QStringLiteral("abrir_pas"), QString::fromLatin1(abrir)}};
    }
    // Folder counterpart of linhaArquivo, with the right to open in the place of the right to
    // download.
    TFramePasta* linhaPasta(const char* alterar = "S", const char* excluir = "S", const char* abrir = "S")
    {
        auto* l = new TFramePasta(&caixa);
        l->setObjectName(QStringLiteral("Frame_1"));
        l->LoadFolderData(pasta(alterar, excluir, abrir));
        l->resize(760, l->height());
        l->show();
        return l;
    }
};

// ---- file rows

TEST_F(FileControlRows, AFileRowShowsItsRecord)
{
    TFrameArquivo* l = linhaArquivo();
    EXPECT_EQ(l->height(), 30);
    EXPECT_EQ(l->lblNome->text(), QStringLiteral("Balancete de janeiro"));
    EXPECT_EQ(l->lblTamanho->text(), QStringLiteral("1,5 KB"));
    EXPECT_EQ(l->lblData->text(), QStringLiteral("15/01/2026"));
    EXPECT_EQ(l->lblTamanho->palette().color(QPalette::WindowText), QColor(75, 75, 75));
    // QPixmap has no equality operator, so both sides become images, which compare by content.
    EXPECT_EQ(l->imgTipo->pixmap().toImage(), TDMImagens().Imagem(21, 24).toImage());
    EXPECT_EQ(l->lblNome->width(), 315);
}

TEST_F(FileControlRows, TheRowTakesTheHoverColourAndShowsTheButtonsOfItsRights)
{
    // The pencil follows alterar, the cross follows excluir, and the underline and hand cursor
    // both follow download. The last case shows that only a capital "S" grants a right: "s", ""
    // and "n" all refuse.
    const struct {
        const char* alterar;
        const char* excluir;
        const char* download;
        bool lapis, cruz, sublinha;
        Qt::CursorShape cursor;
    } casos[] = {
        {"S", "S", "S", true, true, true, Qt::PointingHandCursor},
        {"N", "S", "S", false, true, true, Qt::PointingHandCursor},
        {"S", "N", "N", true, false, false, Qt::ArrowCursor},
        {"N", "N", "N", false, false, false, Qt::ArrowCursor},
        {"s", "", "n", false, false, false, Qt::ArrowCursor},
    };
    for (const auto& c : casos) {
        TFrameArquivo* l = linhaArquivo(c.alterar, c.excluir, c.download);
        const std::string caso = std::string(c.alterar) + "/" + c.excluir + "/" + c.download;
        // Before the hover both buttons are hidden even where the right is granted.
        EXPECT_FALSE(l->imgEditar->isVisible()) << caso;
        EXPECT_FALSE(l->imgExcluir->isVisible()) << caso;
        EXPECT_EQ(l->lblNome->cursor().shape(), c.cursor) << caso;
        entra(l);
        EXPECT_EQ(l->palette().color(QPalette::Window), QColor(243, 242, 241)) << caso;
        EXPECT_EQ(l->imgEditar->isVisible(), c.lapis) << caso;
        EXPECT_EQ(l->imgExcluir->isVisible(), c.cruz) << caso;
        // The label gets its own enter event while the row is still hovered, as when the cursor
        // moves from the row onto the name.
        entra(l->lblNome);
        EXPECT_EQ(l->lblNome->font().underline(), c.sublinha) << caso;
        sai(l->lblNome);
        EXPECT_FALSE(l->lblNome->font().underline()) << caso;
        sai(l);
        EXPECT_EQ(l->palette().color(QPalette::Window), QColor(Qt::white)) << caso;
        EXPECT_FALSE(l->imgEditar->isVisible()) << caso;
        EXPECT_FALSE(l->imgExcluir->isVisible()) << caso;
        delete l;
    }
}

TEST_F(FileControlRows, AClickOnTheNameOrADoubleClickOnTheRowDownloadsWhenAllowed)
{
    // With "S" the click on the name and the double click on the row each give one request, hence
    // "77" twice; with "N" neither gives one.
    for (const char* download : {"S", "N"}) {
        TFrameArquivo* l = linhaArquivo("S", "S", download);
        QStringList pedidos;
        l->OnDownloadFile = [&](const QString& id) { pedidos << id; };
        QTest::mouseClick(l->lblNome, Qt::LeftButton);
        // Runs the click's request before the second gesture, so that the two are counted
        // separately.
        Esvazia();
        // For a row of 760 by 30 the point is (680, 15), so the double click reaches the row
        // itself and not the name label.
        QTest::mouseDClick(l, Qt::LeftButton, {}, vazio(l));
        Esvazia();
        if (QLatin1String(download) == QLatin1String("S"))
            EXPECT_EQ(pedidos, (QStringList{QStringLiteral("77"), QStringLiteral("77")}));
        else
            EXPECT_TRUE(pedidos.isEmpty());
        // Without a callback nothing happens either.
        l->OnDownloadFile = nullptr;
        QTest::mouseClick(l->lblNome, Qt::LeftButton);
        Esvazia();
        delete l;
    }
}

TEST_F(FileControlRows, TheCrossAsksForTheFileIdAndTheRowName)
{
    TFrameArquivo* l = linhaArquivo();
    QStringList pedidos;
    // Both arguments are references, so they are copied into the list before the row is deleted.
    // The callback runs on behalf of the row it frees: the delete must stay its last statement,
    // and the row must not touch its own members afterwards.
    l->OnDeleteFile = [&](const QString& id, const QString& linha) {
        pedidos << id << linha;
        // The browser frees the row of a deleted file.
        delete l;
    };
    entra(l);
    l->imgExcluir->click();
    Esvazia();
    EXPECT_EQ(pedidos, (QStringList{QStringLiteral("77"), QStringLiteral("Frame_3")}));
    // The pointer l is dangling by now, so the parent is asked whether the row is gone.
    EXPECT_TRUE(caixa.findChildren<TFrameArquivo*>().isEmpty());
}

TEST_F(FileControlRows, RenamingAFileThroughThePencil)
{
    // The first three cases never reach the browser: a cancelled dialog, a blank name, and a name
    // that equals the present one once its outer spaces are trimmed. The last two do reach it, and
    // there the completion's result decides whether the new name stays.
    const struct {
        bool salvar;
        const char* resposta;
        std::optional<bool> sucesso; // none: the browser is not asked
        const char* nomeFinal;
        const char* descricaoFinal;
    } casos[] = {
        {false, "Outro nome", std::nullopt, "Balancete de janeiro", "Balancete de janeiro"},
        {true, "   ", std::nullopt, "Balancete de janeiro", "Balancete de janeiro"},
        {true, " Balancete de janeiro ", std::nullopt, "Balancete de janeiro", "Balancete de janeiro"},
        {true, "Balancete anual", true, "Balancete anual", "Balancete anual"},
        {true, "Balancete anual", false, "Balancete de janeiro", "Balancete de janeiro"},
    };
    for (const auto& c : casos) {
        TFrameArquivo* l = linhaArquivo();
        std::optional<QString> enviado;
        TBooleanCallBack conclusao;
        // Keeps the completion instead of calling it, so the test chooses when and how the browser
        // answers. The record passed in already carries the new description.
        l->OnEditFile = [&](const TGrArquivo& a, TBooleanCallBack feito) {
            enviado = a.Descricao();
            conclusao = std::move(feito);
        };
        // Armed before the click, since the test cannot act while the modal dialog holds the event
        // loop. The returned state is filled in later by the timer, so it is read only after
        // Esvazia.
        const auto vista = RespondeEntrada(QString::fromUtf8(c.resposta), c.salvar);
        entra(l);
        l->imgEditar->click();
        Esvazia();
        EXPECT_EQ(vista->titulo, QStringLiteral("Informações do Arquivo")) << c.resposta;
        EXPECT_EQ(vista->padrao, QStringLiteral("Balancete de janeiro")) << c.resposta;
        EXPECT_EQ(enviado.has_value(), c.sucesso.has_value()) << c.resposta;
        if (c.sucesso) {
            EXPECT_EQ(*enviado, QString::fromUtf8(c.resposta));
            ASSERT_TRUE(conclusao);
            conclusao(*c.sucesso);
        }
        EXPECT_EQ(l->lblNome->text(), QString::fromUtf8(c.nomeFinal)) << c.resposta;
        // Label and record must agree: after a refusal both still hold the old name, not the one
        // that was typed.
        EXPECT_EQ(l->File()->Descricao(), QString::fromUtf8(c.descricaoFinal)) << c.resposta;
        delete l;
    }
}

TEST_F(FileControlRows, ACompletionAfterTheRowHasGoneChangesNothing)
{
    TFrameArquivo* l = linhaArquivo();
    TBooleanCallBack conclusao;
    l->OnEditFile = [&](const TGrArquivo&, TBooleanCallBack feito) { conclusao = std::move(feito); };
    RespondeEntrada(QStringLiteral("Novo"), true);
    // Called directly instead of through the pencil, so no hover is needed.
    l->EditClick();
    Esvazia();
    ASSERT_TRUE(conclusao);
    delete l;
    // The browser may answer after the listing was rebuilt. There is nothing left to compare, so
    // the test is that neither result makes the completion touch the deleted row.
    conclusao(true);
    conclusao(false);
}

// ---- folder rows

TEST_F(FileControlRows, AFolderRowShowsItsObject)
{
    TFramePasta* l = linhaPasta();
    EXPECT_EQ(l->height(), 30);
    EXPECT_EQ(l->lblNome->text(), QStringLiteral("Notas fiscais"));
    EXPECT_EQ(l->lblTamanho->text(), QString());
    EXPECT_EQ(l->lblData->text(), QStringLiteral("04/03/2026"));
    EXPECT_EQ(l->GetIdFolder(), QStringLiteral("41"));
    QJsonObject comTexto = pasta("S", "S", "S");
    // This id is 2^53 + 1, the first whole number a double cannot hold; as a number it could come
    // back ending in 992. Sent as text it must be kept digit for digit.
    comTexto.insert(QStringLiteral("cod_pas"), QStringLiteral("9007199254740993"));
    l->LoadFolderData(comTexto);
    EXPECT_EQ(l->GetIdFolder(), QStringLiteral("9007199254740993"));
}

TEST_F(FileControlRows, AFolderDateThatIsNoDateFailsTheLoad)
{
    // Built by hand because linhaPasta would load a valid record first.
    auto* l = new TFramePasta(&caixa);
    QJsonObject p = pasta("S", "S", "S");
    p.insert(QStringLiteral("dta_inc_pas"), QStringLiteral("ontem"));
    EXPECT_THROW(l->LoadFolderData(p), EConvertError);
    // A null date is a missing one, not a bad one: the same row accepts it after the failed load
    // and leaves the label empty.
    p.insert(QStringLiteral("dta_inc_pas"), QJsonValue::Null);
    EXPECT_NO_THROW(l->LoadFolderData(p));
    EXPECT_EQ(l->lblData->text(), QString());
}

TEST_F(FileControlRows, AFolderOpensAfterItsPauseOnlyWithTheRight)
{
    const struct {
        const char* abrir;
        bool abre;
        Qt::CursorShape cursor;
    } casos[] = {{"S", true, Qt::PointingHandCursor}, {"N", false, Qt::ArrowCursor}};
    for (const auto& c : casos) {
        TFramePasta* l = linhaPasta("S", "S", c.abrir);
        QStringList aberturas;
        // Id and name are joined into one string, so a single comparison covers both arguments and
        // the number of openings.
        l->OnOpenFolder = [&](const QString& id, const QString& nome) { aberturas << id + QLatin1Char(':') + nome; };
        EXPECT_EQ(l->lblNome->cursor().shape(), c.cursor);
        entra(l);
        entra(l->lblNome);
        EXPECT_EQ(l->lblNome->font().underline(), c.abre);
        sai(l->lblNome);
        QTest::mouseClick(l->lblNome, Qt::LeftButton);
        // Not at once: after the pause.
        EXPECT_TRUE(aberturas.isEmpty());
        Esvazia();
        // The second way to open, taken after the first has run, so with the right the folder
        // opens twice in all.
        QTest::mouseDClick(l, Qt::LeftButton, {}, vazio(l));
        Esvazia();
        if (c.abre)
            EXPECT_EQ(aberturas, (QStringList{QStringLiteral("41:Notas fiscais"), QStringLiteral("41:Notas fiscais")}));
        else
            EXPECT_TRUE(aberturas.isEmpty());
        delete l;
    }
}

TEST_F(FileControlRows, TwoClicksDuringThePauseOpenTheFolderOnce)
{
    TFramePasta* l = linhaPasta();
    int aberturas = 0;
    // Frees the row as a rebuilt listing would. A second opening left pending would then run on a
    // deleted row, which is why the count must stay at one.
    l->OnOpenFolder = [&](const QString&, const QString&) {
        ++aberturas;
        // Opening a folder rebuilds the listing.
        delete l;
    };
    QTest::mouseClick(l->lblNome, Qt::LeftButton);
    // The event loop has not run since the first click, so this one arrives while the first
    // opening is still waiting.
    QTest::mouseClick(l->lblNome, Qt::LeftButton);
    Esvazia();
    EXPECT_EQ(aberturas, 1);
}

TEST_F(FileControlRows, TheFolderCrossAndPencil)
{
    TFramePasta* l = linhaPasta("S", "N", "S");
    entra(l);
    EXPECT_TRUE(l->imgEditar->isVisible());
    EXPECT_FALSE(l->imgExcluir->isVisible());
    QStringList excluidas;
    l->OnDeleteFolder = [&](const QString& id, const QString& linha) { excluidas << id << linha; };
    // With "N" the cross stays hidden, but the method called directly still asks the browser,
    // giving the folder id and the row name.
    l->DeleteClick();
    Esvazia();
    EXPECT_EQ(excluidas, (QStringList{QStringLiteral("41"), QStringLiteral("Frame_1")}));

    // The refusal must come first: it leaves "Notas fiscais" in place, which the second round
    // again expects as the dialog's default, and the accepted round leaves "Notas de 2026" for the
    // cancelled edit below.
    for (const bool sucesso : {false, true}) {
        std::optional<QJsonObject> enviado;
        std::optional<bool> possui;
        TBooleanCallBack conclusao;
        l->OnEditFolder = [&](QJsonObject p, bool owns, TBooleanCallBack feito) {
            enviado = p;
            possui = owns;
            conclusao = std::move(feito);
        };
        const auto vista = RespondeEntrada(QStringLiteral("Notas de 2026"), true);
        l->imgEditar->click();
        Esvazia();
        EXPECT_EQ(vista->titulo, QStringLiteral("Informações da Pasta"));
        EXPECT_EQ(vista->padrao, QStringLiteral("Notas fiscais"));
        ASSERT_TRUE(enviado && conclusao);
        EXPECT_EQ(enviado->value(QStringLiteral("descr_pas")).toString(), QStringLiteral("Notas de 2026"));
        EXPECT_EQ(enviado->value(QStringLiteral("cod_pas")).toInteger(), 41);
        // possui is an optional, so this also fails if the callback was never called: an empty
        // optional does not equal false.
        EXPECT_EQ(possui, false);
        conclusao(sucesso);
        EXPECT_EQ(l->lblNome->text(), sucesso ? QStringLiteral("Notas de 2026") : QStringLiteral("Notas fiscais"));
        // The stored object has to follow the label in both rounds, because the next edit starts
        // from it.
        EXPECT_EQ(l->FolderData().value(QStringLiteral("descr_pas")).toString(), l->lblNome->text());
    }
    // Cancelled: the browser is not asked.
    bool pedido = false;
    l->OnEditFolder = [&](QJsonObject, bool, TBooleanCallBack) { pedido = true; };
    RespondeEntrada(QStringLiteral("Outra"), false);
    l->EditClick();
    Esvazia();
    EXPECT_FALSE(pedido);
    EXPECT_EQ(l->lblNome->text(), QStringLiteral("Notas de 2026"));
}

} // namespace FileControlRowsTest_
