// Record 13's representative's document as each layout without readjustment
// lists it, each year's writer on 2022's May of a concession whose
// contractor's signatory has a company's number (14 digits) as its
// document: the layouts of 2018 to 2021 take 11 characters of it (after the
// contractor's kind and number, 2021 with the representative's kind),
// 2022's 14.
#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <gtest/gtest.h>

namespace DocumentoRepresentanteTest_ {

struct Caso {
    const char* ano;
    const char* registro13;
};

const Caso kCasos[] = {
    {"2018", "13;20220050;2;22333444000155;33444555000;"},
    {"2019", "13;20220050;2;22333444000155;33444555000;"},
    {"2020", "13;20220050;2;22333444000155;33444555000;"},
    {"2021", "13;20220050;2;22333444000155; ;33444555000;"},
    {"2022", "13;20220050;2;22333444000155; ;33444555000166;"},
};

TEST(DocumentoRepresentante, NaLarguraDeCadaAno)
{
    const TAnoTeste& fixtura = *Anos::Ano(QStringLiteral("2022"));
    const TCasoMes caso{.pacote = "AM", .arquivo = "CONTRATOS", .caso = "representante_com_cnpj", .mes = "05"};
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.ano);
        const ExecucaoAno::TSaida s = ExecucaoAno::Executa(*Anos::Ano(QString::fromLatin1(c.ano)), fixtura, caso);
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(ExecucaoPeca::Linhas(s.arquivo).filter(QRegularExpression(QStringLiteral("^13;"))),
                  QStringList{QString::fromLatin1(c.registro13)})
            << s.arquivo.toStdString();
    }
}

} // namespace DocumentoRepresentanteTest_
