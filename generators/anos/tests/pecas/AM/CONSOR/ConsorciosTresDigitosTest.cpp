// The consortia of the layouts of three-digit sources: each year's own
// writer on 2021's May of a consortium of May with an accountability whose
// apportionment line was paid 2600,00 in May, and of a March consortium
// whose line was paid in April only and which rendered no accounts.
#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <gtest/gtest.h>

namespace ConsorciosTresDigitosTest_ {

// 2019 to 2021 send the March consortium's transfer of May as 0,00; 2018
// sends only what was paid in the month.
TEST(ConsorciosTresDigitos, TransferenciasDeCadaAno)
{
    const TAnoTeste& fixtura = *Anos::Ano(QStringLiteral("2021"));
    const TCasoMes caso{.pacote = "AM", .arquivo = "CONSOR", .caso = "mes", .mes = "05"};
    const QString pago = QStringLiteral("20;02;12345678000195;102;2600,00;1;");
    const QString semPagamento = QStringLiteral("20;02;33444555000181;100;0,00;2;");
    const struct {
        const char* ano;
        QStringList registros20;
    } casos[] = {
        {"2018", {pago}},
        {"2019", {pago, semPagamento}},
        {"2020", {pago, semPagamento}},
        {"2021", {pago, semPagamento}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ano);
        const ExecucaoAno::TSaida s = ExecucaoAno::Executa(*Anos::Ano(QString::fromLatin1(c.ano)), fixtura, caso);
        ASSERT_TRUE(s.existe);
        QStringList registros20;
        for (const QString& l : ExecucaoPeca::Linhas(s.arquivo))
            if (l.startsWith(QLatin1String("20;")))
                registros20 << l;
        EXPECT_EQ(registros20, c.registros20);
        EXPECT_EQ(s.log, QByteArray());
    }
}

} // namespace ConsorciosTresDigitosTest_
