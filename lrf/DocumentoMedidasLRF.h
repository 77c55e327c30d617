#pragma once
// DADOSLRF_MEDIDAS.XML (exercise 2019 on): the corrective measures of each
// month whose bimonthly revenue target was missed.
#include "lrf/CampoDocumento.h"

#include <QString>

namespace DocumentoMedidasLRF {

inline const QString Nome = QStringLiteral("DADOSLRF_MEDIDAS.XML");

inline const CamposDocumento& Campos()
{
    static const CamposDocumento c = {
        {"mesReferencia", TFieldType::ftString, 2},
        {"medida", TFieldType::ftString, 2},
        {"descrMedida", TFieldType::ftString, 4000},
    };
    return c;
}

} // namespace DocumentoMedidasLRF
