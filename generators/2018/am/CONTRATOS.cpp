// 4.20 CONTRATOS: the contracts of the month with their items, allocations
// and contractors, then the amendments, apostilles and terminations, as the
// layouts of the execution period as a text write them.
// Unlike 2019: the persons file hears of a contract's contractor alone, not
// of its legal representative.
#include "generators/2018/Registros2018.h"

#include "generators/common/arquivos/AM/CONTRATOS/ContratosPrazoTexto.h"
#include "generators/common/modulo/CamposCds.h"

namespace CONTRATOS_2018_ {

void Contratado(TListasRemessa& listas, TClientDataSet& cds)
{
    listas.Adicionar_Fornecedor_Remessa(CamposCds::campo(cds, "CODIF"));
}

} // namespace CONTRATOS_2018_

void CONTRATOS_2018_::GeraAM_CONTRATOS(TModuloGerador& dm)
{
    Escritores::GeraAM_CONTRATOS_Prazo_Texto_Pessoas13(dm, Contratado);
}
