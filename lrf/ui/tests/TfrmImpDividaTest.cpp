#include "lrf/ui/TfrmImpDivida.h"

#include "core/TDM.h"
#include "core/ui/TFrmPesquisaEmpresa.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/os/Relogio.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/TReport.h"
#include "platform/report/TReportDocument.h"
#include "platform/widgets/TReportPreview.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace TfrmImpDividaTest_ {

// Two entities, each with one debt: entity 1 owes 1.000,00 since 2025 and
// amortises 100,00 in January; entity 2's debt is inscribed in March.
const QStringList kFixture = {
    QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, MEXER, EST, CLNT1, ENDERE, CGC) VALUES (1, '2026', 'MG', "
                   "'PREFEITURA MUNICIPAL DE TESTE', 'RUA DAS FLORES, 10', '11.222.333/0001-44')"),
    QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA')"),
    QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'CAMARA')"),
    QStringLiteral("INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (10, 'BANCO DO BRASIL SA', '00.000.000/0001-91')"),
    QStringLiteral("INSERT INTO DIVIDA (PKDIV, EMPRESA, NDIV, ANODIV, ORIGEM, NATUREZA, TIPO_TCE, DATA_INSCR, "
                   "CODIF, NATO_OUTROS, LEI, LEI_DATA) VALUES (1, 1, 1, 2025, '1', 1, '04', '2025-03-10', 10, "
                   "'ACORDO-1', '1234', '2025-02-01')"),
    QStringLiteral("INSERT INTO DIVIDA (PKDIV, EMPRESA, NDIV, ANODIV, ORIGEM, NATUREZA, TIPO_TCE, DATA_INSCR, "
                   "CODIF, NATO_OUTROS, LEI, LEI_DATA) VALUES (2, 2, 2, 2026, '1', 1, '20', '2026-03-10', 10, "
                   "'ACORDO-2', '99', '2026-03-01')"),
    QStringLiteral("INSERT INTO DIVIDA_PARCELA (PKDIVPARC, PKDIV) VALUES (11, 1)"),
    QStringLiteral("INSERT INTO DIVIDA_PARCELA (PKDIVPARC, PKDIV) VALUES (21, 2)"),
    QStringLiteral("INSERT INTO DIVIDA_PARCELA_MOV (PKDIVPARCMOV, PKDIVPARC, TIPO_LAN, VALOR, DTLAN) "
                   "VALUES (1, 11, 1, 1000, '2025-03-10')"),
    QStringLiteral("INSERT INTO DIVIDA_PARCELA_MOV (PKDIVPARCMOV, PKDIVPARC, TIPO_LAN, VALOR, DTLAN) "
                   "VALUES (2, 11, 4, -100, '2026-01-20')"),
    QStringLiteral("INSERT INTO DIVIDA_PARCELA_MOV (PKDIVPARCMOV, PKDIVPARC, TIPO_LAN, VALOR, DTLAN) "
                   "VALUES (3, 21, 1, 500, '2026-03-10')"),
};

struct JanelaDivida : ::testing::Test {
    TestInstalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2026, 4, 2), QTime(8, 0, 0))};
    TReport::TPreviewHandler anterior;
    std::vector<QStringList> previas;
    std::unique_ptr<TReportDocument> ultimo;

    void SetUp() override
    {
        inst.Executa(inst.Ano(), kFixture);
        anterior = TReport::setPreviewHandler([this](const TReportDocument& doc, const TReportOutput&) {
            QStringList textos;
            for (const auto& pagina : doc.pages)
                for (const TReportOp& op : pagina.ops)
                    if (op.kind == TReportOp::Kind::Text)
                        textos << op.text;
            previas.push_back(textos);
            ultimo = std::make_unique<TReportDocument>(doc);
        });
    }
    void TearDown() override { TReport::setPreviewHandler(anterior); }

    // Runs `passo` on the modal window that the action opens.
    static void noModal(const std::function<void(QDialog*)>& passo, const std::function<void()>& acao)
    {
        QTimer::singleShot(0, [passo] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            passo(d);
        });
        acao();
    }
    static void grava(QWidget& w, const QString& nome)
    {
        const QString dest = qEnvironmentVariable("REPORT_TEST_OUTPUT");
        w.grab().save((dest.isEmpty() ? QStringLiteral("/tmp") : dest) + QLatin1Char('/') + nome);
    }
};

