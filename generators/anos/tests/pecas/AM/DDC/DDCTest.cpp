// The consolidated debt: each year's own writer on 2021's May of a debt of
// an act registered under a law of May by a city hall without its court
// code.
#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <gtest/gtest.h>

namespace DDCTest_ {

// The missing code of records `registros`, where to set it named after
// the year's module `modulo` (none: no row).
QByteArray SemCodigo(std::initializer_list<const char*> registros, const char* modulo)
{
    QByteArray log;
    int linha = 0;
    for (const char* r : registros)
        log += QByteArray("ERRO | DDC | ") + QByteArray::number(++linha) + " | (" + r
               + ") CÓDIGO DO ÓRGÃO TCE | NÃO INFORMADO. | INFORMAR EM CONTAS >> CADASTROS AUXILIARES >> ENTIDADES "
                 "CONTÁBEIS... OU "
               + modulo + " >> CONFIGURAÇÕES >> ENTIDADES\n";
    return log;
}

// 2018 and 2019 log nothing of the code; 2020 to 2022 log records 10, 20
// and 30, each naming its year's module; 2023 and 2024 records 10 and 20.
TEST(DDC, CodigoDoOrgaoDeCadaAno)
{
    const TAnoTeste& fixtura = *Anos::Ano(QStringLiteral("2021"));
    const TCasoMes caso{.pacote = "AM", .arquivo = "DDC", .caso = "sem_codigo_orgao", .mes = "05"};
    const struct {
        const char* ano;
        QByteArray log;
        // Records 10, 20 and 30 of the debt; in 2023 and 2024 record 30 is a
        // pension fund's, and the debt has records 10 and 20.
        int linhas = 3;
    } casos[] = {
        {"2018", QByteArray()},
        {"2019", QByteArray()},
        {"2020", SemCodigo({"10", "20", "30"}, "VELDRA-MG")},
        {"2021", SemCodigo({"10", "20", "30"}, "GAVRO-MG")},
        {"2022", SemCodigo({"10", "20", "30"}, "VORNAL-MG")},
        {"2023", SemCodigo({"10", "20"}, "VORTA-MG"), 2},
        {"2024", SemCodigo({"10", "20"}, "VORTA-MG"), 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ano);
        const ExecucaoAno::TSaida s = ExecucaoAno::Executa(*Anos::Ano(QString::fromLatin1(c.ano)), fixtura, caso);
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(ExecucaoPeca::Linhas(s.arquivo).size(), c.linhas);
        EXPECT_EQ(s.log, c.log);
    }
}

} // namespace DDCTest_

namespace DDCTest_ {

// The same debt of origin 3: its record 30's subtype (field 6), "0" in 2018
// and 2019, empty in 2020 to 2022.
TEST(DDC, SubtipoDeOutraOrigemDeCadaAno)
{
    const TAnoTeste& fixtura = *Anos::Ano(QStringLiteral("2021"));
    const TCasoMes caso{.pacote = "AM", .arquivo = "DDC", .caso = "outra_origem", .mes = "05"};
    for (const auto& [ano, subtipo] : {std::pair{"2018", "0"}, {"2019", "0"}, {"2020", " "}, {"2021", " "}, {"2022", " "}}) {
        SCOPED_TRACE(ano);
        const ExecucaoAno::TSaida s = ExecucaoAno::Executa(*Anos::Ano(QString::fromLatin1(ano)), fixtura, caso);
        ASSERT_TRUE(s.existe);
        const QStringList linhas = ExecucaoPeca::Linhas(s.arquivo);
        ASSERT_EQ(linhas.size(), 3);
        EXPECT_EQ(linhas[2].section(QLatin1Char(';'), 0, 6), QStringLiteral("30; ;ATO 3/2021;03052021;00;") + subtipo + QStringLiteral(";0"));
    }
}

} // namespace DDCTest_

