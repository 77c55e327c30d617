// The publications window driven offscreen on a year database: rows typed in
// the grid with their defaults and row checks, the periods of F2, save,
// cancel, the Delete key and leaving.
#include "lrf/ui/TFrmPubLRF.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "lrf/DocumentoLRF.h"
#include "lrf/DocumentoPubLRF.h"
#include "lrf/TdmPubLRF.h"
#include "lrf/ui/tests/JanelaLRFTeste.h"
#include "platform/os/Relogio.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace TFrmPubLRFTest_ {

using JanelaLRFTeste::celula;
using JanelaLRFTeste::gravado;

// The grid's columns: every field in the document's order.
enum Coluna { cMes, cTipo, cPublicado, cData, cPeriodo, cLocal, cExercicio, cLink };

struct TFrmPubLRFTest : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2026"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    std::unique_ptr<TFrmPubLRF> frm;
    QTableView* grade = nullptr;

    void SetUp() override
    {
        inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, DB, CLNT1, MEXER) VALUES "
                                                 "(1, -1, 'ABADIA', '2026')")});
        inst.CriaDM();
        frm = std::make_unique<TFrmPubLRF>();
        frm->show();
        QApplication::setActiveWindow(frm.get());
        grade = frm->DBG();
    }
    void TearDown() override { frm.reset(); }

    void tecla(int k)
    {
        grade->setFocus();
        QTest::keyClick(grade, Qt::Key(k));
    }
    QString texto(int linha, int coluna) const { return grade->model()->index(linha, coluna).data().toString(); }
    QStringList textos() const
    {
        QStringList t;
        for (const auto& c : dialogos.Calls())
            t << c.text;
        return t;
    }
    // The period of this row of the F2 list.
    void escolhePeriodo(int linha)
    {
        QTableView* lista = frm->gridpesquisa();
        QCoreApplication::processEvents(); // the panel just shown is laid out
        const QRect r = lista->visualRect(lista->model()->index(linha, 1));
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, r.center());
    }
    CamposDocumento campos() const { return DocumentoPubLRF::Campos(); }
    QStringList todos() const
    {
        return {"mesGeracao", "TipoRel", "publicado", "DataPub", "PeriodoReferencia", "LocalPub", "exercReferencia",
                "link"};
    }
};

TEST_F(TFrmPubLRFTest, OpensOnTheStoredRows)
{
    EXPECT_EQ(frm->findChild<QLabel*>("PnTitulo")->text(), "  LRF - Publicidade");
    QStringList faixas;
    for (QLabel* l : frm->findChildren<QLabel*>())
        faixas << l->text();
    EXPECT_TRUE(faixas.contains("Aperte 'F2' para visualizar opções para o campo 'Período de Referência'"));
    EXPECT_TRUE(faixas.contains(" Selecione um registro e aperte <DELETE> para deletá-lo."));
    QStringList titulos;
    for (int c = 0; c < grade->model()->columnCount(); ++c)
        titulos << grade->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titulos, todos());
    EXPECT_EQ(grade->model()->rowCount(), 0);
    EXPECT_FALSE(frm->PainelPeriodos()->isVisible());
}

