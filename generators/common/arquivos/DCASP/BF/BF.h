#pragma once
// 5.03 BF: the financial balance, receipts (10) and expenditures (20), from
// the stored sheets. The receipts' sheet names a column in each year's own
// way: each year passes its table of record 10, and the years whose amounts
// are VL 14 take this one of record 20.
#include "generators/common/arquivos/DCASP/EscritorDemonstracoes.h"

namespace Escritores {
const EscritorDemonstracoes::TTabelaPlanilha& Campos_BF20();
}
