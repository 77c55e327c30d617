// The complementary LRF data window driven offscreen on year databases: the
// controls each exercise shows, insert, save (its checks and focused
// controls), the measures and expenses grids, cancel, delete and the list.
#include "lrf/ui/TFrmDadosLRF.h"

#include "controls/ui/TEvDBNumEdit.h"
#include "core/TDM.h"
#include "core/ui/Tfrmpesquisa.h"
#include "core/testkit/TestInstalacao.h"
#include "lrf/DocumentoDadosLRF.h"
#include "lrf/DocumentoDespNaoExecutadasLRF.h"
#include "lrf/DocumentoLRF.h"
#include "lrf/DocumentoMedidasLRF.h"
#include "lrf/TdmDadosLRF.h"
#include "controls/ui/TDBMemo.h"
#include "lrf/ui/tests/JanelaLRFTeste.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace TFrmDadosLRFTest_ {

using JanelaLRFTeste::celula;
using JanelaLRFTeste::gravado;
using JanelaLRFTeste::noModal;

struct TFrmDadosLRFTest : ::testing::Test {
    std::unique_ptr<TestInstalacao> inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    std::unique_ptr<TFrmDadosLRF> frm;

    // The window on the database of exercise `ano`, with `dados` run first.
    void abre(const char* ano, const QStringList& dados = {})
    {
        frm.reset();
        inst.reset();
        inst = std::make_unique<TestInstalacao>(QString::fromLatin1(ano), false);
        QStringList comandos = {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, DB, CLNT1, MEXER) VALUES "
                                               "(1, -1, 'ABADIA', '%1')")
                                    .arg(QString::fromLatin1(ano))};
        comandos << dados;
        inst->Executa(inst->Ano(), comandos);
        inst->CriaDM();
        frm = std::make_unique<TFrmDadosLRF>();
        frm->show();
        QApplication::setActiveWindow(frm.get());
    }
    void TearDown() override { frm.reset(); }

    template <class T> T* w(const char* nome) const { return JanelaLRFTeste::controle<T>(frm.get(), nome); }
    QPushButton* botao(const char* nome) const { return w<QPushButton>(nome); }
    void clica(const char* nome) { QTest::mouseClick(botao(nome), Qt::LeftButton); }
    void navega(const char* nome) { w<QToolButton>(nome)->click(); }
    QString pagina() const { return frm->findChild<QTabWidget*>("PageControl")->currentWidget()->objectName(); }
    QString paginaDados() const
    {
        return frm->findChild<QTabWidget*>("PageControl2")->currentWidget()->objectName();
    }
    bool abaVisivel(const char* nome) const
    {
        auto* abas = frm->findChild<QTabWidget*>("PageControl2");
        return abas->isTabVisible(abas->indexOf(frm->findChild<QWidget*>(QString::fromLatin1(nome))));
    }
    // Shown unless the exercise hides it (the page it is on may be behind).
    bool mostrado(const char* nome) const { return !w<QWidget>(nome)->isHidden(); }

    static void sai(QWidget* e) { JanelaLRFTeste::sai(e); }
    void valor(const char* nome, const char* texto)
    {
        auto* e = w<TEvDBNumEdit>(nome);
        e->setFocus();
        QTest::keyClicks(e, QString::fromLatin1(texto));
        sai(e);
    }
    void mes(const char* m)
    {
        auto* c = w<QComboBox>("ComboBox1");
        for (int i = 0; i < c->count(); ++i)
            if (c->itemText(i).startsWith(QString::fromLatin1(m)))
                c->setCurrentIndex(i);
    }
    QStringList textos() const
    {
        QStringList t;
        for (const auto& c : dialogos.Calls())
            t << c.text;
        return t;
    }

};