TEST_F(JanelaDivida, TheWindowAsShown)
{
    TfrmImpDivida j;
    j.show();
    EXPECT_EQ(j.windowTitle(), QStringLiteral(" DDC - Dívida Consolidada"));
    EXPECT_EQ(j.Titulo->text(), QStringLiteral("  Dívida Consolidada"));
    ASSERT_EQ(j.CbMes->count(), 12);
    EXPECT_EQ(j.CbMes->currentText(), QStringLiteral("01-Janeiro"));
    EXPECT_EQ(j.CbMes->itemText(2), QStringLiteral("03-Março"));
    EXPECT_EQ(j.CbMes->itemText(11), QStringLiteral("12-Dezembro"));
    EXPECT_EQ(j.REntidadeItemIndex(), 0);
    EXPECT_EQ(j.rbEntidade->text(), QStringLiteral("Entidade   "));
    EXPECT_FALSE(j.PAINELEMPRESA->isVisible());
    EXPECT_EQ(j.LABELEMPRESA->text(), QStringLiteral("???"));
    EXPECT_EQ(j.btnconsultaPre->toolTip(), QStringLiteral("Consulta tabela de Entidades"));
    EXPECT_EQ(j.BtnImprimir->text(), QStringLiteral("Imprimir"));
    EXPECT_EQ(j.BtnSair->text(), QStringLiteral("Sair (Esc)"));

    j.rbEntidade->click();
    EXPECT_TRUE(j.PAINELEMPRESA->isVisible());
    j.editempresa->setText(QStringLiteral("2"));
    // Back to the whole municipality: the panel goes and the code with it.
    j.rbConsolidado->click();
    EXPECT_FALSE(j.PAINELEMPRESA->isVisible());
    EXPECT_EQ(j.editempresa->text(), QString());
    j.rbEntidade->click();
    j.editempresa->setText(QStringLiteral("1"));
    j.editempresaExit();
    grava(j, QStringLiteral("TfrmImpDivida.png"));

    // Only digits reach the code.
    j.editempresa->clear();
    j.editempresa->setFocus();
    QTest::keyClicks(j.editempresa, QStringLiteral("1a';2"));
    EXPECT_EQ(j.editempresa->text(), QStringLiteral("12"));
}

TEST_F(JanelaDivida, LeavingTheEntityCode)
{
    TfrmImpDivida j;
    j.show();
    j.rbEntidade->click();
    j.editempresa->setText(QStringLiteral("2"));
    j.editempresaExit();
    EXPECT_EQ(j.LABELEMPRESA->text(), QStringLiteral("CAMARA"));
    // An unknown code clears the name and opens the entity picker.
    j.editempresa->setText(QStringLiteral("9"));
    bool abriu = false;
    noModal(
        [&abriu](QDialog* d) {
            abriu = dynamic_cast<TFrmPesquisaEmpresa*>(d) != nullptr;
            d->reject();
        },
        [&j] { j.editempresaExit(); });
    EXPECT_TRUE(abriu);
    EXPECT_EQ(j.LABELEMPRESA->text(), QString());
    EXPECT_EQ(j.editempresa->text(), QStringLiteral("9"));
    // An empty code clears the name.
    j.editempresa->clear();
    j.LABELEMPRESA->setText(QStringLiteral("CAMARA"));
    j.editempresaExit();
    EXPECT_EQ(j.LABELEMPRESA->text(), QString());
}

