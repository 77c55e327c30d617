/*
 * Checks the measurement unit module against a small database: how the court code is displayed,
 * how the search filters, and how saving and cancelling treat pending edits. Each test builds a
 * Base for one year, which fills the tables and creates the DM, and only then opens a
 * TdmUnidMedida on it. Edits go into the dataset, answers to the questions are scripted
 * beforehand, and stored values are read through DM's connection, apart from the pending ones.
 */
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/ui/ScriptedDialogService.h"
#include "registrations/TdmUnidMedida.h"

#include <gtest/gtest.h>

namespace UnidMedidaTest_ {

// The codes have two, one, no and three digits, which covers the cases of the display. 'XKGX'
// contains KG and 'K G' does not, so the search must match a run of characters and not the letters
// one by one.
const QStringList kUnidades{
    QStringLiteral("INSERT INTO CADUNIMEDIDA (CODIGO, SIGLA, DESCRICAO, SIGLA_TCE) VALUES (1, 'KG', 'QUILOGRAMA', "
                   "'56')"),
    QStringLiteral("INSERT INTO CADUNIMEDIDA (CODIGO, SIGLA, DESCRICAO, SIGLA_TCE) VALUES (2, 'XKGX', 'caixa de kg', "
                   "'7')"),
    QStringLiteral("INSERT INTO CADUNIMEDIDA (CODIGO, SIGLA, DESCRICAO) VALUES (3, 'UN', 'UNIDADE')"),
    QStringLiteral("INSERT INTO CADUNIMEDIDA (CODIGO, SIGLA, DESCRICAO, SIGLA_TCE) VALUES (4, 'K G', 'DUAS "
                   "LETRAS', '999')")};

class Base {
public:
    // The client row carrying the year and the units are stored first; the DM is created last and
    // so starts on a filled database.
    explicit Base(int ano) : m_inst(QString::number(ano), false)
    {
        QStringList linhas{
            QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER) VALUES (1, 'PREFEITURA', '%1')").arg(ano)};
        linhas << kUnidades;
        m_inst.Executa(QString::number(ano), linhas);
        m_inst.CriaDM();
    }
    TestInstalacao& inst() { return m_inst; }

private:
    TestInstalacao m_inst;
};

// Sorted, so the expectations do not depend on the order of the dataset. 'K G' comes before 'KG'
// because a blank sorts before letters. The cursor ends up behind the last row.
QStringList siglas(TClientDataSet& c)
{
    QStringList r;
    for (c.First(); !c.Eof(); c.Next())
        r << c.FieldByName("SIGLA").AsString();
    r.sort();
    return r;
}

struct UnidadesDeMedida : ::testing::Test {
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    QStringList textos() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }
};

TEST_F(UnidadesDeMedida, TheCourtCodeShowsThreeDigitsFrom2025)
{
    struct Caso {
        int ano;
        int codigo;
        const char* exibido;
    };
    // The same stored '7' is shown as 7 in 2024 and as 007 in 2025; a null code is empty in 2024
    // and 000 in 2025. Longer codes are only filled up to three digits, so 999 stays as it is.
    for (const Caso& c : {Caso{2024, 2, "7"}, Caso{2024, 3, ""}, Caso{2025, 2, "007"}, Caso{2025, 3, "000"},
                          Caso{2026, 1, "056"}, Caso{2026, 4, "999"}}) {
        // Marks a failure with year and code in one number: 2024 and code 2 give 20242.
        SCOPED_TRACE(c.ano * 10 + c.codigo);
        // Each case gets its own installation. base is declared before dm, so the module is
        // destroyed while its database still exists.
        Base base(c.ano);
        TdmUnidMedida dm;
        dm.iniciaForm();
        ASSERT_TRUE(dm.cdsUnidMedida.Locate("CODIGO", Variant(qint64(c.codigo))));
        EXPECT_EQ(dm.TextoSiglaTCE(dm.cdsUnidMedida.FieldByName("SIGLA_TCE")), c.exibido);
    }
    // Editing keeps the code as typed.
    Base base(2025);
    TdmUnidMedida dm;
    dm.iniciaForm();
    ASSERT_TRUE(dm.cdsUnidMedida.Locate("CODIGO", Variant(qint64(3))));
    dm.cdsUnidMedida.Edit();
    dm.cdsUnidMedida.FieldByName("SIGLA_TCE").setAsString("7");
    dm.cdsUnidMedida.Post();
    // The zeros belong to the display only: the field holds 7 although 2025 shows three digits.
    EXPECT_EQ(dm.cdsUnidMedida.FieldByName("SIGLA_TCE").AsString(), "7");
}

