/*
 * Checks how a deduction gets its court code, either picked from the F2 lookup or typed into the
 * grid. The fixture opens the window on a fresh database for a given year and replaces the showing
 * of the lookup with a function that records its rows and lets the test act on it. The tests then
 * read the code back from the table, since both ways are expected to store it without a separate
 * save. abre() has to run before anything that touches the window.
 */
#include "registrations/ui/TFrmDeducaoReceita.h"

#include "DigitaGrade.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/ui/ScriptedDialogService.h"
#include "registrations/TdmDeducaoReceita.h"
#include "registrations/ui/TFrmLocRecFundeb.h"
#include "registrations/ui/TGradeCadastro.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace TFrmDeducaoReceitaTest_ {

using namespace DigitaGrade_;

class JanelaDeducaoReceita : public ::testing::Test {
protected:
    // Can be called again within a test, as the loop over the years does. With comDeducoes false
    // the deductions table stays empty.
    void abre(int exercicio, bool comDeducoes = true)
    {
        // The old window goes before the installation it was opened on, and both before the new
        // ones are built.
        janela.reset();
        inst.reset();
        lookups = 0;
        inst = std::make_unique<TestInstalacao>(QString::number(exercicio), false);
        QStringList comandos{
            QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER) VALUES (1, 'PREFEITURA', '%1')").arg(exercicio)};
        // Deduction 1 starts without a court code and deduction 2 with one, so a test can tell a
        // code being filled in from a neighbour being changed by mistake.
        if (comDeducoes)
            comandos << QStringLiteral("INSERT INTO RECTAB (PK_RECTAB, CODRE, NOMRE) VALUES (1, '9.1.7.2.1.01.2', "
                                       "'DEDUCAO FPM')")
                     << QStringLiteral("INSERT INTO RECORC_DEDUCOES (PK_RECORC_DEDUCOES, FICHA, VALOR, CODRE, "
                                       "CODRE_REF) VALUES (1, 5, 1234.50, '9.1.7.2.1.01.2', '1.7.2.1.01.02')")
                     << QStringLiteral("INSERT INTO RECORC_DEDUCOES (PK_RECORC_DEDUCOES, FICHA, VALOR, CODRE, "
                                       "CODRE_REF, COD_TCE) VALUES (2, 6, 10, '9.1.7.2.1.01.2', '1.7.2.1.01.05', "
                                       "'95.1718.01.5.1')");
        inst->Executa(inst->Ano(), comandos);
        inst->CriaDM();
        janela = std::make_unique<TFrmDeducaoReceita>();
        // Runs where the lookup would wait for the user. It shows the form without blocking,
        // copies the first column of the visible rows, lets escolha press the buttons and returns
        // its verdict; true means a code was chosen.
        janela->MostraLocalizador = [this](TFrmLocRecFundeb& f) {
            ++lookups;
            f.show();
            vistos.clear();
            for (int i = 0; i < f.DBGrid1->model()->rowCount(); ++i)
                vistos << f.DBGrid1->model()->index(i, 0).data().toString();
            titulo = f.pnlTitulo->text();
            const bool ok = escolha ? escolha(f) : false;
            f.hide();
            return ok;
        };
        janela->show();
        QApplication::setActiveWindow(janela.get());
    }
    void f2()
    {
        // Sent straight to the grid, so the key does not depend on which widget has the focus, and
        // handled before sendEvent returns. The checks can follow at once.
        QKeyEvent e(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
        QApplication::sendEvent(janela->DBGrid3, &e);
    }
    static QString gravado(int pk)
    {
        const Variant v = DM->Conexao.ExecSQLScalar(
            QStringLiteral("SELECT COD_TCE FROM RECORC_DEDUCOES WHERE PK_RECORC_DEDUCOES = :P"), {Variant(qint64(pk))});
        // The marker keeps a null apart from an empty string, which would otherwise both read as
        // "".
        return v.isNull() ? QStringLiteral("<null>") : v.toString();
    }
    QStringList textos() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }
    // Found by field name, so the tests survive a change in the column order.
    int colunaCodigo() const { return janela->DBGrid3->Coluna(QStringLiteral("COD_TCE")); }

    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    std::unique_ptr<TestInstalacao> inst;
    // Declared after inst and the dialog service, so at the end of a test the window is destroyed
    // before both.
    std::unique_ptr<TFrmDeducaoReceita> janela;
    // What the test does in the lookup. Left empty, it counts as cancelling.
    std::function<bool(TFrmLocRecFundeb&)> escolha;
    QStringList vistos;
    QString titulo;
    int lookups = 0;
};

