// The rule checks' own connection: the client row it reads, the database
// number it needs on a database of several client bases, the session
// context after every connect, and how the main data module makes it.
#include "checks/InstalaVerificacoes.h"
#include "checks/tests/FixturaVerificacoes.h"

#include "core/TCadCli.h"
#include "core/TDM.h"
#include "core/TPesquisaDados.h"
#include "platform/base/Exception.h"

namespace TVerificacoesCadastroTest_ {

using Verificacoes = FixturaVerificacoes_::Base;

// Reads the variable through the checks' own main connection, since Firebird keeps USER_SESSION
// per attachment and any other connection would show its own values. An unset variable comes back
// as "<null>", so a test can tell it from an empty one.
QString Contexto(TVerificacoesCadastro& v, const char* chave)
{
    const Variant r = v.ConexaoPrincipal().ExecSQLScalar(
        QStringLiteral("SELECT RDB$GET_CONTEXT('USER_SESSION', :C) FROM RDB$DATABASE"), {QString::fromLatin1(chave)});
    return r.isNull() ? QStringLiteral("<null>") : r.toString();
}

TEST_F(Verificacoes, OneClientBaseNeedsNoNumber)
{
    // The row holds "sp" and the context must give "SP": the state comes out in upper case
    // whatever the row's case.
    Cliente(QStringLiteral("sp"), QStringLiteral("2026"));
    TVerificacoesCadastro& c = Cria();
    EXPECT_EQ(c.Contexto().UF, QStringLiteral("SP"));
    EXPECT_EQ(c.Contexto().Mexer, QStringLiteral("2026"));
    EXPECT_EQ(c.Contexto().Exercicio(), 2026);
    // Cria() without a number leaves -1 in the session.
    EXPECT_EQ(Contexto(c, "_DB"), QStringLiteral("-1"));
    // The session is audited.
    EXPECT_EQ(Contexto(c, "SESSION_LOG"), QStringLiteral("S"));
    EXPECT_EQ(Contexto(c, "SESSION_USER"), QStringLiteral("TESTE"));
}

TEST_F(Verificacoes, SeveralClientBasesNeedTheNumber)
{
    Cliente(QStringLiteral("SP"), QStringLiteral("2026"), 1, 1);
    Cliente(QStringLiteral("MG"), QStringLiteral("2025"), 2, 2);
    try {
        Cria();
        // FAIL records the failure and leaves the test without throwing, so the catch below only
        // ever sees what Cria threw.
        FAIL() << "created without a number";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Necessário informar o DB no construtor da classe “TVerificacoesCadastro” do Projeto!"));
    }
    TVerificacoesCadastro& c = Cria(2);
    EXPECT_EQ(c.Contexto().UF, QStringLiteral("MG"));
    EXPECT_EQ(c.Contexto().Mexer, QStringLiteral("2025"));
    EXPECT_EQ(Contexto(c, "_DB"), QStringLiteral("2"));
}

TEST_F(Verificacoes, ClosedConnectionsReopenWithTheirContext)
{
    Cliente(QStringLiteral("MG"), QStringLiteral("2026"), 3);
    TVerificacoesCadastro& c = Cria(3);
    c.FechaConexoes();
    // Checked before the next query, because that query opens the connection again. A new
    // attachment starts without context variables, so the 3 below had to be written anew.
    EXPECT_FALSE(c.ConexaoPrincipal().Connected());
    EXPECT_EQ(Contexto(c, "_DB"), QStringLiteral("3"));
    EXPECT_EQ(Contexto(c, "SESSION_LOG"), QStringLiteral("S"));
}

TEST_F(Verificacoes, ClientRowWithoutExerciseFailsEveryYearTest)
{
    Cliente(QStringLiteral("SP"), QString());
    TVerificacoesCadastro& c = Cria();
    // Creating the checks succeeds with a null exercise; the error comes only when the year is
    // converted.
    EXPECT_THROW(c.Contexto().Exercicio(), EConvertError);
}

// The main data module makes the checks once, for its client base's
// number: a database of several client bases works.
using VerificacoesDoDM = FixturaVerificacoes_::Instaladas;

TEST_F(VerificacoesDoDM, MadeOnFirstUseForTheClientBase)
{
    Cliente(QStringLiteral("SP"), QStringLiteral("2026"), 1, 1);
    Cliente(QStringLiteral("RN"), QStringLiteral("2026"), 2, 2);
    Executa({QStringLiteral("INSERT INTO VERSAO (NROSCRIPT) VALUES (15344)")});
    TDM& dm = inst->CriaDM();
    // The client base is chosen before the first Get call, because that call makes the checks for
    // the number in force.
    dm.CadCli->refreshConnection(2);
    TVerificacoesCadastro* c = dm.GetclVerificacoesCadastro();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->DB(), 2);
    EXPECT_EQ(c->Contexto().UF, QStringLiteral("RN"));
    // The plain accessor returns the object the Get call made, not a second one.
    EXPECT_EQ(dm.clVerificacoesCadastro(), c);
}

TEST_F(VerificacoesDoDM, WithoutTheFactoryTheAnswerIsAnError)
{
    // The empty factory is set before the data module exists; the getter must then throw rather
    // than return null.
    TDM::DefineFabricaVerificacoes({});
    Cliente(QStringLiteral("SP"), QStringLiteral("2026"));
    TDM& dm = inst->CriaDM();
    EXPECT_THROW(dm.GetclVerificacoesCadastro(), Exception);
}

} // namespace TVerificacoesCadastroTest_
