#pragma once
// DDC of the layouts whose laws (10) and registered debts (20) are records
// of their own, whose blank body code is sent without a log row and whose
// debt of another origin than 1 or 2 has the subtype "0": the same file in
// every year that includes this header.
class TListasRemessa;
class TModuloGerador;

namespace Escritores {

// The creditors go into `listas` (the run's persons); `tiposAtualizacao`:
// the movement kinds (an SQL list) of the month's update.
void GeraAM_DDC_Sem_Aviso_De_Orgao(TModuloGerador& dm, TListasRemessa& listas, const char* tiposAtualizacao);

} // namespace Escritores
