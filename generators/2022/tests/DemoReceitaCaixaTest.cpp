// The demo's exercise 2022 as scripts/demo --ano 2022 makes it: May's
// revenue, bank-reconciliation and cash files hold the demo's records and
// the payables file its empty record, without an error in the log, and
// May's cash bulletin is clean.
#include "generators/2022/tests/DemoAno2022.h"

#include <gtest/gtest.h>

namespace DemoReceitaCaixa2022Test_ {

struct DemoReceitaCaixaMaio2022 : DemoAno2022::Maio {};

struct TArquivoDemo {
    const char* arquivo;
    QByteArray bytes;
};

// The lines each file takes from the rows of gerador_am_a_receita_caixa.sql
// and gerador_am_zz_boletim.sql: the property tax (nature 11125001) and the
// service tax (11145111) of the city hall on source 100 (the second digit
// of 010, the last two of 000).
const TArquivoDemo kArquivos[] = {
    // The estimate raised by 2.000,00: an ordinary revenue's increase.
    {"PAREC", "10;1;02;2; ;11125001;1;2000,00;\r\n"
              "11;1;100;2000,00;\r\n"},
    // The property tax of the 5th (its reversal is ARC's); the service tax
    // of the 6th and the 10th, 830,40 + 1.120,00; after them the deduction
    // of the 10th (620,00, flagged "1", identified "91" by the first two
    // characters of its code, a restitution) under the nature of the active debt of the fuel retail tax it
    // deducts, on the deduction's source; no transfer regularized, no
    // amendment (3).
    {"REC", "10;1;02;2; ;11125001;2; ;3;1250,00;\r\n"
            "11;1;100; ; ; ; ; ; ;1250,00;\r\n"
            "10;2;02;2; ;11145111;2; ;3;1950,40;\r\n"
            "11;2;100; ; ; ; ; ; ;1950,40;\r\n"
            "10;3;02;1;91;11145203;2; ;3;620,00;\r\n"
            "11;3;100; ; ; ; ; ; ;620,00;\r\n"},
    {"ARC", "20;02;1;2; ;11125001;2; ;3;50,00;\r\n"
            "21;1;100; ; ; ; ; ; ;50,00;\r\n"},
    // The fee the bank settled on the 25th before the books (kind 4, a debit
    // notice, no document number): the bank 12,30 below the books.
    {"CONCIBANC", "10;02;91020;-12,30;0,00;\r\n"
                  "11;02;91020;4;25052022;02; ;TARIFA BANCARIA - MAIO;12,30;\r\n"},
    // The treasury cash: nothing before May, 1.250,00 + 830,40 collected
    // (with their natures) and the reversal of 50,00 out, 2.030,40 at the
    // close.
    {"CAIXA", "10;02;0,00;2030,40;\r\n"
              "11;100;0,00;2030,40;\r\n"
              "12;1;100;1;01; ;2080,40; ; ;\r\n"
              "13;1;02; ;11125001;100;1250,00;\r\n"
              "13;1;02; ;11145111;100;830,40;\r\n"
              "12;2;100;2;10;Outras movimentacoes;50,00; ; ;\r\n"},
    // The payables inscribed are sent in December only.
    {"IDERP", "99;\r\n"},
};

// The decree of the 16th under its LAO law (kind 1 of a supplementary
// credit): the health care's equipment (unit 02004, nature 449052, source
// 102) from annulling the administration's services (02002, 339039, 100).
const TArquivoDemo kAlteracoes{
    "AOC", "10;02;0042;16052022;\r\n"
           "11;0042;0042;01;Abre credito suplementar de R$ 15.000,00 para equipar a atencao basica em saude, anulando "
           "dotacao dos servicos da administracao.;15000,00;\r\n"
           "12;0042;1210;02052022;LAO;1;15000,00;\r\n"
           "13;0042;03;15000,00;\r\n"
           "14;0042;03; ; ;1;02;02004;10;301;0020;1015; ;449052;102;15000,00;\r\n"
           "15;0042;03;1;02;02002;04;122;0002;2005; ;339039;100;15000,00;\r\n"};

// The decree is written, and its PDF asked for.
TEST_F(DemoReceitaCaixaMaio2022, MaysDecreeIsWrittenWithTheReminderOfItsPDF)
{
    const auto [bytes, log] = Escreve(kAlteracoes.arquivo);
    EXPECT_EQ(bytes, kAlteracoes.bytes) << bytes.toStdString();
    EXPECT_EQ(log, QByteArray("ADVERTENCIA | AOC | 1 | AVISO - MÓDULO LEGISLAÇÃO DE CARÁTER FINANCEIRO | DECRETO 0042 | "
                              "ATENÇÃO - DEVE SER ENCAMINHADO UM PDF IDENTIFICANDO O DECRETO ATRAVÉS DO MÓDULO "
                              "\"LEGISLAÇÃO DE CARÁTER FINANCEIRO\" COM O PADRÃO DE NOME SOLICITADO PELO SICOM-MG: "
                              "DEC_0042_2022.pdf\n"))
        << log.toStdString();
}

struct DemoReceitaCaixaArquivos : DemoReceitaCaixaMaio2022, ::testing::WithParamInterface<TArquivoDemo> {};

TEST_P(DemoReceitaCaixaArquivos, MaysFileHoldsTheDemosRowsWithoutAnError)
{
    const TArquivoDemo& a = GetParam();
    const auto [bytes, log] = Escreve(a.arquivo);
    EXPECT_EQ(bytes, a.bytes) << bytes.toStdString();
    EXPECT_EQ(log, QByteArray()) << log.toStdString();
}

INSTANTIATE_TEST_SUITE_P(AM, DemoReceitaCaixaArquivos, ::testing::ValuesIn(kArquivos),
                         [](const auto& info) { return std::string(info.param.arquivo); });

// The run's pre-check of the month: on every day of May what was paid left
// the cash book and what was collected entered it, for the city hall and
// for all entities together.
TEST_F(DemoReceitaCaixaMaio2022, MaysCashBulletinHasNoInconsistency)
{
    const TCasoMes c{"AM", "CAIXA", "demo", "05"};
    const std::unique_ptr<TdmGera2022> dm = Ano2022::Modulo(g, c, QStringLiteral("2022"), saida.path() + QLatin1Char('/'));
    EXPECT_FALSE(dm->Verificar_Boletim_Caixa(QStringLiteral("01/05/2022"), QStringLiteral("31/05/2022"), QStringLiteral("1")));
    EXPECT_FALSE(dm->Verificar_Boletim_Caixa(QStringLiteral("01/05/2022"), QStringLiteral("31/05/2022"), QString()));
}

} // namespace DemoReceitaCaixa2022Test_
