// 5.38 NTF as 2025 writes it, under this year's title, and the supplier of
// every invoice and of every liquidation it supports goes to the persons file.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/AM/NTF/EscritorNTF.h"

int TdmGERA2024::GeraAM_NTF_Codigo_UF(const QString& uf) { return EscritorNTF::CodigoUF(uf); }

void TdmGERA2024::GeraAM_NTF()
{
    EscritorNTF::Gerar(*this,
                       {.tipo = QStringLiteral("CASE df.codtip WHEN '01' THEN 2 WHEN '02' THEN 1 END"),
                        .aposDocumento = [](TClientDataSet&) { return QString(); }},
                       {.titulo = QStringLiteral("5.38 NTF - Notas Fiscais"),
                        .fornecedor = [this](const QString& codif) { Adicionar_Fornecedor_Remessa(codif); }});
}