TEST_F(TFrmPubLRFTest, RowsTypedChecksPeriodsSaveCancelAndDelete)
{
    RelogioFixo relogio{QDateTime(QDate(2026, 3, 2), QTime(9, 30))};
    // Down on the empty grid begins a row with its defaults.
    tecla(Qt::Key_Down);
    ASSERT_EQ(grade->model()->rowCount(), 1);
    EXPECT_EQ(texto(0, cData), "02/03/2026");
    EXPECT_EQ(texto(0, cLocal), "Digite o local onde foi publicado...");
    EXPECT_EQ(texto(0, cPeriodo), "1");

    // F2 without the report type.
    tecla(Qt::Key_F2);
    EXPECT_EQ(textos(), QStringList{"Primeiro informe o tipo de relatório!"});
    EXPECT_FALSE(frm->PainelPeriodos()->isVisible());

    // The row checks, one by one, as Salvar posts the row (a new row nobody
    // typed into is dropped, as a grid drops it).
    celula(grade, 0, cExercicio, QStringLiteral("2026"));
    const struct {
        Coluna coluna;
        const char* valor;
        const char* mensagem;
    } passos[] = {
        {cMes, "03", "Campo \"Mês da Geração\" é obrigatório!"},
        {cTipo, "RREO", "Campo \"Tipo do Relatório\" é obrigatório!"},
        {cPublicado, "1", "Campo \"Publicado?\" é obrigatório!"},
        {cLocal, " ", nullptr},
        {cLocal, "DIÁRIO OFICIAL", "Campo \"Local de Publicação\" é obrigatório quando o campo \"Publicado?\" for "
                                   "\"1 - Sim\"!"},
        {cExercicio, "", nullptr},
        {cExercicio, "2026", "Campo \"Exercício de Referência\" é obrigatório quando o campo \"Publicado?\" for "
                             "\"1 - Sim\"!"},
    };
    for (const auto& p : passos) {
        if (p.mensagem) {
            dialogos.Clear();
            QTest::mouseClick(frm->findChild<QPushButton*>("BtnOk"), Qt::LeftButton);
            EXPECT_EQ(textos(), QStringList{QString::fromUtf8(p.mensagem)});
            EXPECT_FALSE(DocumentoLRF::Existe(DocumentoPubLRF::Nome));
        }
        celula(grade, 0, p.coluna, QString::fromUtf8(p.valor));
    }
    EXPECT_EQ(texto(0, cPublicado), "1 - Sim");
    celula(grade, 0, cPeriodo, QStringLiteral("7"));
    dialogos.Clear();
    QTest::mouseClick(frm->findChild<QPushButton*>("BtnOk"), Qt::LeftButton);
    EXPECT_EQ(textos(), QStringList{"Período de Referência inválido! Aperte \"F2\" para visualizar opções!"});

    // F2 lists the six bimesters; a double click writes the code and posts.
    dialogos.Clear();
    tecla(Qt::Key_F2);
    ASSERT_TRUE(frm->PainelPeriodos()->isVisible());
    ASSERT_EQ(frm->gridpesquisa()->model()->rowCount(), 6);
    EXPECT_EQ(frm->gridpesquisa()->model()->index(5, 1).data().toString(), "Sexto Bimestre");
    QCoreApplication::processEvents();
    frm->grab().save(QStringLiteral("/tmp/TFrmPubLRF_periodos.png"));
    escolhePeriodo(5);
    EXPECT_FALSE(frm->PainelPeriodos()->isVisible());
    EXPECT_EQ(textos(), QStringList());
    EXPECT_EQ(frm->dm()->CdsPub.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(texto(0, cPeriodo), "6");

    // A second row, not published, of the RGF: five periods; posting drops
    // its date, place, period and exercise.
    tecla(Qt::Key_Down);
    ASSERT_EQ(grade->model()->rowCount(), 2);
    celula(grade, 1, cMes, QStringLiteral("03"));
    celula(grade, 1, cTipo, QStringLiteral("RGF"));
    tecla(Qt::Key_F2);
    EXPECT_EQ(frm->gridpesquisa()->model()->rowCount(), 5);
    EXPECT_EQ(frm->gridpesquisa()->model()->index(2, 1).data().toString(), "Primeiro Quadrimestre");
    QTest::mouseClick(frm->findChild<QPushButton*>("BtnFec"), Qt::LeftButton);
    EXPECT_FALSE(frm->PainelPeriodos()->isVisible());
    celula(grade, 1, cPublicado, QStringLiteral("2"));
    celula(grade, 1, cExercicio, QStringLiteral("2026"));
    celula(grade, 1, cLink, QStringLiteral("https://abadia.mg.gov.br/rgf"));
    frm->grab().save(QStringLiteral("/tmp/TFrmPubLRF_edicao.png"));

    // One message for the save.
    dialogos.Clear();
    QTest::mouseClick(frm->findChild<QPushButton*>("BtnOk"), Qt::LeftButton);
    EXPECT_EQ(textos(), QStringList{"Dados Salvos com Sucesso!"});
    EXPECT_EQ(gravado(DocumentoPubLRF::Nome, campos(), todos()),
              (QStringList{"mesGeracao=03 TipoRel=RREO publicado=1 DataPub=02/03/2026 09:30:00 PeriodoReferencia=6 "
                           "LocalPub=DIÁRIO OFICIAL exercReferencia=2026 link=",
                           "mesGeracao=03 TipoRel=RGF publicado=2 DataPub= PeriodoReferencia= LocalPub= "
                           "exercReferencia= link=https://abadia.mg.gov.br/rgf"}));
    EXPECT_EQ(texto(1, cData), "");
    frm->grab().save(QStringLiteral("/tmp/TFrmPubLRF_lista.png"));

    // Cancel: only while a row is edited; Yes drops what was typed.
    dialogos.Clear();
    QTest::mouseClick(frm->findChild<QPushButton*>("BtnCancel"), Qt::LeftButton);
    EXPECT_EQ(textos(), QStringList());
    celula(grade, 0, cLocal, QStringLiteral("Mural da prefeitura"));
    dialogos.Answer(mrYes);
    QTest::mouseClick(frm->findChild<QPushButton*>("BtnCancel"), Qt::LeftButton);
    EXPECT_EQ(textos(), QStringList{"Deseja realmente cancelar a digitação sem salvar?"});
    EXPECT_EQ(texto(0, cLocal), "DIÁRIO OFICIAL");

    // Delete asks; the row leaves the grid, the store changes on saving.
    dialogos.Clear();
    grade->setCurrentIndex(grade->model()->index(1, 0));
    dialogos.Answer(mrNo);
    tecla(Qt::Key_Delete);
    EXPECT_EQ(grade->model()->rowCount(), 2);
    dialogos.Answer(mrYes);
    tecla(Qt::Key_Delete);
    EXPECT_EQ(textos(), (QStringList{"Deseja realmente excluir esse registro?", "Deseja realmente excluir esse registro?"}));
    EXPECT_EQ(grade->model()->rowCount(), 1);
    EXPECT_EQ(gravado(DocumentoPubLRF::Nome, campos(), {"TipoRel"}), (QStringList{"TipoRel=RREO", "TipoRel=RGF"}));
    QTest::mouseClick(frm->findChild<QPushButton*>("BtnOk"), Qt::LeftButton);
    EXPECT_EQ(gravado(DocumentoPubLRF::Nome, campos(), {"TipoRel"}), QStringList{"TipoRel=RREO"});

    // The last row deleted and saved: the document goes.
    dialogos.Clear();
    grade->setCurrentIndex(grade->model()->index(0, 0));
    dialogos.Answer(mrYes);
    tecla(Qt::Key_Delete);
    QTest::mouseClick(frm->findChild<QPushButton*>("BtnOk"), Qt::LeftButton);
    EXPECT_FALSE(DocumentoLRF::Existe(DocumentoPubLRF::Nome));
}

// A date typed that is none is refused in Portuguese, naming the line and
// the field, and the cell keeps what it had.
TEST_F(TFrmPubLRFTest, ADateThatIsNoneNamesItsLine)
{
    RelogioFixo relogio{QDateTime(QDate(2026, 3, 2), QTime(9, 30))};
    tecla(Qt::Key_Down);
    ASSERT_EQ(grade->model()->rowCount(), 1);
    dialogos.Clear();
    celula(grade, 0, cData, QStringLiteral("32132026"));
    EXPECT_EQ(textos(), QStringList{QString::fromUtf8("Linha 1: '32132026' não é uma data e hora válida (dd/mm/aaaa "
                                                      "hh:mm:ss) no campo DataPub")});
    EXPECT_EQ(texto(0, cData), "02/03/2026");
}

TEST_F(TFrmPubLRFTest, LeavingDropsWhatWasNotSaved)
{
    tecla(Qt::Key_Down);
    celula(grade, 0, cMes, QStringLiteral("04"));
    // Esc: the cancel step; No keeps the window open with the row.
    dialogos.Answer(mrNo);
    QTest::keyClick(frm.get(), Qt::Key_Escape);
    EXPECT_TRUE(frm->isVisible());
    EXPECT_NE(frm->dm(), nullptr);
    dialogos.Answer(mrYes);
    QTest::mouseClick(frm->findChild<QPushButton*>("BtnSair"), Qt::LeftButton);
    EXPECT_FALSE(frm->isVisible());
    EXPECT_EQ(frm->dm(), nullptr);
    EXPECT_FALSE(DocumentoLRF::Existe(DocumentoPubLRF::Nome));
}

} // namespace TFrmPubLRFTest_
