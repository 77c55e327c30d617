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
