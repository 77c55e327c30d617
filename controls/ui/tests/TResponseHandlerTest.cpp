#include "controls/ui/TResponseHandler.h"
#include "controls/DialogKit.h"
#include "controls/ui/TFrmTimer.h"
#include "controls/TResponse.h"

#include "KitTestUtil.h"

#include "platform/dataset/TClientDataSet.h"
#include "platform/testkit/Scopes.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace TResponseHandlerTest_ {

QLineEdit* dataEdit(QWidget* parent, const char* name, const char* field)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setProperty("dataField", QString::fromLatin1(field));
    return e;
}

// A registration window: a read-only code, a label and a button on the
// window itself; name and CPF on two tab pages.
struct Window : ::testing::Test {
    QWidget window;
    QLineEdit* codigo = new QLineEdit(&window);
    QLabel* label = new QLabel(QStringLiteral("Nome"), &window);
    QPushButton* gravar = new QPushButton(QStringLiteral("Gravar"), &window);
    QLineEdit* busca = new QLineEdit(&window);
    QTabWidget* tabs = new QTabWidget(&window);
    QWidget* geral = new QWidget;
    QWidget* documentos = new QWidget;
    QLineEdit* nome = dataEdit(geral, "edtNome", "NOME");
    QLineEdit* cpf = dataEdit(documentos, "edtCpf", "cpf");
    QCheckBox* ativo = new QCheckBox(documentos);
    TClientDataSet ds;
    TField& campoCpf = ds.AddField(QStringLiteral("CPF"), TFieldType::ftString, 11);
    TField& campoObs = ds.AddField(QStringLiteral("OBS"), TFieldType::ftString, 100);
    ScriptedDialogService dialogs;
    DialogServiceScope scope{dialogs};

    void SetUp() override
    {
        codigo->setObjectName(QStringLiteral("edtCodigo"));
        codigo->setReadOnly(true);
        busca->setObjectName(QStringLiteral("edtBusca"));
        ativo->setObjectName(QStringLiteral("chkAtivo"));
        ativo->setProperty("dataField", QStringLiteral("ATIVO"));
        tabs->addTab(geral, QStringLiteral("Geral"));
        tabs->addTab(documentos, QStringLiteral("Documentos"));
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* w : std::initializer_list<QWidget*>{codigo, label, gravar, busca, tabs})
            layout->addWidget(w);
        window.show();
        QApplication::setActiveWindow(&window);
        gravar->setFocus();
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TFrmTimer*>(w))
                delete w;
    }
    QWidget* focused() const { return window.focusWidget(); }
};


TEST_F(Window, ErrorOnAFieldSwitchesToItsPage)
{
    IResponseRef r = TResponse::New();
    r->Error(QStringLiteral("CPF inválido"), &campoCpf);
    EXPECT_FALSE(TResponseHandler::New(&window)->Handle(*r));
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].icon, MessageBoxIcon::Error);
    EXPECT_EQ(dialogs.Calls()[0].text, QStringLiteral("CPF inválido"));
    EXPECT_EQ(tabs->currentWidget(), documentos);
    EXPECT_EQ(focused(), cpf);
    EXPECT_EQ(r->GetComponenteFocus(), QStringLiteral("edtCpf"));
}

TEST_F(Window, ComponentNameComesBeforeTheField)
{
    IResponseRef r = TResponse::New();
    r->Warning(QStringLiteral("Informe o nome"), QStringLiteral("edtNome"))
        .Warning(QStringLiteral("e o CPF"), &campoCpf);
    tabs->setCurrentWidget(documentos);
    EXPECT_FALSE(TResponseHandler::New(&window)->Handle(*r));
    EXPECT_EQ(dialogs.Calls()[0].icon, MessageBoxIcon::Warning);
    EXPECT_EQ(tabs->currentWidget(), geral);
    EXPECT_EQ(focused(), nome);
}

