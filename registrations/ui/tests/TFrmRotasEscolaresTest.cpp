#include "registrations/ui/TFrmRotasEscolares.h"

#include "DigitaGrade.h"
#include "core/ui/TJanelasModulo.h"
#include "controls/ui/TDBComboBox.h"
#include "controls/ui/TDBEdit.h"
#include "platform/ui/ScriptedDialogService.h"
#include "registrations/TdmRotasEscolares.h"
#include "registrations/tests/FixturaFrota.h"
#include "registrations/ui/RegistraJanelasCadastro.h"
#include "registrations/ui/TFrmImpRotaEscolar.h"
#include "registrations/ui/TGradeCadastro.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace TFrmRotasEscolaresTest_ {

using namespace DigitaGrade_;
using FixturaFrota::Instalacao;
using FixturaFrota::Rota;

struct JanelaRotas : ::testing::Test {
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    Instalacao inst;
    std::unique_ptr<TFrmRotasEscolares> j;
    int consultas = 0;
    int impressoes = 0;

    void abre()
    {
        j = std::make_unique<TFrmRotasEscolares>();
        j->EscolheVeiculo = [this](QWidget*, QString& placa) {
            ++consultas;
            placa = QStringLiteral("QWE2R45");
            return true;
        };
        j->AbreImpressao = [this](QWidget*) { ++impressoes; };
        j->show();
        QApplication::setActiveWindow(j.get());
    }
    QStringList textos() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }
    bool emEdicao() const
    {
        return j->BtnOk->isEnabled() && j->cbMes->isEnabled() && !j->edtPlaca->isEnabled()
               && !j->btnInserir->isEnabled();
    }
    bool emConsulta() const
    {
        return !j->BtnOk->isEnabled() && !j->cbMes->isEnabled() && j->edtPlaca->isEnabled()
               && j->btnInserir->isEnabled();
    }
    static void digitaEm(QLineEdit* e, const QString& texto)
    {
        e->setFocus();
        teclas(e, texto);
    }
    void preenche()
    {
        j->cbMes->escolhe("03");
        digitaEm(j->dbPlaca, "abc1d23");
        j->cbTurnos->escolhe("02");
        digitaEm(j->dbNome, "ESCOLA DO CAMPO");
        digitaEm(j->dbLocalidade, "ZONA RURAL");
        digitaEm(j->dbDias, "21");
        digitaEm(j->dbDistancia, "150,5");
        digitaEm(j->dbPassag, "400");
    }
};

TEST_F(JanelaRotas, OpensOnTheListInBrowseState)
{
    inst.insere(Rota{1, 7, "ABC1D23", "03"});
    abre();
    EXPECT_EQ(j->windowTitle(), "Rotas Escolares");
    EXPECT_EQ(j->PageControl1->currentWidget(), j->tsVisualizar);
    EXPECT_TRUE(emConsulta());
    EXPECT_EQ(j->DBGrid1->model()->rowCount(), 1);
    EXPECT_TRUE(j->DBGrid1->isColumnHidden(j->DBGrid1->Coluna("LOCALIDADE")));
    EXPECT_FALSE(j->DBGrid1->isColumnHidden(j->DBGrid1->Coluna("DISTANCIA")));
    EXPECT_TRUE(dialogos.Calls().empty()) << textos().join('|').toStdString();
}

TEST_F(JanelaRotas, ARouteTypedAndSavedIsStoredInCapitals)
{
    abre();
    j->btnInserir->click();
    EXPECT_EQ(j->PageControl1->currentWidget(), j->tsCadastro);
    EXPECT_TRUE(emEdicao());
    preenche();
    EXPECT_EQ(j->dbPlaca->text(), "ABC1D23");
    j->BtnOk->click();
    EXPECT_EQ(textos(), QStringList{"Registro salvo com sucesso!"});
    EXPECT_TRUE(emConsulta());
    EXPECT_EQ(inst.coluna("SELECT PLACA || ' ' || MES || ' ' || TURNO || ' ' || DISTANCIA || ' ' || CODIGO || ' ' || "
                          "FK_VEICULO FROM ROTAS_ESCOLARES"),
              QStringList{"ABC1D23 03 02 150.50 1 1"});
    EXPECT_EQ(j->DBGrid1->model()->rowCount(), 1);
}

