// The demo's exercise 2022 as scripts/demo --ano 2022 makes it: May's
// bank-accounts file holds the account opened in the month, its balance and
// its movements, without an error in the log.
#include "generators/2022/tests/DemoAno2022.h"
#include "generators/common/tests/RegistrosArquivo.h"

#include <gtest/gtest.h>

namespace DemoContasBancarias2022Test_ {

struct DemoMaio2022 : DemoAno2022::Maio {};

TEST_F(DemoMaio2022, MaysBankAccountsFileHoldsTheOpenedAccountWithItsMovements)
{
    const auto [bytes, log] = Escreve("CTB");
    EXPECT_EQ(RegistrosArquivo::Registros(bytes),
              (RegistrosArquivo::TRegistros{{"10", 15}, {"20", 7}, {"21", 12}, {"22", 8}}))
        << bytes.toStdString();
    // The collection account takes the day's service tax (01, its nature in
    // record 22), gives the fuel retail tax's deduction out (02, flagged "1"
    // with the first two characters of the deduction's code, under the
    // deducted revenue's nature) and pays the fee (08); the payments account
    // opens May with February's to April's collections (575.760,80) and
    // January's to April's FPM and ICMS of the ordinary resources (4 x
    // (550.308,54 + 312.061,53)) and pays May's orders from its own
    // resources (08: 5.000,00, 1.200,00 and 400,00) and the consortium's
    // 5.000,00 from the health's (102: its 5.000,00 and 4 x (120.067,31 +
    // 78.015,38) of the shares), and takes the deposit and the annulments
    // back as other movements; the education's (101) holds the months' FPM
    // and ICMS of 101 net of the fund's fifths (4 x (355.199,15 + 130.025,64
    // - 205.115,00 - 104.020,51)) less February's payment of payable 11 of
    // 2021 (18.500,00), 685.857,12, without movement in May. The fund's
    // account 98002 holds 4.200,00 of 2021 and four returns of 206.000,00
    // (118) and 36.000,00 (119). The movements are numbered across the
    // accounts.
    EXPECT_EQ(bytes, QByteArray("10;22010;02;001;0123;4;22010;7;01; ; ;CONTA ARRECADACAO - MAIO;2; ; ;\r\n"
                                "20;02;98001;100;1;4030241,08;4025441,08;\r\n"
                                "21;98001;100;4;1;99;Outras movimentacoes;1;1800,00; ; ; ;\r\n"
                                "21;98001;100;5;2;08; ;1;6600,00; ; ; ;\r\n"
                                "20;02;98001;101;1;685857,12;685857,12;\r\n"
                                "20;02;98001;102;1;797330,76;792330,76;\r\n"
                                "21;98001;102;6;2;08; ;1;5000,00; ; ; ;\r\n"
                                "20;02;98002;118;1;828200,00;828200,00;\r\n"
                                "20;02;98002;119;1;144000,00;144000,00;\r\n"
                                "20;02;22010;100;1;0,00;0,00;\r\n"
                                "21;22010;100;1;1;01; ;1;1120,00; ; ; ;\r\n"
                                "22;1;2; ;11145111;100;1;1120,00;\r\n"
                                "21;22010;100;2;2;02; ;1;620,00; ; ; ;\r\n"
                                "22;2;1;91;11145203;100;1;620,00;\r\n"
                                "21;22010;100;3;2;08; ;1;500,00; ; ; ;\r\n"))
        << bytes.toStdString();
    EXPECT_EQ(log, QByteArray());
}

} // namespace DemoContasBancarias2022Test_
