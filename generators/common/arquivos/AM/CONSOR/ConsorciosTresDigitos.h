#pragma once
// CONSOR of the layouts whose sources have three digits and no CO code: the
// apportionment transfers (20), the consortia's accountability of the
// expense modalities 90, 95 and 96 (30), in December the balances of their
// accounts (40) and the consortium records of an entity row of code 0 (50),
// after the consortia of the year's own selection (10).
#include "generators/common/formato/TCampo.h"

#include <QString>
#include <vector>

class TModuloGerador;

namespace Escritores {

// The year's own statements of the records, where they are its own; an
// empty one is the layouts' (record 10 has none and is always the year's).
struct TConsultasConsor {
    // Columns INSMF, ATUACAO, DESC_ATUACAO over :EMPRESA, :MES and :ANO.
    QString registro10;
    // Columns CNPJ, FONTE_RECURSO, PRESTACAO, REPASSE over :EMPRESA, :MES,
    // :ANO, :MESREF and :ANOREF; the layouts': every apportionment line of
    // the consortia with what was paid of it in the month, 0 when nothing.
    QString registro20{};
    // Columns INSMF, MESREF, FUNCAO, SUBFUNCAO, NATUREZA, SUBELEMENTO,
    // FONTE_RECURSO and the six sums over :EMPRESA, :MESREF and :ANOREF; the
    // layouts': the consortia with their contract's supplier.
    QString registro30{};
    // Columns INSMF, FONTE_RECURSO, RECEBIDO, PAGO over :EMPRESA and
    // :ANOREF; the layouts': as record 30.
    QString registro40{};
};

// The records into the open file, one per row of each selection, counted in
// Contador, "99;" when none.
void Gravar_Consorcios_Tres_Digitos(TModuloGerador& dm, const TConsultasConsor& consultas);
std::vector<TTabelaRegistro> Tabelas_AM_CONSOR_Tres_Digitos();

} // namespace Escritores
