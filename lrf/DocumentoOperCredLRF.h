/*
 * Names the questionnaire's stored document and lists the fields a dataset is declared from. The
 * list sets types and sizes only; it does not check that an answer is one of the two codes.
 */
#pragma once
// OPERCRED_LRF.XML: the credit-operation questionnaire, one row; every answer
// is 1 (yes) or 2 (no).
#include "lrf/CampoDocumento.h"

#include <QString>

namespace DocumentoOperCredLRF {

inline const QString Nome = QStringLiteral("OPERCRED_LRF.XML");

inline const CamposDocumento& Campos()
{
    // Eight fields, seven of them integers; descricao is the one free text.
    static const CamposDocumento c = {
        {"contOpCredito", TFieldType::ftInteger},
        {"institFinanc", TFieldType::ftInteger},
        {"descricao", TFieldType::ftString, 1000},
        {"opCredVedadas", TFieldType::ftInteger},
        {"captacaoAntec", TFieldType::ftInteger},
        {"recebimentoAntec", TFieldType::ftInteger},
        {"assuncaoDireta", TFieldType::ftInteger},
        {"assuncaoObrig", TFieldType::ftInteger},
    };
    return c;
}

} // namespace DocumentoOperCredLRF
