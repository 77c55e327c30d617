// The demo's exercise 2022 as scripts/demo --ano 2022 makes it: May's
// agreements files hold the agreement received with its grantor and its
// amendment, and the agreement granted; the invoices file the electronic
// invoice of May's liquidation, its key passing every check; none with an
// error in the log.
#include "generators/2022/tests/DemoAno2022.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace DemoConveniosNotas2022Test_ {

using DemoConveniosNotas2022 = DemoAno2022::Maio;

struct Arquivo {
    const char* codigo;
    QByteArray linhas;
};

// Each file of May as the court receives it.
TEST_F(DemoConveniosNotas2022, MaysAgreementsAndInvoicesFilesHoldTheirRowsWithoutErrors)
{
    const Arquivo arquivos[] = {
        // The Union's grant with its amendment of May: the amendment's value,
        // the agreement's counterpart.
        {"CONV", "10;96001;02;000012/2022;10052022;AQUISICAO DE AMBULANCIA - UTI \"MOVEL\";10052022;10052023;122;"
                 "150000,00;15000,00;\r\n"
                 "11;96001;2;00394460000141;1; ;150000,00;\r\n"
                 "20;02;000012/2022;10052022;01;1;PRORROGACAO DE PRAZO;25052022;10112023;160000,00;15000,00;\r\n"
                 "21;1;05; ;\r\n"},
        // The association's agreement, not paid yet, under the city hall's
        // court organ code.
        {"CONGE", "10;96002;02;02005;000005/2022;MANUTENCAO DAS ATIVIDADES DA ASSOCIACAO;06052022;09052022;"
                  "52998224725;PREFEITO MUNICIPAL;MANUTENCAO DAS ATIVIDADES DA ASSOCIACAO;06052022;31122022;1; ; ;8;"
                  "80000,00;0,00;2;22333444000181;\r\n"},
        // The invoice of commitment 102's liquidation of May, under its budget
        // line's unit 02001.
        {"NTF", "10;1;02;4567; ;2;23456789000195;0012345670089;12345;BELO HORIZONTE;30140071;MG;1;"
                "31220523456789000195550010000045671123456788; ; ;16052022;15062022;5000,00;0,00;5000,00;\r\n"
                "20;4567; ;2;23456789000195;31220523456789000195550010000045671123456788;16052022;02001;15012022;102;"
                "18052022;1;\r\n"},
    };
    for (const Arquivo& a : arquivos) {
        const TCasoMes c{"AM", a.codigo, "demo", "05"};
        const std::unique_ptr<TModuloTeste> m =
            Ano2022::Cria(g, c, QStringLiteral("2022"), saida.path() + QLatin1Char('/'));
        ASSERT_TRUE(m);
        ASSERT_TRUE(m->Escreve(c)) << a.codigo;
        QFile f(m->Motor().PathCSV + QString::fromLatin1(a.codigo) + QStringLiteral(".CSV"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << a.codigo;
        const QByteArray bytes = f.readAll();
        EXPECT_EQ(bytes, a.linhas) << a.codigo;
        EXPECT_EQ(ExecucaoAno::Texto_Log(m->Motor()), QByteArray()) << a.codigo;
    }
}

} // namespace DemoConveniosNotas2022Test_
