// The demo's exercise 2020 as scripts/demo --ano 2020 makes it, with the choices
// file scripts/demo writes beside it: the generator opens on the city hall's
// monthly package of May without a word to the user (the entity's
// procurement body and unit are filled in).
#include "generators/2020/ui/TFRM_GERA2020.h"

#include "core/testkit/FixturaDemo.h"
#include "generators/2020/TdmGera2020.h"
#include "generators/common/ui/tests/JanelaDemo.h"

namespace JanelaDemo2020Test_ {

struct JanelaDemo2020 : JanelaDemo::Base {
    JanelaDemo2020() : Base("2020") {}
    void SetUp() override
    {
        FixturaDemo::CarregaDoAno(inst, QStringLiteral("2020"));
        inst.CriaDM();
        JanelaDemo::Escreve_Escolhas(saida, true);
    }
};

TEST_F(JanelaDemo2020, TheGeneratorOpensOnMaysMonthlyPackageWithoutAWarning)
{
    JanelaDemo::Abre_Maio_Sem_Aviso<TFRM_GERA2020>(dialogos, TdmGera2020::tAM);
}

} // namespace JanelaDemo2020Test_
