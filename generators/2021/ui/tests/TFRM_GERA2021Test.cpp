// The 2021 window driven offscreen: its types, months and labels, the
// municipalities in the order of their names, the choices file, the log
// page's status filter with its empty item.
#include "generators/2021/ui/TFRM_GERA2021.h"

#include "generators/2021/Perfil2021.h"
#include "generators/common/ui/tests/JanelaAnoAntigo.h"

#include <gtest/gtest.h>

namespace TFRM_GERA2021Test_ {

struct Gerador2021 : JanelaAnoAntigo::Fixture<TFRM_GERA2021> {
    Gerador2021() : Fixture("2021") {}
};

TEST_F(Gerador2021, TypesMonthsAndTheirControls)
{
    Tipos(Perfil2021(), {"10.0", "10.0", "10.1", "7.0", "6.0", "2.0", "2.1"});
}

TEST_F(Gerador2021, MunicipalitiesChoicesAndTheStatusFilter)
{
    MunicipiosEscolhasFiltro();
}

} // namespace TFRM_GERA2021Test_
