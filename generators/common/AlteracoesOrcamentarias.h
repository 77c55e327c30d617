#pragma once
// The budget-alteration decrees' file (AOC) as the layout years write it
// alike: the details of the month's decrees and the walk over each decree's
// records. A year's writer opens its file, selects its decrees into CdsAux
// (decree number DECRETONUM, its date DATADECRETO, its publication
// DATAPUBLIDECRETO and LOCALPUBLIDECRETO, in the file's order) and hands
// over its own rules.
#include "generators/common/TMotorGerador.h"

#include <QString>
#include <functional>

class TModuloGerador;

namespace AlteracoesOrcamentarias {

// The month's alterations that add to an account, with their decree
// (c), alteration (ds) and account (dd): " FROM ... WHERE ... " ready for
// further conditions; its values are Valores_Mes.
QString SQL_Acrescimos_Mes();
TMotorGerador::TValores Valores_Mes(const TModuloGerador& dm);
// The decrees' types (CdsAux1), laws (CdsAux2), resource origins (CdsAux3)
// and credits added and reduced (CdsAux4, CdsAux5). `numeroLei`: a law's
// number as the decree's law is compared with it, an SQL expression over
// the law a; `numeroContrato`: the contract number a credit operation must
// name, over the contract ct.
void Abrir_Detalhes(TModuloGerador& dm, const QString& numeroLei, const QString& numeroContrato);
// Whether record 12 writes the kind of alteration for the originating law's
// kind (trimmed, empty when no law was found).
using TTipoAlteracao = std::function<bool(const QString& tipoLei)>;
// The incorporated entities checked when there is a decree; then each decree
// of CdsAux with its records, stepping CdsAux. The details are closed after.
void Gravar_Decretos(TModuloGerador& dm, const TTipoAlteracao& comTipo);

} // namespace AlteracoesOrcamentarias
