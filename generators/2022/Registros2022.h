#pragma once
// The 2022 records that are written from a table of their fields, as each
// court file's own file describes its tables, for comparing one year's
// layouts with another's. One line per court file.
#include "generators/common/motor/TCampo.h"

#include <vector>

class TClientDataSet;
class TModuloGerador;

// The revenue files' records: a row of `cds` (a nature's or a source's)
// and its sequence number.
namespace PAREC_2022_ {
struct TValores {
    TModuloGerador& dm;
    TClientDataSet& cds;
    QString sequencia;
};
std::vector<TTabelaRegistro> Tabelas();
} // namespace PAREC_2022_

std::vector<TTabelaRegistro> Registros2022();
