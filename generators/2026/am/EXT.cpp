// 5.20 EXT: record 30 names a foreign creditor after its document number.
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/AM/EXT/EscritorEXT.h"

#include "core/Funcoes.h"

void TdmGERA2026::GeraAM_EXT()
{
    EscritorEXT::Gerar(*this, [](TClientDataSet& pagamento) {
        return Formata_Campo(QStringLiteral("ST"), 120, CamposCds::campo(pagamento, "NOMECREDORESTRANGEIRO"));
    });
}
