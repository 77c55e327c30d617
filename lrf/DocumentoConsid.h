#pragma once
// GAVRO_CONSID.XML: the considerations that the CONSID files of every package
// carry, one row per consideration in the order of entry. Version 1 holds the
// first seven fields, version 2 adds PROCLIC, version 3 (current) ENTIDADE.
#include "lrf/CampoDocumento.h"

#include <QString>

namespace DocumentoConsid {

inline const QString Nome = QStringLiteral("GAVRO_CONSID.XML");
inline constexpr int VersaoAtual = 3;

inline const CamposDocumento& Campos(int versao = VersaoAtual)
{
    static const CamposDocumento v3 = {
        {"MES_REMESSA", TFieldType::ftString, 2},
        {"ANO_REMESSA", TFieldType::ftInteger},
        {"MES_CONSID", TFieldType::ftString, 2},
        {"ANO_CONSID", TFieldType::ftInteger},
        {"MODULO", TFieldType::ftString, 40},
        {"ARQUIVO", TFieldType::ftString, 20},
        {"CONSIDERACOES", TFieldType::ftMemo, 3000},
        {"PROCLIC", TFieldType::ftString, 9},
        {"ENTIDADE", TFieldType::ftInteger},
    };
    static const CamposDocumento v2(v3.begin(), v3.end() - 1);
    static const CamposDocumento v1(v3.begin(), v3.end() - 2);
    return versao <= 1 ? v1 : versao == 2 ? v2 : v3;
}

} // namespace DocumentoConsid
