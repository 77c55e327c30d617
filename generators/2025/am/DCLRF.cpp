// 5.30 DCLRF: the complementary LRF data of the month (10) with their
// corrective measures (11), the credit operations in December (20) and the
// month's publications of the budget execution (30) and fiscal management
// (40) reports, all from the documents the LRF windows keep.
// Unlike 2026: record 10 has the guarantees before the corrective measures
// and no variation of the consolidated debt; publications have no link; the
// advice names the module VORNAL.
// Records: registro10 (the month's data); the rest as every year writes
// them (DadosLRF).
#include "generators/2025/TdmGERA2025.h"

#include "core/Funcoes.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/AM/DCLRF/DadosLRF.h"

namespace DCLRF_ {

// The month's data of `dados`; `meta` only in the bimester's months.
QString registro10(TdmGERA2025& dm, TClientDataSet& dados, const QString& meta)
{
    const auto valores = [&dados](std::initializer_list<const char*> nomes) {
        return DadosLRF::Valores(dados, nomes);
    };
    return Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
           + Formata_Campo(QStringLiteral("ST"), 2, dm.CodigoSicom)
           + valores({"concInterna", "concExterna", "contrInterna", "contrExterna"})
           + Formata_Campo(QStringLiteral("ST"), 4000, CamposCds::campo(dados, "medidasCorretivas"))
           + valores({"dotIniContr", "dotAtuContr", "empContr", "dotIniInst", "dotAtuInst", "empInst", "liqContr",
                      "liqInst", "RPNPContr", "RPNPInst", "aproprDeposJudic", "ajustesRPPS", "outrosAjustes"})
           + Formata_Campo(QStringLiteral("ST"), 1, meta);
}

} // namespace DCLRF_

void TdmGERA2025::GeraAM_DCLRF()
{
    if (!Abrir_Arquivo(QStringLiteral("5.30 DCLRF - Dados Complementares à LRF")))
        return;
    DadosLRF::Gravar(*this, {.modulo = QStringLiteral("VORNAL"),
                             .registro10 = [this](TClientDataSet& dados, const QString& meta) {
                                 return DCLRF_::registro10(*this, dados, meta);
                             }});
    Limpar_Filtros();
    Fechar_Arquivo();
}
