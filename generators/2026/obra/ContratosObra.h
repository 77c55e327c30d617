#pragma once
// What the works-tender and works-execution files share: the selection of
// the month's works contracts (record 10: the tendering modalities and the
// dispensations; record 20: the dispensations and non-competitions), the
// checks of a record and the low-value dispensations the execution file
// leaves out.
#include "generators/2026/TdmGERA2026.h"

#include <QString>

namespace ContratosObra {

// The consortium entity (TABEMPRESA tipo 11) reports the tender file, every
// other entity the execution file.
enum class TArquivo { LICOBRAS, EXEOBRAS };

// The rows of record `registro` (10 or 20) of the file, with the columns the
// writers read by name; the tender file's record 10 carries the contractor.
// Parameters: those of Valores.
QString Sql(TArquivo arquivo, int registro);
// The run's entity and month.
TdmGERA2026::TValores Valores(const TdmGERA2026& dm);

// The checks of the current row of `cds` for record `registro`, logged
// before its line.
void Verificar(TdmGERA2026& dm, TClientDataSet& cds, int registro);

// A legal basis of a low-value dispensation: art. 24, I or II of the old law,
// or art. 75, I or II of law 14.133.
bool Dispensa_Baixo_Valor(const QString& artigoInciso);

// CodigoSicom with three digits, as both files write it.
QString Codigo_Orgao(const TdmGERA2026& dm);

} // namespace ContratosObra
