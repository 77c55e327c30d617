#pragma once
// 4.06 UOC: the budget units and sub-units of the budget rows, of the cost
// centres and the body-level units, with their bodies. The years differ in
// the last field (the kind of the unit's code): each passes its table.
#include "generators/common/formato/TCampo.h"

#include <vector>

class TModuloGerador;

// A unit's line as the walk reads it.
struct TUnidadeUOC {
    QString orgao{};
    QString codigo{};
    QString fundo{};
    QString nome{};
};

namespace Escritores {
// The kind of the unit's code: "2" for a code of five characters (body,
// "0", unit), else "1".
QString UOC_Tipo_Pelo_Tamanho(const TUnidadeUOC& u);
// The line's fields with the kind of the code by its length.
const TTabelaCampos<TUnidadeUOC>& Registro_UOC_Centros_Custo();
void GeraIP_UOC_Centros_Custo(TModuloGerador& dm);
// The same with the year's table of the line's fields.
void GeraIP_UOC_Centros_Custo_Campos(TModuloGerador& dm, const TTabelaCampos<TUnidadeUOC>& campos);
std::vector<TTabelaRegistro> Tabelas_UOC_Centros_Custo(const TTabelaCampos<TUnidadeUOC>& campos);
}
