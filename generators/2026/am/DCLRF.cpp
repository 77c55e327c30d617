// 5.30 DCLRF: the complementary LRF data of the month (10) with their
// corrective measures (11), the credit operations in December (20) and the
// month's publications of the budget execution (30) and fiscal management
// (40) reports, all from the documents the LRF windows keep.
// Records: registro10 (the month's data), fimPublicacao (the link a
// publication of the RREO or the RGF ends with); the rest as every year
// writes them (DadosLRF).
#include "generators/2026/TdmGERA2026.h"

#include "core/Funcoes.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/AM/DCLRF/DadosLRF.h"

namespace DCLRF_ {

// The month's data of `dados`; `meta` only in the bimester's months.
QString registro10(TdmGERA2026& dm, TClientDataSet& dados, const QString& meta)
{
    QString linha = Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                    + Formata_Campo(QStringLiteral("ST"), 2, dm.CodigoSicom)
                    + Formata_Campo(QStringLiteral("ST"), 4000, CamposCds::campo(dados, "medidasCorretivas"));
    for (const char* v : {"dotIniContr", "dotAtuContr", "empContr", "dotIniInst", "dotAtuInst", "empInst", "liqContr",
                          "liqInst", "RPNPContr", "RPNPInst", "aproprDeposJudic", "ajustesRPPS", "vlVariacaoDC",
                          "outrosAjustes"})
        linha += Formata_Campo(QStringLiteral("VL"), 14, DadosLRF::Valor(dados, v));
    return linha + Formata_Campo(QStringLiteral("ST"), 1, meta);
}

// The link of a publication, required when it was published.
QString fimPublicacao(TdmGERA2026& dm, TClientDataSet& publicacao, bool publicado)
{
    const QString link = CamposCds::campo(publicacao, "link");
    if (publicado)
        DadosLRF::Falta_Publicacao(dm, QStringLiteral("VELDRA"), link.isEmpty(), "LINK");
    return Formata_Campo(QStringLiteral("ST"), 200, publicado ? link : QString());
}

} // namespace DCLRF_

void TdmGERA2026::GeraAM_DCLRF()
{
    if (!Abrir_Arquivo(QStringLiteral("5.30 DCLRF - Dados Complementares à LRF")))
        return;
    DadosLRF::Gravar(*this, {.modulo = QStringLiteral("VELDRA"),
                             .registro10 = [this](TClientDataSet& dados, const QString& meta) {
                                 return DCLRF_::registro10(*this, dados, meta);
                             },
                             .fimPublicacao = [this](TClientDataSet& publicacao, bool publicado) {
                                 return DCLRF_::fimPublicacao(*this, publicacao, publicado);
                             }});
    Limpar_Filtros();
    Fechar_Arquivo();
}
