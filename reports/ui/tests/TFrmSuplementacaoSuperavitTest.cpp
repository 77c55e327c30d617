#include "reports/ui/TFrmSuplementacaoSuperavit.h"

#include "controls/ui/TEvDateEdit.h"
#include "core/ui/TFrmPesquisaEmpresa.h"
#include "core/ui/Tfrmpesquisa.h"
#include "core/ui/TfrmAguardeVista.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/report/TReportDocument.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace TFrmSuplementacaoSuperavitTest_ {

struct JanelaSuplementacao : ::testing::Test {
    TestInstalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    TReport::TPreviewHandler anterior;
    std::vector<QStringList> previas;

    void SetUp() override
    {
        // Entity 1, source 500.000: cash 1.000,00, a surplus credit of 700,00;
        // entity 2, source 501.000: cash 300,00.
        inst.Executa(
            inst.Ano(),
            {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, MEXER, EST, CLNT1) VALUES (1, '2026', 'SP', 'PREFEITURA "
                            "MUNICIPAL DE TESTE')"),
             QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA')"),
             QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'CAMARA')"),
             QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('500', 'Recursos nao vinculados')"),
             QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('501', 'Outros nao vinculados')"),
             QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA) VALUES (1, 1)"),
             QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA) VALUES (2, 2)"),
             QStringLiteral("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, ISF, FONINDUSO, FONGRUPO, FONCODIGO) "
                            "VALUES (1, 1, 'F', '2', '500', '000')"),
             QStringLiteral("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, ISF, FONINDUSO, FONGRUPO, FONCODIGO) "
                            "VALUES (2, 1, 'F', '2', '501', '000')"),
             QStringLiteral("INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, CREDI, DEBIT) "
                            "VALUES (1, 1, 1, '2026-01-01', 1000, 0)"),
             QStringLiteral("INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, CREDI, DEBIT) "
                            "VALUES (2, 2, 1, '2026-01-01', 300, 0)"),
             QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, FONINDUSO, FONGRUPO, FONCODIGO, DOTAC) "
                            "VALUES (30, 1, 'N', '2', '500', '000', 0)"),
             QStringLiteral("INSERT INTO DESALD (NLANC, FICHA, VALOR, DTLAN, IE) VALUES (1, 30, 700, '2026-03-10', 2)")});
        anterior = TReport::setPreviewHandler([this](const TReportDocument& doc, const TReportOutput&) {
            QStringList textos;
            for (const auto& pagina : doc.pages)
                for (const TReportOp& op : pagina.ops)
                    if (op.kind == TReportOp::Kind::Text)
                        textos << op.text;
            previas.push_back(textos);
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
    static void digita(QWidget* w, const QString& texto)
    {
        for (const QChar c : texto)
            QTest::keyClick(w, c.toLatin1());
    }
};

TEST_F(JanelaSuplementacao, TheWindowAsShown)
{
    TFrmSuplementacaoSuperavit j;
    j.show();
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Análise de Suplementação"));
    EXPECT_EQ(j.Titulo->text(), QStringLiteral("  Análise de Suplementação por Superavit"));
    EXPECT_EQ(j.REntidadeItemIndex(), 1);
    EXPECT_EQ(j.rbEntidade->text(), QStringLiteral("Entidade   "));
    EXPECT_TRUE(j.PnEntidade->isVisible());
    EXPECT_EQ(j.SpeedButton5->toolTip(), QStringLiteral("Consulta tabela de Entidades"));
    // The suite hands in no entity: an empty code and no name.
    EXPECT_EQ(j.editempresa->text(), QString());
    EXPECT_EQ(j.LABELEMPRESA->text(), QString());
    for (QCheckBox* c : {j.chextra, j.chRpNProcessado, j.chRpProcessado, j.chApagarNProcessado, j.chApagarProcessado})
        EXPECT_TRUE(c->isChecked()) << c->objectName().toStdString();
    EXPECT_FALSE(j.chkFonteDetalhe->isChecked());
    EXPECT_EQ(j.EDTIT->text(), QStringLiteral("Análise de suplementação por Superavit Financeiro"));
    for (QLineEdit* e : {j.Ediduso, j.EdFRG, j.EdFRC, j.EdFonro})
        EXPECT_EQ(e->maxLength(), 5);
    // São Paulo keeps no source detail.
    EXPECT_FALSE(j.EdFonro->isVisible());
    EXPECT_FALSE(j.btnFonro->isVisible());
    EXPECT_EQ(j.LblFonro->text(), QStringLiteral("Fr.Detalhe"));

    j.rbConsolidado->click();
    EXPECT_EQ(j.REntidadeItemIndex(), 0);
    EXPECT_FALSE(j.PnEntidade->isVisible());
    j.rbEntidade->click();
    EXPECT_TRUE(j.PnEntidade->isVisible());
}

TEST_F(JanelaSuplementacao, SourceDetailShownWhereItIsKept)
{
    inst.Executa(inst.Ano(), {QStringLiteral("UPDATE CADCLI SET EST = 'RO'")});
    TFrmSuplementacaoSuperavit j;
    j.show();
    EXPECT_TRUE(j.EdFonro->isVisible());
    EXPECT_TRUE(j.btnFonro->isVisible());
    EXPECT_TRUE(j.LblFonro->isVisible());
}

TEST_F(JanelaSuplementacao, KeysOfTheEdits)
{
    TFrmSuplementacaoSuperavit j;
    j.show();
    j.editempresa->setFocus();
    digita(j.editempresa, QStringLiteral("1a';2"));
    EXPECT_EQ(j.editempresa->text(), QStringLiteral("12"));
    QTest::keyClick(j.editempresa, Qt::Key_Backspace);
    EXPECT_EQ(j.editempresa->text(), QStringLiteral("1"));

    // Enter and Down go on, Up goes back.
    QApplication::setActiveWindow(&j);
    j.EdFRG->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(j.EdFRG, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), j.EdFRC);
    QTest::keyClick(j.EdFRC, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), j.EdFRG);
    QTest::keyClick(j.EdFRG, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), j.EdFRC);
}

