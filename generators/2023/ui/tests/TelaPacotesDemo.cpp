// Not checks: the packages of 2023 run from the 2023 window, at
// 1366x768, on the demo's exercise 2023 (scripts/demo --ano 2023) named by
// GAVRO_PACOTES_DEMO (PacotesDemoJanela); skipped otherwise.
#include "generators/2023/ui/TFRM_GERA2023.h"

#include "core/TDM.h"
#include "generators/2023/TdmGera2023.h"
#include "generators/common/ui/tests/PacotesDemoJanela.h"

#include <gtest/gtest.h>

namespace TelaPacotesDemo2023_ {

using namespace PacotesDemoJanela;

// The packages of May, every file ticked, as the demo's window opens on
// them; the procurement notices' submissions 1 and 2.
TEST(TelaPacotesDemo2023, TheMonthlyPackageFromTheWindow)
{
    Percorre<TFRM_GERA2023>({{tAM, "AM", 4},
                             {tEDITAL, "EDITAL", 4, "1"},
                             {tEDITAL, "EDITAL_2", 4, "2"}},
                            1366, 768);
}

} // namespace TelaPacotesDemo2023_
