// The demo's exercise 2019 as scripts/demo --ano 2019 makes it: the planning
// instruments and the program inclusions of March go out without an error
// row, with the lines the demo's plan, budget and inclusion law give.
#include "generators/2019/tests/DemoAno2019.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/testkit/ExercicioTresDigitos.h"

#include <QFile>
#include <map>
#include <gtest/gtest.h>

namespace DemoPlanejamento2019Test_ {

// The budget law's forecast, by hand
// (IPTU 580.000,00, ISS 540.000,00 and IRRF 60.000,00 60/25/15 %, the
// FPM 7.200.000,00 60/25/15 % less 1.440.000,00 from education, the ICMS
// 3.600.000,00 75/25 % less 720.000,00, the FUNDEB's transfers 120.000,00:
// the FUNDEF court orders 25.000,00 on the
// FPM's group 007: 9.965.000,00 net), keyed as
// ExercicioTresDigitos::Previsao_Plano.
std::map<QString, qint64> Previsao_Da_Lei()
{
    return ExercicioTresDigitos::Tabela({
        {"2;11180111;100", 34800000},  {"2;11180111;101", 14500000},   {"2;11180111;102", 8700000},
        {"2;11180231;100", 32400000},  {"2;11180231;101", 13500000},   {"2;11180231;102", 8100000},
        {"2;11130311;100", 3600000},   {"2;11130311;101", 1500000},    {"2;11130311;102", 900000},
        {"2;17180121;100", 432000000}, {"2;17180121;101", 180000000},  {"2;17180121;102", 108000000},
        {"1;17180121;101", -144000000}, {"2;17280111;101", 270000000}, {"2;17280111;102", 90000000},
        {"1;17280111;101", -72000000}, {"2;17580111;119", 12000000},
        {"2;17180121;107", 2500000},
    });
}

// The budget law's appropriations by unit, programme and action, by hand:
// 2020's a year earlier (the administration's 2005 4.332.000,00, the
// schools' services and materials 1.235.000,00 and personnel 1.400.000,00,
// their actions 2020 and 2021 as the rows a year back number them, the
// crèches' materials 2013 120.000,00, the health fund's equipment 1015
// 378.000,00, consortium 2040 48.000,00 and primary care 2031 1.731.000,00,
// the council's services 2005 60.000,00, the finance secretariat's 2015
// 636.000,00) and the schools' works of the FUNDEF court orders 1019
// 25.000,00: 9.965.000,00, keyed as ExercicioTresDigitos::Dotacao_Plano.
std::map<QString, qint64> Dotacao_Da_Lei()
{
    return ExercicioTresDigitos::Tabela({
        {"02001;0002;2005", 433200000}, {"02001;0012;2020", 123500000}, {"02001;0012;2021", 140000000},
        {"02001;0013;2013", 12000000},  {"02041;0020;1015", 37800000},  {"02041;0020;2040", 4800000},
        {"02041;0010;2031", 173100000}, {"02042;0002;2005", 6000000},   {"02005;0015;2015", 63600000},
        {"02001;0012;1019", 2500000},
    });
}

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
    // primary, the court orders included) and 9 of the exercise with their shares of the product.
    EXPECT_EQ(Linhas(TCasoMes{"IP", "MTFIS", "demo", "01"}).first.value(0),
              QByteArray("2019;9965000,00;9965000,00;9965000,00;9965000,00;0,00;0,00;0,00;0,00;9965000,00;9965000,00;"
                         "9965000,00;9965000,00;0,00;0,00;0,00;0,00;5,245;5,245;5,245;5,245;0,000;0,000;0,000;0,000;"
                         "4100000,00;4100000,00;0,00;0,00;2,158;0,000;"));
}

// The planning package is the budget the year executes: per nature and
// source REC's forecast is the revenue allocations', the FUNDEB taking a
// fifth of the FPM and of the ICMS on both sides, the court orders on the
// FPM's group 007 (the budget law's, by hand: Previsao_Da_Lei); the
// bimonthly and fiscal targets are that forecast and the appropriations;
// per action DSP's appropriations are the cards' the months commit on
// (Dotacao_Da_Lei).
TEST_F(DemoPlanejamento2019, ThePlanningPackageIsTheBudgetTheYearExecutes)
{
    const QStringList d = ExercicioTresDigitos::Orcamento_Da_Lei(
        [&](const char* arquivo) { return Linhas(TCasoMes{"IP", arquivo, "demo", "01"}).first; }, 2019,
        Previsao_Da_Lei(), Dotacao_Da_Lei());
    EXPECT_TRUE(d.isEmpty()) << d.join(QLatin1Char('\n')).toStdString();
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