// The forecast of the second bimester is 180 and 40,25 was collected in it
// (the sums themselves are the data module's tests).
const QStringList kReceitas = {
    QStringLiteral("INSERT INTO RECTAB (PK_RECTAB, CODRE) VALUES (1, '1112500100')"),
    QStringLiteral("INSERT INTO RECORC (FICHA, CODRE) VALUES (10, '1112500100')"),
    QStringLiteral("INSERT INTO PREREC (PK_PREREC, CODRE, FICHARECORC, VMARCO, VABRIL) "
                   "VALUES (1, '1112500100', 10, 100, 80)"),
    QStringLiteral("INSERT INTO RECDIS (FICHA, DB, CODRE, NOME) VALUES (50, -1, '1112500100', 'IPTU')"),
    QStringLiteral("INSERT INTO RECEIT (NLANC, DB, FICHA, DTLAN, VAREC) VALUES (1, -1, 50, '2026-03-15', 40.25)"),
    QStringLiteral("INSERT INTO TABCATEC (CATEC, NOME) VALUES ('3.1.90.11.00', 'VENCIMENTOS E VANTAGENS FIXAS')"),
    QStringLiteral("INSERT INTO TABCATEC (CATEC, NOME) VALUES ('3.1.90.16.00', 'OUTRAS DESPESAS VARIAVEIS')"),
};

TEST_F(TFrmDadosLRFTest, OpensInBrowseStateOnTheList)
{
    abre("2026");
    EXPECT_EQ(frm->windowTitle(), "Dados Complementares à LRF");
    EXPECT_EQ(w<QLabel>("PnTitulo")->text(), "  Dados Complementares à LRF");
    EXPECT_EQ(frm->Ano(), 2026);
    EXPECT_EQ(frm->dm()->ano, 2026);
    EXPECT_EQ(pagina(), "tsVisualizar");
    for (const char* c : {"ComboBox1", "vlPassivosReconhecidos", "vlVariacaoDC", "memoMedidasCorretivas", "radSim",
                          "radNao", "DBNavigator1", "DBNavigator2", "DBGrid2", "DBGrid3", "BtnOk", "BtnCancel"})
        EXPECT_FALSE(w<QWidget>(c)->isEnabled()) << c;
    for (const char* c : {"DBGrid1", "BtnIncluir", "BtnAlterar", "BtnExcluir", "BtnSair"})
        EXPECT_TRUE(w<QWidget>(c)->isEnabled()) << c;

    auto* grade = w<QTableView>("DBGrid1");
    ASSERT_EQ(grade->model()->columnCount(), 17);
    QStringList titulos;
    for (int c = 0; c < 17; ++c)
        titulos << grade->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titulos,
              QStringList({"Mês Referência", "Passivos Reconhecidos", "Transf. Obrig. União",
                           "Concessões Garantias Internas", "Concessões Garantias Externas", "Contragarantias Internas",
                           "Contragarantias Externas", "Receita de Privatização", "Dot. Atualizada Contrib.",
                           "Dot. Atualizada Inst. Financ.", "Empenhado Contrib.", "Empenhado Inst. Finan.",
                           "Liquidado Contrib.", "Liquidado Inst. Finan.", "Restos NP Contrib.",
                           "Restos NP Inst. Finan.", "Recursos Não Aplicados"}));
    EXPECT_TRUE(grade->isColumnHidden(16));
    EXPECT_EQ(grade->model()->rowCount(), 0);
    auto* medidas = w<QTableView>("DBGrid2");
    ASSERT_EQ(medidas->model()->columnCount(), 2);
    EXPECT_EQ(medidas->model()->headerData(0, Qt::Horizontal).toString(), "Medida");
    EXPECT_EQ(medidas->model()->headerData(1, Qt::Horizontal).toString(), "Descrição da Medida");
    auto* despesas = w<QTableView>("DBGrid3");
    ASSERT_EQ(despesas->model()->columnCount(), 3);
    EXPECT_EQ(despesas->model()->headerData(0, Qt::Horizontal).toString(), "Natureza da Despesa (F2)");
    EXPECT_EQ(despesas->model()->headerData(1, Qt::Horizontal).toString(), "Valor");
    EXPECT_EQ(despesas->model()->headerData(2, Qt::Horizontal).toString(), "Justificativa");
}

