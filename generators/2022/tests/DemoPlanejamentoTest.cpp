// The demo's exercise 2022 as scripts/demo --ano 2022 makes it, with its
// exercise 2021 beside it: the planning instruments go out without an error
// row, the budget with its funding sources and the revenue forecast, and the
// statements' payments of carried-over commitments find the previous
// exercise's payables inscription.
#include "generators/2022/tests/DemoAno2022.h"
#include "generators/common/testkit/ExercicioTresDigitos.h"

#include <map>
#include <gtest/gtest.h>

namespace DemoPlanejamento2022Test_ {

// The budget law's forecast, by hand (IPTU 667.000,00 and ISS 380.000,00 of
// ordinary resources, with May's ordinary cards of 400.000,00 and
// 300.000,00; the FPM 12.300.000,00 to 100, 101 and 102 less 2.460.000,00
// from education; the VAAT complement 70.000,00 and 38.000,00; the ICMS
// 4.400.000,00 60/25/15 % less 880.000,00; the FUNDEB's transfers
// 2.480.000,00 and 425.000,00; the IRRF 120.000,00, the fuel retail tax's
// active debt 15.000,00 less 1.000,00 of restitutions and its fines
// 2.000,00 of 100, the fund's yields 6.000,00 of 118, the ICMS aid
// 84.500,00 less its fifth 16.900,00 of 101: 17.629.600,00 net), keyed as
// ExercicioTresDigitos::Previsao_Plano.
std::map<QString, qint64> Previsao_Da_Lei()
{
    const std::pair<const char*, qint64> linhas[] = {
        {"2;11125001;100", 66700000},   {"2;11145111;100", 38000000},   {"2;17115111;100", 660000000},
        {"2;17115111;101", 426000000},  {"2;17115111;102", 144000000},  {"1;17115111;101", -246000000},
        {"2;17155001;166", 7000000},    {"2;17155001;167", 3800000},    {"2;17215001;100", 264000000},
        {"2;17215001;101", 110000000},  {"2;17215001;102", 66000000},   {"1;17215001;101", -88000000},
        {"2;17515001;118", 248000000},  {"2;17515001;119", 42500000},   {"2;11130311;100", 12000000},
        {"2;11145203;100", 1500000},    {"1;11145203;100", -100000},    {"2;11145204;100", 200000},
        {"2;13210011;118", 600000},     {"2;17196101;101", 8450000},    {"1;17196101;101", -1690000},
    };
    std::map<QString, qint64> lei;
    for (const auto& [chave, valor] : linhas)
        lei[QLatin1String(chave)] = valor;
    return lei;
}

struct DemoPlanejamento2022 : DemoAno2022::Maio {
    void SetUp() override
    {
        DemoAno2022::Carrega(inst);
        inst.CriaBase(QStringLiteral("2021"));
        TFDConnection c;
        Configura_Conexao_Suite(c, inst.CaminhoBase(QStringLiteral("2021")));
        TFDScript script(c);
        const QDir anterior(GoldenFile::SourcePath(QStringLiteral("schema/demo/2021")));
        for (const QString& arquivo : anterior.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
            script.ExecuteFile(anterior.filePath(arquivo));
        inst.CriaDM();
    }
    // The file of the case, its lines without CR LF, and the log rows.
    std::pair<QByteArrayList, QByteArray> Linhas(const TCasoMes& c)
    {
        const auto [bytes, log] = Maio::Escreve(c);
        return {DemoAno2022::Linhas(bytes), log};
    }
};

TEST_F(DemoPlanejamento2022, ThePlanningInstrumentsGoOutWithoutAnErrorRow)
{
    for (const char* arquivo : {"IDE", "ORGAO", "LPP", "LOA", "LDO", "UOC", "PRO", "AMP", "DSP", "REC", "MTFIS",
                                "RFIS", "MTBIARREC", "CONSID"}) {
        const auto [linhas, log] = Linhas(TCasoMes{"IP", arquivo, "demo", "01"});
        EXPECT_FALSE(log.contains("ERRO |")) << arquivo << "\n" << log.toStdString();
    }
    // The plan 2022-2025 (law 1210 of 25/11/2021, published on the 26th) and
    // the guidelines law 1198 of 09/07/2021, published on the 12th, neither
    // amended: a line each, six fields, no record type.
    const auto [lpp, logLpp] = Linhas(TCasoMes{"IP", "LPP", "demo", "01"});
    EXPECT_EQ(lpp, QByteArrayList{"1210;25112021;26112021; ; ; ;"}) << logLpp.toStdString();
    const auto [ldo, logLdo] = Linhas(TCasoMes{"IP", "LDO", "demo", "01"});
    EXPECT_EQ(ldo, QByteArrayList{"1198;09072021;12072021; ; ; ;"}) << logLdo.toStdString();
    // Law 1215 of 16/12/2021, published on 17/12/2021, by element, 20%.
    const auto [loa, logLoa] = Linhas(TCasoMes{"IP", "LOA", "demo", "01"});
    ASSERT_EQ(loa.size(), 2) << logLoa.toStdString();
    EXPECT_EQ(loa[0], QByteArray("10;1215;16122021;17122021;1;"));
    EXPECT_EQ(loa[1], QByteArray("11;1;20,00;"));
    // The fleet's program with its name and objective, the texts without
    // accents and the dash plain, and the fleet's action's resources; the
    // administration's with its maintenance in 02.01 and 02.02.
    const auto [pro, logPro] = Linhas(TCasoMes{"IP", "PRO", "demo", "01"});
    ASSERT_FALSE(pro.isEmpty()) << logPro.toStdString();
    EXPECT_TRUE(pro.contains(QByteArray("0004;Gestao Administrativa;Manter os servicos administrativos da "
                                        "Prefeitura - frota e apoio;720000,00;750000,00;780000,00;810000,00;")))
        << pro.join('\n').toStdString();
    EXPECT_TRUE(pro.contains(QByteArray("0002;Administracao Geral;Manter a estrutura administrativa da Prefeitura;"
                                        "9313000,00;9272000,00;9374000,00;9476000,00;")))
        << pro.join('\n').toStdString();
}

TEST_F(DemoPlanejamento2022, TheBudgetGoesOutWithItsSourcesAndTheRevenueForecast)
{
    // Every appropriation of the year, numbered in the order of their keys;
    // a line of two sources (the administration's material) has a record 11
    // of each.
    const auto [dsp, logDsp] = Linhas(TCasoMes{"IP", "DSP", "demo", "01"});
    EXPECT_EQ(logDsp, QByteArray());
    EXPECT_EQ(dsp, (QByteArrayList{"10;1;02;02001;04;122;0002;2005; ;319011;8527000,00;", "11;1;100;8527000,00;",
                                   "10;2;02;02001;04;122;0002;2005; ;339030;420000,00;", "11;2;100;200000,00;",
                                   "11;2;101;220000,00;",
                                   "10;3;02;02001;04;122;0002;2005; ;339039;286000,00;", "11;3;100;286000,00;",
                                   "10;4;02;02001;04;122;0004;2001; ;319011;600000,00;", "11;4;100;600000,00;",
                                   "10;5;02;02001;04;122;0004;2001; ;339036;120000,00;", "11;5;100;120000,00;",
                                   "10;6;02;02001;12;361;0012;2012; ;319011;3806000,00;", "11;6;101;1250000,00;",
                                   "11;6;118;2486000,00;", "11;6;166;70000,00;",
                                   "10;7;02;02001;12;361;0012;2012; ;319013;240000,00;", "11;7;101;240000,00;",
                                   "10;8;02;02001;12;365;0013;2013; ;339030;463000,00;", "11;8;119;425000,00;",
                                   "11;8;167;38000,00;",
                                   "10;9;02;02001;12;365;0013;2013; ;339039;377600,00;", "11;9;101;377600,00;",
                                   "10;10;02;02002;04;122;0002;2005; ;339039;80000,00;", "11;10;100;80000,00;",
                                   "10;11;02;02004;10;301;0020;1015; ;449052;20000,00;", "11;11;102;20000,00;",
                                   "10;12;02;02004;10;301;0020;2030; ;319011;980000,00;", "11;12;102;980000,00;",
                                   "10;13;02;02004;10;301;0020;2030; ;339039;460000,00;", "11;13;102;460000,00;",
                                   "10;14;02;02004;10;302;0010;2040; ;337170;640000,00;", "11;14;102;640000,00;",
                                   "10;15;01;01001;01;031;0001;2002; ;319011;610000,00;", "11;15;100;610000,00;"}));
    // Property and service tax from ordinary resources (100); the FPM and
    // ICMS shares split into ordinary resources, education (101) and health
    // (102), the FPM what February to April collect a month, twelve times;
    // each share's FUNDEB deduction under its nature, negative,
    // identified by its account's first digits, from education's share; the
    // VAAT complement (166, 167) and the FUNDEB transfers (118, 119); the
    // IRRF and the fuel retail tax with its fines and restitutions (identified
    // 91) of 100, the fund's yields of 118, the ICMS aid less its fifth of
    // 101. Each source's forecast is its appropriations.
    const auto [rec, logRec] = Linhas(TCasoMes{"IP", "REC", "demo", "01"});
    EXPECT_EQ(logRec, QByteArray());
    EXPECT_EQ(rec, (QByteArrayList{"10;1;02;2; ;11125001;IPTU - PRINCIPAL;667000,00;",
                                   "11;1;100;667000,00;",
                                   "10;2;02;2; ;11130311;IRRF - TRABALHO - PRINCIPAL;120000,00;",
                                   "11;2;100;120000,00;",
                                   "10;3;02;2; ;11145111;ISS - PRINCIPAL;380000,00;",
                                   "11;3;100;380000,00;",
                                   "10;4;02;2; ;11145203;IVVC - DIVIDA ATIVA;15000,00;",
                                   "11;4;100;15000,00;",
                                   "10;5;02;1;91;11145203;(DEDUCAO) - IVVC - DIVIDA ATIVA;-1000,00;",
                                   "11;5;100;-1000,00;",
                                   "10;6;02;2; ;11145204;IVVC - MULTAS E JUROS DA DIVIDA ATIVA;2000,00;",
                                   "11;6;100;2000,00;",
                                   "10;7;02;2; ;13210011;RENDIMENTOS DE APLICACAO FINANCEIRA - FUNDEB;6000,00;",
                                   "11;7;118;6000,00;",
                                   "10;8;02;2; ;17115111;COTA-PARTE DO FPM - COTA MENSAL - PRINCIPAL;12300000,00;",
                                   "11;8;100;6600000,00;",
                                   "11;8;101;4260000,00;",
                                   "11;8;102;1440000,00;",
                                   "10;9;02;1;95;17115111;(DEDUCAO) - COTA-PARTE DO FPM - COTA MENSAL - PRINCIPAL;"
                                   "-2460000,00;",
                                   "11;9;101;-2460000,00;",
                                   "10;10;02;2; ;17155001;COMPLEMENTACAO DA UNIAO AO FUNDEB - VAAT - PRINCIPAL;108000,00;",
                                   "11;10;166;70000,00;",
                                   "11;10;167;38000,00;",
                                   "10;11;02;2; ;17196101;AUXILIO FINANCEIRO - OUTORGA CREDITO TRIBUTARIO ICMS;84500,00;",
                                   "11;11;101;84500,00;",
                                   "10;12;02;1;95;17196101;(DEDUCAO) - AUXILIO FINANCEIRO - OUTORGA CREDITO TRIBUTARIO ICMS;"
                                   "-16900,00;",
                                   "11;12;101;-16900,00;",
                                   "10;13;02;2; ;17215001;COTA-PARTE DO ICMS - PRINCIPAL;4400000,00;",
                                   "11;13;100;2640000,00;",
                                   "11;13;101;1100000,00;",
                                   "11;13;102;660000,00;",
                                   "10;14;02;1;95;17215001;(DEDUCAO) - COTA-PARTE DO ICMS - PRINCIPAL;-880000,00;",
                                   "11;14;101;-880000,00;",
                                   "10;15;02;2; ;17515001;TRANSFERENCIAS DO FUNDEB - PRINCIPAL;2905000,00;",
                                   "11;15;118;2480000,00;",
                                   "11;15;119;425000,00;"}));
    // The targets by two months, every nature's (the deductions negative):
    // the IPTU's pairs of months (205.000, 134.000, 100.000, 86.000, 76.000,
    // 66.000) + 2 x 1.389.000 (ISS 30.000, FPM net 820.000, ICMS net
    // 288.000, FUNDEB 242.000, VAAT 9.000), the last 1.389.000 + 1.474.000
    // (December's ISS 50.000, ICMS net 352.000, FUNDEB 243.000), and each
    // pair's 23.500,00 of IRRF (10.000 a month), yields (500) and IVVC (1.250)
    // with April's and August's fines (1.000), May's and November's
    // restitutions (-500) and August's ICMS aid net of its fifth (67.600):
    // 23.500 + 24.500 + 23.000 + 92.100 + 23.500 + 23.000 more, 17.629.600,00.
    // The fiscal goals of 2022, this budget's (the codes as the guidelines
    // rows read them: gerador_ip_k_planejamento.sql): revenue and expenditure
    // 17.629.600,00, primary revenue 17.623.600,00 (all current, the fund's
    // yields of 6.000,00 out), primary expenditure 17.629.600,00 (current
    // 17.609.600,00, capital 20.000,00), earlier payables paid 18.500,00, the
    // primary result -6.000,00 and the nominal nil, the debt 115.000,00 both
    // ways, no partnership, the yields' 6.000,00 of interest; current and
    // constant values alike in the exercise.
    const QByteArray metas2022 =
        "17629600,00;17629600,00;17623600,00;17623600,00;0,00;17629600,00;17609600,00;20000,00;18500,00;-6000,00;"
        "0,00;115000,00;115000,00;0,00;0,00;";
    EXPECT_EQ(Linhas(TCasoMes{"IP", "MTFIS", "demo", "01"}).first.value(0),
              "2022;" + metas2022 + metas2022 + "0,00;0,00;6000,00;6000,00;");
    EXPECT_EQ(Linhas(TCasoMes{"IP", "MTBIARREC", "demo", "01"}).first,
              (QByteArrayList{"3006500,00;2936500,00;2901000,00;2956100,00;2877500,00;2952000,00;"}));
}

// The planning package is the budget the year executes: per nature and
// source REC's forecast is the revenue allocations', the FUNDEB taking a
// fifth of the FPM and of the ICMS on both sides (Previsao_Da_Lei); the
// bimonthly targets sum to that forecast, MTFIS's goals 1 and 4 (its
// first and second fields) are it and the appropriations.
TEST_F(DemoPlanejamento2022, ThePlanningPackageIsTheBudgetTheYearExecutes)
{
    const QStringList d = ExercicioTresDigitos::Plano_Da_Lei(
        [&](const char* arquivo) { return Linhas(TCasoMes{"IP", arquivo, "demo", "01"}).first; }, 2022,
        Previsao_Da_Lei(), 2);
    EXPECT_TRUE(d.isEmpty()) << d.join(QLatin1Char('\n')).toStdString();
}

TEST_F(DemoPlanejamento2022, DecembersCarriedOverPaymentIsFoundInThePreviousInscription)
{
    const auto [linhas, log] =
        Linhas(TCasoMes{.pacote = "DCASP", .arquivo = "RPSD", .caso = "demo", .mes = "12", .tipoDCASP = "CONSOLIDADO"});
    EXPECT_FALSE(log.contains("BASE ANTERIOR")) << log.toStdString();
    // Commitment 8600 of 21/08/2017, processed, 3500,00 paid from source 101.
    ASSERT_EQ(linhas.size(), 2) << linhas.join('\n').toStdString() << "\n" << log.toStdString();
    // The city hall's court code 02, unit 02.01 as 02001 (no carried-over
    // row of its own names another unit or number).
    EXPECT_EQ(linhas[0], QByteArray("10;1;02;02001;02001;8600;2017;21082017;1;3500,00;"));
    EXPECT_EQ(linhas[1], QByteArray("11;1;101;3500,00;"));
}

} // namespace DemoPlanejamento2022Test_