TEST_F(JanelaDivida, ChoosingTheEntity)
{
    TfrmImpDivida j;
    j.show();
    j.rbEntidade->click();
    noModal(
        [](QDialog* d) {
            auto* p = dynamic_cast<TFrmPesquisaEmpresa*>(d);
            ASSERT_NE(p, nullptr);
            // The entities by name: CAMARA, then PREFEITURA.
            p->Grade->setCurrentIndex(p->Grade->model()->index(1, 0));
            p->btnConfirmar->click();
        },
        [&j] { j.btnconsultaPre->click(); });
    EXPECT_EQ(j.editempresa->text(), QStringLiteral("1"));
    EXPECT_EQ(j.LABELEMPRESA->text(), QStringLiteral("PREFEITURA"));
}

TEST_F(JanelaDivida, Printing)
{
    TfrmImpDivida j;
    j.show();
    // January, consolidated: entity 1's debt, "CONSOLIDADO".
    j.BtnImprimir->click();
    ASSERT_EQ(previas.size(), 1u);
    EXPECT_TRUE(previas[0].contains(QStringLiteral("CONSOLIDADO"))) << previas[0].join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(previas[0].contains(QStringLiteral("Período: 31/01/2026")));
    EXPECT_TRUE(previas[0].contains(QStringLiteral("ACORDO-1")));
    EXPECT_TRUE(previas[0].contains(QStringLiteral("900,00")));
    EXPECT_FALSE(previas[0].contains(QStringLiteral("ACORDO-2")));

    // One preview page, as the user sees it.
    ASSERT_NE(ultimo, nullptr);
    {
        TReportPreview previa(*ultimo, TReportOutput{});
        previa.resize(1200, 800);
        previa.show();
        QCoreApplication::processEvents();
        grava(previa, QStringLiteral("TfrmImpDivida_previa.png"));
    }

    // March, entity 2: its new debt only, no "CONSOLIDADO".
    j.CbMes->setCurrentIndex(2);
    j.rbEntidade->click();
    j.editempresa->setText(QStringLiteral("2"));
    j.editempresaExit();
    j.BtnImprimir->click();
    ASSERT_EQ(previas.size(), 2u);
    EXPECT_FALSE(previas[1].contains(QStringLiteral("CONSOLIDADO")));
    EXPECT_TRUE(previas[1].contains(QStringLiteral("Período: 31/03/2026")));
    EXPECT_TRUE(previas[1].contains(QStringLiteral("ACORDO-2")));
    EXPECT_FALSE(previas[1].contains(QStringLiteral("ACORDO-1")));

    // "Entidade" with an empty code is the whole municipality.
    j.editempresa->clear();
    j.CbMes->setCurrentIndex(0);
    j.BtnImprimir->click();
    ASSERT_EQ(previas.size(), 3u);
    EXPECT_TRUE(previas[2].contains(QStringLiteral("CONSOLIDADO")));
    EXPECT_TRUE(dialogos.Calls().empty());
}

TEST_F(JanelaDivida, NothingToPrint)
{
    TfrmImpDivida j;
    j.show();
    // February for entity 2: its debt comes only in March.
    j.CbMes->setCurrentIndex(1);
    j.rbEntidade->click();
    j.editempresa->setText(QStringLiteral("2"));
    j.BtnImprimir->click();
    EXPECT_TRUE(previas.empty());
    const auto calls = dialogos.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text, QStringLiteral("Sem dados de Dívida Consolidada!!!"));
    EXPECT_EQ(calls[0].type, mtInformation);
}

TEST_F(JanelaDivida, Leaving)
{
    TfrmImpDivida j;
    QTimer::singleShot(0, [&j] { j.BtnSair->click(); });
    EXPECT_EQ(j.exec(), QDialog::Rejected);
    EXPECT_FALSE(j.isVisible());
    // Esc leaves the modal window too.
    QTimer::singleShot(0, [&j] { QTest::keyClick(&j, Qt::Key_Escape); });
    EXPECT_EQ(j.exec(), QDialog::Rejected);
}

} // namespace TfrmImpDividaTest_