TEST_F(UnidadesDeMedida, TheSearchMatchesAnyPartOfEachGivenColumn)
{
    Base base(2026);
    TdmUnidMedida dm;
    dm.iniciaForm();
    struct Caso {
        const char* sigla;
        const char* descricao;
        const char* tce;
        QStringList esperadas;
    };
    // Blanks around the text are dropped and case is ignored on both sides, so " kg " with "CAIXA"
    // finds 'caixa de kg'. The columns are joined by AND: "kg" with "9" finds nothing, since code
    // 999 belongs to 'K G'. A percent sign or an apostrophe is searched for as a character.
    const Caso casos[] = {
        {"", "", "", {"K G", "KG", "UN", "XKGX"}},
        {"kg", "", "", {"KG", "XKGX"}},
        {" kg ", "CAIXA", "", {"XKGX"}},
        {"", "", "9", {"K G"}},
        {"kg", "", "9", {}},
        {"'", "", "", {}},
        {"%", "", "", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.sigla) + "|" + c.descricao + "|" + c.tce);
        dm.pesquisar(c.sigla, c.descricao, c.tce);
        EXPECT_EQ(siglas(dm.cdsUnidMedida), c.esperadas);
    }
}

TEST_F(UnidadesDeMedida, SavingAsksFirstAndStoresEverythingOrNothing)
{
    Base base(2026);
    base.inst().Executa("2026", {QStringLiteral("CREATE EXCEPTION E_RECUSA_UM 'recusado'"),
                                 QStringLiteral("CREATE TRIGGER T_RECUSA_UM FOR CADUNIMEDIDA BEFORE UPDATE AS BEGIN "
                                                "IF (NEW.SIGLA_TCE = '000') THEN EXCEPTION E_RECUSA_UM; END")});
    // The DM from Base's constructor is created anew once the trigger exists, and before the data
    // module is opened.
    base.inst().CriaDM();
    TdmUnidMedida dm;
    dm.iniciaForm();
    // Nothing pending: the question, then success.
    dialogos.Answer(mrYes);
    // Saving without changes still asks the question and reports success.
    EXPECT_TRUE(dm.salvar());
    EXPECT_EQ(textos(), (QStringList{"Deseja realmente salvar as alterações?", "Alterações salvas com sucesso!"}));

    // A failed ASSERT leaves this lambda only, not the test around it.
    auto digita = [&](int codigo, const char* valor) {
        ASSERT_TRUE(dm.cdsUnidMedida.Locate("CODIGO", Variant(qint64(codigo))));
        dm.cdsUnidMedida.Edit();
        dm.cdsUnidMedida.FieldByName("SIGLA_TCE").setAsString(valor);
        dm.cdsUnidMedida.Post();
    };
    // The first edit is acceptable and the second is refused, so the test can tell a full rollback
    // from a partial save.
    digita(3, "120");
    digita(1, "000");
    dialogos.Clear();
    dialogos.Answer(mrNo);
    // Answering No returns false without an error message and keeps both edits for the next
    // attempt.
    EXPECT_FALSE(dm.salvar());
    EXPECT_EQ(textos(), QStringList{"Deseja realmente salvar as alterações?"});
    dialogos.Clear();
    dialogos.Answer(mrYes);
    EXPECT_FALSE(dm.salvar());
    EXPECT_EQ(textos(), (QStringList{"Deseja realmente salvar as alterações?", "Erro as salvar as alterações!"}));
    // Unit 3 had a valid code, yet nothing of it was stored, because unit 1 was refused in the
    // same save.
    EXPECT_TRUE(DM->Conexao.ExecSQLScalar("select sigla_tce from cadunimedida where codigo = 3").isNull());
    EXPECT_EQ(dm.cdsUnidMedida.ChangeCount(), 2);
    // Mending the refused row is enough: the edit of unit 3 is still pending and is stored with
    // it.
    digita(1, "056");
    dialogos.Clear();
    dialogos.Answer(mrYes);
    EXPECT_TRUE(dm.salvar());
    EXPECT_EQ(DM->Conexao.ExecSQLScalar("select sigla_tce from cadunimedida where codigo = 3").toString(), "120");
}

TEST_F(UnidadesDeMedida, CancellingAsksAndDropsThePendingChanges)
{
    Base base(2026);
    TdmUnidMedida dm;
    dm.iniciaForm();
    ASSERT_TRUE(dm.cdsUnidMedida.Locate("CODIGO", Variant(qint64(3))));
    dm.cdsUnidMedida.Edit();
    dm.cdsUnidMedida.FieldByName("SIGLA_TCE").setAsString("120");
    dm.cdsUnidMedida.Post();
    dialogos.Answer(mrNo);
    dm.cancelar();
    // No keeps the edit; only the Yes below drops it.
    EXPECT_EQ(dm.cdsUnidMedida.ChangeCount(), 1);
    dialogos.Answer(mrYes);
    dm.cancelar();
    EXPECT_EQ(dm.cdsUnidMedida.ChangeCount(), 0);
    // Two copies of the question and nothing more: cancelling reports no success.
    EXPECT_EQ(textos(), (QStringList(2, "Deseja realmente cancelar as alterações?")));
}

} // namespace UnidMedidaTest_
