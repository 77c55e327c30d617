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
    // BO: three phases of 10, 20 and 30; BP: the surplus with five sources,
    // the zero row of 231 left out, so the last line keeps its end.
    for (const Caso& c : {Caso{"IDE", 1, false}, Caso{"BO", 11, false}, Caso{"BF", 2, false}, Caso{"BP", 12, true},
                          Caso{"DVP", 3, false}, Caso{"DFC", 11, false}}) {
        const auto [bytes, log] = Demonstracao(c.arquivo);
        EXPECT_EQ(Linhas(bytes).size(), c.linhas) << c.arquivo << "\n" << bytes.toStdString();
        EXPECT_EQ(bytes.endsWith("\r\n"), c.ultimaComFim) << c.arquivo;
        EXPECT_EQ(log, QByteArray()) << c.arquivo;
    }
    const QByteArrayList bp = Linhas(Demonstracao("BP").first);
    ASSERT_EQ(bp.size(), 12);
    EXPECT_EQ(bp[7], QByteArray("71;100;1500000;4025676,48;"));
    EXPECT_TRUE(bp[10].startsWith("71;118;")) << bp[10].toStdString();
    EXPECT_TRUE(bp[11].startsWith("71;119;")) << bp[11].toStdString();
}

// BO forecasts and appropriates the budget law's 17.629.600,00 (by hand, from
// the IP REC and DSP of the demo): phase 1 taxes 1.183.000,00 (IPTU 667.000, ISS
// 380.000, IRRF 120.000, IVVC 15.000 + 2.000 - 1.000), property income the fund's
// yields 6.000,00, current transfers net of the FUNDEB fifths 16.440.600,00 (FPM
// 9.840.000, ICMS 3.520.000, FUNDEB 2.905.000, VAAT 108.000, ICMS aid 67.600);
// personnel 14.763.000,00, other current 2.846.600,00, investment 20.000,00.
// Phase 2 the updated ones: May's 2.000,00 more of IPTU, decree 0042's 15.000,00
// from the services to the equipment, the forecast's 2.000,00 over the
// appropriations its surplus. Phase 3 stays the small exercise's execution.
TEST_F(DemoDezembro2022, TheBudgetOverviewForecastsTheBudgetLaw)
{
    const QByteArrayList bo = Linhas(Demonstracao("BO").first);
    ASSERT_EQ(bo.size(), 11);
    EXPECT_EQ(bo[0], QByteArray("10;1;1183000,00;0,00;6000,00;0,00;0,00;0,00;16440600,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;"
                                "0,00;0,00;0,00;0,00;0,00;17629600,00;"));
    EXPECT_EQ(bo[1], QByteArray("10;2;1185000,00;0,00;6000,00;0,00;0,00;0,00;16440600,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;"
                                "0,00;0,00;0,00;0,00;0,00;17631600,00;"));
    EXPECT_EQ(bo[6], QByteArray("30;1;14763000,00;0,00;2846600,00;20000,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;"
                                "17629600,00;"));
    EXPECT_EQ(bo[7], QByteArray("30;2;14763000,00;0,00;2831600,00;35000,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;2000,00;"
                                "17631600,00;"));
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
    // BO's totals their lines', the balance sheet's 6.568.064,36 of assets its 126.000,00 of liabilities (6.000,00
    // financial, DDC's instalment plan of 120.000,00 the permanent ones, as the trial balance owes it) and
    // 6.442.064,36 of equity, DVP's 90.500,00 less 78.000,00 the result of the exercise 12.500,00, the cash the demo's
    // May trial balance's (cash 2.030,40, banks 6.475.828,96: the fund's account 98002 and the FPM net of its FUNDEB
    // fifth in).
    EXPECT_EQ(ConciliacaoAM::Demonstracoes(Demonstracao("BO").first, Demonstracao("BP").first, Demonstracao("DVP").first,
                                           647785936, ExercicioTresDigitos::Demonstracoes(12, 24)),
              QStringList());
    // The non-current liabilities (BP 20 fields 9 to 16) are the social-security instalment plan DDC sends, by
    // hand 120.000,00 of labour and social-security obligations, no loan, and DDC's balance at May's end the same.
    const QByteArrayList bp = Linhas(Demonstracao("BP").first);
    ASSERT_GT(bp.size(), 1);
    EXPECT_EQ(bp[1].split(';').mid(8, 8).join(';'), QByteArray("120000,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00"));
    const QByteArrayList ddc = Linhas(Escreve("DDC").first);
    ASSERT_EQ(ddc.size(), 1);
    EXPECT_EQ(ddc[0].split(';').value(15), QByteArray("120000,00"));
}

// By hand: BF's receipts 90.500,00 of revenue, 4.500,00 of payables inscribed and 1.500,00 of deposits on an opening
// cash of 6.480.859,36 are 6.577.359,36, its payments 78.000,00 committed and 21.500,00 of earlier payables with the
// closing cash 6.477.859,36, BP's; DFC's operating 2.000,00 and investing -5.000,00 generate -3.000,00 from
// 6.480.859,36 to 6.477.859,36; BP's financial assets 6.482.064,36 less 6.000,00 are the surplus 6.476.064,36:
// 4.025.676,48 of 100 (98001/100 4.025.441,08, the cash 2.030,40 and the credits 4.205,00 less the 6.000,00),
// 685.857,12 of 101, 792.330,76 of 102, 828.200,00 of 118 and 144.000,00 of 119, as the May trial balance's banks
// by source. BP 71 keeps the newer source after the year's.
TEST_F(DemoDezembro2022, TheCashFlowsAndTheSurplusAreTheBalanceSheets)
{
    ConciliacaoAM::TCamposFluxos lugares = ExercicioTresDigitos::kFluxos;
    lugares.bp71Valor = 3;
    EXPECT_EQ(ConciliacaoAM::Fluxos(Demonstracao("BF").first, Demonstracao("DFC").first, Demonstracao("BP").first, lugares,
                                    ExercicioTresDigitos::Demonstracoes(12, 24)),
              QStringList());
}

} // namespace DemoDemonstracoes2022Test_