TEST_F(JanelaSuplementacao, LeavingTheEntityCode)
{
    TFrmSuplementacaoSuperavit j;
    j.show();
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
    j.editempresa->clear();
    j.LABELEMPRESA->setText(QStringLiteral("CAMARA"));
    j.editempresaExit();
    EXPECT_EQ(j.LABELEMPRESA->text(), QString());
}

TEST_F(JanelaSuplementacao, SourceLookup)
{
    TFrmSuplementacaoSuperavit j;
    j.show();
    QString titulo;
    noModal(
        [&titulo](QDialog* d) {
            auto* p = dynamic_cast<Tfrmpesquisa*>(d);
            ASSERT_NE(p, nullptr);
            titulo = p->PnTitulo->text();
            p->btnConfirmar->click();
        },
        [&j] { j.SpeedButton1->click(); });
    EXPECT_EQ(titulo, QStringLiteral("Localiza FONGRUPO"));
    // The picker lists by description: "Outros ..." comes first.
    EXPECT_EQ(j.EdFRG->text(), QStringLiteral("501"));
    // Closed without a choice: the edit is emptied.
    noModal([](QDialog* d) { d->reject(); }, [&j] { j.SpeedButton1->click(); });
    EXPECT_EQ(j.EdFRG->text(), QString());
}

TEST_F(JanelaSuplementacao, Printing)
{
    TFrmSuplementacaoSuperavit j;
    j.show();
    // One entity without a code: refused, nothing printed.
    j.BtnImprimir->click();
    ASSERT_EQ(dialogos.Calls().size(), 1u);
    EXPECT_EQ(dialogos.Calls()[0].text, QStringLiteral("Empresa deve ser informada!"));
    EXPECT_TRUE(previas.empty());

    j.editempresa->setText(QStringLiteral("1"));
    j.editempresaExit();
    j.DATAFINAL->setText(QStringLiteral("30/04/2026"));
    j.BtnImprimir->click();
    ASSERT_EQ(previas.size(), 1u);
    const QStringList& t = previas[0];
    EXPECT_TRUE(t.contains(QStringLiteral("PREFEITURA"))) << t.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Análise em 30.04.2026")));
    EXPECT_TRUE(t.contains(QStringLiteral("500.000")));
    EXPECT_FALSE(t.contains(QStringLiteral("501.000")));
    // Sufficiency 1.000,00, credits 700,00: none without resources.
    EXPECT_TRUE(t.contains(QStringLiteral("1.000,00")));
    EXPECT_TRUE(t.contains(QStringLiteral("700,00")));
    EXPECT_EQ(j._DMSuplementacaoSuperativ, nullptr);

    j.rbConsolidado->click();
    j.BtnImprimir->click();
    ASSERT_EQ(previas.size(), 2u);
    EXPECT_TRUE(previas[1].contains(QStringLiteral("CONSOLIDADO")));
    EXPECT_TRUE(previas[1].contains(QStringLiteral("501.000")));
    // The wait window went with each printing.
    EXPECT_EQ(frmAguardeVista, nullptr);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(dynamic_cast<TfrmAguardeVista*>(w), nullptr);
}

} // namespace TFrmSuplementacaoSuperavitTest_
