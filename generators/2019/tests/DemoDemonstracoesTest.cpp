// The demo's exercise 2019 as scripts/demo --ano 2019 makes it: the
// consolidated statements of the exercise are copied from the sheets the
// demo stores, without a log row; the payables without cash warn that the
// demo keeps no exercise before it; the FUNDEF court orders of March.
#include "generators/2019/tests/DemoAno2019.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/testkit/ExercicioTresDigitos.h"

#include <QFile>
#include <gtest/gtest.h>

namespace DemoDemonstracoes2019Test_ {

struct DemoDezembro2019 : DemoAno2019::Maio {
    // The consolidated file of `arquivo` and the log rows.
    std::pair<QByteArray, QByteArray> Demonstracao(const char* arquivo)
    {
        const TCasoMes c{.pacote = "DCASP", .arquivo = arquivo, .caso = "demo", .mes = "12",
                         .tipoDCASP = "CONSOLIDADO"};
        const std::unique_ptr<TModuloTeste> m =
            Ano2019::Cria(g, c, QStringLiteral("2019"), saida.path() + QLatin1Char('/'));
        if (!m)
            return {};
        dynamic_cast<TModuloGerador&>(m->Motor()).tipoDCASP = QString::fromLatin1(c.tipoDCASP);
        if (!m->Escreve(c))
            return {};
        QFile f(m->Motor().PathCSV + QLatin1String(arquivo) + QStringLiteral(".CSV"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return {f.readAll(), ExecucaoAno::Texto_Log(m->Motor())};
    }
};

using ExecucaoAno::Linhas;

TEST_F(DemoDezembro2019, TheExercisesStatementsAreCopiedWithoutALogRow)
{
    // Record type, lines and whether the file's last line ends.
    struct Caso {
        const char* arquivo;
        int linhas;
        bool ultimaComFim;
    };
    // BO: three phases of 10, 20 and 30; BP: the surplus with its five
    // sources, the zero ones sent, the last without its end; DFC: every
    // record type, 70 with the capital transfers received.
    for (const Caso& c : {Caso{"IDE", 1, false}, Caso{"BO", 11, false}, Caso{"BF", 2, false}, Caso{"BP", 12, false},
                          Caso{"DVP", 3, false}, Caso{"DFC", 11, false}}) {
        const auto [bytes, log] = Demonstracao(c.arquivo);
        EXPECT_EQ(Linhas(bytes).size(), c.linhas) << c.arquivo << "\n" << bytes.toStdString();
        EXPECT_EQ(bytes.endsWith("\r\n"), c.ultimaComFim) << c.arquivo;
        EXPECT_EQ(log, QByteArray()) << c.arquivo;
    }
    const QByteArrayList bo = Linhas(Demonstracao("BO").first);
    ASSERT_EQ(bo.size(), 11);
    // Record 20 of phase 1: no earlier surplus nor reopened credits in the
    // exercise, their total nil.
    EXPECT_EQ(bo[3], QByteArray("20;1;0,00;0,00;0,00;"));
    const QByteArrayList bp = Linhas(Demonstracao("BP").first);
    ASSERT_EQ(bp.size(), 12);
    // Ten assets and their total; 23 liabilities and net assets and theirs.
    EXPECT_EQ(bp[0].count(';'), 12) << bp[0].toStdString();
    EXPECT_TRUE(bp[0].endsWith(";115705,00;")) << bp[0].toStdString();
    EXPECT_EQ(bp[1].count(';'), 25) << bp[1].toStdString();
    EXPECT_TRUE(bp[1].endsWith(";115705,00;")) << bp[1].toStdString();
    EXPECT_EQ(bp.mid(7), (QByteArrayList{"71;100;18079,75;", "71;101;2500,50;", "71;102;3124,75;", "71;118;0,00;",
                                         "71;231;0,00;"}));
    const QByteArrayList dfc = Linhas(Demonstracao("DFC").first);
    ASSERT_EQ(dfc.size(), 11);
    EXPECT_EQ(dfc[0].count(';'), 11) << dfc[0].toStdString();
    EXPECT_EQ(dfc[6], QByteArray("70;0,00;0,00;0,00;0,00;0,00;"));
}

// March's court-order money on its movement account, with the suite's
// agency and account split at their "-", no income, the month's receipt
// and the group's commitment.
TEST_F(DemoDezembro2019, TheFundefCourtOrdersOfMarch)
{
    const auto [bytes, log] = Demonstracao("PREFUNDEF");
    EXPECT_EQ(bytes, QByteArray("10;1;25000,00;001;0456;1;109001;7;2;0,00;1;\r\n"
                                "11;12032019;17180121;107;25000,00;\r\n"
                                "12;02001;1090;107;8000,00;\r\n"));
    EXPECT_EQ(log, QByteArray());
}

TEST_F(DemoDezembro2019, ThePayablesWithoutCashWarnThatNoEarlierExerciseIsKept)
{
    const auto [bytes, log] = Demonstracao("RPSD");
    EXPECT_EQ(bytes, QByteArray("99;\r\n"));
    EXPECT_EQ(log, QByteArray("ADVERTENCIA | RPSD | 1 | BASE ANTERIOR NÃO ENCONTRADA! |  | \n"));
}


TEST_F(DemoDezembro2019, TheStatementsAreOneExerciseThatCloses)
{
    // BO's totals their lines', the balance sheet's 115.705,00 of assets its 20.000,00 of liabilities and 95.705,00 of
    // equity, DVP's 90.500,00 less 78.000,00 the result of the exercise 12.500,00 (the statements are of the year's
    // end, which the demo's journal of May does not reach: their cash is their own).
    EXPECT_EQ(ConciliacaoAM::Demonstracoes(Demonstracao("BO").first, Demonstracao("BP").first, Demonstracao("DVP").first, {},
                                           ExercicioTresDigitos::Demonstracoes(10, 23)),
              QStringList());
    // By hand: BO's revenue 95.500,00 (90.500,00 collected) and no earlier balance are its expense 95.500,00 (78.000,00
    // committed and the surplus 12.500,00); BF's receipts 106.500,00 (revenue 54.300,00 / 22.625,00 / 13.575,00 of 100
    // / 101 / 102, the processed payables inscribed 4.500,00, the cash of the year before 11.500,00) are its payments
    // (expense 46.000,00 / 21.500,00 / 10.500,00, the payables of earlier years 2.000,00 and 1.000,00, the cash
    // 25.500,00); DFC's operating 90.500,00 less 71.500,00, investing nil less 5.000,00 and financing nil: 14.000,00
    // generated, 11.500,00 to 25.500,00, BP's cash; BP's surplus 23.705,00 (100 18.079,75, 101 2.500,50, 102 3.124,75) is
    // its financial assets 29.705,00 less its financial liabilities 6.000,00.
    EXPECT_EQ(ConciliacaoAM::Fluxos(Demonstracao("BF").first, Demonstracao("DFC").first, Demonstracao("BP").first,
                                    ExercicioTresDigitos::Fluxos_Com_Orcamento(10, 5),
                                    ExercicioTresDigitos::Demonstracoes(10, 23), Demonstracao("BO").first),
              QStringList());
}

} // namespace DemoDemonstracoes2019Test_
