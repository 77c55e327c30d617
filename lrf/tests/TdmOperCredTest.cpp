// The credit-operation questionnaire on a year database: the save checks
// with message and control, the one stored row, one message per save.
#include "lrf/TdmOperCred.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "lrf/DocumentoLRF.h"
#include "lrf/DocumentoOperCredLRF.h"
#include "platform/ui/ScriptedDialogService.h"

#include <gtest/gtest.h>

namespace TdmOperCredTest_ {

// Members are built in this order and destroyed in reverse, so dm comes up when the installation
// and the scripted dialogs are already in place, and goes away before them. Keep dm last.
struct TdmOperCredTest : ::testing::Test {
    TestInstalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    TdmOperCred dm;

    QStringList textos() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }
    // Gives answer 2 to each question from Perguntas(), so a test then changes just the answer it
    // is about. Both tests call carregaXML first, which leaves the row open for editing.
    void todasNao()
    {
        for (const QString& p : TdmOperCred::Perguntas())
            dm.responde(p, 2);
    }
};

TEST_F(TdmOperCredTest, ContractedOperationNeedsInstitutionAndDescription)
{
    // Answer 1 to contOpCredito makes the institution and the description required, and a
    // description of two blanks counts as missing. With answer 2 both may stay null and the row is
    // saved.
    const struct {
        const char* nome;
        int contratou;
        Variant instituicao;
        Variant descricao;
        const char* mensagem; // null: saved
        const char* foco;
    } casos[] = {
        {"sem_instituicao", 1, Variant(), Variant(QStringLiteral("Amortização")),
         "Informe o Número da Instituição Financeira!", "edtNumInstituicaoFinanceira"},
        {"sem_descricao", 1, Variant(qint64(104)), Variant(QStringLiteral("  ")), "Informe a descrição da ocorrência!",
         "memoDescricao"},
        {"completa", 1, Variant(qint64(104)), Variant(QStringLiteral("Amortização")), nullptr, ""},
        {"nao_contratou", 2, Variant(), Variant(), nullptr, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogos.Clear();
        dm.carregaXML();
        todasNao();
        dm.responde("contOpCredito", c.contratou);
        // Both fields are set in each case, to null as well: after completa the stored row is
        // loaded again, so nao_contratou would otherwise still carry 104 and the old text.
        dm.cdsDados.FieldByName("institFinanc").setValue(c.instituicao);
        dm.cdsDados.FieldByName("descricao").setValue(c.descricao);
        const bool salvou = dm.salvar();
        if (c.mensagem) {
            EXPECT_FALSE(salvou);
            // The whole list is compared, so a second message in the same save would fail too.
            EXPECT_EQ(textos(), QStringList{QString::fromUtf8(c.mensagem)});
            EXPECT_EQ(dm.ComponenteFocus, c.foco);
        } else {
            EXPECT_TRUE(salvou);
            EXPECT_EQ(textos(), QStringList{"Dados Salvos com Sucesso!"});
        }
        // Saved or not, the questionnaire stays open for editing.
        EXPECT_EQ(dm.cdsDados.State() == TDataSetState::dsBrowse, false);
    }
}

TEST_F(TdmOperCredTest, OneRowIsKeptAndEditedAgain)
{
    dm.carregaXML();
    EXPECT_EQ(dm.cdsDados.State(), TDataSetState::dsInsert);
    todasNao();
    ASSERT_TRUE(dm.salvar());
    dm.responde("opCredVedadas", 1);
    dm.responde("captacaoAntec", 1);
    ASSERT_TRUE(dm.salvar());

    TdmOperCred outro;
    outro.carregaXML();
    EXPECT_EQ(outro.cdsDados.State(), TDataSetState::dsEdit);
    // The second save ran on the module that had just saved, without a reload, and still changed
    // the stored row instead of adding one.
    EXPECT_EQ(outro.cdsDados.RecordCount(), 1);
    EXPECT_EQ(outro.cdsDados.FieldByName("opCredVedadas").AsInteger(), 1);
    EXPECT_EQ(outro.cdsDados.FieldByName("captacaoAntec").AsInteger(), 1);
    EXPECT_EQ(outro.cdsDados.FieldByName("assuncaoObrig").AsInteger(), 2);

    // What was not saved goes with the window.
    outro.responde("assuncaoObrig", 1);
    outro.sair();
    TdmOperCred terceiro;
    terceiro.carregaXML();
    EXPECT_EQ(terceiro.cdsDados.FieldByName("assuncaoObrig").AsInteger(), 2);
}

} // namespace TdmOperCredTest_
