// The considerations window driven offscreen on a year database: insert,
// save (and a refused save), cancel, delete, the file list of each module,
// the process edit and the grid.
#include "lrf/ui/TFrmConsid.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "lrf/DocumentoConsid.h"
#include "lrf/DocumentoLRF.h"
#include "lrf/TdmConsid.h"
#include "controls/ui/TDBComboBox.h"
#include "controls/ui/TDBEdit.h"
#include "controls/ui/TDBMemo.h"
#include "platform/ui/ScriptedDialogService.h"

#include "lrf/ui/tests/JanelaLRFTeste.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace TFrmConsidTest_ {

struct TFrmConsidTest : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2025"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    std::unique_ptr<TFrmConsid> frm;

    void SetUp() override
    {
        inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, DB, CLNT1, MEXER) VALUES "
                                                 "(1, -1, 'ABADIA', '2025')")});
        inst.CriaDM();
        frm = std::make_unique<TFrmConsid>();
        frm->show();
    }

    template <class T> T* w(const char* nome) const { return JanelaLRFTeste::controle<T>(frm.get(), nome); }
    QPushButton* botao(const char* nome) const { return w<QPushButton>(nome); }
    void clica(const char* nome) { QTest::mouseClick(botao(nome), Qt::LeftButton); }

    static void sai(QWidget* e) { JanelaLRFTeste::sai(e); }
    void digita(const char* nome, const char* texto)
    {
        auto* e = w<QLineEdit>(nome);
        e->clear();
        QTest::keyClicks(e, QString::fromLatin1(texto));
        sai(e);
    }

    QStringList textos() const
    {
        QStringList t;
        for (const auto& c : dialogos.Calls())
            t << c.text;
        return t;
    }

    // A consideration of the monthly package of 05/2025 on the file `arquivo`.
    void preenche(const char* arquivo)
    {
        w<TDBComboBox>("cbMesRemessa")->escolhe(QStringLiteral("05"));
        digita("edAnoRemessa", "2025");
        w<TDBComboBox>("cbMesConsid")->escolhe(QStringLiteral("04"));
        digita("edAnoConsid", "2025");
        w<TDBComboBox>("cbModulo")->escolhe(QStringLiteral("AM"));
        w<TDBComboBox>("cbArquivo")->escolhe(QString::fromLatin1(arquivo));
        auto* memo = w<TDBMemo>("memoConsid");
        memo->setPlainText(QStringLiteral("Receita revista no mês"));
        sai(memo);
    }

    int linhasGravadas()
    {
        TClientDataSet cds;
        DocumentoLRF::Declara(cds, DocumentoConsid::Campos());
        return DocumentoLRF::Carrega(cds, DocumentoConsid::Nome) ? cds.RecordCount() : -1;
    }
};

TEST_F(TFrmConsidTest, OpensInBrowseStateOnTheList)
{
    EXPECT_EQ(frm->windowTitle(), "Considerações");
    EXPECT_EQ(frm->Ano(), 2025);
    EXPECT_EQ(w<QTabWidget>("PageControl")->currentWidget()->objectName(), "tsVisualizar");
    for (const char* c : {"cbMesRemessa", "cbMesConsid", "cbModulo", "cbArquivo"})
        EXPECT_FALSE(w<QWidget>(c)->isEnabled()) << c;
    EXPECT_FALSE(w<QWidget>("memoConsid")->isEnabled());
    EXPECT_FALSE(botao("BtnOk")->isEnabled());
    EXPECT_FALSE(botao("BtnCancel")->isEnabled());
    EXPECT_TRUE(botao("BtnIncluir")->isEnabled());
    auto* grade = w<QTableView>("DBGrid1");
    ASSERT_EQ(grade->model()->columnCount(), 6);
    QStringList titulos;
    for (int c = 0; c < 6; ++c)
        titulos << grade->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titulos, QStringList({"Mês de Envio", "Ano de Envio", "Mês Referência", "Ano Referência", "Módulo",
                                    "Arquivo"}));
    EXPECT_EQ(grade->model()->rowCount(), 0);
}