namespace DDCTest_ {

// Month 13 of 2022's May: no law and no debt is of a month 13, both
// balances are those of 31 December and the month moves nothing; every debt
// with a balance then goes in record 30 (the one paid off in 2021 has its
// May update of 10,00 left).
TEST(DDC, MesTrezeNoSaldoDeDezembro)
{
    const TAnoTeste& fixtura = *Anos::Ano(QStringLiteral("2022"));
    const TCasoMes caso{.pacote = "AM", .arquivo = "DDC", .caso = "maio", .mes = "13"};
    for (const auto& [ano, subtipo] : {std::pair{"2018", "0"}, {"2019", "0"}, {"2020", " "}, {"2021", " "}, {"2022", " "}}) {
        SCOPED_TRACE(ano);
        const ExecucaoAno::TSaida s = ExecucaoAno::Executa(*Anos::Ano(QString::fromLatin1(ano)), fixtura, caso);
        ASSERT_TRUE(s.existe);
        const QString parado = QStringLiteral(";0,00;0,00;0,00;0,00;0,00;");
        EXPECT_EQ(ExecucaoPeca::Linhas(s.arquivo),
                  QStringList({QStringLiteral("30;02;0015/2022;02052022;21;1;1;44555666000177; ;97499,50") + parado
                                   + QStringLiteral("97499,50;"),
                               QStringLiteral("30;02;PROC 77/2020;15022020;17;") + subtipo
                                   + QStringLiteral(";2;52998224725; ;44150,25") + parado + QStringLiteral("44150,25;"),
                               QStringLiteral("30;02;ATO 12/2022;03052022;00;1;1;44555666000177; ;1000,00") + parado
                                   + QStringLiteral("1000,00;"),
                               QStringLiteral("30;02; ; ;05;1;0; ; ;700,00") + parado + QStringLiteral("700,00;"),
                               QStringLiteral("30;02; ; ;03;1;0; ; ;10,00") + parado + QStringLiteral("10,00;")}));
        EXPECT_EQ(s.log, QByteArray());
    }
}

} // namespace DDCTest_

namespace DDCTest_ {

// 2023's own writer on month 13 of its May: no debt is registered in a
// month 13, every debt with a balance on 31 December goes in record 20 with
// that balance at both ends and no movement (the one paid off in 2022 with
// its May update of 10,00 left: group 2, type 10 is kind 03 in 2023, its
// subtype the origin 1, no creditor).
TEST(DDC, MesTrezeNoSaldoDeDezembro2023)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2023"));
    const ExecucaoAno::TSaida s =
        ExecucaoAno::Executa(ano, ano, {.pacote = "AM", .arquivo = "DDC", .caso = "maio", .mes = "13"});
    ASSERT_TRUE(s.existe);
    const QString parado = QStringLiteral(";0,00;0,00;0,00;0,00;0,00;");
    EXPECT_EQ(ExecucaoPeca::Linhas(s.arquivo),
              QStringList({QStringLiteral("20;02;0015/2023;02052023;21;1;1;44555666000177; ;97499,50") + parado
                               + QStringLiteral("97499,50;"),
                           QStringLiteral("20;02;5001234-56.2021;15022021;17; ;2;52998224725; ;44150,25") + parado
                               + QStringLiteral("44150,25;"),
                           QStringLiteral("20;02;ATO 12/2023;03052023;00; ;1;44555666000177; ;1000,00") + parado
                               + QStringLiteral("1000,00;"),
                           QStringLiteral("20;02; ; ;03;1;0; ; ;10,00") + parado + QStringLiteral("10,00;")}));
    EXPECT_EQ(s.log, QByteArray());
}

} // namespace DDCTest_

namespace DDCTest_ {

// 2018's May of a debt with movements of kinds 8 (100,00), 11 (50,00) and
// 2 (5,00): record 30's update (field 15) of each year's own writer, kinds
// 2, 11 and 12 in 2018, kind 8 too in 2019 to 2022; the balances alike.
TEST(DDC, TiposDaAtualizacaoDeCadaAno)
{
    const TAnoTeste& fixtura = *Anos::Ano(QStringLiteral("2018"));
    const TCasoMes caso{.pacote = "AM", .arquivo = "DDC", .caso = "atualizacoes", .mes = "05"};
    for (const auto& [ano, atualizacao] :
         {std::pair{"2018", "55,00"}, {"2019", "155,00"}, {"2020", "155,00"}, {"2021", "155,00"}, {"2022", "155,00"}}) {
        SCOPED_TRACE(ano);
        const ExecucaoAno::TSaida s = ExecucaoAno::Executa(*Anos::Ano(QString::fromLatin1(ano)), fixtura, caso);
        ASSERT_TRUE(s.existe);
        const QStringList linhas = ExecucaoPeca::Linhas(s.arquivo);
        ASSERT_EQ(linhas.size(), 1);
        EXPECT_EQ(linhas[0].section(QLatin1Char(';'), 9, 15),
                  QStringLiteral("800,00;0,00;0,00;0,00;0,00;") + QLatin1String(atualizacao) + QStringLiteral(";955,00"));
    }
}

} // namespace DDCTest_
