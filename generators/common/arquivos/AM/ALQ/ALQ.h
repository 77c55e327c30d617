#pragma once
// 5.19 ALQ: the month's annulments of liquidations and returns of advances.
#include "generators/common/arquivos/AM/LQD/LQD.h"
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/perfil/TRegraLida.h"

#include <QString>

class TModuloGerador;

namespace Escritores {
// The file under the year's layout title `titulo`.
void GeraAM_ALQ(TModuloGerador& dm);
// What a year takes of the walk: with `devolucaoPelaLiquidacao` (the older
// years) a returned advance's code ends with its liquidation's NUMSUB, else
// with the return's IDDEV. The lines go by the commitment's number as the
// file writes it, or, `peloNumeroDoEmpenho`, by the suite's integer NEMPG
// (then by the dates and numbers alike).
struct TRegrasALQ {
    bool devolucaoPelaLiquidacao = false;
    bool peloNumeroDoEmpenho = false;
};
// The older years' returned advance, by the file's commitment number.
inline constexpr TRegrasALQ kDevolucaoPelaLiquidacao{.devolucaoPelaLiquidacao = true};
// The same with record 11 by the year's table and record 10 by the year's
// table (the shared one when none).
void GeraAM_ALQ_Fontes(TModuloGerador& dm, const TTabelaFonteLiquidacao& registro11, const TRegrasALQ& regras = {},
                       const TTabelaAnulacaoLiquidacao* registro10 = nullptr);
// The rules `regras` binds, for the rule ledger (GeraAM_ALQ's: the defaults).
std::vector<TRegraLida> Regras_ALQ(const TRegrasALQ& regras = {});

// The values SQL_Anulacoes_Liquidacao takes: the entity (:EMPRESA), the
// exercise (:ANO) and the month's range of days.
TModuloGerador::TValores Valores_Anulacoes_Liquidacao(TModuloGerador& dm);
// SQL: the month's annulments of the exercise's liquidations (v, the
// annulled one va), in the columns of record 10 (the first of a UNION).
QString SQL_Anulacoes_Liquidacao(TModuloGerador& dm);
// The file of the annulments of `selecao` (on `valores`, which hold
// Valores_Anulacoes_Liquidacao's): each with its records 11 and 12; "99;"
// without any.
void GeraAM_ALQ_Selecao(TModuloGerador& dm, const QString& selecao, const TModuloGerador::TValores& valores,
                        const TTabelaAnulacaoLiquidacao& tabela10, const TTabelaFonteLiquidacao& registro11);

// The years that send a liquidation of an annulment-type commitment ("DA")
// of the month as the annulment of its annulled commitment's liquidation of
// the exercise, its own number both the liquidation's and the annulment's,
// without returned advances, by commitment (the suite's integer NEMPG), then
// by annulment; and their records 10 and 11 described.
void GeraAM_ALQ_Com_Anulacoes_DA(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas_ALQ_Com_Anulacoes_DA();
} // namespace Escritores
