#include "reports/ui/TFrmBoletAnalise.h"

#include "controls/ui/TEvDateEdit.h"
#include "core/FuncoesTexto.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/report/TReportDocument.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QApplication>
#include <QColor>
#include <QFocusEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QToolButton>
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

namespace TFrmBoletAnaliseTest_ {

// The window as the user sees it.
struct JanelaInterativa : JanelaBoletAnalise {
    TReport::TPreviewHandler anterior;
    std::vector<TReportDocument> previas;

    void SetUp() override
    {
        JanelaBoletAnalise::SetUp();
        inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'Prefeitura')"),
                                  QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'Câmara')")});
        anterior = TReport::setPreviewHandler(
            [this](const TReportDocument& d, const TReportOutput&) { previas.push_back(d); });
    }
    void TearDown() override { TReport::setPreviewHandler(anterior); }
    static QString textos(const TReportDocument& d)
    {
        QStringList r;
        for (int p = 0; p < d.pageCount(); ++p)
            r << d.pageTexts(p);
        return r.join(QLatin1Char('\n'));
    }
    static void tecla(QWidget* w, int k)
    {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
};

TEST_F(JanelaInterativa, ShowingItProposesTheCurrentMonth)
{
    TFrmBoletAnalise j;
    EXPECT_EQ(j.PnTitulo->text(), QStringLiteral("   ANÁLISE DOS BOLETINS DE CAIXA DIÁRIO"));
    EXPECT_EQ(j.btnLogImp->toolTip(), QStringLiteral("Log de impressão"));
    EXPECT_EQ(j.btnconsultaPre->toolTip(), QStringLiteral("Consulta tabela de Entidades"));
    EXPECT_EQ(j.LABELEMPRESA->text(), QStringLiteral("???"));
    EXPECT_EQ(j.BitBtn1->text(), QStringLiteral("Im&primir"));
    EXPECT_EQ(j.paguarde->text(), QStringLiteral("AGUARDE... "));
    EXPECT_TRUE(j.paguarde->isHidden());
    j.show();
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Diário Razão (") + Versao_Sistema() + QLatin1Char(')'));
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(j.DataIni->text(), QStringLiteral("01/") + hoje.toString(QStringLiteral("MM/yyyy")));
    EXPECT_EQ(j.DataFim->text(),
              QDate(hoje.year(), hoje.month(), hoje.daysInMonth()).toString(QStringLiteral("dd/MM/yyyy")));
    j.hide();
    // A period already filled in stays.
    TFrmBoletAnalise k;
    k.DataIni->setText(QStringLiteral("01/05/2026"));
    k.DataFim->setText(QStringLiteral("31/05/2026"));
    k.show();
    EXPECT_EQ(k.DataIni->text(), QStringLiteral("01/05/2026"));
    EXPECT_EQ(k.DataFim->text(), QStringLiteral("31/05/2026"));
}

TEST_F(JanelaInterativa, KeysMoveAndAnalyse)
{
    TFrmBoletAnalise j;
    j.DataIni->setText(QStringLiteral("01/05/2026"));
    j.DataFim->setText(QStringLiteral("31/05/2026"));
    j.show();
    QApplication::setActiveWindow(&j);
    j.DataIni->setFocus();
    tecla(j.DataIni, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), j.DataFim);
    tecla(j.DataFim, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), j.DataIni);
    tecla(j.DataIni, Qt::Key_Down);
    EXPECT_FALSE(j.houve_erro);
    // Enter in the end date analyses.
    tecla(j.DataFim, Qt::Key_Return);
    EXPECT_TRUE(j.houve_erro);
    EXPECT_EQ(j.DBGrid1->model()->rowCount(), 2);
    // Enter in the entity analyses for it.
    j.editempresa->setText(QStringLiteral("1"));
    tecla(j.editempresa, Qt::Key_Return);
    EXPECT_FALSE(j.houve_erro);
}

TEST_F(JanelaInterativa, TheEntityItsNameAndThePicker)
{
    TFrmBoletAnalise j;
    int escolhas = 0;
    j.EscolheEntidade = [&escolhas](QWidget*, QString& empresa, QString& nome) {
        ++escolhas;
        empresa = QStringLiteral("2");
        nome = QStringLiteral("Câmara");
        return true;
    };
    // The button shows while the edit holds text.
    EXPECT_TRUE(j.btnanalise_pgto->isHidden());
    j.editempresa->setText(QStringLiteral("1"));
    EXPECT_FALSE(j.btnanalise_pgto->isHidden());
    j.editempresaExit();
    EXPECT_EQ(j.LABELEMPRESA->text(), QStringLiteral("Prefeitura"));
    EXPECT_EQ(escolhas, 0);
    // A code that is no entity, or no number, opens the picker.
    for (const char* texto : {"9", "1 or 1=1"}) {
        SCOPED_TRACE(texto);
        j.editempresa->setText(QLatin1String(texto));
        escolhas = 0;
        j.editempresaExit();
        EXPECT_EQ(escolhas, 1);
        EXPECT_EQ(j.editempresa->text(), QStringLiteral("2"));
        EXPECT_EQ(j.LABELEMPRESA->text(), QStringLiteral("Câmara"));
    }
    j.editempresa->clear();
    EXPECT_TRUE(j.btnanalise_pgto->isHidden());
    j.editempresaExit();
    EXPECT_TRUE(j.LABELEMPRESA->text().isEmpty());
    // Cancelled: nothing taken.
    j.EscolheEntidade = [](QWidget*, QString&, QString&) { return false; };
    j.btnconsultaPre->click();
    EXPECT_TRUE(j.editempresa->text().isEmpty());
}

