// Not checks: the packages of 2019 run from the 2019 window, at 1366x768, on
// the demo's exercise 2019 (scripts/demo --ano 2019) named by
// GAVRO_PACOTES_DEMO (PacotesDemoJanela), each type as a user runs it;
// skipped otherwise.
#include "generators/2019/ui/TFRM_GERA2019.h"

#include "generators/2019/TdmGera2019.h"
#include "generators/common/ui/tests/PacotesDemoJanela.h"
#include "pcasp/InstalaPCASP.h"

#include <gtest/gtest.h>

namespace TelaPacotesDemo2019_ {

using namespace PacotesDemoJanela;

TEST(TelaPacotesDemo2019, TheTypesFromTheWindow)
{
    Instala_PCASP();
    Percorre<TFRM_GERA2019>({{tAM, "AM", 4},
                             {tIP, "IP", 4},
                             {tAIP, "AIP", 4},
                             {tBALANCETE, "BALANCETE", 4},
                             {tDCASP, "DCASP", 11, "1", {}, true}},
                            1366, 768);
}

} // namespace TelaPacotesDemo2019_
