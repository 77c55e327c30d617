// The credit-operation window driven offscreen on year databases: a new
// questionnaire, the answers and the questions they show, the save checks
// with their focused controls, leaving without saving and the caption of
// exercise 2021.
#include "lrf/ui/TFrmOperCred.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "lrf/DocumentoLRF.h"
#include "lrf/DocumentoOperCredLRF.h"
#include "lrf/TdmOperCred.h"
#include "controls/ui/TDBMemo.h"
#include "lrf/ui/tests/JanelaLRFTeste.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace TFrmOperCredTest_ {

using JanelaLRFTeste::gravado;

const QStringList kRespostas = {"contOpCredito", "opCredVedadas", "captacaoAntec", "recebimentoAntec",
                                "assuncaoDireta", "assuncaoObrig"};

struct TFrmOperCredTest : ::testing::Test {
    std::unique_ptr<TestInstalacao> inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    std::unique_ptr<TFrmOperCred> frm;

    void abre(const char* ano = "2026")
    {
        frm.reset();
        inst.reset();
        inst = std::make_unique<TestInstalacao>(QString::fromLatin1(ano), false);
        inst->Executa(inst->Ano(), {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, DB, CLNT1, MEXER) VALUES "
                                                   "(1, -1, 'ABADIA', '%1')")
                                        .arg(QString::fromLatin1(ano))});
        inst->CriaDM();
        mostra();
    }
    // The window again on the same database.
    void mostra()
    {
        frm = std::make_unique<TFrmOperCred>();
        frm->show();
        QApplication::setActiveWindow(frm.get());
    }
    void TearDown() override { frm.reset(); }

    void clica(const char* nome) { QTest::mouseClick(frm->findChild<QPushButton*>(nome), Qt::LeftButton); }
    QStringList textos() const
    {
        QStringList t;
        for (const auto& c : dialogos.Calls())
            t << c.text;
        return t;
    }
    QStringList respostas() const
    {
        QStringList campos = kRespostas;
        campos << "institFinanc" << "descricao";
        return gravado(DocumentoOperCredLRF::Nome, DocumentoOperCredLRF::Campos(), campos);
    }
    // The sub-questions of the forbidden operations shown.
    bool subPerguntas() const
    {
        bool todas = true, alguma = false;
        for (int p = 3; p <= 6; ++p) {
            const bool v = frm->Pergunta(p)->isVisible();
            todas = todas && v;
            alguma = alguma || v;
        }
        EXPECT_EQ(todas, alguma);
        return todas;
    }
};

TEST_F(TFrmOperCredTest, ANewQuestionnaireSavedUntouchedAnswersNoEverywhere)
{
    abre();
    EXPECT_EQ(frm->findChild<QLabel*>("PnTitulo")->text(), "  Operações de Crédito");
    for (int p = 1; p <= 6; ++p) {
        EXPECT_TRUE(frm->radNao(p)->isChecked()) << p;
        EXPECT_FALSE(frm->radSim(p)->isChecked()) << p;
    }
    EXPECT_FALSE(subPerguntas());
    EXPECT_EQ(frm->dm()->cdsDados.State(), TDataSetState::dsInsert);
    clica("BtnOk");
    EXPECT_EQ(textos(), QStringList{"Dados Salvos com Sucesso!"});
    EXPECT_EQ(respostas(), QStringList{"contOpCredito=2 opCredVedadas=2 captacaoAntec=2 recebimentoAntec=2 "
                                       "assuncaoDireta=2 assuncaoObrig=2 institFinanc= descricao="});
    // Saved, the questionnaire is edited again.
    EXPECT_EQ(frm->dm()->cdsDados.State(), TDataSetState::dsEdit);
}

