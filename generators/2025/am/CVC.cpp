// 5.27 CVC as 2026 writes it, but its record 10 has 17 fields (no foreign
// owner's name) and its record 50 ends with the write-off date, which is
// checked; write-offs are entered in another module.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/AM/CVC/EscritorCVC.h"

void TdmGERA2025::GeraAM_CVC()
{
    const QString onde = QStringLiteral("INFORMAR EM: VORNAL > FROTA > VEÍCULOS");
    EscritorCVC::Gerar(*this, {.aposDocumento = [](TClientDataSet&) { return QString(); },
                               .ondeBaixa = onde,
                               .aposDescricao = EscritorCVC::DataDaBaixa(*this, onde)});
}
