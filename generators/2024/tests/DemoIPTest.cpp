// The demo's exercise 2024 (scripts/demo --ano 2024): the city hall's
// planning-instruments package of 2024: its laws, its budget law's parameters
// and the appropriations' functional codes are the demo's; only the FUNDEB
// appropriations' natures, kept without points for the annexes, are logged.
#include "generators/2024/Perfil2024.h"
#include "generators/2024/TdmGERA2024.h"
#include "generators/2024/tests/DemoAno2024.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "generators/common/testkit/ConciliacaoExercicio.h"

#include "core/TDM.h"

#include <gtest/gtest.h>

namespace DemoIPTest2024_ {

struct DemoIP2024 : DemoAno2024::Execucao {
    void SetUp() override
    {
        relogio.Ajustar(QDateTime(QDate(2024, 1, 22), QTime(8, 0)));
        Abre(TdmGERA2024::tIP, Todos);
        // A municipality of fewer than 50,000 inhabitants chooses its fiscal reports.
        g.comboLRF.inserirItem(QStringLiteral("1 - SEMESTRAL"));
        g.comboLRF.inserirItem(QString::fromUtf8("2 - NÃO SEMESTRAL"));
        g.comboLRF.selecionar(1);
    }
};

TEST_F(DemoIP2024, PlanningPackageIsWrittenWithAnEmptyLog)
{
    ASSERT_TRUE(dm->confirmar(1)) << ditas();
    EXPECT_EQ(ExecucaoAno::Texto_Log(*dm), QByteArray());
    // Every entity with its manager of the exercise: the chamber, the city
    // hall, the pension institute and the water service.
    EXPECT_EQ(arquivo(QStringLiteral("ORGAO")), QByteArray("01;37146258955;01;\r\n02;52998224725;02;\r\n"
                                                         "03;48261397564;05;\r\n04;28641573062;03;\r\n"));
    // The plan of 2022 to 2025, no single treasury account.
    EXPECT_EQ(arquivo(QStringLiteral("IDE")), QByteArray("01338;11222333000181;02;02;2024;2022;2025;2;2; ; ;22012024; ;\r\n"));
    // The plan's law and the guidelines law, no alteration law; the budget
    // law by element with its 20% of supplementation.
    EXPECT_EQ(arquivo(QStringLiteral("LPP")), QByteArray("1210;25112021;26112021; ; ; ;\r\n"));
    EXPECT_EQ(arquivo(QStringLiteral("LDO")), QByteArray("1288;12072023;13072023; ; ; ;\r\n"));
    EXPECT_EQ(arquivo(QStringLiteral("LOA")), QByteArray("10;1290;15122023;18122023;1;\r\n11;1;20,00;\r\n"));
    // The plan's programs of the administration (its actions 1001, 2005 and
    // 2006), of the consortium's health care (2040), of the school network
    // (2001 in the education department's unit) and the special operations
    // (the medical services' action 0041 under functions 28 and 10, the
    // 100.000,00 a year the upkeep 2005 gives up), each action with the
    // goals and resources of the plan's years.
    EXPECT_EQ(arquivo(QStringLiteral("PRO")),
              QByteArray("0002;Gestao Administrativa;Manter e modernizar os servicos administrativos do municipio;"
                         "1125000,00;1175000,00;1225000,00;1275000,00;\r\n"
                         "0010;Saude Regionalizada;Garantir o atendimento especializado pelo consorcio intermunicipal "
                         "de saude;44000,00;48000,00;52000,00;56000,00;\r\n"
                         "0012;Educacao de Qualidade;Assegurar o acesso e a permanencia dos alunos no ensino fundamental;"
                         "1850000,00;1900000,00;1950000,00;2000000,00;\r\n"
                         "0090;Operacoes Especiais;Atender aos encargos especiais do municipio;100000,00;100000,00;"
                         "100000,00;100000,00;\r\n"));
    const QByteArray amp = arquivo(QStringLiteral("AMP"));
    for (const QByteArray& acao :
         {QByteArray("12;02;02001;04;122;0002;1001; ;8,00;10,00;10,00;12,00;40000,00;45000,00;50000,00;55000,00;\r\n"),
          QByteArray("12;02;03001;12;361;0012;2001; ;1500,00;1500,00;1550,00;1600,00;1850000,00;1900000,00;"
                     "1950000,00;2000000,00;\r\n"),
          QByteArray("12;02;02001;04;122;0002;2005; ;60,00;60,00;62,00;62,00;1000000,00;1040000,00;1080000,00;"
                     "1120000,00;\r\n"),
          QByteArray("10;2;0041;SERVICOS MEDICOS ESPECIALIZADOS;SERVICOS MEDICOS ESPECIALIZADOS;MES ATENDIDO;MES;\r\n"),
          QByteArray("12;02;02001;28;846;0090;0041; ;12,00;12,00;12,00;12,00;60000,00;60000,00;60000,00;60000,00;\r\n"),
          QByteArray("12;02;02001;10;843;0090;0041; ;12,00;12,00;12,00;12,00;40000,00;40000,00;40000,00;40000,00;\r\n"),
          QByteArray("10;2;2006;MANUTENCAO DOS SERVICOS GERAIS;MANUTENCAO DOS SERVICOS GERAIS;SECRETARIA ATENDIDA;"
                     "SECRETARIA;\r\n12;02;02001;04;122;0002;2006; ;6,00;6,00;6,00;6,00;85000,00;90000,00;95000,00;"
                     "100000,00;\r\n"),
          QByteArray("10;2;2040;ATENCAO ESPECIALIZADA PELO CONSORCIO DE SAUDE;ATENCAO ESPECIALIZADA PELO CONSORCIO DE "
                     "SAUDE;CONSULTA REALIZADA;CONSULTA;\r\n12;02;02001;10;302;0010;2040; ;1200,00;1300,00;1300,00;"
                     "1400,00;44000,00;48000,00;52000,00;56000,00;\r\n")})
        EXPECT_TRUE(amp.contains(acao)) << acao.toStdString();
    // The revenue budget, each nature with its source, as much as the
    // appropriations of each source: 3.175.000,00 of ordinary resources
    // (700.000,00 + 420.000,00 + 1.535.000,00 + the IPVA's share 650.000,00
    // less its FUNDEB fifth 130.000,00), 48.000,00 of the Union's health
    // assistance.
    EXPECT_EQ(arquivo(QStringLiteral("REC")), QByteArray("10;1;02;2; ;11125001;IPTU - PRINCIPAL;700000,00;\r\n"
                                                       "11;1;1500000;700000,00;\r\n"
                                                       "10;2;02;2; ;11145111;ISSQN - PRINCIPAL;420000,00;\r\n"
                                                       "11;2;1500000;420000,00;\r\n"
                                                       "10;3;02;2; ;17115111;COTA-PARTE DO FPM - COTA MENSAL - "
                                                       "PRINCIPAL;1535000,00;\r\n"
                                                       "11;3;1500000;1535000,00;\r\n"
                                                       "10;4;02;2; ;17135201;ASSISTENCIA FINANCEIRA - AGENTES "
                                                       "COMUNITARIOS;48000,00;\r\n"
                                                       "11;4;1600000;48000,00;\r\n"
                                                       "10;5;02;2; ;17215101;COTA-PARTE DO IPVA - PRINCIPAL;"
                                                       "650000,00;\r\n"
                                                       "11;5;1500000;650000,00;\r\n"
                                                       "10;6;02;1;95;17215101;(DEDUCAO) - COTA-PARTE DO IPVA - "
                                                       "PRINCIPAL;-130000,00;\r\n"
                                                       "11;6;1500000;-130000,00;\r\n"));
    // The bimonthly revenue targets add up to the budget's forecast, and the
    // fiscal targets of 2024 are its revenue and appropriations. First
    // bimester: IPTU 215.000,00 + ISS 70.000,00 + FPM 256.000,00 + SUS
    // 8.000,00 + the IPVA's net 280.000,00 (350.000,00 less a fifth).
    ConciliacaoAM::TArquivos plano;
    for (const char* codigo : {"REC", "DSP", "MTBIARREC", "MTFIS"})
        plano[QString::fromLatin1(codigo) + QStringLiteral(".CSV")] = arquivo(QString::fromLatin1(codigo));
    const QStringList metas = ConciliacaoAM::Metas(plano, 2024);
    EXPECT_TRUE(metas.isEmpty()) << metas.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(arquivo(QStringLiteral("MTBIARREC")),
              QByteArray("829000,00;686000,00;451000,00;432000,00;418800,00;406200,00;\r\n"));
    // No risk or consideration of the plan's rows.
    for (const char* codigo : {"RFIS", "CONSID"})
        EXPECT_EQ(arquivo(QString::fromLatin1(codigo)), QByteArray("99;\r\n")) << codigo;
}

} // namespace DemoIPTest2024_