TEST_F(JanelaDeducaoReceita, F2ShowsTheExercisesListAndConfirmingStoresTheChosenCode)
{
    struct Caso {
        int exercicio;
        QString primeiro;
        QString segundo;
        int visiveis;
    };
    // The two years use different lists, as the shape of the codes shows: 95.1112.01.1.1 in 2018
    // and 95.1112.01.01 in 2017. Both happen to show seven rows.
    for (const Caso& c : {Caso{2018, "95.1112.01.1.1", "95.1718.01.2.1", 7}, Caso{2017, "95.1112.01.01", "95.1721.01.02", 7}}) {
        SCOPED_TRACE(c.exercicio);
        abre(c.exercicio);
        EXPECT_EQ(janela->windowTitle(), "Deduções da Receita do FUNDEB");
        EXPECT_EQ(janela->DBGrid3->model()->headerData(colunaCodigo(), Qt::Horizontal).toString(), "Código TCE (F2)");
        // F2 acts on the current row, here deduction 1.
        janela->DBGrid3->setCurrentIndex(janela->DBGrid3->model()->index(0, 0));
        // Confirming without moving: the first visible code.
        escolha = [](TFrmLocRecFundeb& f) {
            f.BtnOk->click();
            return f.result() == QDialog::Accepted;
        };
        f2();
        // Holds in the second year too because abre() sets the counter back to zero.
        EXPECT_EQ(lookups, 1);
        EXPECT_EQ(vistos.size(), c.visiveis);
        EXPECT_FALSE(vistos.contains(QStringLiteral("95.1721.01.00")));
        EXPECT_FALSE(vistos.contains(QStringLiteral("95.1722.01.00")));
        EXPECT_EQ(gravado(1), c.primeiro);
        // Again, a double click on the second row replaces it.
        escolha = [](TFrmLocRecFundeb& f) {
            // The row is made current first, as a real double click would do, because the handler
            // is called directly without a mouse event.
            f.DBGrid1->setCurrentIndex(f.DBGrid1->model()->index(1, 0));
            f.DBGrid1DblClick();
            return f.result() == QDialog::Accepted;
        };
        f2();
        EXPECT_EQ(gravado(1), c.segundo);
        // Two picks for the first row have left the second deduction's code alone.
        EXPECT_EQ(gravado(2), "95.1718.01.5.1");
        // Cancelling changes nothing.
        escolha = [](TFrmLocRecFundeb& f) {
            f.BtnCancel->click();
            return f.result() == QDialog::Accepted;
        };
        f2();
        // Compares with the second pick, not with null: cancelling must keep the code already
        // stored.
        EXPECT_EQ(gravado(1), c.segundo);
        // The messages are not cleared between the years, so one shown in either fails here.
        EXPECT_TRUE(textos().isEmpty()) << textos().join('|').toStdString();
    }
}

TEST_F(JanelaDeducaoReceita, F2OnAnEmptyListDoesNothing)
{
    abre(2018, false);
    f2();
    // With no deduction to fill in, the lookup is not even opened.
    EXPECT_EQ(lookups, 0);
}

TEST_F(JanelaDeducaoReceita, ATypedCodeIsStoredLikeAPickAndAnUnknownOneRefused)
{
    abre(2018);
    const int c = colunaCodigo();
    digita(*janela->DBGrid3, 0, c, QStringLiteral("95.1728.01.1.1"));
    // Runs whatever the edit left in the event queue, so that the table is read after the typed
    // code has been dealt with.
    QCoreApplication::processEvents();
    EXPECT_EQ(gravado(1), "95.1728.01.1.1");
    // No change is pending: the typed code has already been written, as a picked one is.
    EXPECT_EQ(janela->dm()->CdsDed.ChangeCount(), 0);
    // A code of the lists up to 2017 is not one of 2018's.
    digita(*janela->DBGrid3, 1, c, QStringLiteral("95.1721.01.02"));
    QCoreApplication::processEvents();
    EXPECT_EQ(textos(), QStringList{TdmDeducaoReceita::CodigoForaDaLista(QStringLiteral("95.1721.01.02"))});
    EXPECT_EQ(gravado(2), "95.1718.01.5.1");
    // The cell goes back to the stored code and nothing stays pending, so a later save has no
    // refused value to write.
    EXPECT_EQ(janela->DBGrid3->model()->index(1, c).data().toString(), "95.1718.01.5.1");
    EXPECT_EQ(janela->dm()->CdsDed.ChangeCount(), 0);
}

} // namespace TFrmDeducaoReceitaTest_
