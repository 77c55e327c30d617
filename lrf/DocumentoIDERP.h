#pragma once
// GAVRO_IDERP.XML, the year-end inscription of unpaid commitments: one row per
// commitment part, each marked with ("S") or without ("N") cash availability
// in its funding source; rows of every entity. Read by the IDERP and RPSD
// writers and by the annexes.
#include "lrf/CampoDocumento.h"
#include "lrf/DocumentoLRF.h"
#include "platform/dataset/TClientDataSet.h"

#include <QString>

namespace DocumentoIDERP {

inline const QString Nome = QStringLiteral("GAVRO_IDERP.XML");

// APAGAR: 18 digits, its two decimals being the field list's size.
inline constexpr int PrecisaoAPagar = 18;

inline const CamposDocumento& Campos()
{
    static const CamposDocumento c = {
        {"DISPCAIXA", TFieldType::ftFixedChar, 1},
        {"TIPORESTO", TFieldType::ftString, 15},
        {"EMPRESA", TFieldType::ftInteger},
        {"UNIDADE", TFieldType::ftString, 8},
        {"NEMPG", TFieldType::ftInteger},
        {"DATAE", TFieldType::ftTimeStamp},
        {"FICHA", TFieldType::ftInteger},
        {"FONTERECURSO", TFieldType::ftString, 7},
        {"VADEM", TFieldType::ftCurrency},
        {"VALIQ", TFieldType::ftCurrency},
        {"VAPAG", TFieldType::ftCurrency},
        {"APAGAR", TFieldType::ftBCD, 2},
        {"CODCO", TFieldType::ftInteger},
    };
    return c;
}

// Declares `cds` (closing it first) with the field list, APAGAR taking its
// digits, and opens it empty.
inline void Declara(TClientDataSet& cds)
{
    DocumentoLRF::Declara(cds, Campos());
    cds.Close();
    for (int i = 0; i < cds.FieldDefs().Count(); ++i)
        if (cds.FieldDefs()[i].DataType() == TFieldType::ftBCD)
            cds.FieldDefs()[i].setPrecision(PrecisaoAPagar);
    cds.CreateDataSet();
}

} // namespace DocumentoIDERP
