// The class answers the compositions for its client row's state and exercise.
#include "checks/tests/FixturaVerificacoes.h"

namespace ComposicoesTest_ {

using Composicoes = FixturaVerificacoes_::Base;

TEST_F(Composicoes, ClientRowsStateAndExercise)
{
    // The state is stored in lower case on purpose; the lookups below ask for "MA".
    Cliente(QStringLiteral("ma"), QStringLiteral("2019"));
    const TVerificacoesCadastro& c = Cria();
    QString iduso = QStringLiteral("0"), grupo = QStringLiteral("1"), codigo = QStringLiteral("5"),
            fonro = QStringLiteral("15");
    // Checks and also rewrites its arguments: "5" comes back as "05" and "15" as "000015".
    EXPECT_TRUE(c.Composicao_valida(iduso, grupo, codigo, fonro));
    EXPECT_EQ(codigo, QStringLiteral("05"));
    EXPECT_EQ(fonro, QStringLiteral("000015"));
    EXPECT_EQ(c.Composicoes(QStringLiteral("MA")).size(), 57);
    // SP is not the client's state, so its list is empty.
    EXPECT_TRUE(c.Composicoes(QStringLiteral("SP")).isEmpty());
    // Two blanks follow each composition, the last one included.
    EXPECT_EQ(c.Composicao_valida_string(QStringLiteral("0.1.05")), QStringLiteral("0.1.05.000015  0.1.05.000016  "));
}

} // namespace ComposicoesTest_