TEST_F(Window, FieldOfNoControlShowsTheMessageOnly)
{
    IResponseRef r = TResponse::New();
    r->Info(QStringLiteral("Observação longa"), &campoObs);
    EXPECT_FALSE(TResponseHandler::New(&window)->Handle(*r));
    EXPECT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].icon, MessageBoxIcon::Information);
    EXPECT_EQ(focused(), gravar);
}

TEST_F(Window, SuccessFocusesTheFirstEditableControl)
{
    IResponseRef r = TResponse::New();
    r->AddMensagem(QStringLiteral("Gravado"));
    r->SetShowMessageOnSucess(false);
    EXPECT_TRUE(TResponseHandler::New(&window)->Handle(*r));
    EXPECT_TRUE(dialogs.Calls().empty());
    // The read-only code, the label and the button are passed over.
    EXPECT_EQ(focused(), busca);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TFrmTimer*>(w), nullptr) << "no notice";
}

TEST_F(Window, SuccessMessageIsATimedNotice)
{
    IResponseRef r = TResponse::New();
    r->AddMensagem(QStringLiteral("Gravado com sucesso"));
    EXPECT_TRUE(TResponseHandler::New(&window)->Handle(*r));
    EXPECT_TRUE(dialogs.Calls().empty());
    int shown = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<TFrmTimer*>(w)) {
            ++shown;
            EXPECT_EQ(t->GetMensagem(), QStringLiteral("Gravado com sucesso"));
        }
    EXPECT_EQ(shown, 1);
}

TEST_F(Window, OnlyDataControlsAreFoundByField)
{
    struct Case {
        const char* field;
        const char* found;
    };
    for (const Case& c : {Case{"CPF", "edtCpf"}, Case{"Nome", "edtNome"}, Case{"ativo", "chkAtivo"}, Case{"OBS", ""}}) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(
            TResponseHandler::FindControlByField(QString::fromLatin1(c.field), &window), QString::fromLatin1(c.found));
    }
    EXPECT_TRUE(TResponseHandler::IsReadOnlyControl(label));
    EXPECT_TRUE(TResponseHandler::IsReadOnlyControl(gravar));
    EXPECT_TRUE(TResponseHandler::IsReadOnlyControl(codigo));
    EXPECT_FALSE(TResponseHandler::IsReadOnlyControl(busca));
    ativo->setProperty("readOnly", true);
    EXPECT_TRUE(TResponseHandler::IsReadOnlyControl(ativo));
}

TEST_F(Window, FieldNamesAreFoundWhateverTheUsersLocale)
{
    // The Turkish lower case of "I" is the dotless "ı": "ATIVO" is not "atıvo".
    LocaleScope turco("tr_TR.UTF-8", QLocale(QLocale::Turkish, QLocale::Turkey));
    ASSERT_TRUE(turco.ok()) << "locale tr_TR.UTF-8 missing: run scripts/setup";
    for (const char* field : {"ativo", "Ativo", "ATIVO", "aTiVo"}) {
        SCOPED_TRACE(field);
        EXPECT_EQ(TResponseHandler::FindControlByField(QString::fromLatin1(field), &window), QStringLiteral("chkAtivo"));
    }
    EXPECT_EQ(TResponseHandler::FindControlByField(QStringLiteral("nome"), &window), QStringLiteral("edtNome"));
    EXPECT_EQ(TResponseHandler::FindControlByField(QString::fromUtf8("atıvo"), &window), QString());
}

TEST_F(Window, CalledFromAnotherThreadTheWorkIsDoneOnTheGuiThread)
{
    IResponseRef r = TResponse::New();
    r->Error(QStringLiteral("CPF inválido"), &campoCpf);
    IResponseHandlerRef handler = TResponseHandler::New(&window);
    bool answer = true;
    std::thread worker([&] { answer = handler->Handle(*r); });
    ASSERT_TRUE(kittest::pumpUntil([&] { return focused() == cpf; }));
    worker.join();
    EXPECT_FALSE(answer);
    EXPECT_EQ(r->GetComponenteFocus(), QStringLiteral("edtCpf"));
    EXPECT_EQ(tabs->currentWidget(), documentos);
}

} // namespace TResponseHandlerTest_
