#pragma once
// The warning of the monthly files that write a bank or cash account's
// detail (CTB, CAIXA, EXT, OPS) when the detail has no funding source.
#include <QString>

class TModuloGerador;

namespace FonteDetalhe {

// A detail of a bank or cash account without funding source leaves the
// source of record `registro` blank: the line goes as the layout has it,
// with a warning that names the record and the account(s) `contas`.
void Avisar_Em_Branco(TModuloGerador& dm, const QString& registro, const QString& contas);

} // namespace FonteDetalhe
