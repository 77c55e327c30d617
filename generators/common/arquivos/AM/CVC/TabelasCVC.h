#pragma once
// CVC's records 10 and 50 as the layouts that list them alike have them:
// the vehicle with its foreign owner's name, and the write-off with its
// date. A layout without one of these fields takes the table without it
// (Sem_Campo).
#include "generators/common/arquivos/AM/CVC/EscritorCVC.h"

namespace EscritorCVC {

// The vehicle (10), the owner's foreign name before the kind of travel.
const TTabelaCampos<TValoresVeiculo>& Campos_Veiculo10();
// The write-off (50), ending with its date.
const TTabelaCampos<TValoresBaixa>& Campos_Baixa50();

} // namespace EscritorCVC
