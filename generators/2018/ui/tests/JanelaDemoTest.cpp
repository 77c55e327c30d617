// The demo's exercise 2018 as scripts/demo --ano 2018 makes it, with the choices
// file scripts/demo writes beside it: the generator opens on the city hall's
// monthly package of May without a word to the user (the entity's
// procurement body and unit are filled in).
#include "generators/2018/ui/TFRM_GERA2018.h"

#include "core/testkit/FixturaDemo.h"
#include "generators/2018/TdmGera2018.h"
#include "generators/common/ui/tests/JanelaDemo.h"

namespace JanelaDemo2018Test_ {

struct JanelaDemo2018 : JanelaDemo::Base {
    JanelaDemo2018() : Base("2018") {}
    void SetUp() override
    {
        FixturaDemo::CarregaDoAnoUmAnoAntes(inst, QStringLiteral("2018"));
        inst.CriaDM();
        JanelaDemo::Escreve_Escolhas(saida, false);
    }
};

TEST_F(JanelaDemo2018, TheGeneratorOpensOnMaysMonthlyPackageWithoutAWarning)
{
    JanelaDemo::Abre_Maio_Sem_Aviso<TFRM_GERA2018>(dialogos, TdmGera2018::tAM);
}

} // namespace JanelaDemo2018Test_
