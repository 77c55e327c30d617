#pragma once
// 4.08 AMP as the years write it: the actions of the multi-year plan
// (record 10), each with its physical goals and resources per unit,
// function, sub-function and program (record 12). Every action goes without
// sub-actions, so no record 11. The years differ in where the goals come
// from.
#include <QString>
#include <functional>

class TClientDataSet;
class TModuloGerador;

namespace EscritorAMP {

struct TAno {
    // Called once the actions are read (CdsAux), before the first.
    std::function<void()> preparar;
    // Writes the goals of the action `idAcao` with Registro12.
    std::function<void(const QString& idAcao)> metas;
    // Called after the last action.
    std::function<void()> fim;
};

// The actions' columns (POSSUISUBACAO, IDACAO, DESCACAO, FINALIDADEACAO,
// PRODUTO, UNIDADEMEDIDA) of every plan row a (PPA_ACOES) of an action tpa,
// before any condition.
QString Selecao_Acoes();

// The action: the current row of CdsAux (columns POSSUISUBACAO, DESCACAO,
// FINALIDADEACAO, PRODUTO, UNIDADEMEDIDA), its purpose, product and unit
// filled from their fallbacks.
void Registro10(TModuloGerador& dm, const QString& idAcao);

// One group of the action's goals: the current row of `cds` (columns
// CODIGOORGAO, CODUNIDADE, CODFUNCAO, CODSUBFUNCAO, CODPROGRAMA, IDSUBACAO,
// META1ANO .. META4ANO, RECURSOS1ANO .. RECURSOS4ANO).
void Registro12(TModuloGerador& dm, TClientDataSet& cds, const QString& idAcao);

void Gerar(TModuloGerador& dm, const TAno& ano);

} // namespace EscritorAMP
