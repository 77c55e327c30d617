// The demo's exercise 2021 as scripts/demo --ano 2021 makes it: the
// consolidated statements of the exercise are copied from the sheets the
// demo stores, without a log row.
#include "generators/2021/tests/DemoAno2021.h"
#include "generators/common/testkit/ExercicioTresDigitos.h"

#include <gtest/gtest.h>
#include <map>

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
    // Eleven assets and their total.
    EXPECT_EQ(bp[0].count(';'), 13) << bp[0].toStdString();
    // The banks by source as May's trial balance: the ordinary resources the rest of the surplus; the education's
    // its parts of the taxes, ICMS and FPM net of FUNDEB less the payable of 2020 paid in February; the health's its
    // parts less the consortium's 4.000,00; the fund's accounts their returns, 118 with payable 12 of 2020's 4.200,00.
    EXPECT_EQ(bp[7], QByteArray("71;100;3091171,27;"));
    EXPECT_EQ(bp[8], QByteArray("71;101;1027912,43;"));
    EXPECT_EQ(bp[9], QByteArray("71;102;1377584,91;"));
    EXPECT_EQ(bp[10], QByteArray("71;118;1504200,00;"));
    EXPECT_EQ(bp[11], QByteArray("71;119;150000,00;"));
}

// With the exercise 2020 beside it, as scripts/demo --ano 2021 opens it, the
// payables of earlier exercises without cash find that exercise: the
// payment of February of education's payable 11 of 2020, which that
// exercise's document lists without cash (court number and unit of its
// TCE_RESTOS row, processed, source 101), and no log row. The
// package's last item (PREFUNDEF) has no writer in this layout and writes
// no file.
TEST_F(DemoDezembro2021, ThePayablesWithoutCashFindThePreviousExerciseWithoutALogRow)
{
    FixturaDemo::CarregaAnoAnterior(inst, QStringLiteral("2020"));
    const auto [rpsd, log] = Demonstracao("RPSD");
    EXPECT_EQ(rpsd, QByteArray("10;1;02;02001;02001;2020000011;2020;15032020;1;18500,00;\r\n"
                               "11;1;101;18500,00;\r\n"));
    EXPECT_EQ(log, QByteArray());
    EXPECT_EQ(Demonstracao("PREFUNDEF"), (std::pair<QByteArray, QByteArray>{}));
}

TEST_F(DemoDezembro2021, TheStatementsAreOneExerciseThatCloses)
{
    // BO's totals their lines', the balance sheet's 7.242.868,61 of assets its 147.000,00 of liabilities (6.000,00
    // financial, DDC's debts of 141.000,00 the permanent ones, as the trial balance owes them) and 7.095.868,61 of
    // equity, DVP's 90.500,00 less 123.000,00 (78.000,00 and May's court orders of 45.000,00 among the personnel
    // decreases) the result of the exercise -32.500,00, the cash the demo's
    // May trial balance's (cash 2.830,40, banks 7.149.833,21, the fund's accounts in, February's payment of payable
    // 11 of 2020 out).
    EXPECT_EQ(ConciliacaoAM::Demonstracoes(Demonstracao("BO").first, Demonstracao("BP").first, Demonstracao("DVP").first,
                                           715266361, ExercicioTresDigitos::Demonstracoes(11, 24)),
              QStringList());
    // The non-current liabilities (BP 20 fields 9 to 16) are the debts DDC sends, by hand 141.000,00 of labour and
    // social-security obligations (the instalment plan's 96.000,00 and the court orders' 45.000,00), no loan, and
    // DDC's balances at May's end the same.
    const QByteArrayList bp = Linhas(Demonstracao("BP").first);
    ASSERT_GT(bp.size(), 1);
    EXPECT_EQ(bp[1].split(';').mid(8, 8).join(';'), QByteArray("141000,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00"));
    QByteArrayList saldos;
    for (const QByteArray& l : Linhas(Escreve("DDC").first))
        if (l.startsWith("30;"))
            saldos << l.split(';').value(15);
    EXPECT_EQ(saldos, (QByteArrayList{"96000,00", "45000,00"}));
}

