// The entity as each year's window lookup reads it, through the year's own
// profile: the procurement responsible body of an entity with a body code
// and no ORGAO_RESPLIC is that code in 2026 and 2025 (their lookup takes
// CODIGO_ORG, else ORGAO_RESPLIC), and none in 2024 to 2018, whose lookup
// takes ORGAO_RESPLIC alone and so warns the monthly package of it.
#include "generators/anos/tests/Anos.h"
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
    // The years whose lookup takes CODIGO_ORG first; the others ORGAO_RESPLIC alone.
    const QStringList codigoOrg = {QStringLiteral("2026"), QStringLiteral("2025")};
    for (const TAnoTeste* a : Anos::kAnos) {
        SCOPED_TRACE(a->ano.toStdString());
        const bool porCodigo = codigoOrg.contains(a->ano);
        const auto sem = TMotorGerador::Buscar_Entidade(QStringLiteral("1"), a->perfil().orgaoResponsavel);
        ASSERT_TRUE(sem.has_value());
        EXPECT_EQ(sem->orgaoResplic, porCodigo ? QStringLiteral("03") : QString());
        EXPECT_EQ(sem->unidResplic, QStringLiteral("02001"));
        const auto com = TMotorGerador::Buscar_Entidade(QStringLiteral("2"), a->perfil().orgaoResponsavel);
        ASSERT_TRUE(com.has_value());
        EXPECT_EQ(com->orgaoResplic, porCodigo ? QStringLiteral("04") : QStringLiteral("05"));
    }
}

} // namespace EntidadeAnosTest_
