#pragma once
// 4.07 RPSD of the years that keep the court's unit of origin and number of
// each commitment carried over in the unpaid-commitments settings document
// of the year (GAVRO_RESTOS.XML), not in table TCE_RESTOS.
#include "generators/common/arquivos/DCASP/RPSD/RPSDFonteTresDigitos.h"

namespace EscritorRPSDTresDigitos {
// The court's numbers of the document, loaded into CdsAux1: a warning when
// the document is not stored, none when it is stored without rows.
TRestosTribunal Restos_Do_Documento(TModuloGerador& dm);
}

namespace Escritores {
void GeraDCASP_RPSD_Documento_Restos(TModuloGerador& dm);
}