TEST_F(TFrmDadosLRFTest, EachExerciseShowsItsControls)
{
    struct Caso {
        const char* ano;
        bool memo, grade, recursos, rpps, despesas, ajuste;
    };
    const Caso casos[] = {
        {"2018", true, false, true, false, false, false},  {"2019", false, true, true, false, false, false},
        {"2020", false, true, false, true, false, false},  {"2022", false, true, false, true, true, false},
        {"2026", false, true, false, true, true, true},
    };
    for (const Caso& c : casos) {
        abre(c.ano);
        EXPECT_EQ(mostrado("pnMedidasAdotadas"), c.memo) << c.ano;
        EXPECT_EQ(mostrado("pnMedidas"), c.grade) << c.ano;
        EXPECT_EQ(mostrado("pnRecursosNaoAplicados"), c.recursos) << c.ano;
        EXPECT_EQ(w<QTableView>("DBGrid1")->isColumnHidden(16), !c.recursos) << c.ano;
        EXPECT_EQ(mostrado("pnAjustesRPPS"), c.rpps) << c.ano;
        EXPECT_EQ(mostrado("pnDotIniContr"), c.rpps) << c.ano;
        EXPECT_EQ(mostrado("pnDotIniInst"), c.rpps) << c.ano;
        EXPECT_EQ(abaVisivel("tsDespesas"), c.despesas) << c.ano;
        EXPECT_EQ(mostrado("gbAjusteMetodologico"), c.ajuste) << c.ano;
        frm.reset();
    }
}

