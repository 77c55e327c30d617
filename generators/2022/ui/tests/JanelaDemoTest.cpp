// The demo's exercise 2022 as scripts/demo --ano 2022 makes it, with the choices
// file scripts/demo writes beside it: the generator opens on the city hall's
// monthly package of May without a word to the user (the entity's
// procurement body and unit are filled in).
#include "generators/2022/ui/TFRM_GERA2022.h"

#include "core/testkit/FixturaDemo.h"
#include "generators/2022/TdmGera2022.h"
#include "generators/common/ui/tests/JanelaDemo.h"

namespace JanelaDemo2022Test_ {

struct JanelaDemo2022 : JanelaDemo::Base {
    JanelaDemo2022() : Base("2022") {}
    void SetUp() override
    {
        FixturaDemo::CarregaDoAno(inst, QStringLiteral("2022"));
        inst.CriaDM();
        JanelaDemo::Escreve_Escolhas(saida, true);
    }
};

TEST_F(JanelaDemo2022, TheGeneratorOpensOnMaysMonthlyPackageWithoutAWarning)
{
    JanelaDemo::Abre_Maio_Sem_Aviso<TFRM_GERA2022>(dialogos, TdmGera2022::tAM);
}

} // namespace JanelaDemo2022Test_
