// Not checks: the packages of 2020 run from the 2020 window, at 1366x768, on
// the demo's exercise 2020 (scripts/demo --ano 2020) named by
// GAVRO_PACOTES_DEMO (PacotesDemoJanela), each type as a user runs it;
// skipped otherwise.
#include "generators/2020/ui/TFRM_GERA2020.h"

#include "generators/2020/TdmGera2020.h"
#include "generators/common/ui/tests/PacotesDemoJanela.h"
#include "pcasp/InstalaPCASP.h"

#include <gtest/gtest.h>

namespace TelaPacotesDemo2020_ {

using namespace PacotesDemoJanela;

TEST(TelaPacotesDemo2020, TheTypesFromTheWindow)
{
    Instala_PCASP();
    Percorre<TFRM_GERA2020>({{tAM, "AM", 4},
                             {tIP, "IP", 4},
                             {tAIP, "AIP", 4},
                             {tBALANCETE, "BALANCETE", 4},
                             {tDCASP, "DCASP", 11, "1", {}, true},
                             {tEDITAL, "EDITAL", 4, "1"},
                             {tOBRA, "OBRA", 4}},
                            1366, 768);
}

} // namespace TelaPacotesDemo2020_
