// 5.27 CVC: record 10 names an owner that is a foreign supplier, whatever the
// vehicle's situation; record 50 ends with the description.
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/AM/CVC/EscritorCVC.h"

#include "core/Funcoes.h"

void TdmGERA2026::GeraAM_CVC()
{
    using CamposCds::campo;
    EscritorCVC::Gerar(*this, {.aposDocumento = [](TClientDataSet& veiculo) {
                                   return Formata_Campo(QStringLiteral("ST"), 120,
                                                        campo(veiculo, "CODTIP") == QLatin1String("03")
                                                            ? campo(veiculo, "NOME")
                                                            : QString());
                               },
                               .ondeBaixa = QStringLiteral("INFORMAR EM: VELDRA > FROTA > VEÍCULOS"),
                               .aposDescricao = [](TClientDataSet&, const QString&) { return QString(); }});
}
