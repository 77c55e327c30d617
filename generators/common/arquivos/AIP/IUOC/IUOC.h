#pragma once
// 4.04 IUOC: the budget units registered with the court in the month that the
// expenditure, the cost centres or the contracts use, one record 10 each.
// The years differ in the last field (the kind of the unit's code): each
// passes its table.
#include "generators/common/formato/TCampo.h"

#include <vector>

class TModuloGerador;

// A unit's record 10 as the walk reads it.
struct TUnidadeIUOC {
    QString orgao{};
    QString codigo{};
    QString fundo{};
    QString nome{};
};

namespace Escritores {
// The kind of the unit's code: "2" for a code of five characters, else "1".
QString IUOC_Tipo_Pelo_Tamanho(const TUnidadeIUOC& u);
// The record's fields as the later layouts list them.
const TTabelaCampos<TUnidadeIUOC>& Registro_IUOC();
void GeraAIP_IUOC(TModuloGerador& dm);
// The same with the year's table of the record's fields.
void GeraAIP_IUOC_Campos(TModuloGerador& dm, const TTabelaCampos<TUnidadeIUOC>& campos);
std::vector<TTabelaRegistro> Tabelas_IUOC(const TTabelaCampos<TUnidadeIUOC>& campos);
}
