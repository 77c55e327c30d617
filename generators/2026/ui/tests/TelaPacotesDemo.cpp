// Not checks: every generation type of 2026 run from the window on the demo
// named by GAVRO_PACOTES_DEMO (PacotesDemoJanela); skipped otherwise.
#include "generators/2026/ui/TFRM_GERA2026.h"

#include "core/TDM.h"
#include "documents/CriaKXFileManager.h"
#include "documents/TKXFileManager.h"
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/ui/tests/PacotesDemoJanela.h"
#include "pcasp/InstalaPCASP.h"

#include <gtest/gtest.h>

namespace TelaPacotesDemo_ {

using namespace PacotesDemoJanela;

// The months the demo's packages are of: the program inclusions of April,
// the rest of May. The trial balance reads the chart of accounts, the works
// package the attachment store.
TEST(TelaPacotesDemo, EveryGenerationTypeFromTheWindow)
{
    Instala_PCASP();
    Registra_Classes_KXFileManager();
    Percorre<TFRM_GERA2026>({{tIP, "IP", 4},
                             {tAIP, "AIP", 3},
                             {tAM, "AM", 4},
                             {tBALANCETE, "BALANCETE", 4},
                             {tDCASP, "DCASP", 4},
                             {tEDITAL, "EDITAL", 4},
                             {tOBRA, "OBRA", 4},
                             {tBASICO, "BASICO", 4}},
                            1280, 860);
    TKXFileManager::ClasseConfiguracao = {};
    TKXFileManager::ClasseEventos = {};
    TDM::DefineFabricaPCASP({});
}

} // namespace TelaPacotesDemo_
