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
    EXPECT_EQ(RegistrosArquivo::Registros(bytes), (RegistrosArquivo::TRegistros{{"10", 15}, {"20", 7}, {"21", 12}}))
        << bytes.toStdString();
    // The deposit of no revenue is another movement, the fee a payment; the
    // payments account pays May's orders (08) and takes the deposit and the
    // annulments back as other movements.
    EXPECT_EQ(bytes, QByteArray("10;22010;02;001;0123;4;22010;7;01; ; ;CONTA ARRECADACAO - MAIO;2; ; ;\r\n"
                                "20;02;98001;100;1;10000,00;5200,00;\r\n"
                                "21;98001;100;3;1;99;Outras movimentacoes;1;1800,00; ; ; ;\r\n"
                                "21;98001;100;4;2;08; ;1;6600,00; ; ; ;\r\n"
                                "20;02;22010;100;1;0,00;0,00;\r\n"
                                "21;22010;100;1;1;99;Outras movimentacoes;1;500,00; ; ; ;\r\n"
                                "21;22010;100;2;2;08; ;1;500,00; ; ; ;\r\n"));
    EXPECT_EQ(log, QByteArray());
}

} // namespace DemoContasBancarias2022Test_
