// The demo's exercise 2019 as scripts/demo --ano 2019 makes it: the planning
// instruments and the program inclusions of March go out without an error
// row, with the lines the demo's plan, budget and inclusion law give.
#include "generators/2019/tests/DemoAno2019.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <QFile>
#include <gtest/gtest.h>

namespace DemoPlanejamento2019Test_ {

struct DemoPlanejamento2019 : DemoAno2019::Maio {
    // The file of the case, its lines without CR LF, and the log rows.
    std::pair<QByteArrayList, QByteArray> Linhas(const TCasoMes& c)
    {
        const std::unique_ptr<TModuloTeste> m = Ano2019::Cria(g, c, QStringLiteral("2019"), saida.path() + QLatin1Char('/'));
        if (!m || !m->Escreve(c))
            return {};
        QFile f(m->Motor().PathCSV + QLatin1String(c.arquivo) + QStringLiteral(".CSV"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QByteArrayList linhas = f.readAll().split('\n');
        for (QByteArray& l : linhas)
            l.chop(l.endsWith('\r') ? 1 : 0);
        if (!linhas.isEmpty() && linhas.last().isEmpty())
            linhas.removeLast();
        return {linhas, ExecucaoAno::Texto_Log(m->Motor())};
    }
};

TEST_F(DemoPlanejamento2019, ThePlanningInstrumentsGoOutWithoutAnErrorRow)
{
    for (const char* arquivo : {"IDE", "ORGAO", "LPP", "LOA", "LDO", "UOC", "PRO", "AMP", "DSP", "REC", "MTFIS",
                                "RFIS", "MTBIARREC", "CONSID"}) {
        const auto [linhas, log] = Linhas(TCasoMes{"IP", arquivo, "demo", "01"});
        EXPECT_FALSE(linhas.isEmpty()) << arquivo;
        EXPECT_FALSE(log.contains("ERRO |")) << arquivo << "\n" << log.toStdString();
    }
    // The exercise 2019 in the plan 2018-2021, the LRF option not
    // semestral, no single account.
    EXPECT_EQ(Linhas(TCasoMes{"IP", "IDE", "demo", "01"}).first,
              (QByteArrayList{"01338;11222333000181;02;02;2019;2018;2021;2;2; ; ;03062019; ;"}));
    // The plan's law with the alteration law of March (the plan's own law
    // of March is no alteration law).
    EXPECT_EQ(Linhas(TCasoMes{"IP", "LPP", "demo", "01"}).first,
              (QByteArrayList{"1102;15122016;18122016;1186;02032019;03032019;"}));
    // Goals 1 to 4 (the budget's revenue and expenditure, total and
    // primary) and 9 of the exercise with their shares of the product.
    EXPECT_EQ(Linhas(TCasoMes{"IP", "MTFIS", "demo", "01"}).first.value(0),
              QByteArray("2019;9940000,00;9940000,00;9940000,00;9940000,00;0,00;0,00;0,00;0,00;9940000,00;9940000,00;"
                         "9940000,00;9940000,00;0,00;0,00;0,00;0,00;5,232;5,232;5,232;5,232;0,000;0,000;0,000;0,000;"
                         "4100000,00;4100000,00;0,00;0,00;2,158;0,000;"));
}

TEST_F(DemoPlanejamento2019, TheProgramInclusionsOfMarchGoOutWithoutAnErrorRow)
{
    for (const char* arquivo : {"IDE", "INCPRO", "INCAMP", "IUOC", "INCUTE", "CONSID"}) {
        const auto [linhas, log] = Linhas(TCasoMes{"AIP", arquivo, "demo", "03"});
        EXPECT_FALSE(linhas.isEmpty()) << arquivo;
        EXPECT_FALSE(log.contains("ERRO |")) << arquivo << "\n" << log.toStdString();
    }
    // The early-childhood program of the plan's law of March, without a kind
    // of credit.
    EXPECT_EQ(Linhas(TCasoMes{"AIP", "INCPRO", "demo", "03"}).first,
              (QByteArrayList{"10;0016;Primeira Infancia;Ampliar as vagas em creches;0,00;0,00;0,00;150000,00;1185;"
                              "02032019;03032019;"}));
}

} // namespace DemoPlanejamento2019Test_
