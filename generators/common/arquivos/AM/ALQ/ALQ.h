#pragma once
// 5.19 ALQ: the month's annulments of liquidations and returns of advances.
#include "generators/common/arquivos/AM/LQD/LQD.h"

#include <QString>

class TModuloGerador;

namespace Escritores {
// The file under the year's layout title `titulo`.
void GeraAM_ALQ(TModuloGerador& dm);
// The same with record 11 by the year's table; with `devolucaoPelaLiquidacao`
// (the older years) a returned advance's code ends with its liquidation's
// NUMSUB, else with the return's IDDEV; record 10 by the year's table (the
// shared one when none).
void GeraAM_ALQ_Fontes(TModuloGerador& dm, const TTabelaFonteLiquidacao& registro11,
                       bool devolucaoPelaLiquidacao = false,
                       const TTabelaAnulacaoLiquidacao* registro10 = nullptr);
}