TEST_F(TFrmDadosLRFTest, InsertSaveCancelAndDelete)
{
    abre("2026", kReceitas);
    clica("BtnIncluir");
    EXPECT_EQ(pagina(), "tsConfigurar");
    EXPECT_EQ(paginaDados(), "tsDados");
    EXPECT_TRUE(w<QWidget>("vlPassivosReconhecidos")->isEnabled());
    EXPECT_TRUE(w<QWidget>("radSim")->isEnabled());
    EXPECT_TRUE(w<QWidget>("DBNavigator1")->isEnabled());
    EXPECT_TRUE(w<QWidget>("DBGrid2")->isEnabled());
    EXPECT_FALSE(w<QWidget>("DBGrid1")->isEnabled());
    EXPECT_FALSE(botao("BtnIncluir")->isEnabled());
    EXPECT_EQ(w<QComboBox>("ComboBox1")->currentIndex(), -1);

    // No month: the first check, the combo focused.
    clica("BtnOk");
    EXPECT_EQ(textos(), QStringList{"Informe o mês de referência! (Para geração do Acompanhamento Mensal)"});
    EXPECT_EQ(frm->focusWidget(), w<QWidget>("ComboBox1"));

    // The month: its bimester's figures, and the row's month.
    mes("03");
    EXPECT_EQ(w<QLabel>("lbBimestre")->text(), "2º");
    EXPECT_EQ(w<QLabel>("lbRecPrevista")->text(), "R$ 180,00");
    EXPECT_EQ(w<QLabel>("lbRecArrecadada")->text(), "R$ 40,25");
    EXPECT_EQ(frm->dm()->cdsDados.FieldByName("mesReferencia").AsString(), "03");
    valor("vlPassivosReconhecidos", "1234,56");
    valor("vlVariacaoDC", "-15,5");
    EXPECT_EQ(frm->dm()->cdsDados.FieldByName("passReconhecidos").AsString(), "1234,56");
    // Enter goes on to the next control.
    auto* passivos = w<TEvDBNumEdit>("vlPassivosReconhecidos");
    passivos->setFocus();
    QTest::keyClick(passivos, Qt::Key_Return);
    EXPECT_NE(frm->focusWidget(), passivos);
    frm->grab().save(QStringLiteral("/tmp/TFrmDadosLRF_dados.png"));

    // Target missed without a measure: the measures grid is focused.
    dialogos.Clear();
    w<QRadioButton>("radNao")->click();
    clica("BtnOk");
    EXPECT_EQ(textos(), QStringList{"Como a meta não foi cumprida, as medidas adotadas e a adotar devem ser informadas!"});
    EXPECT_EQ(paginaDados(), "tsMedidas");
    EXPECT_EQ(frm->focusWidget(), w<QWidget>("DBGrid2"));

    // A measure 99 needs its description.
    dialogos.Clear();
    auto* medidas = w<QTableView>("DBGrid2");
    navega("nbInsert1");
    ASSERT_EQ(medidas->model()->rowCount(), 1);
    celula(medidas, 0, 0, QStringLiteral("99"));
    EXPECT_EQ(frm->dm()->cdsMedidas.FieldByName("medida").AsString(), "99");
    EXPECT_TRUE(medidas->model()->index(0, 0).data().toString().startsWith(QStringLiteral("99 – Outras medidas")));
    navega("nbPost1");
    EXPECT_EQ(textos(), QStringList{"Quando a medida escolhida for \"99\" é obrigatório informar a descrição!!!"});
    celula(medidas, 0, 1, QStringLiteral("Protesto extrajudicial"));
    dialogos.Clear();
    navega("nbPost1");
    EXPECT_EQ(textos(), QStringList());
    navega("nbInsert1");
    celula(medidas, 1, 0, QStringLiteral("3"));
    frm->grab().save(QStringLiteral("/tmp/TFrmDadosLRF_medidas.png"));

    // Saved: the pending measure posted, one message, the list.
    clica("BtnOk");
    EXPECT_EQ(textos(), QStringList{"Dados Salvos com Sucesso!"});
    EXPECT_EQ(pagina(), "tsVisualizar");
    EXPECT_FALSE(botao("BtnOk")->isEnabled());
    EXPECT_FALSE(w<QWidget>("radNao")->isEnabled());
    EXPECT_TRUE(w<QRadioButton>("radNao")->isChecked());
    EXPECT_EQ(w<QComboBox>("ComboBox1")->currentText(), "03 - Março");
    EXPECT_EQ(gravado(DocumentoDadosLRF::Nome, DocumentoDadosLRF::Campos(),
                      {"mesReferencia", "passReconhecidos", "vlVariacaoDC", "metaCumprida"}),
              QStringList{"mesReferencia=03 passReconhecidos=1234,56 vlVariacaoDC=-15,5 metaCumprida=2"});
    EXPECT_EQ(gravado(DocumentoMedidasLRF::Nome, DocumentoMedidasLRF::Campos(),
                      {"mesReferencia", "medida", "descrMedida"}),
              (QStringList{"mesReferencia=03 medida=99 descrMedida=Protesto extrajudicial",
                           "mesReferencia=03 medida=3 descrMedida="}));
    auto* grade = w<QTableView>("DBGrid1");
    ASSERT_EQ(grade->model()->rowCount(), 1);
    EXPECT_EQ(grade->model()->index(0, 0).data().toString(), "03");
    EXPECT_EQ(grade->model()->index(0, 1).data().toString(), "1.234,56");
    EXPECT_EQ(grade->model()->index(0, 2).data().toString(), "");

    // A second month, then cancelled: the stored rows again.
    dialogos.Clear();
    clica("BtnIncluir");
    EXPECT_FALSE(w<QRadioButton>("radNao")->isChecked());
    EXPECT_EQ(w<QLabel>("lbBimestre")->text(), "");
    mes("05");
    EXPECT_EQ(w<QLabel>("lbBimestre")->text(), "3º");
    EXPECT_EQ(medidas->model()->rowCount(), 0);
    valor("vlPassivosReconhecidos", "10");
    dialogos.AnswerBox(IDYES);
    clica("BtnCancel");
    ASSERT_EQ(dialogos.Calls().size(), 1u);
    EXPECT_EQ(dialogos.Calls()[0].text, "Deseja realmente cancelar a digitação sem salvar?");
    EXPECT_EQ(dialogos.Calls()[0].title, "Deseja Cancelar?");
    EXPECT_FALSE(botao("BtnCancel")->isEnabled());
    EXPECT_EQ(grade->model()->rowCount(), 1);
    EXPECT_EQ(w<QComboBox>("ComboBox1")->currentText(), "03 - Março");
    EXPECT_EQ(medidas->model()->rowCount(), 2);

    // Answered No, the cancel keeps the edit.
    dialogos.Clear();
    clica("BtnAlterar");
    EXPECT_EQ(pagina(), "tsConfigurar");
    EXPECT_TRUE(w<QRadioButton>("radNao")->isChecked());
    dialogos.AnswerBox(IDNO);
    clica("BtnCancel");
    EXPECT_TRUE(botao("BtnOk")->isEnabled());
    w<QRadioButton>("radSim")->click();
    clica("BtnOk");
    EXPECT_EQ(gravado(DocumentoDadosLRF::Nome, DocumentoDadosLRF::Campos(), {"metaCumprida"}),
              QStringList{"metaCumprida=1"});
    frm->grab().save(QStringLiteral("/tmp/TFrmDadosLRF_lista.png"));

    // Deleting the only month deletes its measures and both documents.
    dialogos.Clear();
    dialogos.Answer(mrYes);
    clica("BtnExcluir");
    EXPECT_EQ(textos(), (QStringList{"Deseja realmente excluir esse registro?", "Registro excluído com Sucesso!"}));
    EXPECT_FALSE(DocumentoLRF::Existe(DocumentoDadosLRF::Nome));
    EXPECT_FALSE(DocumentoLRF::Existe(DocumentoMedidasLRF::Nome));
    EXPECT_EQ(grade->model()->rowCount(), 0);
    EXPECT_EQ(w<QComboBox>("ComboBox1")->currentIndex(), -1);

    dialogos.Clear();
    clica("BtnAlterar");
    EXPECT_EQ(textos(), QStringList{"Não há nenhum registro selecionado!"});
    EXPECT_FALSE(botao("BtnOk")->isEnabled());
    dialogos.Clear();
    clica("BtnExcluir");
    EXPECT_EQ(textos(), QStringList{"Não há nenhum registro selecionado!"});
}

