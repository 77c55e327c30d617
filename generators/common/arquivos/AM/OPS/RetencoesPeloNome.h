#pragma once
// The withholdings of OPS by the orders' sequence numbers typed by the
// revenue's name as it is written (INSS, RPPS, IRRF, ISS, else 9999), one
// on extra-budget revenue by its subtype alone (none: no type), record 13
// written as plain text.
#include "generators/common/arquivos/AM/OPS/OPSPorSequencia.h"

namespace RetencoesPeloNome {
const OPSPorSequencia::TRetencoes& Retencoes();
}
