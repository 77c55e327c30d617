/*
 * Tests the window that assigns type 1 or 2 to the pension regime's commitments, from the filtered
 * list through the typed value to the saved row. The fixture fills a database for 2021 and owns
 * the window, and each test calls mostra() before looking at the grid. Typed values stay pending
 * in the dataset until the save button is confirmed, so the tests follow the count of changes
 * first and the table afterwards. A last test, apart from the fixture, creates windows by class
 * name through the module's registry.
 */
#include "registrations/ui/TFrmEmpRPPS.h"

#include "DigitaGrade.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/ui/ScriptedDialogService.h"
#include "registrations/TdmEmpRPPS.h"
#include "registrations/ui/RegistraJanelasCadastro.h"
#include "core/ui/TJanelasModulo.h"
#include "registrations/ui/TGradeCadastro.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QHeaderView>
#include <gtest/gtest.h>
#include <memory>

namespace TFrmEmpRPPSTest_ {

using namespace DigitaGrade_;

class JanelaEmpRPPS : public ::testing::Test {
protected:
    // Two commitments of the pension regime without a type and one typed.
    explicit JanelaEmpRPPS(bool comEmpenhos = true) : inst(QStringLiteral("2021"), false)
    {
        QStringList comandos{
            QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER) VALUES (1, 'PREFEITURA', '2021')"),
            QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (3, 'INSTITUTO DE PREVIDENCIA', 8)"),
            QStringLiteral("INSERT INTO DESDIS (FICHA, EXTRA, EMPRESA) VALUES (10, 'N', 3)"),
            QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, NEMPG, TPEM, VADEM, CATEC, DATAE, TIPOEMP_RPPS) "
                           "VALUES (1, 10, 15, 'OR', 1500.25, '3.1.91.91.02', '2021-02-01', 1)")};
        // Without these two, the commitment that already has a type is the only one left, and the
        // list of those without a type opens empty.
        if (comEmpenhos)
            comandos << QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, NEMPG, TPEM, VADEM, CATEC, DATAE) "
                                       "VALUES (2, 10, 20, 'OR', 800, '3.1.90.01.01', '2021-03-01')")
                     << QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, NEMPG, TPEM, VADEM, CATEC, DATAE) "
                                       "VALUES (3, 10, 21, 'GL', 90, '3.1.91.91.03', '2021-03-02')");
        inst.Executa(inst.Ano(), comandos);
        inst.CriaDM();
    }
    void mostra()
    {
        janela.show();
        QApplication::setActiveWindow(&janela);
    }
    // Reads the cells as displayed, top to bottom, so the comparisons cover formatting, row order
    // and the filter together.
    QStringList coluna(const char* campo) const
    {
        QStringList r;
        const int c = janela.DBGrid1->Coluna(QLatin1String(campo));
        for (int i = 0; i < janela.DBGrid1->model()->rowCount(); ++i)
            r << janela.DBGrid1->model()->index(i, c).data().toString();
        return r;
    }
    // Goes to the table, past the dataset, so a change still pending does not show here.
    static QString gravado(int pkemp)
    {
        const Variant v = DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT TIPOEMP_RPPS FROM DESPES WHERE PKEMP = :P"),
                                                    {Variant(qint64(pkemp))});
        return v.isNull() ? QStringLiteral("<null>") : v.toString();
    }
    QStringList textos() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }

    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    TestInstalacao inst;
    // Members are built before the constructor's body runs, so the window exists before the rows
    // are inserted and CriaDM is called. Its own constructor must therefore not count on them; the
    // data can be read from mostra() on. Being last, it is also the first to be destroyed.
    TFrmEmpRPPS janela;
};

// TEST_F creates its fixture without arguments, so the variant without untyped commitments needs a
// class of its own.
class JanelaEmpRPPSSemPendentes : public JanelaEmpRPPS {
protected:
    JanelaEmpRPPSSemPendentes() : JanelaEmpRPPS(false) {}
};

