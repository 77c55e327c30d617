#pragma once
// The key step of a quadro whose keys may begin one another
// ("TRANSF_EMENDAS_166_1" and "TRANSF_EMENDAS_166_16"): a line takes the
// result row whose key is its own, whatever order the rows come in.
#include "annexes/engine/TQuadrosAnexo.h"

class TClientDataSet;
class TDataSet;

// As TQuadrosAnexo::preenche, the keys compared whole after trimming.
void preencheChaveExata2022(TClientDataSet& tabela, TDataSet& resultado, const TPreenchimento& plano);
