#pragma once
// 5.12 ABERLIC of the monthly package: the walk of the month's processes
// and their records, which each year's writer runs once it opened the file
// (with the checks it runs first); record 16 by the year's table.
#include "generators/common/arquivos/AM/ABERLIC/AberturaLicitacao.h"
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/formato/TCampo.h"

#include <QStringList>
#include <vector>

namespace AberturaMes {

// The values of a budget resource of a process (16).
using TValores16 = AberturaLicitacao::TValores16;
using TTabela16 = AberturaLicitacao::TTabela16;

// The records of the month's processes into the open file; the products
// of records 12 to 14 go into `itens`.
void Escrever(TModuloGerador& dm, QStringList& itens, const TTabela16& k16);
// Records 10 to 14.
std::vector<TTabelaRegistro> Tabelas();

} // namespace AberturaMes
