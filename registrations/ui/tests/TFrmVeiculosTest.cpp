#include "registrations/ui/TFrmVeiculos.h"

#include "DigitaGrade.h"
#include "core/ui/TJanelasModulo.h"
#include "platform/ui/ScriptedDialogService.h"
#include "registrations/TdmPesqVeiculo.h"
#include "registrations/TdmVeiculos.h"
#include "registrations/tests/FixturaFrota.h"
#include "registrations/ui/RegistraJanelasCadastro.h"
#include "registrations/ui/TFrmPesqVeiculo.h"
#include "registrations/ui/TGradeCadastro.h"
#include "registrations/ui/TModeloGradeCadastro.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace TFrmVeiculosTest_ {

using namespace DigitaGrade_;
using FixturaFrota::Instalacao;

QStringList coluna(const QAbstractItemModel* m, int c)
{
    QStringList r;
    for (int i = 0; i < m->rowCount(); ++i)
        r << m->index(i, c).data().toString();
    return r;
}

struct JanelaVeiculos : ::testing::Test {
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    Instalacao inst;
    TFrmVeiculos j;

    void SetUp() override
    {
        j.show();
        QApplication::setActiveWindow(&j);
    }
    QStringList textos() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }
    void vaiPara(int linha)
    {
        j.grdVeiculo->setCurrentIndex(j.grdVeiculo->model()->index(linha, 0));
        QCoreApplication::processEvents();
    }
};

TEST_F(JanelaVeiculos, TheListsTheirTitlesAndTheEditableColumns)
{
    EXPECT_EQ(j.windowTitle(), "Veículos");
    EXPECT_EQ(j.lblCentroCusto->text(), "Centros de Custo ligados ao Veículo");
    EXPECT_EQ(coluna(j.grdVeiculo->model(), 0), (QStringList{"ABC1D23", "MNO4P56", "QWE2R45"}));
    QStringList titulos;
    for (int c = 0; c < j.grdCentroCusto->model()->columnCount(); ++c)
        titulos << j.grdCentroCusto->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titulos, (QStringList{"Cód. Centro Custo", "Poder", "Órgão", "Unidade", "Unidade TCE",
                                    "Data de Inserção", "Data Envio TCE", "Data da Baixa", "Tipo da Baixa",
                                    "Descrição da Baixa"}));
    const QAbstractItemModel* m = j.grdCentroCusto->model();
    EXPECT_EQ(coluna(m, 0), (QStringList{"10", "20"}));
    for (int c = 0; c < m->columnCount(); ++c) {
        const bool editavel = QStringList{"Unidade TCE", "Data Envio TCE", "Data da Baixa", "Tipo da Baixa",
                                          "Descrição da Baixa"}
                                  .contains(m->headerData(c, Qt::Horizontal).toString());
        EXPECT_EQ(m->index(0, c).data(Qt::BackgroundRole).value<QColor>() == QColor(192, 220, 192), editavel) << c;
    }
    EXPECT_TRUE(j.findChild<QWidget*>("LegendaEditaveis"));
    EXPECT_TRUE(dialogos.Calls().empty()) << textos().join('|').toStdString();
}

