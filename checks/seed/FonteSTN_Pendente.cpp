#include "checks/TVerificacoesCadastro.h"

// Not written yet: the national table's lists are still to come, so this
// does nothing (and leaves the connections as they are).
void TVerificacoesCadastro::ATUALIZA_FONTE_STN() {}
