// The demo's exercise 2023 as scripts/demo --ano 2023 makes it, with the choices
// file scripts/demo writes beside it: the generator opens on the city hall's
// monthly package of May without a word to the user (the entity's
// procurement body and unit are filled in).
#include "generators/2023/ui/TFRM_GERA2023.h"

#include "core/TDM.h"
#include "core/testkit/FixturaDemo.h"
#include "generators/2023/TdmGera2023.h"
#include "generators/common/ui/tests/JanelaDemo.h"
#include "platform/testkit/GoldenFile.h"

#include <QDir>

namespace JanelaDemo2023Test_ {

struct JanelaDemo2023 : JanelaDemo::Base {
    JanelaDemo2023() : Base("2023") {}
    void SetUp() override
    {
        FixturaDemo::IniDemo(inst);
        FixturaDemo::ExecutaUmAnoAntes(inst, inst.Ano(), QDir(GoldenFile::SourcePath(QStringLiteral("schema/demo/2024"))),
                                       QStringLiteral("2023"), QStringLiteral("2024"));
        inst.CriaDM();
        JanelaDemo::Escreve_Escolhas(saida, true);
    }
};

TEST_F(JanelaDemo2023, TheGeneratorOpensOnMaysMonthlyPackageWithoutAWarning)
{
    JanelaDemo::Abre_Maio_Sem_Aviso<TFRM_GERA2023>(dialogos, TdmGera2023::tAM);
    // The body of its own, not only the entity's organ code the lookup falls
    // back to.
    EXPECT_EQ(DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT ORGAO_RESPLIC FROM TABEMPRESA WHERE EMPRESA = 1")).toString(),
              QStringLiteral("02"));
}

} // namespace JanelaDemo2023Test_
