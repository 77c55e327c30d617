#pragma once
// JULGLIC's records as the layouts that list them alike have them, the
// supplier's foreign name after its document in 10, 20 and 40. A layout
// without that field takes the tables without it (Sem_Campo).
#include "generators/common/arquivos/EDITAL/RegistrosEdital.h"

namespace Julgamento {

// The selected proposals per item or batch (10).
const RegistrosEdital::TTabelaItem& Campos_Proposta10();
// The discounts (20).
const RegistrosEdital::TTabelaItem& Campos_Desconto20();
// The totals of the works priced globally (40).
const RegistrosEdital::TTabelaItem& Campos_Global40();
// The process's judgement (50).
const RegistrosEdital::TTabelaItem& Campos_Julgamento50();

} // namespace Julgamento
