// The demo's exercise 2021 as scripts/demo --ano 2021 makes it, with the choices
// file scripts/demo writes beside it: the generator opens on the city hall's
// monthly package of May without a word to the user (the entity's
// procurement body and unit are filled in).
#include "generators/2021/ui/TFRM_GERA2021.h"

#include "core/testkit/FixturaDemo.h"
#include "generators/2021/TdmGera2021.h"
#include "generators/common/ui/tests/JanelaDemo.h"

namespace JanelaDemo2021Test_ {

struct JanelaDemo2021 : JanelaDemo::Base {
    JanelaDemo2021() : Base("2021") {}
    void SetUp() override
    {
        FixturaDemo::CarregaDoAno(inst, QStringLiteral("2021"));
        inst.CriaDM();
        JanelaDemo::Escreve_Escolhas(saida, true);
    }
};

TEST_F(JanelaDemo2021, TheGeneratorOpensOnMaysMonthlyPackageWithoutAWarning)
{
    JanelaDemo::Abre_Maio_Sem_Aviso<TFRM_GERA2021>(dialogos, TdmGera2021::tAM);
}

} // namespace JanelaDemo2021Test_
