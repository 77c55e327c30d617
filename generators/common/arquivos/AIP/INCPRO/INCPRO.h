#pragma once
// 4.02 INCPRO: the programs that the month's laws of the multi-year plan
// included or altered, one record 10 each. The years differ in the fields
// of the record: each passes its table.
#include "generators/common/formato/TCampo.h"

#include <vector>

class TClientDataSet;
class TModuloGerador;

// A program's record 10: the current row of the walk's query.
struct TProgramaINCPRO {
    TClientDataSet& cds;
};

namespace Escritores {
// The record's fields as the later layouts list them, the kind of credit
// always 1.
const TTabelaCampos<TProgramaINCPRO>& Registro_INCPRO();
void GeraAIP_INCPRO(TModuloGerador& dm);
// The same with the year's table of the record's fields.
void GeraAIP_INCPRO_Campos(TModuloGerador& dm, const TTabelaCampos<TProgramaINCPRO>& campos);
std::vector<TTabelaRegistro> Tabelas_INCPRO(const TTabelaCampos<TProgramaINCPRO>& campos);
}
