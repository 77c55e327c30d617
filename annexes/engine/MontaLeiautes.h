#pragma once
// Building blocks of the years' quadro layouts: columns, the line and the
// programme layouts, and the shapes every year has alike.
#include "annexes/engine/TQuadrosAnexo.h"

#include <vector>

namespace MontaLeiautes {

TColunaQuadro inteiro(const char* nome);
TColunaQuadro texto(const char* nome, int tamanho);
// An amount a second write replaces.
TColunaQuadro define(const char* nome);
// An amount a second write adds to.
TColunaQuadro soma(const char* nome);

// LINHA, GRUPO, DESCRICAO of `tamanho`, the amounts, FILTRO; keyed by LINHA.
TLeiauteQuadro porLinha(const char* anexo, const char* quadro, int tamanho, std::vector<TColunaQuadro> valores);
// ORDEM, FUNCAO, SUBFUNCAO, GRUPO, PROGRAMA, DESCRICAO, the amounts, FILTRO
// (and ORDENACAO when asked); keyed by the first five.
TLeiauteQuadro porPrograma(const char* anexo, const char* quadro, std::vector<TColunaQuadro> valores,
                           bool ordenacao = false);

// Paid, the two kinds of payables and their total, added.
std::vector<TColunaQuadro> pagoERestos();
// Executive, legislative and municipality, added.
std::vector<TColunaQuadro> poderes();
// Annex VII quadro I: a line per expense category, the powers' amounts.
TLeiauteQuadro porCategoria();
// Annex VIII quadro IX: opening and closing balance of each source.
TLeiauteQuadro saldosPorFonte();

} // namespace MontaLeiautes
