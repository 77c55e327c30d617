// 5.42 DCLRF: the complementary LRF data of the month (10) with their
// corrective measures (11), the credit operations in December (20) and the
// month's publications of the budget execution (30) and fiscal management
// (40) reports, all from the documents the LRF windows keep.
// Unlike 2025: record 10 has the revenue from the sale of assets after the
// corrective measures; a store without the publications document logs
// nothing; the advice names the module VORTA.
// Records: registro10 (the month's data); the rest as every year writes
// them (DadosLRF).
#include "generators/2024/TdmGERA2024.h"

#include "core/Funcoes.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/AM/DCLRF/DadosLRF.h"

namespace DCLRF_2024 {

// The month's data of `dados`; `meta` only in the bimester's months.
QString registro10(TdmGERA2024& dm, TClientDataSet& dados, const QString& meta)
{
    return Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
           + Formata_Campo(QStringLiteral("ST"), 2, dm.CodigoSicom)
           + DadosLRF::Valores(dados, {"concInterna", "concExterna", "contrInterna", "contrExterna"})
           + Formata_Campo(QStringLiteral("ST"), 4000, CamposCds::campo(dados, "medidasCorretivas"))
           + DadosLRF::Valores(dados, {"recAlienInv", "dotIniContr", "dotAtuContr", "empContr", "dotIniInst",
                                       "dotAtuInst", "empInst", "liqContr", "liqInst", "RPNPContr", "RPNPInst",
                                       "aproprDeposJudic", "ajustesRPPS", "outrosAjustes"})
           + Formata_Campo(QStringLiteral("ST"), 1, meta);
}

} // namespace DCLRF_2024

void TdmGERA2024::GeraAM_DCLRF()
{
    if (!Abrir_Arquivo(QStringLiteral("5.42 DCLRF - Dados Complementares à LRF")))
        return;
    DadosLRF::Gravar(*this, {.modulo = QStringLiteral("VORTA"),
                             .registro10 = [this](TClientDataSet& dados, const QString& meta) {
                                 return DCLRF_2024::registro10(*this, dados, meta);
                             },
                             .avisaSemPublicacoes = false});
    Limpar_Filtros();
    Fechar_Arquivo();
}
