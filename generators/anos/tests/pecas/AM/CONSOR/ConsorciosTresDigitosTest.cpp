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

namespace ConsorciosTresDigitosTest_ {

// The same May with the May consortium's contract without its supplier:
// 2019 sends its transfer and accountability without CNPJ, as its record
// 10; 2018, 2020 and 2021 send its record 10 alone.
TEST(ConsorciosTresDigitos, ConsorcioSemFornecedorDeCadaAno)
{
    const TAnoTeste& fixtura = *Anos::Ano(QStringLiteral("2021"));
    const TCasoMes caso{.pacote = "AM", .arquivo = "CONSOR", .caso = "sem_fornecedor", .mes = "05"};
    const QString r10 = QStringLiteral("10;02; ;99;SAUDE REGIONAL - \"OESTE\";");
    const QString outro20 = QStringLiteral("20;02;33444555000181;100;0,00;2;");
    const QString r50 = QStringLiteral("50;02; ;0; ;");
    const QStringList semFornecedor = {
        r10,
        QStringLiteral("20;02; ;102;2600,00;1;"),
        outro20,
        QStringLiteral("30; ;05;10;301;339030;01;259;1200,00;10,00;950,00;0,00;800,00;5,00;"),
        QStringLiteral("30; ;05;10;301;339539;05;259;300,00;0,00;300,00;0,00;300,00;0,00;"),
        r50};
    const struct {
        const char* ano;
        QStringList linhas;
    } casos[] = {
        {"2018", {r10, r50}},
        {"2019", semFornecedor},
        {"2020", {r10, outro20, r50}},
        {"2021", {r10, outro20, r50}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ano);
        const ExecucaoAno::TSaida s = ExecucaoAno::Executa(*Anos::Ano(QString::fromLatin1(c.ano)), fixtura, caso);
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(ExecucaoPeca::Linhas(s.arquivo), c.linhas);
        EXPECT_EQ(s.log, QByteArray());
    }
}

} // namespace ConsorciosTresDigitosTest_
