// Not checks: the packages of 2022 run from the 2022 window, at 1366x768, on
// the demo's exercise 2022 (scripts/demo --ano 2022) named by
// GAVRO_PACOTES_DEMO (PacotesDemoJanela); skipped otherwise.
#include "generators/2022/ui/TFRM_GERA2022.h"

#include "generators/2022/TdmGera2022.h"
#include "generators/common/ui/tests/PacotesDemoJanela.h"
#include "pcasp/InstalaPCASP.h"

#include <gtest/gtest.h>

namespace TelaPacotesDemo2022_ {

using namespace PacotesDemoJanela;

// The packages of May, every file ticked, as the demo's window opens on them.
TEST(TelaPacotesDemo2022, TheMonthlyPackageFromTheWindow)
{
    // The trial balance reads the chart of accounts.
    Instala_PCASP();
    Percorre<TFRM_GERA2022>({{tAM, "AM", 4},
                             {tBALANCETE, "BALANCETE", 4},
                             {tIP, "IP", 4},
                             {tAIP, "AIP", 4},
                             {tEDITAL, "EDITAL", 4, "1"},
                             {tOBRA, "OBRA", 4},
                             {tDCASP, "DCASP", 11, "1", {}, true}},
                            1366, 768);
}

} // namespace TelaPacotesDemo2022_
