// Not checks: the packages of 2018 run from the 2018 window, at 1366x768, on
// the demo's exercise 2018 (scripts/demo --ano 2018) named by
// GAVRO_PACOTES_DEMO (PacotesDemoJanela), each type as a user runs it;
// skipped otherwise.
#include "generators/2018/ui/TFRM_GERA2018.h"

#include "generators/2018/TdmGera2018.h"
#include "generators/common/ui/tests/PacotesDemoJanela.h"
#include "pcasp/InstalaPCASP.h"

#include <gtest/gtest.h>

namespace TelaPacotesDemo2018_ {

using namespace PacotesDemoJanela;

TEST(TelaPacotesDemo2018, TheTypesFromTheWindow)
{
    Instala_PCASP();
    Percorre<TFRM_GERA2018>({{tAM, "AM", 4},
                             {tIP, "IP", 4},
                             {tAIP, "AIP", 4},
                             {tBALANCETE, "BALANCETE", 4},
                             {tDCASP, "DCASP", 11, "1", {}, true}},
                            1366, 768);
}

} // namespace TelaPacotesDemo2018_
