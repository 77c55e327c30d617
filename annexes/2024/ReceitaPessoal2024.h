#pragma once
// The fill step of the net current revenue of the personnel annex. Its keys
// begin one another (TRANSF_EMENDAS_166_1 begins TRANSF_EMENDAS_166_16), so
// the result is read in key order, where a key comes before every key it
// begins: each line takes the row of its own key, whatever order the
// statement returned.
#include <QString>
#include <QStringList>

class TClientDataSet;
class TDataSet;

void preencheReceitaPessoal2024(TClientDataSet& quadro, TDataSet& resultado);

// The one-row selects of the revenue statement (CHAVE, VALOR) every
// exercise from 2023 has: RECEITA to RENDIMENTO and TRANSF_EMENDAS_166_1.
QStringList selectsReceitaPessoal();
// One more transfer select of the period: `condicao` (from the code) on the
// revenue account B.
QString selectTransferenciaPessoal(const char* chave, const char* condicao);