TEST_F(TFrmConsidTest, InsertSaveCancelAndDelete)
{
    clica("BtnIncluir");
    EXPECT_EQ(w<QTabWidget>("PageControl")->currentWidget()->objectName(), "tsConfigurar");
    EXPECT_TRUE(w<QWidget>("cbModulo")->isEnabled());
    EXPECT_FALSE(botao("BtnIncluir")->isEnabled());
    EXPECT_FALSE(w<QWidget>("DBGrid1")->isEnabled());

    // Nothing chosen: the first rule, its control focused.
    clica("BtnOk");
    EXPECT_EQ(textos(), QStringList{"Informe o MÊS em que será gerado e enviado o arquivo \"CONSID - Considerações\"!"});
    EXPECT_EQ(frm->focusWidget(), w<QWidget>("cbMesRemessa"));
    EXPECT_TRUE(botao("BtnOk")->isEnabled());

    dialogos.Clear();
    preenche("REC");
    // Only digits reach the year edits.
    digita("edAnoConsid", "2x0y2-5");
    EXPECT_EQ(w<QLineEdit>("edAnoConsid")->text(), "2025");
    frm->grab().save(QStringLiteral("/tmp/TFrmConsid_edicao.png"));
    clica("BtnOk");
    EXPECT_EQ(textos(), QStringList{"Dados Salvos com Sucesso!"});
    EXPECT_EQ(w<QTabWidget>("PageControl")->currentWidget()->objectName(), "tsVisualizar");
    EXPECT_FALSE(botao("BtnOk")->isEnabled());
    EXPECT_EQ(linhasGravadas(), 1);
    auto* grade = w<QTableView>("DBGrid1");
    ASSERT_EQ(grade->model()->rowCount(), 1);
    EXPECT_EQ(grade->model()->index(0, 0).data().toString(), "05");
    EXPECT_EQ(grade->model()->index(0, 4).data().toString(), "AM");
    EXPECT_EQ(grade->model()->index(0, 5).data().toString(), "REC");

    // A second row typed and cancelled: the list is the stored one again.
    dialogos.Clear();
    clica("BtnIncluir");
    preenche("EMP");
    dialogos.AnswerBox(IDYES);
    clica("BtnCancel");
    ASSERT_EQ(dialogos.Calls().size(), 1u);
    EXPECT_EQ(dialogos.Calls()[0].text, "Deseja realmente cancelar a digitação sem salvar?");
    EXPECT_EQ(dialogos.Calls()[0].title, "Deseja Cancelar?");
    EXPECT_EQ(grade->model()->rowCount(), 1);
    EXPECT_FALSE(botao("BtnCancel")->isEnabled());
    EXPECT_EQ(linhasGravadas(), 1);

    // Cancel outside an edit asks nothing.
    dialogos.Clear();
    clica("BtnAlterar");
    w<TDBComboBox>("cbArquivo")->escolhe(QStringLiteral("ARC"));
    dialogos.AnswerBox(IDNO);
    clica("BtnCancel");
    EXPECT_TRUE(botao("BtnOk")->isEnabled());
    clica("BtnOk");
    EXPECT_EQ(grade->model()->index(0, 5).data().toString(), "ARC");
    frm->grab().save(QStringLiteral("/tmp/TFrmConsid_lista.png"));

    // Deleting the only row deletes the document.
    dialogos.Clear();
    dialogos.Answer(mrYes);
    clica("BtnExcluir");
    EXPECT_EQ(textos(), (QStringList{"Deseja realmente excluir esse registro?", "Registro excluído com Sucesso!"}));
    EXPECT_FALSE(DocumentoLRF::Existe(DocumentoConsid::Nome));
    EXPECT_EQ(grade->model()->rowCount(), 0);

    dialogos.Clear();
    clica("BtnAlterar");
    EXPECT_EQ(textos(), QStringList{"Não há nenhum registro selecionado!"});
    EXPECT_FALSE(botao("BtnOk")->isEnabled());
}

TEST_F(TFrmConsidTest, RefusedStoreLeavesTheWindowInEdit)
{
    clica("BtnIncluir");
    preenche("REC");
    clica("BtnOk");
    inst.Executa(inst.Ano(), {QStringLiteral("CREATE EXCEPTION E_RECUSA 'recusado'"),
                              QStringLiteral("CREATE TRIGGER T_RECUSA FOR XMLFORFILES BEFORE UPDATE AS "
                                             "BEGIN EXCEPTION E_RECUSA; END")});
    dialogos.Clear();
    clica("BtnIncluir");
    preenche("EMP");
    clica("BtnOk");
    EXPECT_EQ(textos(), QStringList{"Erro ao salvar os dados!"});
    EXPECT_TRUE(botao("BtnOk")->isEnabled());
    EXPECT_EQ(w<QTabWidget>("PageControl")->currentWidget()->objectName(), "tsConfigurar");
    EXPECT_EQ(linhasGravadas(), 1);
}

TEST_F(TFrmConsidTest, ModuleChoosesTheFilesAndTheProcessEdits)
{
    clica("BtnIncluir");
    auto* modulo = w<TDBComboBox>("cbModulo");
    auto* arquivo = w<TDBComboBox>("cbArquivo");
    auto* processo = w<QLineEdit>("edtproclic");
    EXPECT_EQ(arquivo->count(), 0);
    EXPECT_FALSE(processo->isVisible());

    modulo->escolhe(QStringLiteral("BALANCETE"));
    EXPECT_EQ(arquivo->count(), 4);
    EXPECT_FALSE(processo->isVisible());

    modulo->escolhe(QStringLiteral("EDITAL"));
    EXPECT_EQ(arquivo->itemText(0), "IDE");
    EXPECT_TRUE(processo->isVisible());
    EXPECT_TRUE(w<QLineEdit>("edtentidade")->isVisible());

    // A typed 7 becomes the process of this exercise; "/" stays.
    digita("edtproclic", "7");
    EXPECT_EQ(processo->text(), "000007/25");
    EXPECT_EQ(frm->dm()->cdsConsid.FieldByName("PROCLIC").AsString(), "000007/25");
    digita("edtproclic", "/");
    EXPECT_EQ(processo->text(), "/");
    digita("edtproclic", "12/24");
    digita("edtentidade", "2");
    EXPECT_EQ(processo->text(), "000012/24");
    EXPECT_EQ(frm->dm()->cdsConsid.FieldByName("ENTIDADE").AsInteger(), 2);
    frm->grab().save(QStringLiteral("/tmp/TFrmConsid_edital.png"));

    // A process number without digits is told by the error handler and kept as typed.
    dialogos.Clear();
    digita("edtproclic", "//////");
    EXPECT_EQ(processo->text(), "//////");
    EXPECT_EQ(dialogos.Calls().size(), 1u);
}

} // namespace TFrmConsidTest_
