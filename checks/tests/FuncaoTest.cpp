// The function and subfunction checks answer for the client base's state,
// exercise and standard-chart flag.
#include "checks/tests/FixturaVerificacoes.h"

namespace FuncaoTest_ {

using Funcao = FixturaVerificacoes_::Base;

TEST_F(Funcao, ChecksOfTheClientBase)
{
    Cliente(QStringLiteral("RR"), QStringLiteral("2014"));
    TVerificacoesCadastro& semPlano = Cria();
    EXPECT_FALSE(semPlano.VALIDA_FUNCAO(QStringLiteral("55")));
    EXPECT_TRUE(semPlano.VALIDA_FUNCAO(QStringLiteral("04")));
    EXPECT_FALSE(semPlano.VALIDA_SUBFUNCAO(QStringLiteral("847")));
    EXPECT_FALSE(semPlano.VALIDA_SUBFUNCAO(QStringLiteral("245")));
    EXPECT_TRUE(semPlano.VALIDA_SUBFUNCAO(QStringLiteral("245"), QStringLiteral("2025")));
    EXPECT_TRUE(semPlano.VALIDA_SUBFUNCAO(QStringLiteral("601"), QStringLiteral("2013")));

    TVerificacoesCadastro& comPlano = CriaComPlano(-1, true);
    EXPECT_TRUE(comPlano.VALIDA_FUNCAO(QStringLiteral("55")));
    EXPECT_TRUE(comPlano.VALIDA_SUBFUNCAO(QStringLiteral("847")));
    EXPECT_FALSE(comPlano.VALIDA_SUBFUNCAO(QStringLiteral("abc")));
}

} // namespace FuncaoTest_
