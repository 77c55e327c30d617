// The demo's exercise 2021 as scripts/demo --ano 2021 makes it: the
// consolidated statements of the exercise are copied from the sheets the
// demo stores, without a log row.
#include "generators/2021/tests/DemoAno2021.h"
#include "generators/common/testkit/ExercicioTresDigitos.h"

#include <gtest/gtest.h>

namespace DemoDemonstracoes2021Test_ {

struct DemoDezembro2021 : DemoAno2021::Maio {
    // The consolidated file of `arquivo` and the log rows.
    std::pair<QByteArray, QByteArray> Demonstracao(const char* arquivo)
    {
        const TCasoMes c{.pacote = "DCASP", .arquivo = arquivo, .caso = "demo", .mes = "12",
                         .tipoDCASP = "CONSOLIDADO"};
        return Escreve(c);
    }
};

using DemoAno2021::Linhas;

TEST_F(DemoDezembro2021, TheExercisesStatementsAreCopiedWithoutALogRow)
{
    // Record type, lines and whether the file's last line ends.
    struct Caso {
        const char* arquivo;
        int linhas;
        bool ultimaComFim;
    };
    // BO: three phases of 10, 20 and 30; BP: the surplus with three sources,
    // the zero rows of 118 and 231 left out, so the last line keeps its end.
    for (const Caso& c : {Caso{"IDE", 1, false}, Caso{"BO", 11, false}, Caso{"BF", 2, false}, Caso{"BP", 10, true},
                          Caso{"DVP", 3, false}, Caso{"DFC", 11, false}}) {
        const auto [bytes, log] = Demonstracao(c.arquivo);
        EXPECT_EQ(Linhas(bytes).size(), c.linhas) << c.arquivo << "\n" << bytes.toStdString();
        EXPECT_EQ(bytes.endsWith("\r\n"), c.ultimaComFim) << c.arquivo;
        EXPECT_EQ(log, QByteArray()) << c.arquivo;
    }
    const QByteArrayList bp = Linhas(Demonstracao("BP").first);
    ASSERT_EQ(bp.size(), 10);
    // Eleven assets and their total.
    EXPECT_EQ(bp[0].count(';'), 13) << bp[0].toStdString();
    EXPECT_EQ(bp[7], QByteArray("71;100;1500,00;"));
    EXPECT_EQ(bp[9], QByteArray("71;102;-300,25;"));
}

// With the exercise 2020 beside it, as scripts/demo --ano 2021 opens it, the
// payables of earlier exercises without cash find that exercise: the
// file is the empty-file record (the demo has none) and no log row. The
// package's last item (PREFUNDEF) has no writer in this layout and writes
// no file.
TEST_F(DemoDezembro2021, ThePayablesWithoutCashFindThePreviousExerciseWithoutALogRow)
{
    FixturaDemo::CarregaAnoAnterior(inst, QStringLiteral("2020"));
    const auto [rpsd, log] = Demonstracao("RPSD");
    EXPECT_EQ(rpsd, QByteArray("99;\r\n"));
    EXPECT_EQ(log, QByteArray());
    EXPECT_EQ(Demonstracao("PREFUNDEF"), (std::pair<QByteArray, QByteArray>{}));
}

TEST_F(DemoDezembro2021, TheStatementsAreOneExerciseThatCloses)
{
    // BO's totals their lines', the balance sheet's 661.500,45 of assets its 20.000,00 of liabilities and 641.500,45 of
    // equity, DVP's 90.500,00 less 78.000,00 the result of the exercise 12.500,00, the cash the demo's May trial
    // balance's (cash 2.710,40, banks 568.585,05).
    EXPECT_EQ(ConciliacaoAM::Demonstracoes(Demonstracao("BO").first, Demonstracao("BP").first, Demonstracao("DVP").first,
                                           57129545, ExercicioTresDigitos::Demonstracoes(11, 24)),
              QStringList());
}

} // namespace DemoDemonstracoes2021Test_
