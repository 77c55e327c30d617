#include "platform/testkit/Printers.h"
#include "platform/widgets/QtDialogService.h"
#include "platform/widgets/SelectDirectoryDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace QtDialogServiceTest_ {

// Runs one step on each modal dialog as it is shown, from a zero timer once
// its event loop runs. A dialog without a step fails the test and is closed,
// so that a broken case cannot hang the runner.
class ModalDriver : public QObject {
public:
    using Step = std::function<void(QDialog*)>;
    ModalDriver() { qApp->installEventFilter(this); }
    ~ModalDriver() override
    {
        qApp->removeEventFilter(this);
        EXPECT_TRUE(m_steps.empty()) << m_steps.size() << " expected dialog(s) never shown";
    }
    ModalDriver& then(Step step)
    {
        m_steps.push_back(std::move(step));
        return *this;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Show || !o->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(o);
        auto* dialog = qobject_cast<QDialog*>(w);
        if (!dialog || !w->isWindow() || !w->isModal())
            return false;
        Step step;
        if (!m_steps.empty()) {
            step = std::move(m_steps.front());
            m_steps.pop_front();
        }
        QTimer::singleShot(0, dialog, [dialog, step] {
            if (!step) {
                ADD_FAILURE() << "unexpected dialog: " << dialog->windowTitle().toStdString();
                dialog->reject();
                return;
            }
            EXPECT_EQ(QApplication::activeModalWidget(), dialog);
            step(dialog);
        });
        return false;
    }

private:
    std::deque<Step> m_steps;
};

QStringList buttonTexts(QWidget* w)
{
    QStringList out;
    for (auto* b : w->findChildren<QPushButton*>())
        out << b->text();
    out.sort();
    return out;
}

QAbstractButton* button(QWidget* w, const QString& text)
{
    for (auto* b : w->findChildren<QAbstractButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Clicks the button so captioned; without one the case fails and the dialog closes.
void click(QDialog* dialog, const QString& text)
{
    if (QAbstractButton* b = button(dialog, text)) {
        b->click();
        return;
    }
    ADD_FAILURE() << "no button \"" << text.toStdString() << "\" among " << buttonTexts(dialog).join(", ").toStdString();
    dialog->reject();
}

QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}


TEST(QtMessageDlg, ConfirmationShowsSimAndNaoAndAnswersTheirResults)
{
    QtDialogService service;
    for (auto [caption, expected] : {std::pair{"&Sim", mrYes}, std::pair{"&Não", mrNo}}) {
        ModalDriver driver;
        driver.then([&, caption = caption](QDialog* d) {
            auto* box = qobject_cast<QMessageBox*>(d);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), "Confirme");
            EXPECT_EQ(box->icon(), QMessageBox::Question);
            EXPECT_EQ(box->text(), "Deseja continuar?");
            EXPECT_EQ(buttonTexts(box), QStringList({u("&Não"), "&Sim"}));
            EXPECT_EQ(box->defaultButton()->text(), "&Sim");
            click(box, u(caption));
        });
        EXPECT_EQ(service.MessageDlg("Deseja continuar?", mtConfirmation, mbYesNo), expected) << caption;
    }
}

TEST(QtMessageDlg, GivenDefaultButtonIsTheDefault)
{
    QtDialogService service;
    ModalDriver driver;
    driver.then([](QDialog* d) {
        EXPECT_EQ(qobject_cast<QMessageBox*>(d)->defaultButton()->text(), u("&Não"));
        click(d, u("&Não"));
    });
    EXPECT_EQ(service.MessageDlg("Excluir?", mtConfirmation, mbYesNo, mbNo), mrNo);
}

