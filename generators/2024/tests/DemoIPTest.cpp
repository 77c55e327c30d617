// The demo's exercise 2024 (scripts/demo --ano 2024): the city hall's
// planning-instruments package of 2024: its laws, its budget law's parameters
// and the appropriations' functional codes are the demo's; only the FUNDEB
// appropriations' natures, kept without points for the annexes, are logged.
#include "generators/2024/Perfil2024.h"
#include "generators/2024/TdmGERA2024.h"
#include "generators/2024/tests/DemoAno2024.h"
#include "generators/common/testkit/ExecucaoAno.h"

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
    // The plan's program of the school network and its action with the
    // goals and resources of the plan's years.
    EXPECT_EQ(arquivo(QStringLiteral("PRO")),
              QByteArray("0012;Educacao de Qualidade;Assegurar o acesso e a permanencia dos alunos no ensino fundamental;"
                         "1850000,00;1900000,00;1950000,00;2000000,00;\r\n"));
    EXPECT_EQ(arquivo(QStringLiteral("AMP")),
              QByteArray("10;2;2001;MANUTENCAO DO ENSINO FUNDAMENTAL;MANUTENCAO DO ENSINO FUNDAMENTAL;ALUNO ATENDIDO;"
                         "ALUNO;\r\n12;02;03001;12;361;0012;2001; ;1500,00;1500,00;1550,00;1600,00;1850000,00;"
                         "1900000,00;1950000,00;2000000,00;\r\n"));
    // No revenue forecast, risk or consideration of the plan's rows.
    for (const char* codigo : {"REC", "RFIS", "CONSID"})
        EXPECT_EQ(arquivo(QString::fromLatin1(codigo)), QByteArray("99;\r\n")) << codigo;
}

} // namespace DemoIPTest2024_
