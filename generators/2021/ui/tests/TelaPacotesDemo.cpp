// Not checks: the packages of 2021 run from the 2021 window, at 1366x768, on
// the demo's exercise 2021 (scripts/demo --ano 2021) named by
// GAVRO_PACOTES_DEMO (PacotesDemoJanela); skipped otherwise.
#include "generators/2021/ui/TFRM_GERA2021.h"

#include "generators/2021/TdmGera2021.h"
#include "generators/common/ui/tests/PacotesDemoJanela.h"
#include "pcasp/InstalaPCASP.h"

#include <gtest/gtest.h>

namespace TelaPacotesDemo2021_ {

using namespace PacotesDemoJanela;

// The packages of May, every file ticked, as the demo's window opens on them.
TEST(TelaPacotesDemo2021, TheMonthlyPackageFromTheWindow)
{
    Instala_PCASP();
    Percorre<TFRM_GERA2021>({{tAM, "AM", 4},
                             {tIP, "IP", 4},
                             {tAIP, "AIP", 4},
                             {tBALANCETE, "BALANCETE", 4},
                             {tDCASP, "DCASP", 11, "1", {}, true},
                             {tEDITAL, "EDITAL", 4, "1"},
                             {tOBRA, "OBRA", 4}},
                            1366, 768);
}

} // namespace TelaPacotesDemo2021_
