// The SAGRES checks answer for the client base's exercise.
#include "checks/tests/FixturaVerificacoes.h"

namespace SagresPITest_ {

using SagresPI = FixturaVerificacoes_::Base;

// No exercise is passed to the checks, so it must come from the client base. Source 500 with 1501
// proves it: 2022 takes that pair, while 2023 refuses it.
TEST_F(SagresPI, AnswersForTheClientBasesExercise)
{
    // The client has to be set before Cria makes the object under test.
    Cliente(QStringLiteral("PI"), QStringLiteral("2022"));
    const TVerificacoesCadastro& c = Cria();
    QString msg;
    EXPECT_TRUE(c.VALIDA_VINGRUPO_SAGRES_PI(QStringLiteral("500"), QStringLiteral("1501"), msg));
    EXPECT_EQ(msg, QString());
    // One message variable serves all four calls, so each refusal must fill it and the last
    // acceptance must empty it again.
    EXPECT_FALSE(c.VALIDA_VINGRUPO_SAGRES_PI(QStringLiteral("543"), QStringLiteral("150"), msg));
    EXPECT_EQ(msg, QStringLiteral("Conforme tabela auxiliar do SAGRES as possíveis combinações corretas para a Fonte "
                                  "\"543\" seriam apenas os grupos de código de aplicação \"215, 220 ou 999\""));
    EXPECT_FALSE(c.VALIDA_COMPL_FONTE_SAGRES_PI(QStringLiteral("801"), QStringLiteral("9999"), msg, QString()));
    EXPECT_EQ(msg, QStringLiteral("Conforme tabela auxiliar do SAGRES as possíveis combinações corretas para o "
                                  "complemento de fonte \"9999\" seriam apenas as Fontes \"800 e 801\""));
    EXPECT_TRUE(c.VALIDA_COMPL_FONTE_SAGRES_PI(QStringLiteral("802"), QStringLiteral("9999"), msg, QString()));
    EXPECT_EQ(msg, QString());
}

} // namespace SagresPITest_
