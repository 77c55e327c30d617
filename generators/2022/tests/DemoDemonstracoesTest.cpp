// The demo's exercise 2022 as scripts/demo --ano 2022 makes it: the
// consolidated statements of the exercise are copied from the sheets the
// demo stores, without a log row.
#include "generators/2022/tests/DemoAno2022.h"
#include "generators/common/testkit/ExercicioTresDigitos.h"

#include <gtest/gtest.h>

namespace DemoDemonstracoes2022Test_ {

struct DemoDezembro2022 : DemoAno2022::Maio {
    // The consolidated file of `arquivo` and the log rows.
    std::pair<QByteArray, QByteArray> Demonstracao(const char* arquivo)
    {
        const TCasoMes c{.pacote = "DCASP", .arquivo = arquivo, .caso = "demo", .mes = "12",
                         .tipoDCASP = "CONSOLIDADO"};
        return Escreve(c);
    }
};

using DemoAno2022::Linhas;

TEST_F(DemoDezembro2022, TheExercisesStatementsAreCopiedWithoutALogRow)
{
    // Record type, lines and whether the file's last line ends.
    struct Caso {
        const char* arquivo;
        int linhas;
        bool ultimaComFim;
    };
    // BO: three phases of 10, 20 and 30; BP: the surplus with four sources,
    // the zero row of 231 left out, so the last line keeps its end.
    for (const Caso& c : {Caso{"IDE", 1, false}, Caso{"BO", 11, false}, Caso{"BF", 2, false}, Caso{"BP", 11, true},
                          Caso{"DVP", 3, false}, Caso{"DFC", 11, false}}) {
        const auto [bytes, log] = Demonstracao(c.arquivo);
        EXPECT_EQ(Linhas(bytes).size(), c.linhas) << c.arquivo << "\n" << bytes.toStdString();
        EXPECT_EQ(bytes.endsWith("\r\n"), c.ultimaComFim) << c.arquivo;
        EXPECT_EQ(log, QByteArray()) << c.arquivo;
    }
    const QByteArrayList bp = Linhas(Demonstracao("BP").first);
    ASSERT_EQ(bp.size(), 11);
    EXPECT_EQ(bp[7], QByteArray("71;100;1500000;4678496,20;"));
    EXPECT_TRUE(bp[10].startsWith("71;118;")) << bp[10].toStdString();
}

// With the exercise 2021 beside it, as scripts/demo --ano 2022 opens it, the
// payables of earlier exercises without cash find that exercise and no log
// row: commitment 8600 of 21 August 2017 (processed, unit 02001 then and
// now) paid with 3.500,00 of source 101. The
// package's last item (PREFUNDEF) has no writer in this layout and writes
// no file.
TEST_F(DemoDezembro2022, ThePayablesWithoutCashFindThePreviousExerciseWithoutALogRow)
{
    FixturaDemo::CarregaAnoAnterior(inst, QStringLiteral("2021"));
    const auto [rpsd, log] = Demonstracao("RPSD");
    EXPECT_EQ(rpsd, QByteArray("10;1;02;02001;02001;8600;2017;21082017;1;3500,00;\r\n"
                               "11;1;101;3500,00;\r\n"));
    EXPECT_EQ(log, QByteArray());
    EXPECT_EQ(Demonstracao("PREFUNDEF"), (std::pair<QByteArray, QByteArray>{}));
}

TEST_F(DemoDezembro2022, TheStatementsAreOneExerciseThatCloses)
{
    // BO's totals their lines', the balance sheet's 6.416.324,36 of assets its 20.000,00 of liabilities and
    // 6.396.324,36 of equity, DVP's 90.500,00 less 78.000,00 the result of the exercise 12.500,00, the cash the demo's
    // May trial balance's (cash 2.030,40, banks 6.324.088,96, February's payment of payable 11 of 2021 out).
    EXPECT_EQ(ConciliacaoAM::Demonstracoes(Demonstracao("BO").first, Demonstracao("BP").first, Demonstracao("DVP").first,
                                           632611936, ExercicioTresDigitos::Demonstracoes(12, 24)),
              QStringList());
}

// By hand: BF's receipts 90.500,00 of revenue, 4.500,00 of payables inscribed and 1.500,00 of deposits on an opening
// cash of 6.329.119,36 are 6.425.619,36, its payments 78.000,00 committed and 3.000,00 of earlier payables with the
// closing cash 6.344.619,36, BP's; DFC's operating 20.500,00 and investing -5.000,00 generate 15.500,00 from
// 6.329.119,36 to 6.344.619,36; BP's financial assets 6.348.824,36 less 6.000,00 are the surplus 6.342.824,36,
// 4.678.496,20 of 100 and 1.664.328,16 of 101, as the May trial balance's banks by source. BP 71 keeps the newer
// source after the year's.
TEST_F(DemoDezembro2022, TheCashFlowsAndTheSurplusAreTheBalanceSheets)
{
    ConciliacaoAM::TCamposFluxos lugares = ExercicioTresDigitos::kFluxos;
    lugares.bp71Valor = 3;
    EXPECT_EQ(ConciliacaoAM::Fluxos(Demonstracao("BF").first, Demonstracao("DFC").first, Demonstracao("BP").first, lugares,
                                    ExercicioTresDigitos::Demonstracoes(12, 24)),
              QStringList());
}

} // namespace DemoDemonstracoes2022Test_