TEST_F(JanelaVeiculos, AVehicleWithoutLinksShowsAnEmptyReadOnlyGrid)
{
    vaiPara(1);
    EXPECT_EQ(j.grdCentroCusto->model()->rowCount(), 0);
    EXPECT_EQ(j.grdCentroCusto->editTriggers(), QAbstractItemView::NoEditTriggers);
    vaiPara(0);
    EXPECT_EQ(j.grdCentroCusto->model()->rowCount(), 2);
    EXPECT_NE(j.grdCentroCusto->editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(JanelaVeiculos, ChoosingDonationInThePickListStoresItsCode)
{
    const int c = j.grdCentroCusto->Coluna("TIPO_BAIXA");
    j.grdCentroCusto->setFocus();
    j.grdCentroCusto->setCurrentIndex(j.grdCentroCusto->model()->index(1, c));
    j.grdCentroCusto->edit(j.grdCentroCusto->currentIndex());
    auto* lista = qobject_cast<QComboBox*>(QApplication::focusWidget()->parentWidget());
    if (!lista)
        lista = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_TRUE(lista);
    const int i = lista->findText("04 – Doação;");
    ASSERT_GE(i, 0);
    lista->setCurrentIndex(i);
    j.grdCentroCusto->ConfirmaEdicao();
    EXPECT_EQ(j.dm()->cdsCentroCusto.FieldByName("TIPO_BAIXA").AsString(), "04");
    EXPECT_EQ(j.grdCentroCusto->model()->index(1, c).data().toString(), "04");
    dialogos.Answer(mrYes);
    j.BtnOk->click();
    EXPECT_EQ(inst.coluna("SELECT TIPO_BAIXA FROM VEICULO_TCE WHERE CODIGO = 101"), QStringList{"04"});
}

TEST_F(JanelaVeiculos, TypeNinetyNineWithoutDescriptionIsRefusedWithTheWarningOnly)
{
    const int c = j.grdCentroCusto->Coluna("TIPO_BAIXA");
    digita(*j.grdCentroCusto, 0, c, "99");
    QCoreApplication::processEvents();
    EXPECT_EQ(textos(), QStringList{"Para o tipo de Baixa \"99\" é obrigatório informar a \"Descrição do Tipo da "
                                    "Baixa!!!\r\nVeículo: ABC1D23\rCentro de Custo: 10"});
    EXPECT_TRUE(j.dm()->cdsCentroCusto.FieldByName("TIPO_BAIXA").IsNull());
    dialogos.Clear();
    digita(*j.grdCentroCusto, 0, j.grdCentroCusto->Coluna("DESCR_BAIXA"), "LEILAO");
    digita(*j.grdCentroCusto, 0, c, "99");
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialogos.Calls().empty()) << textos().join('|').toStdString();
    EXPECT_EQ(j.dm()->cdsCentroCusto.FieldByName("TIPO_BAIXA").AsString(), "99");
}

TEST_F(JanelaVeiculos, EnterInASearchFieldSearches)
{
    j.edtModelo->setFocus();
    teclas(j.edtModelo, "escolar");
    tecla(j.edtModelo, Qt::Key_Return);
    EXPECT_EQ(coluna(j.grdVeiculo->model(), 0), (QStringList{"ABC1D23", "QWE2R45"}));
    EXPECT_EQ(j.edtPlaca->maxLength(), 9);
    j.edtModelo->clear();
    teclas(j.edtAno, "20a22");
    EXPECT_EQ(j.edtAno->text(), "2022");
    j.btnPesquisar->click();
    EXPECT_EQ(coluna(j.grdVeiculo->model(), 0), (QStringList{"MNO4P56", "QWE2R45"}));
}

TEST(JanelaVeiculosRegistro, TheMainWindowOpensIt)
{
    Instalacao inst;
    RegistraJanelasCadastro();
    std::unique_ptr<QWidget> w(TJanelasModulo::Cria(QStringLiteral("TFrmVeiculos")));
    EXPECT_TRUE(qobject_cast<TFrmVeiculos*>(w.get()));
}

// ---- the lookup

struct JanelaPesqVeiculo : ::testing::Test {
    Instalacao inst;
    TFrmPesqVeiculo j;
    void SetUp() override
    {
        j.show();
        QApplication::setActiveWindow(&j);
    }
};

TEST_F(JanelaPesqVeiculo, ThePlateIsTypedInCapitalsAndADoubleClickConfirms)
{
    EXPECT_EQ(j.windowTitle(), "Pesquisa Veículos");
    EXPECT_EQ(coluna(j.grdVeiculo->model(), 0), (QStringList{"ABC1D23", "MNO4P56", "QWE2R45"}));
    j.edtPlaca->setFocus();
    teclas(j.edtPlaca, "qwe");
    EXPECT_EQ(j.edtPlaca->text(), "QWE");
    tecla(j.edtPlaca, Qt::Key_Return);
    EXPECT_EQ(coluna(j.grdVeiculo->model(), 0), QStringList{"QWE2R45"});
    // Odd rows on their own green.
    EXPECT_EQ(j.grdVeiculo->model()->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(234, 244, 234));
    emit j.grdVeiculo->doubleClicked(j.grdVeiculo->model()->index(0, 0));
    EXPECT_EQ(j.result(), QDialog::Accepted);
    EXPECT_EQ(j.PlacaEscolhida(), "QWE2R45");
}

TEST_F(JanelaPesqVeiculo, ADoubleClickOnAnEmptyListDoesNothing)
{
    j.edtModelo->setText("NADA");
    j.btnPesquisar->click();
    ASSERT_EQ(j.grdVeiculo->model()->rowCount(), 0);
    emit j.grdVeiculo->doubleClicked(QModelIndex());
    EXPECT_TRUE(j.isVisible());
    EXPECT_EQ(j.PlacaEscolhida(), "");
}

} // namespace TFrmVeiculosTest_
