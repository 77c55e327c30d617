// The DIPR windows of both layouts driven offscreen on year databases: the
// browse and edit states, a detail row through "+", "Salvar" declined and
// accepted, "Alterar" without rows, the derived amount on leaving an edit,
// the entity filter of the header list and the older layout's differences.
#include "lrf/ui/TFrmRPPS_DIPR.h"
#include "lrf/ui/TFrmRPPS_DIPR_2023.h"

#include "controls/ui/TDBComboBox.h"
#include "controls/ui/TEvDBNumEdit.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "lrf/TdmDIPR.h"
#include "lrf/ui/tests/JanelaLRFTeste.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace TFrmDIPRTest_ {

using JanelaLRFTeste::controle;
using JanelaLRFTeste::sai;

struct JanelaDIPR : ::testing::Test {
    std::unique_ptr<TestInstalacao> inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    std::unique_ptr<TFrmDIPR> frm;

    void abre(const char* ano)
    {
        inst = std::make_unique<TestInstalacao>(QString::fromLatin1(ano), false);
        inst->Executa(inst->Ano(),
                      {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, DB, CLNT1, MEXER) VALUES (1, -1, 'ABADIA', '%1')")
                           .arg(QString::fromLatin1(ano)),
                       QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, DB, NOME) VALUES (3, -1, 'INSTITUTO DE "
                                      "PREVIDÊNCIA')"),
                       QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, DB, NOME) VALUES (4, -1, 'FUNDO DA CÂMARA')")});
        inst->CriaDM();
        if (QByteArray(ano) >= "2023")
            frm = std::make_unique<TFrmRPPS_DIPR_2023>();
        else
            frm = std::make_unique<TFrmRPPS_DIPR>();
        frm->resize(1280, 860);
        frm->show();
        QApplication::setActiveWindow(frm.get());
    }
    void TearDown() override { frm.reset(); }

    template <class T = QPushButton> T* w(const char* nome) { return controle<T>(frm.get(), nome); }
    void clica(const char* nome)
    {
        QAbstractButton* b = w<QAbstractButton>(nome);
        ASSERT_TRUE(b->isEnabled()) << nome;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    QStringList textos() const
    {
        QStringList t;
        for (const auto& c : dialogos.Calls())
            t << c.text;
        return t;
    }
    // The five buttons of a detail tab, on or off.
    QString botoes(int tipo)
    {
        QString r;
        for (const char* b : {"Incluir", "Alterar", "Excluir", "Salvar", "Cancelar"})
            r += w<QToolButton>(("btn" + QByteArray(b) + QByteArray::number(tipo)).constData())->isEnabled() ? '1' : '0';
        return r;
    }
    // A header saved through the window.
    void novoCabecalho(int codigo, int entidade)
    {
        clica("BtnIncluir");
        TClientDataSet& cab = frm->dm()->cabecalho();
        cab.FieldByName("codDIPR").setAsInteger(codigo);
        cab.FieldByName("mesEnvioTCE").setAsInteger(5);
        cab.FieldByName("segregacaoMassa").setAsInteger(2);
        cab.FieldByName("benefCusTesouro").setAsInteger(1);
        cab.FieldByName("atoNormativo").setAsInteger(100 + codigo);
        if (cab.FindField("dtAtoNormativo")) {
            cab.FieldByName("dtAtoNormativo").setAsDate(QDate(2019, 3, 10));
            cab.FieldByName("planoDefAtuarial").setAsInteger(2);
        } else {
            cab.FieldByName("exercicioAto").setAsInteger(2019);
        }
        w<QLineEdit>("edEmpresa")->setText(QString::number(entidade));
        dialogos.Answer(mrYes);
        clica("BtnOk");
    }
    void foto(const char* nome)
    {
        const QString dest = qEnvironmentVariable("REPORT_TEST_OUTPUT");
        if (!dest.isEmpty())
            frm->grab().save(QDir(dest).filePath(QString::fromLatin1(nome)));
    }
};

