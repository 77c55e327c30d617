// The demo's exercise 2019 as scripts/demo --ano 2019 makes it, with the choices
// file scripts/demo writes beside it: the generator opens on the city hall's
// monthly package of May without a word to the user (the entity's
// procurement body and unit are filled in).
#include "generators/2019/ui/TFRM_GERA2019.h"

#include "core/testkit/FixturaDemo.h"
#include "generators/2019/TdmGera2019.h"
#include "generators/common/ui/tests/JanelaDemo.h"

namespace JanelaDemo2019Test_ {

struct JanelaDemo2019 : JanelaDemo::Base {
    JanelaDemo2019() : Base("2019") {}
    void SetUp() override
    {
        FixturaDemo::CarregaDoAnoUmAnoAntes(inst, QStringLiteral("2019"));
        inst.CriaDM();
        JanelaDemo::Escreve_Escolhas(saida, false);
    }
};

TEST_F(JanelaDemo2019, TheGeneratorOpensOnMaysMonthlyPackageWithoutAWarning)
{
    JanelaDemo::Abre_Maio_Sem_Aviso<TFRM_GERA2019>(dialogos, TdmGera2019::tAM);
}

} // namespace JanelaDemo2019Test_
