#include "reports/ui/TFrmBoletAnalise.h"

#include "controls/TEvDateEdit.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace TFrmBoletAnaliseTest_ {

struct JanelaBoletAnalise : ::testing::Test {
    TestInstalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};

    void SetUp() override
    {
        // Entity 1: cash-book account 1, expense account 30; entity 2: account 2.
        inst.Executa(inst.Ano(),
                     {QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA) VALUES (1, 1)"),
                      QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA) VALUES (2, 2)"),
                      QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA) VALUES (30, 1)"),
                      // 04/05: paid and withdrawn alike; 12/05: entity 2 withdrew with no payment.
                      QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, SUBEM, VADEM, VAPAG, DTPAG) "
                                     "VALUES (1, 30, 0, 100, 100, '2026-05-04')"),
                      QStringLiteral("INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI) "
                                     "VALUES (1, 1, '2026-05-04', 100, 0)"),
                      QStringLiteral("INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI) "
                                     "VALUES (2, 2, '2026-05-12', 40, 0)")});
    }
    // What a generator does: period and entity set, one click, the flag.
    static bool analisa(TFrmBoletAnalise& j, const QString& ini, const QString& fim, const QString& entidade)
    {
        j.DataIni->setText(ini);
        j.DataFim->setText(fim);
        j.editempresa->setText(entidade);
        j.BtnAnalisar->click();
        return j.houve_erro;
    }
    static QStringList coluna(const QTableView* grade, int c, int papel = Qt::DisplayRole)
    {
        QStringList r;
        for (int i = 0; i < grade->model()->rowCount(); ++i)
            r << grade->model()->index(i, c).data(papel).toString();
        return r;
    }
};

TEST_F(JanelaBoletAnalise, TheWindowAndItsGrid)
{
    TFrmBoletAnalise j;
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Análise dos Boletins de Caixa Diário"));
    EXPECT_EQ(j.BtnAnalisar->text(), QStringLiteral("&Analisar"));
    EXPECT_EQ(j.DBGrid1->toolTip(), QStringLiteral("Situação dos fechamentos dos boletins"));
    EXPECT_FALSE(j.houve_erro);
    const QStringList titulos{QStringLiteral("Falha"),      QStringLiteral("Data"),       QStringLiteral("Paga"),
                              QStringLiteral("Retirada"),   QStringLiteral("Digitada"),   QStringLiteral("Depositada"),
                              QStringLiteral("Creditada"),  QStringLiteral("Debitada"),   QStringLiteral("Devolução"),
                              QStringLiteral("Desconto")};
    const auto cabecalho = [&j] {
        QStringList r;
        for (int c = 0; c < j.DBGrid1->model()->columnCount(); ++c)
            r << j.DBGrid1->model()->headerData(c, Qt::Horizontal).toString();
        return r;
    };
    // Bound to the day list from the start, empty until the first run.
    EXPECT_EQ(cabecalho(), titulos);
    EXPECT_EQ(j.DBGrid1->model()->rowCount(), 0);

    ASSERT_TRUE(analisa(j, QStringLiteral("01/05/2026"), QStringLiteral("31/05/2026"), QString()));
    EXPECT_EQ(cabecalho(), titulos);
    EXPECT_EQ(coluna(j.DBGrid1, 0), (QStringList{QStringLiteral(" "), QStringLiteral("X")}));
    EXPECT_EQ(coluna(j.DBGrid1, 1), (QStringList{QStringLiteral("04/05/2026"), QStringLiteral("12/05/2026")}));
    EXPECT_EQ(coluna(j.DBGrid1, 2), (QStringList{QStringLiteral("100,00"), QStringLiteral("0,00")}));
    EXPECT_EQ(coluna(j.DBGrid1, 3), (QStringList{QStringLiteral("100,00"), QStringLiteral("40,00")}));
    const QModelIndex marca = j.DBGrid1->model()->index(1, 0);
    EXPECT_EQ(marca.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_TRUE(marca.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(marca.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
}

// Driven the way the generators drive it: never shown, one window for
// several runs, the flag final when the click returns.
TEST_F(JanelaBoletAnalise, DrivenHidden)
{
    auto j = std::make_unique<TFrmBoletAnalise>();
    EXPECT_FALSE(analisa(*j, QStringLiteral("01/05/2026"), QStringLiteral("31/05/2026"), QStringLiteral("1")));
    EXPECT_TRUE(analisa(*j, QStringLiteral("01/05/2026"), QStringLiteral("31/05/2026"), QStringLiteral("2")));
    // Walking the grid's rows and setting the dates again changes nothing.
    for (int i = 0; i < j->DBGrid1->model()->rowCount(); ++i)
        j->DBGrid1->model()->index(i, 0).data();
    j->DataIni->setText(QStringLiteral("01/05/2026"));
    j->DataFim->setText(QStringLiteral("31/05/2026"));
    EXPECT_TRUE(j->houve_erro);
    EXPECT_TRUE(analisa(*j, QStringLiteral("01/05/2026"), QStringLiteral("31/05/2026"), QString()));
    EXPECT_FALSE(analisa(*j, QStringLiteral("01/05/2026"), QStringLiteral("11/05/2026"), QStringLiteral("2")));
    EXPECT_FALSE(j->isVisible());
    EXPECT_TRUE(dialogos.Calls().empty());
    j.reset();
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
}

TEST_F(JanelaBoletAnalise, AnEmptyPeriodIsRefusedAndClearsTheFlag)
{
    TFrmBoletAnalise j;
    ASSERT_TRUE(analisa(j, QStringLiteral("01/05/2026"), QStringLiteral("31/05/2026"), QStringLiteral("2")));
    EXPECT_FALSE(analisa(j, QStringLiteral("01/05/2026"), QString(), QStringLiteral("2")));
    const auto calls = dialogos.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text, QStringLiteral("Especifique o periodo!"));
    EXPECT_EQ(calls[0].type, mtInformation);
}

} // namespace TFrmBoletAnaliseTest_
