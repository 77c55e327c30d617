#pragma once
// DADOSLRF_DESP_NAO_EXECUTADAS.XML (exercise 2022 on): the personnel expenses
// not executed in the budget, per month.
#include "lrf/CampoDocumento.h"

#include <QString>

namespace DocumentoDespNaoExecutadasLRF {

inline const QString Nome = QStringLiteral("DADOSLRF_DESP_NAO_EXECUTADAS.XML");

inline const CamposDocumento& Campos()
{
    static const CamposDocumento c = {
        {"mesReferencia", TFieldType::ftString, 2},
        {"naturezaDespesa", TFieldType::ftString, 6},
        {"valorDespesa", TFieldType::ftCurrency},
        {"justificativa", TFieldType::ftString, 500},
    };
    return c;
}

} // namespace DocumentoDespNaoExecutadasLRF