TEST_F(JanelaRotas, AFailedWriteStaysInEditingWithTheRow)
{
    inst.inst().Executa("2026", {"CREATE EXCEPTION RECUSA_ROTA 'Rota recusada'",
                                 "CREATE TRIGGER TBI_RECUSA_ROTA FOR ROTAS_ESCOLARES ACTIVE BEFORE INSERT POSITION 10 AS "
                                 "BEGIN IF (NEW.NRO_PASSAG > 1000) THEN EXCEPTION RECUSA_ROTA; END"});
    abre();
    j->btnInserir->click();
    preenche();
    j->dbPassag->clear();
    digitaEm(j->dbPassag, "5000");
    j->BtnOk->click();
    EXPECT_EQ(textos(), QStringList{"Erro ao salvar o registro!"});
    EXPECT_TRUE(emEdicao());
    EXPECT_EQ(j->PageControl1->currentWidget(), j->tsCadastro);
    EXPECT_EQ(j->dbNome->text(), "ESCOLA DO CAMPO");
    EXPECT_TRUE(inst.coluna("SELECT CODIGO FROM ROTAS_ESCOLARES").isEmpty());

    dialogos.Clear();
    j->dbPassag->clear();
    digitaEm(j->dbPassag, "400");
    j->BtnOk->click();
    EXPECT_EQ(textos(), QStringList{"Registro salvo com sucesso!"});
    EXPECT_TRUE(emConsulta());
    EXPECT_EQ(inst.coluna("SELECT NRO_PASSAG FROM ROTAS_ESCOLARES"), QStringList{"400"});
}

TEST_F(JanelaRotas, AMissingValueFocusesItsControl)
{
    abre();
    j->btnInserir->click();
    preenche();
    j->dbLocalidade->clear();
    j->BtnOk->click();
    EXPECT_EQ(textos(), QStringList{"Informe a Localidade do Estabelecimento de Ensino!"});
    EXPECT_EQ(QApplication::focusWidget(), j->dbLocalidade);
    EXPECT_TRUE(emEdicao());
}

TEST_F(JanelaRotas, APlateNoVehicleHasOpensTheLookup)
{
    abre();
    j->btnInserir->click();
    digitaEm(j->dbPlaca, "ABC1D23");
    j->dbPlacaExit();
    EXPECT_EQ(consultas, 0);
    j->dbPlaca->clear();
    digitaEm(j->dbPlaca, "ZZZ9Z99");
    j->dbPlacaExit();
    EXPECT_EQ(consultas, 1);
    EXPECT_EQ(j->dbPlaca->text(), "QWE2R45");
    EXPECT_EQ(j->dm()->cdsRotas.FieldByName("PLACA").AsString(), "QWE2R45");
}

TEST_F(JanelaRotas, EscCancelsWhileEditingAndClosesOtherwise)
{
    abre();
    j->btnInserir->click();
    dialogos.Answer(mrYes);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(j.get(), &esc);
    EXPECT_EQ(textos(), QStringList{"Deseja realmente cancelar a digitação sem salvar?"});
    EXPECT_TRUE(emConsulta());
    EXPECT_EQ(j->dm()->cdsRotas.ChangeCount(), 0);
    QApplication::sendEvent(j.get(), &esc);
    EXPECT_FALSE(j->isVisible());
}

TEST_F(JanelaRotas, AlterWithoutRowsAndPrint)
{
    abre();
    j->btnAlterar->click();
    EXPECT_EQ(textos(), QStringList{"Não há nenhum registro selecionado!"});
    EXPECT_TRUE(emConsulta());
    j->btnImprimir->click();
    EXPECT_EQ(impressoes, 1);
}

TEST(JanelaRotasRegistro, TheMainWindowOpensIt)
{
    Instalacao inst;
    RegistraJanelasCadastro();
    std::unique_ptr<QWidget> w(TJanelasModulo::Cria(QStringLiteral("TFrmRotasEscolares")));
    EXPECT_TRUE(qobject_cast<TFrmRotasEscolares*>(w.get()));
}

// ---- the listing window

struct JanelaImpRotas : ::testing::Test {
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    Instalacao inst;
    TFrmImpRotaEscolar j;
    void SetUp() override
    {
        j.show();
        QApplication::setActiveWindow(&j);
    }
};

TEST_F(JanelaImpRotas, TheRequestFromTheControls)
{
    EXPECT_EQ(j.windowTitle(), "Impressão de Rotas Escolares");
    EXPECT_EQ(j.cbMesInicial->currentText(), "01-Janeiro");
    EXPECT_EQ(j.cbMesFinal->currentText(), "12-Dezembro");
    EXPECT_EQ(j.cbTurnos->currentIndex(), -1);
    EXPECT_EQ(j.Parametro(), "1;12;;;;;");
    j.cbMesInicial->setCurrentIndex(2);
    j.cbMesFinal->setCurrentIndex(4);
    j.cbTurnos->setCurrentIndex(1);
    j.edtPlaca->setText("ABC1D23");
    j.edtNome->setText(" ESCOLA ");
    EXPECT_EQ(j.Parametro(), "3;5;ABC1D23;02;ESCOLA;;");
    EXPECT_TRUE(j.cbMesFinalExit());
    j.cbMesFinal->setCurrentIndex(1);
    EXPECT_FALSE(j.cbMesFinalExit());
    ASSERT_EQ(dialogos.Calls().size(), 1u);
    EXPECT_EQ(dialogos.Calls()[0].text, "Mês Final não pode ser menor que o Mês Inicial!");
}

} // namespace TFrmRotasEscolaresTest_