TEST(QtMessageDlg, EachTypeHasItsTitleAndIcon)
{
    QtDialogService service;
    const QString appTitle = QGuiApplication::applicationDisplayName();
    QGuiApplication::setApplicationDisplayName("Gerador de Teste");
    struct Case {
        TMsgDlgType type;
        const char* title;
        QMessageBox::Icon icon;
    } cases[] = {
        {mtWarning, "Aviso", QMessageBox::Warning},
        {mtError, "Erro", QMessageBox::Critical},
        {mtInformation, "Informação", QMessageBox::Information},
        {mtConfirmation, "Confirme", QMessageBox::Question},
        {mtCustom, "Gerador de Teste", QMessageBox::NoIcon},
    };
    for (const Case& c : cases) {
        ModalDriver driver;
        driver.then([&](QDialog* d) {
            auto* box = qobject_cast<QMessageBox*>(d);
            EXPECT_EQ(box->windowTitle(), u(c.title));
            EXPECT_EQ(box->icon(), c.icon) << c.title;
            EXPECT_EQ(buttonTexts(box), QStringList{"Ok"});
            click(box, "Ok");
        });
        EXPECT_EQ(service.MessageDlg("Mensagem", c.type, {mbOK}), mrOk) << c.title;
    }
    // A title given by the caller wins over the type's.
    ModalDriver driver;
    driver.then([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), u("Atenção"));
        click(d, "Ok");
    });
    MessageDlgRequest r;
    r.text = "x";
    r.type = mtWarning;
    r.title = u("Atenção");
    service.ShowMessageDlg(r);
    QGuiApplication::setApplicationDisplayName(appTitle);
}

TEST(QtMessageDlg, EveryButtonHasItsCaptionAndModalResult)
{
    const std::pair<TMsgDlgBtn, const char*> buttons[] = {
        {mbYes, "&Sim"},     {mbNo, "&Não"},     {mbOK, "Ok"},
        {mbCancel, "Cancelar"}, {mbAbort, "&Abortar"}, {mbRetry, "&Repetir"},
        {mbIgnore, "&Ignorar"}, {mbAll, "&Todos"},    {mbNoToAll, "N&ão para Todos"},
        {mbYesToAll, "Sim para &Todos"}, {mbHelp, "&Ajuda"}, {mbClose, "&Fechar"},
    };
    TMsgDlgButtons all;
    QStringList captions;
    for (auto [b, caption] : buttons) {
        all << b;
        captions << u(caption);
    }
    captions.sort();
    QtDialogService service;
    for (auto [b, caption] : buttons) {
        ModalDriver driver;
        driver.then([&, caption = caption](QDialog* d) {
            EXPECT_EQ(buttonTexts(d), captions);
            click(d, u(caption));
        });
        EXPECT_EQ(service.MessageDlg("Todos os botões", mtCustom, all), ModalResultOf(b)) << caption;
    }
}

TEST(QtMessageDlg, EscapeAnswersCancelAndClosingAlone)
{
    QtDialogService service;
    struct Case {
        TMsgDlgButtons buttons;
        int expected;
    } cases[] = {{mbYesNoCancel, mrCancel}, {mbYesNo, mrNo}, {{mbOK}, mrOk}};
    for (const Case& c : cases) {
        ModalDriver driver;
        driver.then([](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); });
        EXPECT_EQ(service.MessageDlg("Sair?", mtConfirmation, c.buttons), c.expected);
    }
}

TEST(QtMessageDlg, PlainTextBreaksLinesAtCrAndShowsMarkupAsTyped)
{
    QtDialogService service;
    ModalDriver driver;
    driver.then([](QDialog* d) {
        auto* box = qobject_cast<QMessageBox*>(d);
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->text(), "Linha 1\nLinha <b>2</b>\nLinha 3");
        click(box, "Ok");
    });
    service.MessageDlg("Linha 1\rLinha <b>2</b>\r\nLinha 3", mtInformation, {mbOK});

    driver.then([](QDialog* d) {
        EXPECT_EQ(qobject_cast<QMessageBox*>(d)->textFormat(), Qt::RichText);
        click(d, "Ok");
    });
    MessageDlgRequest r;
    r.text = "<p>um</p><br/>";
    r.format = MessageFormat::RichText;
    service.ShowMessageDlg(r);
}

