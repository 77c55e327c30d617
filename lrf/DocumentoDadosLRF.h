/*
 * Gives the document's store name and its field list, in the form DocumentoLRF::Declara takes to
 * build a dataset's columns. Stored rows are matched to these fields by name, so renaming one
 * makes the values already stored under the old name drop out on loading.
 */
#pragma once
// DADOSLRF.XML: the complementary LRF data, one row per month of the package
// (mesReferencia); the amounts are currency.
#include "lrf/CampoDocumento.h"

#include <QString>

namespace DocumentoDadosLRF {

inline const QString Nome = QStringLiteral("DADOSLRF.XML");

inline const CamposDocumento& Campos()
{
    constexpr TFieldType vl = TFieldType::ftCurrency;
    // Built on the first call and shared by every caller after that; fields without a size here
    // take the default of CampoDocumento.
    static const CamposDocumento c = {
        {"mesReferencia", TFieldType::ftString, 2},
        {"passReconhecidos", vl},
        {"recurNaoAplic", vl},
        {"concInterna", vl},
        {"concExterna", vl},
        {"contrInterna", vl},
        {"contrExterna", vl},
        {"dotIniContr", vl},
        {"dotAtuContr", vl},
        {"empContr", vl},
        {"liqContr", vl},
        {"RPNPContr", vl},
        {"dotIniInst", vl},
        {"dotAtuInst", vl},
        {"empInst", vl},
        {"liqInst", vl},
        {"RPNPInst", vl},
        {"medidasCorretivas", TFieldType::ftString, 4000},
        {"metaCumprida", TFieldType::ftInteger},
        {"medidasAdotadas", TFieldType::ftString, 4000},
        {"recAlienInv", vl},
        {"aproprDeposJudic", vl},
        {"ajustesRPPS", vl},
        {"outrosAjustes", vl},
        {"vlVariacaoDC", vl},
    };
    return c;
}

} // namespace DocumentoDadosLRF
