// The demo's exercise 2021 as scripts/demo --ano 2021 makes it: the planning
// instruments and the program inclusions of March go out without an error
// row, with the lines the demo's plan, budget and inclusion law give.
#include "generators/2021/tests/DemoAno2021.h"
#include "generators/common/testkit/ExercicioTresDigitos.h"

#include <map>
#include <gtest/gtest.h>

namespace DemoPlanejamento2021Test_ {

// The budget law's forecast, by hand (the IRRF withheld 120.000,00 60/25/15
// %; IPTU 740.000,00 and ISS 480.000,00, their ordinary part with May's
// ordinary cards of 400.000,00 and 300.000,00; the yields of the fund's
// account 6.000,00; the FPM 8.500.000,00 60/25/15 % less 1.700.000,00 from
// education; the VAAT complement 70.000,00 and 38.000,00; the ICMS
// 4.425.000,00 less 885.000,00; the FUNDEB's transfers 2.480.000,00 and
// 425.000,00: 14.699.000,00 net), keyed as ExercicioTresDigitos::Previsao_Plano.
std::map<QString, qint64> Previsao_Da_Lei()
{
    const std::pair<const char*, qint64> linhas[] = {
        {"2;11130311;100", 7200000},    {"2;11130311;101", 3000000},    {"2;11130311;102", 1800000},
        {"2;13210011;118", 600000},
        {"2;11180111;100", 48400000},   {"2;11180111;101", 16000000},   {"2;11180111;102", 9600000},
        {"2;11180231;100", 32800000},   {"2;11180231;101", 9500000},    {"2;11180231;102", 5700000},
        {"2;17180121;100", 510000000},  {"2;17180121;101", 212500000},  {"2;17180121;102", 127500000},
        {"1;17180121;101", -170000000}, {"2;17180911;166", 7000000},    {"2;17180911;167", 3800000},
        {"2;17280111;100", 61000000},   {"2;17280111;101", 237500000},  {"2;17280111;102", 144000000},
        {"1;17280111;101", -88500000},  {"2;17580111;118", 248000000},  {"2;17580111;119", 42500000},
    };
    std::map<QString, qint64> lei;
    for (const auto& [chave, valor] : linhas)
        lei[QLatin1String(chave)] = valor;
    return lei;
}

struct DemoPlanejamento2021 : DemoAno2021::Maio {
    // The file of the case, its lines without CR LF, and the log rows.
    std::pair<QByteArrayList, QByteArray> Linhas(const TCasoMes& c)
    {
        const auto [bytes, log] = Maio::Escreve(c);
        return {DemoAno2021::Linhas(bytes), log};
    }
};

TEST_F(DemoPlanejamento2021, ThePlanningInstrumentsGoOutWithoutAnErrorRow)
{
    for (const char* arquivo : {"IDE", "ORGAO", "LPP", "LOA", "LDO", "UOC", "PRO", "AMP", "DSP", "REC", "MTFIS",
                                "RFIS", "MTBIARREC", "CONSID"}) {
        const auto [linhas, log] = Linhas(TCasoMes{"IP", arquivo, "demo", "01"});
        EXPECT_FALSE(linhas.isEmpty()) << arquivo;
        EXPECT_FALSE(log.contains("ERRO |")) << arquivo << "\n" << log.toStdString();
    }
    // The exercise 2021 in the plan 2018-2021, the LRF option not
    // semestral, no single account.
    EXPECT_EQ(Linhas(TCasoMes{"IP", "IDE", "demo", "01"}).first,
              (QByteArrayList{"01338;11222333000181;02;02;2021;2018;2021;2;2; ; ;03062021; ;"}));
    // Law 1180 of 18/12/2020, published on 21/12/2020, by element, 20%.
    EXPECT_EQ(Linhas(TCasoMes{"IP", "LOA", "demo", "01"}).first,
              (QByteArrayList{"10;1180;18122020;21122020;1;", "11;1;20,00;"}));
    // The plan's law with the alteration law of March.
    EXPECT_EQ(Linhas(TCasoMes{"IP", "LPP", "demo", "01"}).first,
              (QByteArrayList{"1102;15122017;18122017;1190;26022021;01032021;"}));
    // Every body under its own type: the chamber's president, the mayor.
    EXPECT_EQ(Linhas(TCasoMes{"IP", "ORGAO", "demo", "01"}).first,
              (QByteArrayList{"01;10900000147;01;", "02;52998224725;02;"}));
}

TEST_F(DemoPlanejamento2021, TheBudgetGoesOutWithItsSourcesAndTheRevenueForecast)
{
    // The appropriations of every unit, programme and action of the plan,
    // numbered in the order of their keys (power, body, unit, function,
    // subfunction, programme, action, element): the administration's
    // personnel and maintenance, the elementary education and the creche in 02.01, the
    // finance secretariat's four, the primary care's equipment and
    // maintenance and the consortium in the health fund, the
    // administration's services in 02.42, the chamber's personnel in its
    // unit 01.01 (its body 01).
    EXPECT_EQ(Linhas(TCasoMes{"IP", "DSP", "demo", "01"}).first,
              (QByteArrayList{"10;1;02;02001;04;122;0002;2005; ;319011;4352000,00;", "11;1;100;4352000,00;",
                              "10;2;02;02001;04;122;0002;2005; ;339030;730000,00;", "11;2;100;700000,00;",
                              "11;2;101;30000,00;",
                              "10;3;02;02001;04;122;0002;2005; ;339039;236000,00;", "11;3;100;236000,00;",
                              "10;4;02;02001;12;361;0012;2012; ;319011;4176000,00;", "11;4;101;1620000,00;",
                              "11;4;118;2486000,00;", "11;4;166;70000,00;",
                              "10;5;02;02001;12;361;0012;2012; ;319013;240000,00;", "11;5;101;240000,00;",
                              "10;6;02;02001;12;365;0013;2013; ;339030;463000,00;", "11;6;119;425000,00;",
                              "11;6;167;38000,00;",
                              "10;7;02;02001;12;365;0013;2013; ;339039;310000,00;", "11;7;101;310000,00;",
                              "10;8;02;02005;04;123;0015;2015; ;319011;540000,00;", "11;8;100;540000,00;",
                              "10;9;02;02005;04;123;0015;2015; ;329021;0,00;", "11;9;100;0,00;",
                              "10;10;02;02005;04;123;0015;2015; ;339039;0,00;", "11;10;100;0,00;",
                              "10;11;02;02005;04;123;0015;2015; ;449052;96000,00;", "11;11;100;96000,00;",
                              "10;12;02;02041;10;301;0020;1015; ;449052;360000,00;", "11;12;102;360000,00;",
                              "10;13;02;02041;10;301;0020;2030; ;319011;2018000,00;", "11;13;102;2018000,00;",
                              "10;14;02;02041;10;301;0020;2030; ;339039;460000,00;", "11;14;102;460000,00;",
                              "10;15;02;02041;10;302;0020;2040; ;337170;48000,00;", "11;15;102;48000,00;",
                              "10;16;02;02042;04;122;0002;2005; ;339039;60000,00;", "11;16;100;60000,00;",
                              "10;17;01;01001;01;031;0001;2002; ;319011;610000,00;", "11;17;100;610000,00;"}));
    // The IRRF withheld, the property and service taxes and the FPM and ICMS
    // shares, each 60% ordinary (100), 25% education (101) and 15% health
    // (102), the taxes' ordinary part with May's ordinary cards (400.000,00
    // and 300.000,00), the FPM what the year collects (8.500.000,00), but the ICMS
    // that also funds the January commitments of education, health and the
    // chamber; the FPM's and the ICMS's FUNDEB deductions, negative, under
    // education, named by the court's text of their natures; the VAAT
    // complement (166, 167), the FUNDEB transfers (118, 119) and the yields of
    // the fund's account (118). Each source's forecast is its appropriations:
    // 100 6.594.000,00, 101 2.200.000,00, 102 2.886.000,00, 118 2.486.000,00,
    // 119 425.000,00, 166 70.000,00, 167 38.000,00; the IRRF's and the yields'
    // parts on the personnel lines of 2005, 2012 and 2030.
    EXPECT_EQ(Linhas(TCasoMes{"IP", "REC", "demo", "01"}).first,
              (QByteArrayList{"10;1;02;2; ;11130311;IRRF - TRABALHO - PRINCIPAL;120000,00;", "11;1;100;72000,00;",
                              "11;1;101;30000,00;", "11;1;102;18000,00;",
                              "10;2;02;2; ;11180111;IPTU - PRINCIPAL;740000,00;", "11;2;100;484000,00;",
                              "11;2;101;160000,00;", "11;2;102;96000,00;",
                              "10;3;02;2; ;11180231;ISS - PRINCIPAL;480000,00;", "11;3;100;328000,00;",
                              "11;3;101;95000,00;", "11;3;102;57000,00;",
                              "10;4;02;2; ;13210011;RENDIMENTOS DE APLICACAO FINANCEIRA - FUNDEB;6000,00;",
                              "11;4;118;6000,00;",
                              "10;5;02;2; ;17180121;COTA-PARTE DO FPM - COTA MENSAL - PRINCIPAL;8500000,00;",
                              "11;5;100;5100000,00;", "11;5;101;2125000,00;", "11;5;102;1275000,00;",
                              "10;6;02;1;95;17180121;DEDUCAO DE RECEITA PARA FORMACAO DO FUNDEB - FPM;-1700000,00;",
                              "11;6;101;-1700000,00;",
                              "10;7;02;2; ;17180911;COMPLEMENTACAO DA UNIAO AO FUNDEB - VAAT - PRINCIPAL;108000,00;",
                              "11;7;166;70000,00;", "11;7;167;38000,00;",
                              "10;8;02;2; ;17280111;COTA-PARTE DO ICMS - PRINCIPAL;4425000,00;",
                              "11;8;100;610000,00;", "11;8;101;2375000,00;", "11;8;102;1440000,00;",
                              "10;9;02;1;95;17280111;DEDUCAO DE RECEITA PARA FORMACAO DO FUNDEB - ICMS;-885000,00;",
                              "11;9;101;-885000,00;",
                              "10;10;02;2; ;17580111;TRANSFERENCIAS DO FUNDEB - PRINCIPAL;2905000,00;",
                              "11;10;118;2480000,00;", "11;10;119;425000,00;"}));
    // The targets by two months, every nature's (the deductions negative):
    // 196.000 + 2.313.000, 229.000 + 2.313.000, 96.000 + 2.313.000, 83.000 +
    // 2.313.000, 73.000 + 2.313.000 and 63.000 + 2.394.000 (IRRF 20.000, ISS
    // 80.000, yields 1.000, FPM net 1.120.000 or 1.200.000, VAAT 18.000, ICMS
    // net 590.000, FUNDEB 484.000 or 485.000), 14.699.000,00.
    EXPECT_EQ(Linhas(TCasoMes{"IP", "MTBIARREC", "demo", "01"}).first,
              (QByteArrayList{"2509000,00;2542000,00;2409000,00;2396000,00;2386000,00;2457000,00;"}));
}

// The planning package is the budget the year executes: per nature and
// source REC's forecast is the revenue allocations', the FUNDEB taking a
// fifth of the FPM and of the ICMS on both sides (Previsao_Da_Lei); the
// bimonthly targets sum to that forecast, MTFIS's goals 1 and 4 (its
// first and second fields) are it and the appropriations.
TEST_F(DemoPlanejamento2021, ThePlanningPackageIsTheBudgetTheYearExecutes)
{
    const QStringList d = ExercicioTresDigitos::Plano_Da_Lei(
        [&](const char* arquivo) { return Linhas(TCasoMes{"IP", arquivo, "demo", "01"}).first; }, 2021,
        Previsao_Da_Lei(), 2);
    EXPECT_TRUE(d.isEmpty()) << d.join(QLatin1Char('\n')).toStdString();
}

TEST_F(DemoPlanejamento2021, TheProgramInclusionsGoOutWithoutAnErrorRow)
{
    for (const char* arquivo : {"IDE", "INCPRO", "INCAMP", "IUOC", "INCUTE", "CONSID"}) {
        const auto [linhas, log] = Linhas(TCasoMes{"AIP", arquivo, "demo", "03"});
        EXPECT_FALSE(linhas.isEmpty()) << arquivo;
        EXPECT_FALSE(log.contains("ERRO |")) << arquivo << "\n" << log.toStdString();
    }
    // Law 1190, in force from 1 March, includes the early-childhood program
    // with the resources of the plan's last year, and its creche action of
    // the education secretariat, the unit of measure in two characters; the
    // secretariat was registered with the court in March.
    EXPECT_EQ(Linhas(TCasoMes{"AIP", "INCPRO", "demo", "03"}).first,
              (QByteArrayList{"10;0016;Primeira Infancia;Ampliar as vagas em creches;0,00;0,00;0,00;150000,00;1;1190;"
                              "26022021;01032021;"}));
    EXPECT_EQ(Linhas(TCasoMes{"AIP", "INCAMP", "demo", "03"}).first,
              (QByteArrayList{"10;2;1016;Construcao de Creche;Ampliar as vagas em creches;Creche construida;UN;",
                              "12;02;02006;12;365;0016;1016; ;0,00;0,00;0,00;1,00;0,00;0,00;0,00;150000,00;"}));
    EXPECT_EQ(Linhas(TCasoMes{"AIP", "IUOC", "demo", "03"}).first,
              (QByteArrayList{"10;02;02006; ;SECRETARIA DE EDUCACAO;2;"}));
}

} // namespace DemoPlanejamento2021Test_
