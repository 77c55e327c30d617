// The link-group check answers for the client base's state and exercise.
#include "checks/tests/FixturaVerificacoes.h"

namespace GrupoVinculoTest_ {

using GrupoVinculo = FixturaVerificacoes_::Base;

TEST_F(GrupoVinculo, AnswersForTheClientBase)
{
    Cliente(QStringLiteral("RS"), QStringLiteral("2026"));
    const TVerificacoesCadastro& c = Cria();
    EXPECT_TRUE(c.VERIFICA_GRUPO_VINCULO(QStringLiteral("09")));
    EXPECT_FALSE(c.VERIFICA_GRUPO_VINCULO(QStringLiteral("10")));
    EXPECT_FALSE(c.VERIFICA_GRUPO_VINCULO(QString()));
}

TEST_F(GrupoVinculo, MGBeforeItsListsIsTheEntityCase)
{
    Cliente(QStringLiteral("MG"), QStringLiteral("2017"));
    const TVerificacoesCadastro& c = Cria();
    EXPECT_TRUE(c.VERIFICA_GRUPO_VINCULO(QStringLiteral("58")));
    EXPECT_EQ(c.VERIFICA_GRUPO_VINCULO(QStringLiteral("99")), c.Verifica_EntidadeEspecial());
}

} // namespace GrupoVinculoTest_
