// Not checks: the monthly package of May 2025 run from the 2025 window, at
// 1366x768, on the demo's exercise 2025 (scripts/demo --ano 2025) named by
// GAVRO_PACOTES_DEMO (PacotesDemoJanela); skipped otherwise.
#include "generators/2025/ui/TFRM_GERA2025.h"

#include "generators/2025/TdmGERA2025.h"
#include "generators/common/ui/tests/PacotesDemoJanela.h"

#include <gtest/gtest.h>

namespace TelaPacotesDemo2025_ {

using namespace PacotesDemoJanela;

TEST(TelaPacotesDemo2025, MonthlyPackageOfMayFromTheWindow)
{
    Percorre<TFRM_GERA2025>({{tAM, "AM", 4}}, 1366, 768);
}

} // namespace TelaPacotesDemo2025_