TEST_F(TFrmOperCredTest, AnswersChecksAndTheStoredQuestionnaire)
{
    abre();
    // The forbidden operations answered Sim show their four questions.
    frm->radSim(2)->click();
    EXPECT_TRUE(subPerguntas());
    frm->radNao(2)->click();
    EXPECT_FALSE(subPerguntas());
    frm->radSim(2)->click();
    frm->radSim(4)->click();

    // A contracted operation needs the institution, then the description.
    frm->radSim(1)->click();
    clica("BtnOk");
    EXPECT_EQ(textos(), QStringList{"Informe o Número da Instituição Financeira!"});
    auto* instituicao = frm->findChild<QLineEdit*>("edtNumInstituicaoFinanceira");
    EXPECT_EQ(frm->focusWidget(), instituicao);
    QTest::keyClicks(instituicao, QStringLiteral("1x0-4"));
    EXPECT_EQ(instituicao->text(), "104");
    dialogos.Clear();
    clica("BtnOk");
    EXPECT_EQ(textos(), QStringList{"Informe a descrição da ocorrência!"});
    auto* memo = frm->findChild<TDBMemo*>("memoDescricao");
    EXPECT_EQ(frm->focusWidget(), memo);
    EXPECT_EQ(memo->toolTip(), "Informe a ocorrência de cancelamento, amortização ou constituição de reserva, de "
                               "acordo com o artigo 33 da Lei Complementar n°101/2000.");
    memo->setPlainText(QStringLiteral("Amortização antecipada"));
    frm->grab().save(QStringLiteral("/tmp/TFrmOperCred.png"));
    dialogos.Clear();
    clica("BtnOk");
    EXPECT_EQ(textos(), QStringList{"Dados Salvos com Sucesso!"});
    EXPECT_EQ(respostas(), QStringList{"contOpCredito=1 opCredVedadas=1 captacaoAntec=2 recebimentoAntec=1 "
                                       "assuncaoDireta=2 assuncaoObrig=2 institFinanc=104 "
                                       "descricao=Amortização antecipada"});

    // Shown again: the stored answers.
    frm.reset();
    mostra();
    EXPECT_TRUE(frm->radSim(1)->isChecked());
    EXPECT_TRUE(frm->radSim(2)->isChecked());
    EXPECT_TRUE(frm->radNao(3)->isChecked());
    EXPECT_TRUE(frm->radSim(4)->isChecked());
    EXPECT_TRUE(subPerguntas());
    EXPECT_EQ(frm->findChild<QLineEdit*>("edtNumInstituicaoFinanceira")->text(), "104");
    EXPECT_EQ(frm->findChild<TDBMemo*>("memoDescricao")->toPlainText(), "Amortização antecipada");
}

TEST_F(TFrmOperCredTest, LeavingDropsWhatWasNotSaved)
{
    abre();
    clica("BtnOk");
    frm->radSim(6)->click();
    QTest::keyClick(frm.get(), Qt::Key_Escape);
    EXPECT_FALSE(frm->isVisible());
    EXPECT_EQ(frm->dm(), nullptr);
    mostra();
    EXPECT_TRUE(frm->radNao(6)->isChecked());
    frm->radSim(5)->click();
    clica("BtnSair");
    EXPECT_EQ(respostas(), QStringList{"contOpCredito=2 opCredVedadas=2 captacaoAntec=2 recebimentoAntec=2 "
                                       "assuncaoDireta=2 assuncaoObrig=2 institFinanc= descricao="});
}

TEST_F(TFrmOperCredTest, TheFirstQuestionFrom2021)
{
    abre("2020");
    EXPECT_EQ(frm->Pergunta(1)->text(),
              "Houve contratação de operação de crédito junto a instituição financeira que não atendeu às condições e "
              "limites\nestabelecidos pelo artigo 33 da Lei Complementar n° 101/2000?");
    EXPECT_EQ(frm->Pergunta(5)->text(),
              "Houve assunção direta de compromisso, confissão de dívida ou operação assemelhada, com fornecedor de "
              "bens,\nmercadorias ou serviços,  mediante emissão, aceite ou aval de título de crédito, não se "
              "aplicando a empresas\nestatais dependentes?");
    abre("2021");
    EXPECT_EQ(frm->Pergunta(1)->text(),
              "O artigo 33 da LC n° 101/2000 (LRF) estabelece que as contratações de operações de crédito atendam\nàs "
              "condições e limites estabelecidos. O município realizou contratação que contrariou esse dispositivo?");
}

} // namespace TFrmOperCredTest_
