// The application-code checks answer for the client base's state and
// exercise as the class read them.
#include "checks/tests/FixturaVerificacoes.h"

namespace AplicacaoTest_ {

using Aplicacao = FixturaVerificacoes_::Base;

TEST_F(Aplicacao, AnswersForTheClientBase)
{
    Cliente(QStringLiteral("sp"), QStringLiteral("2026"));
    const TVerificacoesCadastro& c = Cria();
    EXPECT_TRUE(c.VALIDA_APLICACAO(QStringLiteral("800"), QStringLiteral("000"), false));
    EXPECT_FALSE(c.VALIDA_APLICACAO(QStringLiteral("800"), QStringLiteral("000"), true));
    EXPECT_TRUE(c.VALIDA_APLICACAO(QStringLiteral("261"), QStringLiteral("4"), false));
    EXPECT_TRUE(c.VALIDA_VINGRUPO(QStringLiteral("804")));
    EXPECT_FALSE(c.VALIDA_VINGRUPO(QStringLiteral("905")));
    EXPECT_FALSE(c.VALIDA_VINGRUPO(QStringLiteral("  ")));
}

} // namespace AplicacaoTest_
