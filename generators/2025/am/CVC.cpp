// 5.27 CVC as 2026 writes it, but its record 10 has 17 fields (no foreign
// owner's name) and its record 50 ends with the write-off date, which is
// checked; write-offs are entered in another module.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/CamposCds.h"
#include "generators/common/EscritorCVC.h"

#include "core/Funcoes.h"

void TdmGERA2025::GeraAM_CVC()
{
    const QString onde = QStringLiteral("INFORMAR EM: VORNAL > FROTA > VEÍCULOS");
    EscritorCVC::Gerar(*this, {[](TClientDataSet&) { return QString(); }, onde,
                               [this, &onde](TClientDataSet& baixa, const QString& veiculo) {
                                   const QString data = CamposCds::data(baixa, "DTBAIXA");
                                   if (data.isEmpty())
                                       Gravar_Log({QStringLiteral("DATA DE BAIXA DO VEÍCULO"),
                                                   QStringLiteral("NÃO INFORMADO. Veículo: ") + veiculo, onde, false});
                                   return Formata_Campo(QStringLiteral("DS"), 8, data);
                               }});
}