// By hand: BF's receipts 90.500,00 of revenue (60.500,00 ordinary, 20.000,00 education, 10.000,00 health),
// 4.500,00 of payables inscribed and 1.500,00 of deposits on an opening cash of 7.155.663,61 are 7.252.163,61, its
// payments 78.000,00 committed (48.000,00, 20.000,00, 10.000,00) and 21.500,00 of earlier payables with the closing
// cash 7.152.663,61, BP's; DFC's operating 2.000,00 and investing -5.000,00 generate -3.000,00 from 7.155.663,61 to
// 7.152.663,61; BP's financial assets 7.156.868,61 less 6.000,00 are the surplus 7.150.868,61, 3.091.171,27 of
// 100, 1.027.912,43 of 101, 1.377.584,91 of 102, 1.504.200,00 of 118 and 150.000,00 of 119.
// BO's phases: each phase's revenue is its expense and surplus (14.699.000,00, 14.701.000,00 + 0,00 of earlier
// balances = 14.701.000,00 with the phase's 2.000,00, 90.500,00); DFC's operating 92.000,00 - 90.000,00 = 2.000,00.
TEST_F(DemoDezembro2021, TheCashFlowsAndTheSurplusAreTheBalanceSheets)
{
    ConciliacaoAM::TCamposFluxos campos = ExercicioTresDigitos::Fluxos_Com_Orcamento(11, 4);
    campos.boSaldos = 3;
    EXPECT_EQ(ConciliacaoAM::Fluxos(Demonstracao("BF").first, Demonstracao("DFC").first, Demonstracao("BP").first, campos,
                                    ExercicioTresDigitos::Demonstracoes(11, 24), Demonstracao("BO").first),
              QStringList());
}

// An amount of the files ("1234,56") in cents.
qint64 Centavos(const QByteArray& valor)
{
    return qRound64(QString::fromLatin1(valor).replace(QLatin1Char(','), QLatin1Char('.')).toDouble() * 100);
}

// The fields of `registro`'s lines of `arquivo` by their phase (BO's second field).
std::map<QByteArray, QByteArrayList> Por_Fase(const QByteArray& arquivo, const QByteArray& registro)
{
    std::map<QByteArray, QByteArrayList> r;
    for (const QByteArray& l : Linhas(arquivo))
        if (l.startsWith(registro + ';'))
            r[l.split(';').value(1)] = l.split(';');
    return r;
}

// BO's initial phase is the budget law the planning package sends: its revenue by the natures' categories of IP's
// REC (taxes 11, patrimonial 13, current transfers 17, each net of its deductions), its expense by the groups of
// DSP's elements (personnel 31, interest 32, other current 33, investments 44), the totals the law's 14.699.000,00.
// The updated phase adds May's re-estimate of the property tax (2.000,00, its surplus) and decree 0031's 12.000,00
// moved from services (33) to equipment (44): by hand 1.342.000,00 of taxes, 2.295.000,00 and 468.000,00.
TEST_F(DemoDezembro2021, TheBudgetPhasesAreTheLawsAndItsChanges)
{
    std::map<int, qint64> receita, despesa;
    for (const QByteArray& l : Linhas(Escreve(TCasoMes{"IP", "REC", "demo", "01"}).first)) {
        const QByteArrayList c = l.split(';');
        if (c.value(0) == "10")
            receita[c.value(5).left(2).toInt()] += Centavos(c.value(7));
    }
    for (const QByteArray& l : Linhas(Escreve(TCasoMes{"IP", "DSP", "demo", "01"}).first)) {
        const QByteArrayList c = l.split(';');
        if (c.value(0) == "10")
            despesa[c.value(9).left(2).toInt()] += Centavos(c.value(10));
    }
    const QByteArray bo = Demonstracao("BO").first;
    const auto bo10 = Por_Fase(bo, "10"), bo30 = Por_Fase(bo, "30");
    ASSERT_TRUE(bo10.count("1") && bo10.count("2") && bo30.count("1") && bo30.count("2")) << bo.toStdString();
    // Taxes, patrimonial, current transfers and the total; personnel, interest, other current, investments and the
    // total.
    EXPECT_EQ(Centavos(bo10.at("1")[2]), receita[11]);
    EXPECT_EQ(Centavos(bo10.at("1")[4]), receita[13]);
    EXPECT_EQ(Centavos(bo10.at("1")[8]), receita[17]);
    EXPECT_EQ(Centavos(bo10.at("1")[21]), Q_INT64_C(1469900000));
    EXPECT_EQ(Centavos(bo30.at("1")[2]), despesa[31]);
    EXPECT_EQ(Centavos(bo30.at("1")[3]), despesa[32]);
    EXPECT_EQ(Centavos(bo30.at("1")[4]), despesa[33]);
    EXPECT_EQ(Centavos(bo30.at("1")[5]), despesa[44]);
    EXPECT_EQ(Centavos(bo30.at("1")[15]), Q_INT64_C(1469900000));
    EXPECT_EQ(bo10.at("2")[2], QByteArray("1342000,00"));
    EXPECT_EQ(bo10.at("2")[21], QByteArray("14701000,00"));
    EXPECT_EQ(bo30.at("2")[4], QByteArray("2295000,00"));
    EXPECT_EQ(bo30.at("2")[5], QByteArray("468000,00"));
    EXPECT_EQ(bo30.at("2")[14], QByteArray("2000,00"));
    EXPECT_EQ(bo30.at("2")[15], QByteArray("14701000,00"));
}