// A window whose drawing is frozen (as the main window is while it opens a
// child) draws while the box is up and is frozen again afterwards.
TEST(QtMessageDlg, AFrozenWindowDrawsWhileTheBoxIsUp)
{
    QtDialogService service;
    QWidget congelada;
    congelada.setUpdatesEnabled(false);
    QWidget normal;
    for (int vez = 0; vez < 2; ++vez) {
        ModalDriver driver;
        driver.then([&](QDialog* d) {
            EXPECT_TRUE(congelada.updatesEnabled());
            EXPECT_TRUE(normal.updatesEnabled());
            d->accept();
        });
        if (vez == 0)
            service.MessageDlg("Aviso", mtWarning, {mbOK});
        else
            service.MessageBox("Aviso", u("Título"), MessageBoxIcon::Warning);
        EXPECT_FALSE(congelada.updatesEnabled());
        EXPECT_TRUE(normal.updatesEnabled());
    }
}

TEST(QtMessageDlg, RunsOnTheGuiThreadWhenAskedFromAWorker)
{
    QtDialogService service;
    ModalDriver driver;
    driver.then([](QDialog* d) {
        EXPECT_EQ(d->thread(), qApp->thread());
        click(d, "&Sim");
    });
    int result = -1;
    QEventLoop loop;
    std::thread worker([&] {
        result = service.MessageDlg("Do trabalhador", mtConfirmation, mbYesNo);
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    EXPECT_EQ(result, mrYes);
}

TEST(QtMessageBox, SystemButtonsAnswerTheirIds)
{
    QtDialogService service;
    struct Case {
        MessageBoxButtons buttons;
        MessageBoxDefault def;
        QStringList captions; // in the order shown by the system
        const char* click;
        int expected;
    } cases[] = {
        {MessageBoxButtons::OK, MessageBoxDefault::Button1, {"OK"}, "OK", IDOK},
        {MessageBoxButtons::OKCancel, MessageBoxDefault::Button1, {"OK", "Cancelar"}, "Cancelar", IDCANCEL},
        {MessageBoxButtons::YesNo, MessageBoxDefault::Button2, {"&Sim", u("&Não")}, "&Sim", IDYES},
        {MessageBoxButtons::YesNo, MessageBoxDefault::Button2, {"&Sim", u("&Não")}, "&Não", IDNO},
        {MessageBoxButtons::YesNoCancel, MessageBoxDefault::Button3, {"&Sim", u("&Não"), "Cancelar"}, "Cancelar", IDCANCEL},
        {MessageBoxButtons::RetryCancel, MessageBoxDefault::Button1, {"&Repetir", "Cancelar"}, "&Repetir", IDRETRY},
        {MessageBoxButtons::AbortRetryIgnore, MessageBoxDefault::Button1, {"Abortar", "&Repetir", "&Ignorar"}, "Abortar", IDABORT},
        {MessageBoxButtons::AbortRetryIgnore, MessageBoxDefault::Button3, {"Abortar", "&Repetir", "&Ignorar"}, "&Ignorar", IDIGNORE},
    };
    for (const Case& c : cases) {
        ModalDriver driver;
        driver.then([&](QDialog* d) {
            auto* box = qobject_cast<QMessageBox*>(d);
            EXPECT_EQ(box->windowTitle(), u("Atenção"));
            EXPECT_EQ(box->icon(), QMessageBox::Question);
            QStringList sorted = c.captions;
            sorted.sort();
            EXPECT_EQ(buttonTexts(box), sorted);
            EXPECT_EQ(box->defaultButton()->text(), c.captions[int(c.def)]);
            click(box, u(c.click));
        });
        EXPECT_EQ(service.MessageBox(u("Deseja Finalizar o Módulo?"), u("Atenção"), MessageBoxIcon::Question, c.buttons,
                                     c.def),
                  c.expected)
            << c.click;
    }
}

TEST(QtMessageBox, IconsAndTheSystemsDefaultTitle)
{
    QtDialogService service;
    struct Case {
        MessageBoxIcon icon;
        QMessageBox::Icon shown;
    } cases[] = {{MessageBoxIcon::None, QMessageBox::NoIcon},
                 {MessageBoxIcon::Error, QMessageBox::Critical},
                 {MessageBoxIcon::Warning, QMessageBox::Warning},
                 {MessageBoxIcon::Information, QMessageBox::Information}};
    for (const Case& c : cases) {
        ModalDriver driver;
        driver.then([&](QDialog* d) {
            auto* box = qobject_cast<QMessageBox*>(d);
            EXPECT_EQ(box->icon(), c.shown);
            EXPECT_EQ(box->windowTitle(), "Erro");
            EXPECT_EQ(box->text(), "Arquivo de Log\nnão Econtrado!");
            click(box, "OK");
        });
        EXPECT_EQ(service.MessageBox(u("Arquivo de Log\rnão Econtrado!"), QString(), c.icon), IDOK);
    }
}

class QtSelectDirectory : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }

    // Types a folder name in the dialog and presses OK.
    static void typeAndAccept(QDialog* d, const QString& typed)
    {
        auto* edit = d->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        edit->setText(typed);
        click(d, "OK");
    }

    QTemporaryDir tmp;
    QtDialogService service;
};

