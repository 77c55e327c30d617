#pragma once
// PESSOA of the monthly package: the walk every year that includes this
// header shares; each year gives its own selection of the persons.
#include "generators/common/modulo/TModuloGerador.h"

#include <QStringList>

namespace Escritores {

// The persons the month's files cited (`citados`, the run's list of person
// codes) but registered in a later month are sent in this month and marked
// so; then one record per row of the year's `selecao` (columns TIPOCADASTRO,
// CODIF, TIPODOCUMENTO, NRODOCUMENTO, NOME over the period :INICIO to :FIM),
// its document checked.
void GeraAM_PESSOA(TModuloGerador& dm, const QStringList& citados, const QString& selecao);

// The month's persons of the register DESFOR D: registered in the period and
// not sent, or sent in it (TIPOCADASTRO '1'); changed in it after their send
// month (TIPOCADASTRO '2'). The year tells which rows are persons (`pessoas`)
// and the document of a person of kind '03' (`documentoEstrangeiro`), both
// over D.
QString SQL_Pessoas_Do_Mes(const char* pessoas, const char* documentoEstrangeiro);

} // namespace Escritores