TEST_F(JanelaDIPR, From2023StatesDetailRowsAndEntityFilter)
{
    abre("2023");
    EXPECT_EQ(frm->windowTitle(), QStringLiteral("DIPR – Demonstrativo de Informações Previdenciárias e Repasses"));
    auto* paginas = w<QTabWidget>("PageControl1");
    const QStringList abas = {"Visualizar",
                              "10 – Cadastro de Informações Previdenciárias",
                              "20 – Detalhamento da Base de Cálculo da Contribuição Previdenciária",
                              "30 – Detalhamento das Contribuições Previdenciárias Repassadas",
                              "31 – Detalhamento das Deduções",
                              "40 – Aportes  e Transferências de Recursos"};
    ASSERT_EQ(paginas->count(), abas.size());
    for (int i = 0; i < abas.size(); ++i)
        EXPECT_EQ(paginas->tabText(i), abas[i]);
    // Browse: the list, the entity box to filter it, no detail buttons.
    EXPECT_EQ(paginas->currentIndex(), 0);
    EXPECT_FALSE(w("BtnOk")->isEnabled());
    EXPECT_FALSE(w("BtnCancel")->isEnabled());
    EXPECT_TRUE(w("BtnIncluir")->isEnabled());
    EXPECT_TRUE(w<QLineEdit>("edEmpresa")->isEnabled());
    EXPECT_EQ(botoes(20), "00000");

    novoCabecalho(11, 3);
    EXPECT_EQ(textos().last(), "Dados Salvos com Sucesso!");
    EXPECT_FALSE(w("BtnOk")->isEnabled());
    novoCabecalho(12, 4);

    // Header edit: the detail tabs in mode VISUALIZAR, their panels off.
    dialogos.Clear();
    clica("BtnAlterar");
    EXPECT_EQ(paginas->currentIndex(), 1);
    EXPECT_TRUE(w("BtnOk")->isEnabled());
    EXPECT_FALSE(w("BtnIncluir")->isEnabled());
    EXPECT_EQ(botoes(20), "11100");
    EXPECT_FALSE(w<QWidget>("ed_valorJuros30")->isEnabled());
    foto("dipr2023_cabecalho.png");

    // "Alterar" on a tab without rows.
    paginas->setCurrentIndex(4);
    clica("btnAlterar31");
    EXPECT_EQ(textos(), QStringList{"Nenhum registro selecionado!"});
    EXPECT_EQ(botoes(31), "11100");

    // A transfer row through "+": the panel opens, leaving "Valor Juros"
    // recomputes the amount passed on.
    paginas->setCurrentIndex(3);
    clica("btnIncluir30");
    EXPECT_EQ(botoes(30), "00011");
    auto* juros = w<TEvDBNumEdit>("ed_valorJuros30");
    EXPECT_TRUE(juros->isEnabled());
    TClientDataSet& d30 = frm->dm()->conjunto(30);
    d30.FieldByName("entidade").setAsInteger(3);
    d30.FieldByName("valorOriginal").setAsCurrency(*Decimal::parse(QStringLiteral("1000")));
    d30.FieldByName("valorDeducoes").setAsCurrency(*Decimal::parse(QStringLiteral("100")));
    d30.FieldByName("valorOriginalRepassado").setAsCurrency(*Decimal::parse(QStringLiteral("1")));
    juros->setFocus();
    QTest::keyClicks(juros, "10");
    sai(juros);
    EXPECT_EQ(d30.FieldByName("valorOriginalRepassado").AsCurrency(), *Decimal::parse(QStringLiteral("910")));
    foto("dipr2023_repasse.png");

    // "Salvar" declined: the row stays in edit, the tab in EDITAR.
    dialogos.Clear();
    dialogos.Answer(mrNo);
    clica("btnSalvar30");
    EXPECT_EQ(textos(), QStringList{"Deseja salvar a digitação?"});
    EXPECT_EQ(d30.State(), TDataSetState::dsInsert);
    EXPECT_EQ(botoes(30), "00011");
    // Accepted: saved with its warning, back to VISUALIZAR.
    dialogos.Clear();
    dialogos.Answer(mrYes);
    clica("btnSalvar30");
    EXPECT_EQ(textos(), (QStringList{"Deseja salvar a digitação?", "Informe o Mês de competência!"}));
    EXPECT_EQ(d30.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(botoes(30), "11100");
    EXPECT_FALSE(juros->isEnabled());
    EXPECT_EQ(d30.RecordCount(), 1);

    // The header edit cancelled: the saved detail row stays.
    dialogos.Clear();
    dialogos.Answer(mrYes);
    clica("BtnCancel");
    EXPECT_FALSE(w("BtnOk")->isEnabled());
    EXPECT_EQ(frm->dm()->conjunto(30).RecordCount(), 1);

    // A code no entity has opens the picker; cancelled, the code stays
    // without a name and the list unfiltered.
    auto* lista = w<QTableView>("DBGrid10");
    paginas->setCurrentIndex(0);
    EXPECT_EQ(lista->model()->rowCount(), 2);
    auto* ent = w<QLineEdit>("edEmpresa");
    ent->setText(QStringLiteral("99"));
    bool abriu = false;
    JanelaLRFTeste::noModal(
        [&](QDialog* picker) {
            abriu = true;
            picker->reject();
        },
        [&] { sai(ent); });
    EXPECT_TRUE(abriu);
    EXPECT_EQ(ent->text(), QStringLiteral("99"));
    EXPECT_EQ(w<QLabel>("lblNome")->text(), QString());
    EXPECT_EQ(lista->model()->rowCount(), 2);
    // The entity box filters the list; clearing it keeps the filter.
    ent->setText(QStringLiteral("4"));
    sai(ent);
    EXPECT_EQ(w<QLabel>("lblNome")->text(), QStringLiteral("FUNDO DA CÂMARA"));
    EXPECT_EQ(lista->model()->rowCount(), 1);
    EXPECT_EQ(frm->dm()->cabecalho().FieldByName("codDIPR").AsInteger(), 12);
    ent->clear();
    sai(ent);
    EXPECT_EQ(lista->model()->rowCount(), 1);
    EXPECT_EQ(w<QLabel>("lblNome")->text(), QString());
    foto("dipr2023_lista.png");
}

TEST_F(JanelaDIPR, Before2023TabsListsAndTypedAmountPassedOn)
{
    abre("2022");
    auto* paginas = w<QTabWidget>("PageControl1");
    const QStringList abas = {"Visualizar",
                              "10 – Cadastro de Informações Previdenciárias",
                              "20 – Detalhamento da Base de Cálculo da Contribuição Previdenciária",
                              "30 – Detalhamento das Contribuições Previdenciárias Repassadas",
                              "40 – Detalhamento das Deduções",
                              "50 – Aportes  e Transferências de Recursos"};
    ASSERT_EQ(paginas->count(), abas.size());
    for (int i = 0; i < abas.size(); ++i)
        EXPECT_EQ(paginas->tabText(i), abas[i]);
    EXPECT_EQ(frm->findChild<QWidget*>("ed_valorJuros30"), nullptr);
    EXPECT_EQ(frm->findChild<QWidget*>("ed_dtAtoNormativo"), nullptr);
    EXPECT_NE(frm->findChild<QWidget*>("ed_exercicioAto"), nullptr);
    EXPECT_NE(frm->findChild<QWidget*>("ed_exercicioAto50"), nullptr);
    auto* fundo = w<TDBComboBox>("ed_tipoFundo20");
    ASSERT_EQ(fundo->count(), 3);
    EXPECT_EQ(fundo->itemText(2), QStringLiteral("3 – Responsabilidade do tesouro municipal"));
    auto* contribuicao = w<TDBComboBox>("ed_tipoContribuicao20");
    EXPECT_EQ(contribuicao->itemText(0), QStringLiteral("1 – Normal"));
    EXPECT_EQ(contribuicao->itemText(1), QStringLiteral("2 – Suplementar"));
    EXPECT_EQ(w<TDBComboBox>("ed_mesCompetencia20")->count(), 12);

    novoCabecalho(7, 3);
    dialogos.Clear();
    clica("BtnAlterar");
    paginas->setCurrentIndex(3);
    clica("btnIncluir30");
    TClientDataSet& d30 = frm->dm()->conjunto(30);
    d30.FieldByName("valorOriginal").setAsCurrency(*Decimal::parse(QStringLiteral("1000")));
    d30.FieldByName("valorOriginalRepassado").setAsCurrency(*Decimal::parse(QStringLiteral("990")));
    dialogos.Answer(mrYes);
    clica("btnSalvar30");
    EXPECT_EQ(d30.FieldByName("valorOriginalRepassado").AsCurrency(), *Decimal::parse(QStringLiteral("990")));
    EXPECT_EQ(d30.FieldByName("codDIPR").AsInteger(), 7);
    foto("dipr2022_repasse.png");
    // Esc cancels the header edit, then closes.
    dialogos.Answer(mrYes);
    QTest::keyClick(frm.get(), Qt::Key_Escape);
    EXPECT_FALSE(frm->isVisible());
}

} // namespace TFrmDIPRTest_
