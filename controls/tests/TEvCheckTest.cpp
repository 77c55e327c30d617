#include "controls/TEvCheckCNPJ.h"
#include "controls/TEvCheckCPF.h"

#include "platform/base/Exception.h"
#include "platform/testkit/Printers.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace TEvCheckTest_ {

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

struct Caso {
    const char* texto;
    bool valido;
};


TEST(TEvCheckCPF, IsValidFollowsTheRule)
{
    const std::vector<Caso> casos = {
        {"529.982.247-25", true},
        {"52998224725", true},
        {" 529 982 247 25 ", true},
        {"529_982_247/25", true},
        {"100.000.001-08", true},  // first sum leaves 10: the digit is 0
        {"", true},                // not filled in
        {"   ", true},
        {"...-", true},
        {"___.___.___-__", true},
        {"529.982.247-24", false}, // second check digit
        {"529.982.247-15", false}, // first check digit
        {"111.111.111-11", false}, // equal digits, although their check digits match
        {"000.000.000-00", false},
        {"5299822472", false},
        {"529982247250", false},
        {"52998224725a", false},
        {"A", false},
        {"529,982,247-25", false},
        {"５２９９８２２４７２５", false}, // digits of another script are not digits here
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(TEvCheckCPF::IsValid(QString::fromUtf8(c.texto)), c.valido);
    }
}

TEST(TEvCheckCNPJ, IsValidFollowsTheRule)
{
    const std::vector<Caso> casos = {
        {"11.222.333/0001-81", true},
        {"11222333000181", true},
        {"  11222333000181  ", true},
        {"12.ABC.345/01DE-35", true},  // alphanumeric
        {"12ABC34501DE35", true},
        {"12abc34501de35", false},     // letters must be capitals
        {"12.ABC.345/01DE-36", false},
        {"11222333000182", false},
        {"11222333000171", false},
        {"00000000000000", false},
        {"00.000.000/0000-00", false},
        {"00000000000019", false},     // base of zeros: no check digits to compare
        {"1122233300018", false},      // thirteen
        {"112223330001810", false},    // a longer text is not a CNPJ
        {"X11222333000181", false},
        {"11222333000181 9", false},
        {"1122233300018A", false},     // check digits are digits
        {"", false},
        {"   ", false},
        {"11 222 333 0001 81", false}, // blanks inside are not separators
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(TEvCheckCNPJ::IsValid(QString::fromUtf8(c.texto)), c.valido);
    }
}

TEST(TEvCheckCNPJ, CalculaDVGivesTwoDigitsOfAUsableBase)
{
    EXPECT_EQ(TEvCheckCNPJ::CalculaDV(QStringLiteral("112223330001")), QStringLiteral("81"));
    EXPECT_EQ(TEvCheckCNPJ::CalculaDV(QStringLiteral("12ABC34501DE")), QStringLiteral("35"));
    EXPECT_EQ(TEvCheckCNPJ::CalculaDV(QStringLiteral("12.ABC.345/01DE")), QStringLiteral("35"));
    EXPECT_EQ(TEvCheckCNPJ::CalculaDV(QStringLiteral("000000000019")), QStringLiteral("10"));

    for (const char* base : {"", "000000000000", "00.000.000/0000", "12abc34501de", "11222333000", "1122233300011"}) {
        SCOPED_TRACE(base);
        try {
            TEvCheckCNPJ::CalculaDV(QString::fromUtf8(base));
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("CNPJ %1 não é válido para o cálculo do DV").arg(QString::fromUtf8(base)));
        }
    }
}

TEST(TEvCheckCPF, SettingTheNumberSetsValid)
{
    TEvCheckCPF cpf;
    EXPECT_TRUE(cpf.Valid());
    cpf.setCPF(QStringLiteral("529.982.247-24"));
    EXPECT_FALSE(cpf.Valid());
    cpf.setValid(true); // only recomputes
    EXPECT_FALSE(cpf.Valid());
    cpf.setCPF(QStringLiteral("529.982.247-25"));
    EXPECT_TRUE(cpf.Valid());

    TEvCheckCNPJ cnpj;
    EXPECT_FALSE(cnpj.Valid());
    cnpj.setCNPJ(QStringLiteral("11.222.333/0001-81"));
    EXPECT_TRUE(cnpj.Valid());
    cnpj.setValid(false);
    EXPECT_TRUE(cnpj.Valid());
}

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

} // namespace TEvCheckTest_