// Each identity on a small exercise: BF's opening cash 100,00 with 50,00 in and 30,00 out closes at 120,00, as DFC
// and BP; one figure wrong in each statement.
TEST(Fluxos2021, EachStatementThatDoesNotCloseIsTold)
{
    const QByteArray bf10 = "10;50,00;0;0;0;0;0;0;0;0;0;0;0;0;100,00;0;150,00;\r\n",
                     bf20 = "20;30,00;0;0;0;0;0;0;0;0;0;0;0;0;120,00;0;150,00;\r\n",
                     dfc = "30;20,00;\r\n60;0;\r\n90;0;\r\n100;20,00;\r\n110;100,00;120,00;\r\n",
                     bp = "10;120,00;0;0;0;0;0;0;0;0;0;0;120,00;\r\n30;120,00;0;120,00;\r\n40;20,00;0;20,00;\r\n70;100,00;\r\n"
                          "71;100;60,00;\r\n71;102;40,00;\r\n";
    const ConciliacaoAM::TCamposDemonstracoes lugares = ExercicioTresDigitos::Demonstracoes(11, 24);
    const auto fluxos = [&](const QByteArray& f, const QByteArray& c, const QByteArray& p) {
        return ConciliacaoAM::Fluxos(f, c, p, ExercicioTresDigitos::kFluxos, lugares);
    };
    EXPECT_EQ(fluxos(bf10 + bf20, dfc, bp), QStringList());
    const struct {
        QByteArray bf, dfc, bp;
        QString diferenca;
    } casos[] = {
        {bf10 + QByteArray(bf20).replace("30,00", "40,00"), dfc, bp, QStringLiteral("BF 20: total 150,00, its lines 160,00")},
        {bf10 + bf20, QByteArray(dfc).replace("100;20,00", "100;25,00"), bp,
         QStringLiteral("DFC 100: cash generated 25,00, the net flows 20,00")},
        {bf10 + bf20, dfc, QByteArray(bp).replace("70;100,00", "70;90,00"), QStringLiteral("BP 70: surplus 90,00, financial assets less liabilities 100,00")},
        {bf10 + bf20, dfc, QByteArray(bp).replace("71;102;40,00", "71;102;30,00"), QStringLiteral("BP 71: by source 90,00, the surplus 100,00")},
        {bf10 + bf20, dfc, QByteArray(bp).replace("10;120,00", "10;110,00"), QStringLiteral("BF: closing cash 120,00, BP's 110,00")},
    };
    for (const auto& c : casos)
        EXPECT_TRUE(fluxos(c.bf, c.dfc, c.bp).contains(c.diferenca)) << fluxos(c.bf, c.dfc, c.bp).join(QLatin1Char('\n')).toStdString();
    // BO's phase whose revenue (10's 21st field) and earlier balances (20's 3rd) are not its expense and surplus
    // (30's 15th).
    ConciliacaoAM::TCamposFluxos comBo = ExercicioTresDigitos::Fluxos_Com_Orcamento(11, 4);
    comBo.boSaldos = 3;
    const QByteArray bo = "10;1;" + QByteArray("0;").repeated(19) + "100,00;\r\n20;1;0;0;\r\n30;1;" + QByteArray("0;").repeated(13);
    const QByteArray dfc11 = "10;0;0;0;0;0;0;0;0;0;0;50,00;\r\n20;0;0;0;0;30,00;\r\n" + dfc;
    EXPECT_EQ(ConciliacaoAM::Fluxos(bf10 + bf20, dfc11, bp, comBo, lugares, bo + "100,00;\r\n"), QStringList());
    EXPECT_EQ(ConciliacaoAM::Fluxos(bf10 + bf20, dfc11, bp, comBo, lugares, bo + "90,00;\r\n"),
              QStringList{QStringLiteral("BO phase 1: revenue and earlier balances 100,00, expense and surplus 90,00")});
}

} // namespace DemoDemonstracoes2021Test_
