// The 2020 window driven offscreen: its types, months and labels, the
// municipalities in the order of their names, the choices file, the log
// page's status filter with its empty item.
#include "generators/2020/ui/TFRM_GERA2020.h"

#include "generators/2020/Perfil2020.h"
#include "generators/common/ui/tests/JanelaAnoAntigo.h"

#include <gtest/gtest.h>

namespace TFRM_GERA2020Test_ {

struct Gerador2020 : JanelaAnoAntigo::Fixture<TFRM_GERA2020> {
    Gerador2020() : Fixture("2020") {}
};

TEST_F(Gerador2020, TypesMonthsAndTheirControls)
{
    Tipos(Perfil2020(), {"9.0", "9.0", "9.3", "6.0", "5.0", "1.3", "1.1"});
}

TEST_F(Gerador2020, MunicipalitiesChoicesAndTheStatusFilter)
{
    MunicipiosEscolhasFiltro();
}

} // namespace TFRM_GERA2020Test_