TEST_F(TFrmDadosLRFTest, ListClickShowsTheMonthAndDeleteKeepsTheOthers)
{
    abre("2026", kReceitas);
    for (const char* m : {"03", "04"}) {
        clica("BtnIncluir");
        mes(m);
        w<QTabWidget>("PageControl2")->setCurrentWidget(w<QWidget>("tsMedidas"));
        w<QRadioButton>("radNao")->click();
        navega("nbInsert1");
        celula(w<QTableView>("DBGrid2"), 0, 0, QStringLiteral("7"));
        clica("BtnOk");
    }
    EXPECT_EQ(gravado(DocumentoMedidasLRF::Nome, DocumentoMedidasLRF::Campos(), {"mesReferencia", "medida"}),
              (QStringList{"mesReferencia=03 medida=7", "mesReferencia=04 medida=7"}));
    auto* grade = w<QTableView>("DBGrid1");
    ASSERT_EQ(grade->model()->rowCount(), 2);
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->visualRect(grade->model()->index(0, 0)).center());
    EXPECT_EQ(w<QComboBox>("ComboBox1")->currentText(), "03 - Março");
    EXPECT_EQ(w<QTableView>("DBGrid2")->model()->rowCount(), 1);
    dialogos.Clear();
    dialogos.Answer(mrYes);
    clica("BtnExcluir");
    EXPECT_EQ(gravado(DocumentoMedidasLRF::Nome, DocumentoMedidasLRF::Campos(), {"mesReferencia", "medida"}),
              QStringList{"mesReferencia=04 medida=7"});
    EXPECT_EQ(gravado(DocumentoDadosLRF::Nome, DocumentoDadosLRF::Campos(), {"mesReferencia"}),
              QStringList{"mesReferencia=04"});
    EXPECT_EQ(w<QComboBox>("ComboBox1")->currentText(), "04 - Abril");
}

