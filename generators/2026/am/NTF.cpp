// 5.26 NTF: a foreign issuer is of kind 3, and records 10 and 20 name it
// after its document number.
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/AM/NTF/EscritorNTF.h"

#include "core/Funcoes.h"

int TdmGERA2026::GeraAM_NTF_CodigoUF(const QString& uf) { return EscritorNTF::CodigoUF(uf); }

void TdmGERA2026::GeraAM_NTF()
{
    EscritorNTF::Gerar(*this, {.tipo = QStringLiteral(
                                   "CASE df.codtip WHEN '01' THEN 2 WHEN '02' THEN 1 WHEN '03' THEN 3 END"),
                               .aposDocumento = [](TClientDataSet& linha) {
                                   return Formata_Campo(QStringLiteral("ST"), 120,
                                                        CamposCds::campo(linha, "NOMEESTRANGEIRO"));
                               }});
}
