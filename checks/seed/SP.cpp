// The funding-source seed block of SP.
#include "checks/seed/BlocosFontes.h"
#include "checks/seed/TExecutorFontes.h"

// Not written yet: the state's lists are still to come, so its bases get
// only the national table.
void Fontes_SP(TExecutorFontes&) {}
