#pragma once
// The fill step of the net current revenue of the personnel annex. Its keys
// begin one another (TRANSF_EMENDAS_166_1 begins TRANSF_EMENDAS_166_16), so
// the result is read in key order, where a key comes before every key it
// begins: each line takes the row of its own key, whatever order the
// statement returned.
class TClientDataSet;
class TDataSet;

void preencheReceitaPessoal2024(TClientDataSet& quadro, TDataSet& resultado);
