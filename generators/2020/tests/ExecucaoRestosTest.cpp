// The trial balance's resources against the month's package in the 2020
// layouts (ConciliacaoAM::Execucao with LQD's kind): a payable of an
// earlier year liquidated in the month moves none of the exercise's
// committed or liquidated resources.
#include "generators/common/testkit/ExercicioTresDigitos.h"

#include <gtest/gtest.h>

namespace ExecucaoRestos2020Test_ {

// May commits 40,00 and liquidates 25,00 of it; it also liquidates 10,00
// of a payable carried over from the year before (kind 2).
const ConciliacaoAM::TArquivos kMaio = {
    {QStringLiteral("EMP.CSV"), "10;02;02001;04;122;0002;2005; ;339030;00;1061;05052020;1;01;40,00;MATERIAL;\r\n"},
    {QStringLiteral("LQD.CSV"), "10;01060010000001;02;02001;1;1061;05052020;15052020;1;25,00;39053344705;\r\n"
                                "10;01060100000001;02;02001;2;10601;15092019;22052020;1;10,00;39053344705;\r\n"}};

QByteArray Balancete(const char* empenhado, const char* liquidado)
{
    return QByteArray("10;821120000;00000000;0,00;C;") + empenhado + "\r\n10;821130000;00000000;0,00;C;" + liquidado
           + "\r\n10;821140000;00000000;0,00;C;0,00;0,00;0,00;C;\r\n";
}

TEST(ExecucaoRestos2020, AnEarlierYearsPayableLiquidatedMovesNoneOfTheExercisesResources)
{
    const ConciliacaoAM::TCamposExecucao campos = ExercicioTresDigitos::Execucao(7, 4);
    EXPECT_EQ(ConciliacaoAM::Execucao(Balancete("25,00;40,00;15,00;C;", "0,00;25,00;25,00;C;"), {}, kMaio, campos),
              QStringList());
    // The carried-over payable's liquidation booked on the exercise's
    // resources, as the demo's journal once had it.
    EXPECT_EQ(ConciliacaoAM::Execucao(Balancete("35,00;40,00;5,00;C;", "0,00;35,00;35,00;C;"), {}, kMaio, campos),
              (QStringList{QStringLiteral("committed debits: BALANCETE 35,00, the packages 25,00"),
                           QStringLiteral("liquidated credits: BALANCETE 35,00, the packages 25,00")}));
}

} // namespace ExecucaoRestos2020Test_
