#pragma once
// CONTRATOS of the layouts whose record 10 has 28 fields, the execution
// period a text: the shared walk of the layouts without readjustment with
// their own records 10, 11 and 21.
#include "generators/common/modulo/TListasRemessa.h"
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/formato/TCampo.h"

#include <vector>

namespace Escritores {

void GeraAM_CONTRATOS_Prazo_Texto(TModuloGerador& dm);
// The same for a layout whose record 13 cites its own persons (`pessoas13`
// adds those of CdsAux3's current row to the persons list).
void GeraAM_CONTRATOS_Prazo_Texto_Pessoas13(TModuloGerador& dm, void (*pessoas13)(TListasRemessa& listas, TClientDataSet& cds));
// The records written from tables.
std::vector<TTabelaRegistro> Tabelas_CONTRATOS_Prazo_Texto();

} // namespace Escritores