TEST_F(JanelaEmpRPPS, ShowsTheCommitmentsWithoutATypeAndSavesTheTypedOne)
{
    mostra();
    EXPECT_EQ(janela.windowTitle(), "Tipos de Empenho RPPS");
    EXPECT_EQ(janela.lblInforme->text(),
              "Informe se os empenhos do RPPS abaixo referem-se ao poder Executivo ou Legislativo");
    EXPECT_TRUE(janela.chkVazios->isChecked());
    // The box starts checked and hides commitment 15, which already has type 1.
    EXPECT_EQ(coluna("NEMPG"), (QStringList{"20", "21"}));
    EXPECT_EQ(coluna("NOME"), (QStringList{"INSTITUTO DE PREVIDENCIA", "INSTITUTO DE PREVIDENCIA"}));
    // The grid shows the stored 2021-03-01 as day, month and year, and the amount 800 with a
    // decimal comma and two places.
    EXPECT_EQ(coluna("DATAE"), (QStringList{"01/03/2021", "02/03/2021"}));
    EXPECT_EQ(coluna("VADEM"), (QStringList{"800,00", "90,00"}));
    const int tipo = janela.DBGrid1->Coluna(QStringLiteral("TIPOEMP_RPPS"));
    EXPECT_EQ(janela.DBGrid1->model()->headerData(tipo, Qt::Horizontal).toString(), "Tipo Empenho RPPS");
    EXPECT_TRUE(janela.DBGrid1->model()->flags(janela.DBGrid1->model()->index(0, tipo)) & Qt::ItemIsEditable);
    EXPECT_FALSE(janela.DBGrid1->model()->flags(janela.DBGrid1->model()->index(0, 0)) & Qt::ItemIsEditable);
    // The editable column shows whole in the window, its choices' width at least.
    const QHeaderView* titulos = janela.DBGrid1->horizontalHeader();
    // Left edge plus width is the column's right edge; within the viewport's width, the column is
    // seen without scrolling.
    EXPECT_LE(titulos->sectionViewportPosition(tipo) + titulos->sectionSize(tipo),
              janela.DBGrid1->viewport()->width());
    EXPECT_GE(titulos->sectionSize(tipo), janela.fontMetrics().horizontalAdvance(TFrmEmpRPPS::TextoExecutivo()));

    // A type other than 1 or 2 is refused with its message and the cell stays empty.
    for (const char* recusado : {"3", "0", "x"}) {
        SCOPED_TRACE(recusado);
        dialogos.Clear();
        digita(*janela.DBGrid1, 0, tipo, QString::fromLatin1(recusado));
        EXPECT_EQ(textos(), QStringList{"Valor Inválido! Informar 1 ou 2!"});
        // A refused value must not count as a type, or the row would drop out of the filtered
        // list.
        EXPECT_EQ(coluna("NEMPG"), (QStringList{"20", "21"}));
        EXPECT_EQ(coluna("TIPOEMP_RPPS"), (QStringList{"", ""}));
        EXPECT_EQ(janela.dm()->cdsEmpRPPS.ChangeCount(), 0);
    }
    dialogos.Clear();

    // Row 1 is commitment 21, whose key is 3; that is the row looked up after the save.
    digita(*janela.DBGrid1, 1, tipo, QStringLiteral("2"));
    // Typed, the commitment leaves the list of the empty ones.
    EXPECT_EQ(coluna("NEMPG"), QStringList{"20"});
    // The row has left the list but is not saved yet: it waits as the one pending change.
    EXPECT_EQ(janela.dm()->cdsEmpRPPS.ChangeCount(), 1);

    // Unchecking brings back the typed rows, the saved 15 as well as the pending 21, which shows
    // that filtering did not lose the typed 2.
    janela.chkVazios->click();
    EXPECT_EQ(coluna("NEMPG"), (QStringList{"15", "20", "21"}));
    EXPECT_EQ(coluna("TIPOEMP_RPPS"), (QStringList{"1", "", "2"}));

    // Has to be in place before the click, which asks for confirmation on the spot.
    dialogos.Answer(mrYes);
    janela.btnSalvar->click();
    EXPECT_EQ(textos(), (QStringList{"Confirma alterações?", "Dados alterados com sucesso!"}));
    // The typed row alone has changed: key 2 is still null, not zero or empty, and key 1 keeps its
    // type.
    EXPECT_EQ(gravado(3), "2");
    EXPECT_EQ(gravado(2), "<null>");
    EXPECT_EQ(gravado(1), "1");
}

TEST_F(JanelaEmpRPPSSemPendentes, AnEmptyListIsReadOnly)
{
    mostra();
    EXPECT_EQ(janela.DBGrid1->model()->rowCount(), 0);
    // With no row to type into, editing is switched off for the whole grid.
    EXPECT_EQ(janela.DBGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);
    janela.chkVazios->click();
    EXPECT_EQ(janela.DBGrid1->model()->rowCount(), 1);
    // Editing must come back once unchecking the box lists commitment 15; a state set just once on
    // opening would fail here.
    EXPECT_NE(janela.DBGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_TRUE(textos().isEmpty());
}

// Needs no database of its own: the windows are created but not shown.
TEST(JanelasRegistradas, TheHiddenButtonsWindowsAndThePensionWindowAreRegistered)
{
    // Has to come before Cria, which finds the windows by the names registered here.
    RegistraJanelasCadastro();
    for (const char* classe : {"TFrmEmpRPPS", "TFrmDeducaoReceita", "TFrmFaseLicitacao"}) {
        SCOPED_TRACE(classe);
        // The pointer takes over the new window, which has no parent here to delete it.
        std::unique_ptr<QWidget> w(TJanelasModulo::Cria(QLatin1String(classe)));
        ASSERT_NE(w, nullptr);
        // Compares names in Qt's meta-object, so it also fails if a window class lacks Q_OBJECT
        // and reports its base class's name instead.
        EXPECT_TRUE(w->inherits(classe));
    }
}

} // namespace TFrmEmpRPPSTest_
