// The entity as each year's window lookup reads it, through the year's own
// profile: the procurement responsible body of an entity with a body code
// and no ORGAO_RESPLIC is that code in 2026 and 2025 (their lookup takes
// CODIGO_ORG, else ORGAO_RESPLIC), and none in 2024 to 2018, whose lookup
// takes ORGAO_RESPLIC alone and so warns the monthly package of it.
#include "generators/2018/Perfil2018.h"
#include "generators/2019/Perfil2019.h"
#include "generators/2020/Perfil2020.h"
#include "generators/2021/Perfil2021.h"
#include "generators/2022/Perfil2022.h"
#include "generators/2023/Perfil2023.h"
#include "generators/2024/Perfil2024.h"
#include "generators/2025/Perfil2025.h"
#include "generators/2026/Perfil2026.h"
#include "generators/common/motor/TMotorGerador.h"

#include "core/testkit/TestInstalacao.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace EntidadeAnosTest_ {

TEST(EntidadeAnos, ProcurementResponsibleBodyOfEachYear)
{
    TestInstalacao inst;
    inst.Executa(inst.Ano(),
                 {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER, EST) VALUES (1, 'M', '2031', 'MG')"),
                  QStringLiteral("INSERT INTO TABUNIDADE (CODLO, CODTCE, ORGAO, UNIDADE) "
                                 "VALUES ('02.01', '02001', '02', '01')"),
                  QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, CODIGO_ORG, UNID_RESPLIC) "
                                 "VALUES (1, 'PREFEITURA', 1, '2', '03', '02.01')"),
                  QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, CODIGO_ORG, ORGAO_RESPLIC, "
                                 "UNID_RESPLIC) VALUES (2, 'CÂMARA', 2, '1', '04', '05', '02.01')")});
    inst.CriaDM();
    const struct {
        const char* ano;
        const TPerfilAno& (*perfil)();
        const char* semResplic;
        const char* comResplic;
    } anos[] = {
        {"2026", &Perfil2026, "03", "04"}, {"2025", &Perfil2025, "03", "04"}, {"2024", &Perfil2024, "", "05"},
        {"2023", &Perfil2023, "", "05"},   {"2022", &Perfil2022, "", "05"},   {"2021", &Perfil2021, "", "05"},
        {"2020", &Perfil2020, "", "05"},   {"2019", &Perfil2019, "", "05"},   {"2018", &Perfil2018, "", "05"},
    };
    for (const auto& a : anos) {
        SCOPED_TRACE(a.ano);
        const auto sem = TMotorGerador::Buscar_Entidade(QStringLiteral("1"), a.perfil().orgaoResponsavel);
        ASSERT_TRUE(sem.has_value());
        EXPECT_EQ(sem->orgaoResplic, QLatin1String(a.semResplic));
        EXPECT_EQ(sem->unidResplic, QStringLiteral("02001"));
        const auto com = TMotorGerador::Buscar_Entidade(QStringLiteral("2"), a.perfil().orgaoResponsavel);
        ASSERT_TRUE(com.has_value());
        EXPECT_EQ(com->orgaoResplic, QLatin1String(a.comResplic));
    }
}

} // namespace EntidadeAnosTest_
