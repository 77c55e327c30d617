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
// decree's files and with EMP alone (the package keeps the files the run
// left out; a run of part of the files moves no lock); the trial balance
// with its balances updated (the journal lock moves), again with the journal
// closed up to June; the procurement notices' submissions 1 and 2 with every
// file, both packages kept. The consolidated statements are the exercise's,
// of December. The trial balance reads the chart of accounts, the works
// package the attachment store.
TEST(TelaPacotesDemo2024, EveryGenerationTypeFromTheWindow)
{
    Instala_PCASP();
    Registra_Classes_KXFileManager();
    Percorre<TFRM_GERA2024>({{tAM, "AM", 4},
                             {tAM, "AM_SEM_LAO_AOC", 4, "1", {QStringLiteral("LAO"), QStringLiteral("AOC")}},
                             {tAM, "AM_SO_EMP", 4, "1", {}, false, {QStringLiteral("EMP")}},
                             {tBALANCETE, "BALANCETE", 4},
                             {tBALANCETE, "BALANCETE_TRAVA_POSTERIOR", 4, "1", {}, false, {},
                              {QStringLiteral("UPDATE TABEMPRESA SET TRAVADIARIO = '2024-06-30' WHERE EMPRESA = 1")}},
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
