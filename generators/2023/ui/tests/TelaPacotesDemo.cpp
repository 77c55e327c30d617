// Not checks: the packages of 2023 run from the 2023 window, at
// 1366x768, on the demo's exercise 2023 (scripts/demo --ano 2023) named by
// GAVRO_PACOTES_DEMO (PacotesDemoJanela); skipped otherwise.
#include "generators/2023/ui/TFRM_GERA2023.h"

#include "core/TDM.h"
#include "generators/2023/TdmGera2023.h"
#include "generators/common/ui/tests/PacotesDemoJanela.h"
#include "pcasp/InstalaPCASP.h"

#include <gtest/gtest.h>

namespace TelaPacotesDemo2023_ {

using namespace PacotesDemoJanela;

// The monthly package of May, every file ticked, as the demo's window opens
// on it; the trial balance of May (the journal lock moves), again with the
// journal closed up to June; the planning instruments; May's program
// inclusions, procurement notices (submissions 1 and 2) and works; the
// consolidated statements of the exercise, of December. The trial balance
// reads the chart of accounts.
TEST(TelaPacotesDemo2023, EveryGenerationTypeFromTheWindow)
{
    Instala_PCASP();
    Percorre<TFRM_GERA2023>({{tAM, "AM", 4},
                             {tBALANCETE, "BALANCETE", 4},
                             {tBALANCETE, "BALANCETE_TRAVA_POSTERIOR", 4, "1", {}, false, {},
                              {QStringLiteral("UPDATE TABEMPRESA SET TRAVADIARIO = '2023-06-30' WHERE EMPRESA = 1")}},
                             {tIP, "IP", 4},
                             {tDCASP, "DCASP", 11, "1", {}, true},
                             {tAIP, "AIP", 4},
                             {tEDITAL, "EDITAL", 4, "1"},
                             {tEDITAL, "EDITAL_2", 4, "2"},
                             {tOBRA, "OBRA", 4}},
                            1366, 768);
    TDM::DefineFabricaPCASP({});
}

} // namespace TelaPacotesDemo2023_
