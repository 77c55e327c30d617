// Not checks: the monthly package of May 2024 run from the 2024 window, at
// 1366x768, on the demo's exercise 2024 (scripts/demo --ano 2024) named by
// GAVRO_PACOTES_DEMO (PacotesDemoJanela); skipped otherwise.
#include "generators/2024/ui/TFRM_GERA2024.h"

#include "generators/2024/TdmGERA2024.h"
#include "generators/common/ui/tests/PacotesDemoJanela.h"

#include <gtest/gtest.h>

namespace TelaPacotesDemo2024_ {

using namespace PacotesDemoJanela;

TEST(TelaPacotesDemo2024, MonthlyPackageOfMayFromTheWindow)
{
    Percorre<TFRM_GERA2024>({{tAM, "AM", 4}}, 1366, 768);
}

} // namespace TelaPacotesDemo2024_
