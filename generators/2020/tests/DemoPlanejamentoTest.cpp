// The demo's exercise 2020 as scripts/demo --ano 2020 makes it: the planning
// instruments and the program inclusions of March go out without an error
// row, with the lines the demo's plan, budget and inclusion law give.
#include "generators/2020/tests/DemoAno2020.h"
#include "generators/common/testkit/ExercicioTresDigitos.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <QFile>
#include <map>
#include <gtest/gtest.h>

namespace DemoPlanejamento2020Test_ {

// The budget law's forecast, by hand
// (IPTU 580.000,00, ISS 540.000,00 and IRRF 60.000,00 60/25/15 %, the
// FPM 7.200.000,00 60/25/15 % less 1.440.000,00 from education, the ICMS
// 3.600.000,00 75/25 % less 720.000,00, the FUNDEB's transfers 120.000,00:
// 9.940.000,00 net), keyed as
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
    });
}

// The budget law's appropriations by unit, programme and action, by hand:
// the administration's 2005 (materials 490.000,00, services 238.000,00,
// personnel 3.604.000,00), the schools' 2021 (services 1.030.000,00,
// materials of education's money 205.000,00) and personnel 2022, the
// crèches' materials 2013, the health fund's equipment 1015, consortium
// 2040 and primary care 2031 (services 1.205.000,00, personnel
// 526.000,00), the council's services 2005, the finance
// secretariat's 2015 (personnel 540.000,00, equipment 96.000,00):
// 9.940.000,00, keyed as
// ExercicioTresDigitos::Dotacao_Plano.
std::map<QString, qint64> Dotacao_Da_Lei()
{
    return ExercicioTresDigitos::Tabela({
        {"02001;0002;2005", 433200000}, {"02001;0012;2021", 123500000}, {"02001;0012;2022", 140000000},
        {"02001;0013;2013", 12000000},  {"02041;0020;1015", 37800000},  {"02041;0020;2040", 4800000},
        {"02041;0010;2031", 173100000}, {"02042;0002;2005", 6000000},   {"02005;0015;2015", 63600000},
    });
}

struct DemoPlanejamento2020 : DemoAno2020::Maio {
    // The file of the case, its lines without CR LF, and the log rows.
    std::pair<QByteArrayList, QByteArray> Linhas(const TCasoMes& c)
    {
        const std::unique_ptr<TModuloTeste> m = Ano2020::Cria(g, c, QStringLiteral("2020"), saida.path() + QLatin1Char('/'));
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

TEST_F(DemoPlanejamento2020, ThePlanningInstrumentsGoOutWithoutAnErrorRow)
{
    for (const char* arquivo : {"IDE", "ORGAO", "LPP", "LOA", "LDO", "UOC", "PRO", "AMP", "DSP", "REC", "MTFIS",
                                "RFIS", "MTBIARREC", "CONSID"}) {
        const auto [linhas, log] = Linhas(TCasoMes{"IP", arquivo, "demo", "01"});
        EXPECT_FALSE(linhas.isEmpty()) << arquivo;
        EXPECT_FALSE(log.contains("ERRO |")) << arquivo << "\n" << log.toStdString();
    }
    // The exercise 2020 in the plan 2018-2021, the LRF option not
    // semestral, no single account.
    EXPECT_EQ(Linhas(TCasoMes{"IP", "IDE", "demo", "01"}).first,
              (QByteArrayList{"01338;11222333000181;02;02;2020;2018;2021;2;2; ; ;03062020; ;"}));
    // The plan's law with the alteration law of March (the plan's own law
    // of March is no alteration law).
    EXPECT_EQ(Linhas(TCasoMes{"IP", "LPP", "demo", "01"}).first,
              (QByteArrayList{"1102;15122017;18122017;1186;02032020;03032020;"}));
    // Goals 1 to 4 (the budget's revenue and expenditure, total and
    // primary) and 9 of the exercise with their shares of the product.
    EXPECT_EQ(Linhas(TCasoMes{"IP", "MTFIS", "demo", "01"}).first.value(0),
              QByteArray("2020;9940000,00;9940000,00;9940000,00;9940000,00;0,00;0,00;0,00;0,00;9940000,00;9940000,00;"
                         "9940000,00;9940000,00;0,00;0,00;0,00;0,00;5,232;5,232;5,232;5,232;0,000;0,000;0,000;0,000;"
                         "4100000,00;4100000,00;0,00;0,00;2,158;0,000;"));
}

// The planning package is the budget the year executes: per nature and
// source REC's forecast is the revenue allocations', the FUNDEB taking a
// fifth of the FPM and of the ICMS on both sides (the budget law's, by
// hand: Previsao_Da_Lei); the bimonthly and fiscal
// targets are that forecast and the appropriations; per action DSP's
// appropriations are the cards' the month commits on (Dotacao_Da_Lei).
TEST_F(DemoPlanejamento2020, ThePlanningPackageIsTheBudgetTheYearExecutes)
{
    const QStringList d = ExercicioTresDigitos::Orcamento_Da_Lei(
        [&](const char* arquivo) { return Linhas(TCasoMes{"IP", arquivo, "demo", "01"}).first; }, 2020,
        Previsao_Da_Lei(), Dotacao_Da_Lei());
    EXPECT_TRUE(d.isEmpty()) << d.join(QLatin1Char('\n')).toStdString();
}

TEST_F(DemoPlanejamento2020, TheProgramInclusionsOfMarchGoOutWithoutAnErrorRow)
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
                              "02032020;03032020;"}));
}

} // namespace DemoPlanejamento2020Test_
