// Not checks: every generation type of 2025 run from the 2025 window, at
// 1366x768, on the demo's exercise 2025 (scripts/demo --ano 2025) named by
// GAVRO_PACOTES_DEMO (PacotesDemoJanela); skipped otherwise.
#include "generators/2025/ui/TFRM_GERA2025.h"

#include "core/TDM.h"
#include "documents/CriaKXFileManager.h"
#include "documents/TKXFileManager.h"
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/ui/tests/PacotesDemoJanela.h"
#include "pcasp/InstalaPCASP.h"

#include <gtest/gtest.h>

namespace TelaPacotesDemo2025_ {

using namespace PacotesDemoJanela;

// The months the demo's packages are of: the program inclusions of April,
// the rest of May; May's monthly package again with EMP alone, then with
// June already locked; the trial balance again with the journal closed up
// to June; the procurement notices' submissions 1 and 2; last, May with a
// commitment without creditor. The trial balance reads the chart of
// accounts, the works package the attachment store.
TEST(TelaPacotesDemo2025, EveryGenerationTypeFromTheWindow)
{
    Instala_PCASP();
    Registra_Classes_KXFileManager();
    Percorre<TFRM_GERA2025>({{tIP, "IP", 4},
                             {tAIP, "AIP", 3},
                             {tAM, "AM", 4},
                             // May again with EMP alone, to mend it: the package keeps the rest.
                             {tAM, "AM_SO_EMP", 4, "1", {}, false, {QStringLiteral("EMP")}},
                             // June already sent: May again keeps the later lock.
                             {tAM, "AM_TRAVA_POSTERIOR", 4, "1", {}, false, {},
                              {QStringLiteral("UPDATE CADCLI SET BLOQUEIO = '2025-06-30'")}},
                             {tBALANCETE, "BALANCETE", 4},
                             {tBALANCETE, "BALANCETE_TRAVA_POSTERIOR", 4, "1", {}, false, {},
                              {QStringLiteral("UPDATE TABEMPRESA SET TRAVADIARIO = '2025-06-30' WHERE EMPRESA = 1")}},
                             {tDCASP, "DCASP", 4},
                             {tEDITAL, "EDITAL", 4},
                             {tEDITAL, "EDITAL_2", 4, "2"},
                             {tOBRA, "OBRA", 4},
                             {tBASICO, "BASICO", 4},
                             // Last, as it spoils the data: May with a commitment that lost its creditor.
                             {tAM, "AM_SEM_CREDOR", 4, "1", {}, false, {},
                              {QStringLiteral("UPDATE DESPES SET CODIF = NULL WHERE NEMPG = 120 "
                                              "AND EXTRACT(MONTH FROM DATAE) = 5")}}},
                            1366, 768);
    TKXFileManager::ClasseConfiguracao = {};
    TKXFileManager::ClasseEventos = {};
    TDM::DefineFabricaPCASP({});
}

} // namespace TelaPacotesDemo2025_
