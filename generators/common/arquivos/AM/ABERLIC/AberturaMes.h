#pragma once
// 5.12 ABERLIC of the monthly package: the walk of the month's processes
// and their records, which each year's writer runs once it opened the file
// (with the checks it runs first); record 16 by the year's table.
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/motor/TCampo.h"

#include <QStringList>
#include <vector>

namespace AberturaMes {

// The values of a budget resource of a process (16).
struct TValores16 {
    QString registro = QStringLiteral("16");
    QString orgao{}, unidade{}, exercicio{}, processo{};
    QString orgaoSicom{}, unidadeOrcamentaria{}, funcao{}, subfuncao{}, programa{}, acao{};
    QString elemento = QStringLiteral(" ");
    QString natureza{}, fonte{};
    // The resource's allocated amount (the sum of its items' allocations).
    QString valor{};
};
using TTabela16 = TTabelaCampos<TValores16>;

// The records of the month's processes into the open file; the products
// of records 12 to 14 go into `itens`.
void Escrever(TModuloGerador& dm, QStringList& itens, const TTabela16& k16);
// Records 10 to 14.
std::vector<TTabelaRegistro> Tabelas();

} // namespace AberturaMes
