#pragma once
// PUBLICLRF.XML: the publications of the fiscal reports (RREO, RGF), one row
// per publication, read by the DCLRF files of the month in mesGeracao.
#include "lrf/CampoDocumento.h"

#include <QString>

namespace DocumentoPubLRF {

inline const QString Nome = QStringLiteral("PUBLICLRF.XML");

inline const CamposDocumento& Campos()
{
    static const CamposDocumento c = {
        {"mesGeracao", TFieldType::ftString, 2},
        {"TipoRel", TFieldType::ftString, 4},
        {"publicado", TFieldType::ftString, 1},
        {"DataPub", TFieldType::ftDateTime},
        {"PeriodoReferencia", TFieldType::ftString, 1},
        {"LocalPub", TFieldType::ftString, 1000},
        {"exercReferencia", TFieldType::ftInteger},
        {"link", TFieldType::ftString, 200},
    };
    return c;
}

} // namespace DocumentoPubLRF
