// Not checks: every generation type of 2024 run from the 2024 window, at
// 1366x768, on the demo's exercise 2024 (scripts/demo --ano 2024) named by
// GAVRO_PACOTES_DEMO (PacotesDemoJanela); skipped otherwise.
#include "generators/2024/ui/TFRM_GERA2024.h"

#include "core/TDM.h"
#include "documents/CriaKXFileManager.h"
#include "documents/TKXFileManager.h"
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/ui/tests/PacotesDemoJanela.h"
#include "pcasp/InstalaPCASP.h"

#include <gtest/gtest.h>

namespace TelaPacotesDemo2024_ {

using namespace PacotesDemoJanela;

// The packages of May: the monthly one with every file (the laws' and
// decree's warnings keep the lock where it is), then without the laws' and
// decree's files (the movement lock moves to 31 May); the trial balance with
// its balances updated (the journal lock moves); the procurement notices'
// submissions 1 and 2 with every file. The consolidated statements are
// the exercise's, of December. The trial balance reads the chart of
// accounts, the works package the attachment store.
TEST(TelaPacotesDemo2024, EveryGenerationTypeFromTheWindow)
{
    Instala_PCASP();
    Registra_Classes_KXFileManager();
    Percorre<TFRM_GERA2024>({{tAM, "AM", 4},
                             {tAM, "AM_SEM_LAO_AOC", 4, "1", {QStringLiteral("LAO"), QStringLiteral("AOC")}},
                             {tBALANCETE, "BALANCETE", 4},
                             {tDCASP, "DCASP", 11, "1", {}, true},
                             {tIP, "IP", 4},
                             {tAIP, "AIP", 4},
                             {tEDITAL, "EDITAL", 4, "1"},
                             {tEDITAL, "EDITAL_2", 4, "2"},
                             {tOBRA, "OBRA", 4}},
                            1366, 768);
    TKXFileManager::ClasseConfiguracao = {};
    TKXFileManager::ClasseEventos = {};
    TDM::DefineFabricaPCASP({});
}

} // namespace TelaPacotesDemo2024_
