// The class answers the STN sources for its client row's exercise.
#include "checks/tests/FixturaVerificacoes.h"

namespace FonteSTNTest_ {

using FonteSTN = FixturaVerificacoes_::Base;

TEST_F(FonteSTN, ClientRowsExercise)
{
    Cliente(QStringLiteral("RN"), QStringLiteral("2019"));
    const TVerificacoesCadastro& c = Cria();
    EXPECT_TRUE(c.VALIDA_FONTESTN(QStringLiteral("1.410.0222")));
    EXPECT_FALSE(c.VALIDA_FONTESTN(QStringLiteral("1.500")));
    EXPECT_FALSE(c.VALIDA_COMPL_FONTESTN(QStringLiteral("1111")));
    EXPECT_TRUE(c.RETORNA_LISTA_FONTE_STN().startsWith(QStringLiteral("'1.")));
    EXPECT_EQ(c.RETORNA_LISTA_FONTE_STN().count(QLatin1Char(',')), 183);
}

} // namespace FonteSTNTest_
