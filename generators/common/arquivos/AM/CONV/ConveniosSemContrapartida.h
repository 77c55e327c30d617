#pragma once
// CONV of the layouts whose agreement, grantor and amendment send their
// value less the agreement's counterpart, four sources accepted: records
// 10, 11 and 20 and the agreements of the period with their grantors.
#include "generators/common/arquivos/AM/CONV/CONV.h"
#include "generators/common/arquivos/AM/CONV/ConveniosFontePropria.h"

#include <QStringList>

namespace Escritores {

const TTabelaCampos<TConvenioCONV>& Registro10_CONV_Sem_Contrapartida();
const TTabelaCampos<TConvenioCONV>& Registro11_CONV_Sem_Contrapartida();
// Record 20 with the amendment's number in the file (codAditivo).
const TTabelaCampos<TAditivoCONV>& Registro20_CONV_Sem_Contrapartida();
// The agreements of the period (10) with their grantors (11) into the open
// file, counted in Contador, each after its checks.
void Convenios_CONV_Sem_Contrapartida(TModuloGerador& dm);
// The sources the court accepts of the agreements and of their revenues.
const QStringList& Fontes_CONV_Sem_Contrapartida();

} // namespace Escritores