TEST_F(QtSelectDirectory, ShowsThePortugueseTextsAndReturnsAnExistingFolder)
{
    ModalDriver driver;
    driver.then([&](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), u("Selecione um diretório"));
        QStringList labels;
        for (auto* l : d->findChildren<QLabel*>())
            labels << l->text();
        EXPECT_EQ(labels, QStringList({u("Nome do &diretório:"), u("&Diretórios:"), "&Arquivos: (*.*)"}));
        EXPECT_EQ(buttonTexts(d), QStringList({"Cancelar", "OK"}));
        EXPECT_EQ(d->findChild<QLineEdit*>()->text(), tmp.path());
        click(d, "OK");
    });
    EXPECT_EQ(service.SelectDirectory(QString(), tmp.path()), QDir::cleanPath(tmp.path()));
}

TEST_F(QtSelectDirectory, AsksToCreateATypedFolderThatDoesNotExist)
{
    const QString wanted = tmp.filePath("novo/sub");
    ModalDriver driver;
    driver.then([&](QDialog* d) { typeAndAccept(d, wanted); })
        .then([](QDialog* d) {
            auto* box = qobject_cast<QMessageBox*>(d);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text(), u("O diretório informado não existe. Deseja criá-lo?"));
            EXPECT_EQ(box->windowTitle(), "Confirme");
            click(box, "&Sim");
        });
    EXPECT_EQ(service.SelectDirectory("Pasta dos arquivos", tmp.path()), wanted);
    EXPECT_TRUE(QFileInfo(wanted).isDir());
}

TEST_F(QtSelectDirectory, NoKeepsTheDialogOpenAndCreatesNothing)
{
    const QString wanted = tmp.filePath("outro");
    ModalDriver driver;
    driver.then([&](QDialog* d) { typeAndAccept(d, "outro"); }) // relative to the shown folder
        .then([](QDialog* d) {
            click(d, u("&Não"));
            QTimer::singleShot(0, [] {
                auto* again = qobject_cast<SelectDirectoryDialog*>(QApplication::activeModalWidget());
                ASSERT_NE(again, nullptr);
                click(again, "Cancelar");
            });
        });
    EXPECT_EQ(service.SelectDirectory(QString(), tmp.path()), QString());
    EXPECT_FALSE(QFileInfo::exists(wanted));
}

TEST_F(QtSelectDirectory, AFileIsNotAFolder)
{
    QFile f(tmp.filePath("dados.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ModalDriver driver;
    driver.then([&](QDialog* d) { typeAndAccept(d, f.fileName()); })
        .then([](QDialog* d) {
            EXPECT_EQ(d->windowTitle(), "Erro");
            click(d, "Ok");
            QTimer::singleShot(0, [] { click(qobject_cast<QDialog*>(QApplication::activeModalWidget()), "Cancelar"); });
        });
    EXPECT_EQ(service.SelectDirectory(QString(), tmp.path()), QString());
}

} // namespace QtDialogServiceTest_