// Printing analyses again first, so the report shows what the window shows.
TEST_F(JanelaInterativa, PrintingAnalysesFirst)
{
    TFrmBoletAnalise j;
    ASSERT_FALSE(analisa(j, QStringLiteral("01/05/2026"), QStringLiteral("31/05/2026"), QStringLiteral("1")));
    j.editempresa->setText(QStringLiteral("2"));
    j.BitBtn1->click();
    EXPECT_TRUE(j.houve_erro);
    ASSERT_EQ(previas.size(), 1u);
    const QString t = textos(previas[0]);
    EXPECT_TRUE(t.contains(QStringLiteral("PERIODO DE 01/05/2026 ATÉ 31/05/2026")));
    EXPECT_TRUE(t.contains(QStringLiteral("12/05/2026")));
    EXPECT_FALSE(t.contains(QStringLiteral("04/05/2026")));
    // A refused period prints nothing.
    j.DataFim->clear();
    j.BitBtn1->click();
    EXPECT_EQ(previas.size(), 1u);
}

TEST_F(JanelaInterativa, DoubleClickOnlyOnAFailedDay)
{
    TFrmBoletAnalise j;
    ASSERT_TRUE(analisa(j, QStringLiteral("01/05/2026"), QStringLiteral("31/05/2026"), QString()));
    // 04/05 closes: nothing printed, nothing asked.
    j.DBGrid1->setCurrentIndex(j.DBGrid1->model()->index(0, 1));
    j.DBGrid1DblClick();
    EXPECT_TRUE(previas.empty());
    // 12/05 failed: its order report, the question, No.
    j.DBGrid1->setCurrentIndex(j.DBGrid1->model()->index(1, 1));
    dialogos.AnswerBox(IDNO);
    j.DBGrid1DblClick();
    ASSERT_EQ(previas.size(), 1u);
    EXPECT_TRUE(textos(previas[0]).contains(QStringLiteral("DATA: 12/05/2026")));
    EXPECT_EQ(dialogos.Calls().size(), 1u);
    EXPECT_TRUE(j.paguarde->isHidden());
    // Yes: paid equals withdrawn is not the case, no order differs, so the
    // cheques are checked; the analysis runs again and stays on the day.
    dialogos.AnswerBox(IDYES);
    j.DBGrid1DblClick();
    EXPECT_EQ(previas.size(), 2u);
    EXPECT_EQ(j.DBGrid1->currentIndex().row(), 1);
    EXPECT_TRUE(j.houve_erro);
    // With an entity: the report only.
    j.editempresa->setText(QStringLiteral("2"));
    j.DBGrid1DblClick();
    EXPECT_EQ(previas.size(), 3u);
    EXPECT_EQ(dialogos.Calls().size(), 2u);
}

TEST_F(JanelaInterativa, PrintLogOfThisWindow)
{
    TFrmBoletAnalise j;
    QString origem;
    j.MostraLogImp = [&origem](QWidget*, const QString& o) { origem = o; };
    j.btnLogImp->click();
    EXPECT_EQ(origem, QStringLiteral("FrmBoletAnalise"));
}

} // namespace TFrmBoletAnaliseTest_

namespace TFrmBoletAnaliseTest_ {

// Shown with a failed day and an entity typed in; GAVRO_PNG_DIR keeps a
// picture of the screen for a person to look at.
TEST_F(JanelaInterativa, ShownWithAFailedDay)
{
    TFrmBoletAnalise j;
    j.DataIni->setText(QStringLiteral("01/05/2026"));
    j.DataFim->setText(QStringLiteral("31/05/2026"));
    j.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&j));
    j.BtnAnalisar->click();
    ASSERT_TRUE(j.houve_erro);
    j.editempresa->setText(QStringLiteral("2"));
    j.editempresaExit();
    EXPECT_TRUE(j.btnanalise_pgto->isVisible());
    EXPECT_TRUE(j.btnLogImp->isVisible());
    EXPECT_EQ(j.LABELEMPRESA->text(), QStringLiteral("Câmara"));
    EXPECT_EQ(j.DBGrid1->model()->index(1, 0).data().toString(), QStringLiteral("X"));
    QApplication::processEvents();
    if (qEnvironmentVariableIsSet("GAVRO_PNG_DIR")) {
        const QString arquivo = qEnvironmentVariable("GAVRO_PNG_DIR") + QStringLiteral("/janela.png");
        QPixmap tela = j.screen()->grabWindow(0);
        if (tela.isNull() || QGuiApplication::platformName() == QLatin1String("offscreen"))
            tela = j.grab();
        EXPECT_TRUE(tela.save(arquivo));
    }
}

// Leaving the edit looks the entity up; the window losing the focus does not.
TEST_F(JanelaInterativa, LeavingTheEntityEditLooksItUp)
{
    TFrmBoletAnalise j;
    int escolhas = 0;
    j.EscolheEntidade = [&escolhas](QWidget*, QString&, QString&) {
        ++escolhas;
        return false;
    };
    j.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&j));
    QApplication::setActiveWindow(&j);
    j.editempresa->setFocus();
    j.editempresa->setText(QStringLiteral("2"));
    j.DataIni->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(j.LABELEMPRESA->text(), QStringLiteral("Câmara"));
    j.editempresa->setFocus();
    j.editempresa->setText(QStringLiteral("7"));
    QFocusEvent saiDaJanela(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(j.editempresa, &saiDaJanela);
    EXPECT_EQ(escolhas, 0);
    EXPECT_EQ(j.LABELEMPRESA->text(), QStringLiteral("Câmara"));
    j.DataFim->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(escolhas, 1);
    EXPECT_TRUE(j.LABELEMPRESA->text().isEmpty());
}

} // namespace TFrmBoletAnaliseTest_
