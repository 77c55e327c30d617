// The class derives the STN source and complement by its client row's state.
#include "checks/tests/FixturaVerificacoes.h"

namespace ConversaoSTNTest_ {

using ConversaoSTN = FixturaVerificacoes_::Base;

TEST_F(ConversaoSTN, ClientRowsStateAndExercise)
{
    // The state in this client row selects the rule; the calls below pass none.
    Cliente(QStringLiteral("PI"), QStringLiteral("2026"));
    const TVerificacoesCadastro& c = Cria();
    EXPECT_EQ(c.RETORNA_FONTE_STN_TCE(QStringLiteral("9"), QStringLiteral("863"), {}, {}, {}), QStringLiteral("1.863"));
    // The first four digits of 10720000 give the complement.
    EXPECT_EQ(c.RETORNA_COMPL_STN_TCE(QStringLiteral("2111"), QStringLiteral("10720000"), {}), QStringLiteral("1072"));
    // A given complement that differs, 1071 against 1072, brings back a question for the user in
    // place of a code.
    EXPECT_EQ(c.RETORNA_COMPL_STN_TCE(QStringLiteral("2111"), QStringLiteral("10720000"), QStringLiteral("1071")),
              QStringLiteral("Complemento da Fonte STN (1071) incompatível com o Complemento da Fonte de Recurso (1072) "
                             "informado. Continuar mesmo assim ?"));
}

} // namespace ConversaoSTNTest_
