// The demo's exercise 2021 as scripts/demo --ano 2021 makes it: May's bank
// accounts, cash, consolidated debt, complementary LRF data and
// disbursement schedule hold the month's rows of the demo, without an
// error in the log. Other files' rows of the demo may add accounts, units
// and budgets of their own: the bank and schedule files are read for the
// lines of these rows; the cash file is read whole, the treasury's revenue
// of the month in it.
#include "generators/2021/tests/DemoAno2021.h"

#include <gtest/gtest.h>

namespace DemoContasCaixa2021Test_ {

// The demo's May of 2021, a writer run alone as the golden tests run it.
struct DemoMaio2021 : DemoAno2021::Maio {
    // The file's lines without their CR LF, and the log rows.
    std::pair<QByteArrayList, QByteArray> Escreve(const char* arquivo)
    {
        const auto [bytes, log] = Maio::Escreve(arquivo);
        return {DemoAno2021::Linhas(bytes), log};
    }
};

// The lines that hold `marca`, their movement code (field 4 of a record 21,
// numbered over the whole file) blanked.
QByteArrayList Com(const QByteArrayList& linhas, const QByteArray& marca)
{
    QByteArrayList r;
    for (const QByteArray& l : linhas) {
        if (!l.contains(marca))
            continue;
        QByteArrayList campos = l.split(';');
        if (campos.value(0) == "21" && campos.size() > 3)
            campos[3] = "#";
        r << campos.join(';');
    }
    return r;
}

TEST_F(DemoMaio2021, MaysBankAccountHoldsItsOpeningBalanceAndMovements)
{
    const auto [linhas, log] = Escreve("CTB");
    // The deposit is another movement, the fee a payment (08) of its order,
    // the move to the cash a transfer to another account (06) towards a
    // detail without class.
    EXPECT_EQ(Com(linhas, ";102001;"),
              (QByteArrayList{"10;102001;02;001;0456;1;102001;5;01; ; ;CONTA ARRECADACAO - MAIO;2; ; ;",
                              "20;02;102001;100;1;0,00;1484,60;",
                              "21;102001;100;#;1;99;Outras movimentacoes;1;1800,00; ; ; ;",
                              "21;102001;100;#;2;06; ;1;300,00;102010;100; ;",
                              "21;102001;100;#;2;08; ;1;15,40; ; ; ;"}));
    EXPECT_FALSE(log.contains("102001")) << log.toStdString();
}

TEST_F(DemoMaio2021, MaysCashHoldsTheRevenueAndTheTransferIn)
{
    const auto [linhas, log] = Escreve("CAIXA");
    // The city hall's two cash accounts, both of source 100, as one cash:
    // April's supply of 500,00 before May; in May the treasury's revenue
    // (1.250,00 and 830,40 in, the 50,00 reversed out), the 300,00 from the
    // collection account; the small expenses are an advance paid by order
    // from the payments account, not from the cash. 500,00 + 2.080,40 -
    // 50,00 + 300,00 = 2.830,40. The movements numbered as they first come:
    // the revenue with its two natures, the transfer in with the other
    // account and its source, the reversal as another movement.
    EXPECT_EQ(linhas, (QByteArrayList{"10;02;500,00;2830,40;",
                                      "11;100;500,00;2830,40;",
                                      "12;1;100;1;01; ;2080,40; ; ;",
                                      "13;1;02; ;11180111;100;1250,00;",
                                      "13;1;02; ;11180231;100;830,40;",
                                      "12;2;100;1;03; ;300,00;102001;100;",
                                      "12;3;100;2;10;Outras movimentacoes;50,00; ; ;"}))
        << linhas.join('\n').toStdString();
    EXPECT_EQ(log, QByteArray());
}

TEST_F(DemoMaio2021, MaysDebtFileHoldsTheLawTheDebtRegisteredAndBothMonths)
{
    const auto [linhas, log] = Escreve("DDC");
    EXPECT_EQ(linhas,
              (QByteArrayList{"10;02;412;07052021;07052021;",
                              "20;02;ACORDO 4/2021;14052021;1;412;07052021;PRECATORIOS - \"ALIMENTARES\";PARCELAS ANUAIS;",
                              "30;02;LEI 210/2020;20052020;01;1;2;29979036000140; ;96000,00;0,00;0,00;0,00;0,00;0,00;96000,00;",
                              "30;02;ACORDO 4/2021;14052021;01;1;0; ; ;0,00;45000,00;0,00;0,00;0,00;0,00;45000,00;"}));
    EXPECT_EQ(log, QByteArray());
}

TEST_F(DemoMaio2021, MaysLrfFileHoldsTheMonthsDataAndThePublication)
{
    const auto [linhas, log] = Escreve("DCLRF");
    // May is no bimester's end: the goal flag is empty.
    EXPECT_EQ(linhas, (QByteArrayList{"10;02;0,00;0,00;0,00;0,00;0,00;NENHUMA MEDIDA CORRETIVA NECESSARIA NO PERIODO;"
                                      "0,00;1620000,00;1680000,00;560000,00;0,00;0,00;0,00;512000,00;0,00;9800,00;"
                                      "0,00;0,00;0,00;0,00; ;",
                                      "30;1;28052021;DIARIO OFICIAL DO MUNICIPIO;2;2021;"}));
    EXPECT_EQ(log, QByteArray());
}

TEST_F(DemoMaio2021, MaysScheduleHoldsTheFinanceSecretariatsTwelfths)
{
    const auto [linhas, log] = Escreve("CRONEM");
    // Current expenses without allocation are left out; debt interest goes
    // at nil.
    EXPECT_EQ(Com(linhas, ";02005;"),
              (QByteArrayList{"10;02;02005;1;45000,00;", "10;02;02005;2;0,00;", "10;02;02005;4;8000,00;"}));
    EXPECT_EQ(log, QByteArray());
}

} // namespace DemoContasCaixa2021Test_
