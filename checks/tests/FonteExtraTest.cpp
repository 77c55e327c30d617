// The extra-budget control parameter as the class reads it: only where the
// reservation applies, trimmed, of its own client base, and kept after the
// first non-empty answer.
#include "checks/tests/FixturaVerificacoes.h"

#include "platform/base/Exception.h"

namespace FonteExtraTest_ {

// Each test first writes its CADCLI row and CONFIG_KWIM value, then builds the checks with Cria
// and asks them. Changing the table after the first question shows whether an answer came from the
// table or from what the object kept.
class FonteExtra : public FixturaVerificacoes_::Base {
protected:
    // The value is bound as given, so surrounding blanks reach the table and the trimming is left
    // to the class under test.
    void Parametro(const QString& valor, int db = 1)
    {
        inst->Executa(inst->Ano(),
                      QStringLiteral("INSERT INTO CONFIG_KWIM (DB, MODULO, PARAMETRO, VALOR) "
                                     "VALUES (:DB, 'CONTAS', 'CONTROLE_EXTRA', :VALOR)"),
                      {Variant(db), Variant(valor)});
    }
    // There is no DB condition, so the rows of all client bases change; the tests that call it
    // hold a single one.
    void MudaParametro(const QString& valor)
    {
        inst->Executa(inst->Ano(),
                      QStringLiteral("UPDATE CONFIG_KWIM SET VALOR = :VALOR "
                                     "WHERE MODULO = 'CONTAS' AND PARAMETRO = 'CONTROLE_EXTRA'"),
                      {Variant(valor)});
    }
};

TEST_F(FonteExtra, FirstNonEmptyAnswerIsKept)
{
    Cliente(QStringLiteral("SP"), QStringLiteral("2021"));
    Parametro(QStringLiteral(" S "));
    TVerificacoesCadastro& c = Cria(1);
    EXPECT_TRUE(c.Obriga_fonte_extra_tce());
    // The object has already answered with S. Still getting true after this change proves that the
    // table is not read again.
    MudaParametro(QStringLiteral("N"));
    EXPECT_TRUE(c.Obriga_fonte_extra_tce());
    QString msg;
    // The 190 and 000 passed here are the reserved application code, yet group 10 alone is enough
    // for the refusal.
    EXPECT_FALSE(c.Valida_Fonte_Extra(QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("001"),
                                      QStringLiteral("0000"), QStringLiteral("190"), QStringLiteral("000"),
                                      QStringLiteral("FICHA"), msg));
    EXPECT_EQ(msg, QStringLiteral("Conforme parametrizado, nas fichas extras deve ser informado o Grupo da Fonte de "
                                  "Recurso Extra!\rF.R.Grupo Extra: 19"));
    EXPECT_FALSE(c.Fonte_Extra_Valida(QStringLiteral("FONGRUPO"), QStringLiteral("10")));
}

TEST_F(FonteExtra, EmptyAnswerIsReadAgain)
{
    Cliente(QStringLiteral("SP"), QStringLiteral("2021"));
    // A lone blank trims to nothing, which counts as no answer and is not kept, so the same object
    // sees the S written later.
    Parametro(QStringLiteral(" "));
    TVerificacoesCadastro& c = Cria(1);
    EXPECT_FALSE(c.Obriga_fonte_extra_tce());
    QString msg;
    EXPECT_TRUE(c.Valida_Fonte_Extra({}, QStringLiteral("10"), {}, {}, {}, {}, QStringLiteral("FICHA"), msg));
    MudaParametro(QStringLiteral("S"));
    EXPECT_TRUE(c.Obriga_fonte_extra_tce());
}

TEST_F(FonteExtra, OnlyTheClientBasesOwnParameterCounts)
{
    Cliente(QStringLiteral("SP"), QStringLiteral("2021"), 1, 1);
    Cliente(QStringLiteral("SP"), QStringLiteral("2021"), 2, 2);
    // Only base 2 holds the parameter, so an S leaking across bases would turn the first
    // expectation true.
    Parametro(QStringLiteral("S"), 2);
    EXPECT_FALSE(Cria(1).Obriga_fonte_extra_tce());
    EXPECT_TRUE(Cria(2).Obriga_fonte_extra_tce());
}

TEST_F(FonteExtra, NoParameterIsReadWhereTheReservationDoesNotApply)
{
    // Without the table a read would fail.
    Executa({QStringLiteral("DROP TABLE CONFIG_KWIM_EMPRESA"), QStringLiteral("DROP TABLE CONFIG_KWIM")});
    struct Caso {
        const char* uf;
        const char* mexer;
    } casos[] = {{"SP", "2020"}, {"MG", "2026"}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.uf);
        // Cliente uses key 1 by default, so the previous case's row has to go first.
        Executa({QStringLiteral("DELETE FROM CADCLI")});
        Cliente(QString::fromLatin1(k.uf), QString::fromLatin1(k.mexer));
        TVerificacoesCadastro& c = Cria(1);
        EXPECT_FALSE(c.Obriga_fonte_extra_tce());
        EXPECT_TRUE(c.Fonte_Extra_Valida(QStringLiteral("FONGRUPO"), QStringLiteral("10")));
        QString msg;
        EXPECT_TRUE(c.Valida_Fonte_Extra({}, QStringLiteral("10"), {}, {}, {}, {}, QStringLiteral("FICHA"), msg));
        EXPECT_TRUE(c.Retorna_Fonte_Extra(QStringLiteral("FONGRUPO")).isEmpty());
    }
    Executa({QStringLiteral("DELETE FROM CADCLI")});
    Cliente(QStringLiteral("SP"), QStringLiteral("2021"));
    // The counter-proof: for SP in 2021 the same question does read the dropped table and throws,
    // so the quiet answers above came without a read.
    EXPECT_THROW(Cria(1).Obriga_fonte_extra_tce(), Exception);
}

TEST_F(FonteExtra, BudgetSideNeedsNoParameter)
{
    Cliente(QStringLiteral("SP"), QStringLiteral("2022"));
    Parametro(QStringLiteral("N"));
    TVerificacoesCadastro& c = Cria(1);
    EXPECT_TRUE(c.Existe_Fonte_Extra());
    // Group 190 and code 000 joined give 190000, even with the parameter at N.
    EXPECT_EQ(c.Retorna_Fonte_Extra(QStringLiteral("VINGRUPOVINCODIGO")), QStringLiteral("190000"));
    QString msg;
    // Group 19 is refused on the budget side although 100/000 is not the reserved application
    // code.
    EXPECT_FALSE(c.Valida_Fonte_Orcam(QStringLiteral("1"), QStringLiteral("19"), QStringLiteral("001"),
                                      QStringLiteral("0000"), QStringLiteral("100"), QStringLiteral("000"),
                                      QStringLiteral("FICHA"), msg));
    EXPECT_EQ(msg, QStringLiteral("Não é permitido cadastrar ficha orçamentária com Grupo da Fonte de Recurso Extra! "
                                  "\rF.R.Grupo Extra: 19"));
}

} // namespace FonteExtraTest_
