// The tax-number checkers guarding an edit.
#include "controls/TEvCheckCNPJ.h"
#include "controls/TEvCheckCPF.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace TEvCheckEditTest_ {

// Counts the focus arrivals of a widget.
class Entradas : public QObject {
public:
    explicit Entradas(QWidget* w) { w->installEventFilter(this); }
    int n = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn)
            ++n;
        return false;
    }
};

// The guard of an edit: a window with two edits, the first one focused.
class EditGuard : public ::testing::Test {
protected:
    void SetUp() override
    {
        janela.resize(200, 100);
        primeiro->move(0, 0);
        segundo->move(0, 40);
        janela.show();
        QApplication::setActiveWindow(&janela);
        primeiro->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), primeiro);
    }

    // The user presses Tab in the focused edit.
    void Tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }

    QWidget janela;
    QLineEdit* primeiro = new QLineEdit(&janela);
    QLineEdit* segundo = new QLineEdit(&janela);
};

TEST_F(EditGuard, InvalidCpfKeepsTheFocusAndCallsOnError)
{
    TEvCheckCPF cpf;
    std::vector<QLineEdit*> erros;
    cpf.OnError = [&](QLineEdit* e) { erros.push_back(e); };
    cpf.setAssociate(primeiro);
    QSignalSpy saida(primeiro, &QLineEdit::editingFinished);
    Entradas entradas(segundo);

    primeiro->setText(QStringLiteral("529.982.247-24"));
    Tab();
    EXPECT_EQ(QApplication::focusWidget(), primeiro);
    EXPECT_EQ(entradas.n, 0); // the other edit was never entered
    EXPECT_EQ(erros, std::vector<QLineEdit*>{primeiro});
    EXPECT_EQ(primeiro->selectedText(), QStringLiteral("529.982.247-24"));
    EXPECT_EQ(saida.count(), 0); // the edit's own exit handling did not run

    // A click elsewhere is refused the same way.
    segundo->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), primeiro);
    EXPECT_EQ(erros.size(), 2u);

    primeiro->setText(QStringLiteral("529.982.247-25"));
    Tab();
    EXPECT_EQ(QApplication::focusWidget(), segundo);
    EXPECT_EQ(erros.size(), 2u);
    EXPECT_EQ(saida.count(), 1);
}

TEST_F(EditGuard, ValidOrEmptyCpfLetsTheFocusGo)
{
    TEvCheckCPF cpf;
    int erros = 0;
    cpf.OnError = [&](QLineEdit*) { ++erros; };
    cpf.setAssociate(primeiro);
    for (const char* texto : {"529.982.247-25", ""}) {
        SCOPED_TRACE(texto);
        primeiro->setFocus(Qt::OtherFocusReason);
        primeiro->setText(QString::fromUtf8(texto));
        Tab();
        EXPECT_EQ(QApplication::focusWidget(), segundo);
    }
    EXPECT_EQ(erros, 0);
}

TEST_F(EditGuard, WithoutOnErrorTheFocusStaysAllTheSame)
{
    TEvCheckCNPJ cnpj;
    cnpj.setAssociate(primeiro);
    primeiro->setText(QStringLiteral("11.222.333/0001-82"));
    Tab();
    EXPECT_EQ(QApplication::focusWidget(), primeiro);
}

TEST_F(EditGuard, InvalidCnpjKeepsTheFocus)
{
    TEvCheckCNPJ cnpj;
    int erros = 0;
    cnpj.OnError = [&](QLineEdit*) { ++erros; };
    cnpj.setAssociate(primeiro);
    primeiro->setText(QStringLiteral("11.222.333/0001-8"));
    Tab();
    EXPECT_EQ(QApplication::focusWidget(), primeiro);
    EXPECT_EQ(erros, 1);
    primeiro->setText(QStringLiteral("11.222.333/0001-81"));
    Tab();
    EXPECT_EQ(QApplication::focusWidget(), segundo);
}

TEST_F(EditGuard, TwoGuardedEditsDoNotBounceTheFocus)
{
    TEvCheckCPF a, b;
    int errosA = 0, errosB = 0;
    a.OnError = [&](QLineEdit*) { ++errosA; };
    b.OnError = [&](QLineEdit*) { ++errosB; };
    a.setAssociate(primeiro);
    b.setAssociate(segundo);
    primeiro->setText(QStringLiteral("1"));
    segundo->setText(QStringLiteral("2"));
    Tab();
    EXPECT_EQ(QApplication::focusWidget(), primeiro);
    EXPECT_EQ(errosA, 1);
    EXPECT_EQ(errosB, 0);
}

TEST_F(EditGuard, AnotherWindowTakingTheFocusIsNotAnExit)
{
    TEvCheckCPF cpf;
    int erros = 0;
    cpf.OnError = [&](QLineEdit*) { ++erros; };
    cpf.setAssociate(primeiro);
    primeiro->setText(QStringLiteral("1"));

    QLineEdit outraJanela;
    outraJanela.show();
    QApplication::setActiveWindow(&outraJanela);
    EXPECT_EQ(erros, 0);
    QApplication::setActiveWindow(&janela);
    EXPECT_EQ(QApplication::focusWidget(), primeiro);
    Tab();
    EXPECT_EQ(erros, 1);
}

TEST_F(EditGuard, DetachingGivesTheEditItsOwnBehaviourBack)
{
    TEvCheckCPF cpf;
    int erros = 0;
    cpf.OnError = [&](QLineEdit*) { ++erros; };
    cpf.setAssociate(primeiro);
    cpf.setAssociate(segundo); // the first edit is free again
    EXPECT_EQ(cpf.Associate(), segundo);
    primeiro->setText(QStringLiteral("1"));
    Tab();
    EXPECT_EQ(QApplication::focusWidget(), segundo);
    EXPECT_EQ(erros, 0);

    cpf.setAssociate(nullptr);
    segundo->setText(QStringLiteral("1"));
    Tab();
    EXPECT_NE(QApplication::focusWidget(), segundo);
    EXPECT_EQ(erros, 0);
}

TEST_F(EditGuard, ADestroyedEditIsForgotten)
{
    TEvCheckCPF cpf;
    cpf.setAssociate(segundo);
    delete segundo;
    segundo = nullptr;
    EXPECT_EQ(cpf.Associate(), nullptr);
    cpf.setAssociate(primeiro); // nothing left to detach from
    EXPECT_EQ(cpf.Associate(), primeiro);
}

} // namespace TEvCheckEditTest_