TEST_F(TFrmDadosLRFTest, Exercise2018NeedsTheTextOfTheMeasures)
{
    abre("2018");
    clica("BtnIncluir");
    mes("02");
    w<QRadioButton>("radNao")->click();
    clica("BtnOk");
    EXPECT_EQ(textos(), QStringList{"Como a meta não foi cumprida, as medidas adotadas e a adotar devem ser informadas!"});
    EXPECT_EQ(paginaDados(), "tsMedidas");
    EXPECT_EQ(frm->focusWidget(), w<QWidget>("memoMedidasAdotadas"));
    auto* memo = w<TDBMemo>("memoMedidasAdotadas");
    memo->setPlainText(QStringLiteral("Revisão do cadastro imobiliário"));
    sai(memo);
    dialogos.Clear();
    clica("BtnOk");
    EXPECT_EQ(textos(), QStringList{"Dados Salvos com Sucesso!"});
    EXPECT_EQ(gravado(DocumentoDadosLRF::Nome, DocumentoDadosLRF::Campos(), {"mesReferencia", "medidasAdotadas"}),
              QStringList{"mesReferencia=02 medidasAdotadas=Revisão do cadastro imobiliário"});
    EXPECT_FALSE(DocumentoLRF::Existe(DocumentoMedidasLRF::Nome));
}

TEST_F(TFrmDadosLRFTest, ExpensesWithTheNatureLookup)
{
    abre("2026", kReceitas);
    auto* despesas = w<QTableView>("DBGrid3");
    // F2 outside an edit opens nothing.
    despesas->setFocus();
    QTest::keyClick(despesas, Qt::Key_F2);

    clica("BtnIncluir");
    mes("05");
    auto* abas = w<QTabWidget>("PageControl2");
    abas->setCurrentWidget(w<QWidget>("tsDespesas"));
    navega("nbInsert2");
    ASSERT_EQ(despesas->model()->rowCount(), 1);
    QString titulo;
    noModal(
        [&titulo](QDialog* d) {
            auto* p = dynamic_cast<Tfrmpesquisa*>(d);
            ASSERT_NE(p, nullptr);
            titulo = p->PnTitulo->text();
            p->btnConfirmar->click();
        },
        [despesas] {
            despesas->setFocus();
            QTest::keyClick(despesas, Qt::Key_F2);
        });
    EXPECT_FALSE(titulo.isEmpty());
    EXPECT_EQ(frm->dm()->cdsDespPessNaoExecu.FieldByName("naturezaDespesa").AsString(), "319011");

    // The row checks: value, then justification.
    navega("nbPost2");
    EXPECT_EQ(textos(), QStringList{"Informe o valor da despesa!"});
    celula(despesas, 0, 1, QStringLiteral("250,75"));
    dialogos.Clear();
    navega("nbPost2");
    EXPECT_EQ(textos(), QStringList{"Informe a justificativa!"});
    celula(despesas, 0, 2, QStringLiteral("Folha de dezembro sem dotação"));
    dialogos.Clear();
    navega("nbPost2");
    EXPECT_EQ(textos(), QStringList());
    EXPECT_EQ(despesas->model()->index(0, 1).data().toString(), "250,75");
    frm->grab().save(QStringLiteral("/tmp/TFrmDadosLRF_despesas.png"));
    clica("BtnOk");
    EXPECT_EQ(textos(), QStringList{"Dados Salvos com Sucesso!"});
    EXPECT_EQ(gravado(DocumentoDespNaoExecutadasLRF::Nome, DocumentoDespNaoExecutadasLRF::Campos(),
                      {"mesReferencia", "naturezaDespesa", "valorDespesa", "justificativa"}),
              QStringList{"mesReferencia=05 naturezaDespesa=319011 valorDespesa=250,75 "
                          "justificativa=Folha de dezembro sem dotação"});

    // Deleting the only expense through the navigator deletes the document at once.
    clica("BtnAlterar");
    abas->setCurrentWidget(w<QWidget>("tsDespesas"));
    despesas->setCurrentIndex(despesas->model()->index(0, 0));
    dialogos.Clear();
    dialogos.Answer(mrYes);
    navega("nbDelete2");
    EXPECT_EQ(textos(), QStringList{"Deseja realmente excluir esse registro?"});
    EXPECT_FALSE(DocumentoLRF::Existe(DocumentoDespNaoExecutadasLRF::Nome));
    EXPECT_EQ(despesas->model()->rowCount(), 0);
}

} // namespace TFrmDadosLRFTest_
