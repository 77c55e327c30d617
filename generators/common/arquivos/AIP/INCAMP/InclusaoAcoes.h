#pragma once
// The included actions file (INCAMP) as the layout years share it: each
// action (record 10) followed by its goals per unit, function, sub-function
// and program (record 12), no sub-actions. Each year says where its actions
// and goals come from and how wide its unit of measure is.
#include "generators/common/modulo/TModuloGerador.h"

#include <QString>

namespace InclusaoAcoes {

struct TSelecao {
    // The actions: IDACAO, DESCACAO, FINALIDADEACAO, PRODUTO, UNIDADEMEDIDA.
    QString acoes;
    // Their goals: CODUNIDADESUB, CODFUNCAO, CODSUBFUNCAO, CODPROGRAMA,
    // IDACAO, METAS1ANO..METAS4ANO, RECURSOS1ANO..RECURSOS4ANO.
    QString metas;
    TMotorGerador::TValores valores;
    int larguraUnidade = 2;
};

// INCAMP.CSV, "99;" when no action was included.
void Gravar(TModuloGerador& dm, const TSelecao& s);

} // namespace InclusaoAcoes
