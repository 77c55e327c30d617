#pragma once
// HOMOLIC's records as the layouts that list them alike have them, the
// supplier's foreign name after its document in 10, 20 and 40. A layout
// without that field takes the tables without it (Sem_Campo).
#include "generators/common/arquivos/EDITAL/RegistrosEdital.h"

namespace HomologacaoEdital {

// The homologated items with their winners (10).
const RegistrosEdital::TTabelaItem& Campos_Item10();
// The discounts (20).
const RegistrosEdital::TTabelaItem& Campos_Desconto20();
// The global prices of works (40).
const RegistrosEdital::TTabelaItem& Campos_Global40();
// The homologation and adjudication dates (50).
const RegistrosEdital::TTabelaItem& Campos_Datas50();
// Who adjudicated and homologated (60).
const RegistrosEdital::TTabelaItem& Campos_Responsavel60();

} // namespace HomologacaoEdital
