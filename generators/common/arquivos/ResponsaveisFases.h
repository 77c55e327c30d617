#pragma once
// The responsibles of a procurement process's phases, as every year's
// responsibles file checks them: the phase types a process must have, over
// the types its rows carry, and the act and validity of a commission member.
#include "generators/common/modulo/TModuloGerador.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace ResponsaveisFases {

// The process's types as "[01],[02],[05]", by process number
// (NROPROCESSO_KWIM, TIPORESP of every row of `cds`, left on its first row).
QHash<QString, QString> Tipos_Por_Processo(TClientDataSet& cds);
// Every type of `exigidos` missing from the process's `lista`, logged.
void Verificar_Tipos(TModuloGerador& dm, const QString& processo, const QString& lista, const QStringList& exigidos);
// The commission member of `cds`'s current row without validity, act number
// or act date, logged.
void Verificar_Membro(TModuloGerador& dm, TClientDataSet& cds);

} // namespace ResponsaveisFases
