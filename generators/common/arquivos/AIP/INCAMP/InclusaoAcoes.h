#pragma once
// The included actions file (INCAMP) as the layout years share it: each
// action (record 10) followed by its goals per unit, function, sub-function
// and program (record 12), no sub-actions. Each year says where its actions
// and goals come from and passes the tables of its records' fields.
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/formato/TCampo.h"

#include <QString>
#include <vector>

namespace InclusaoAcoes {

// The action (record 10: CdsAux's current row) or one group of its goals
// (record 12: CdsAux1's), with the action's code.
struct TValoresAcao {
    TModuloGerador& dm;
    QString acao;
};

namespace Campos10 {
QString tipo(const TValoresAcao& v);
QString subAcoes(const TValoresAcao& v);
QString acao(const TValoresAcao& v);
QString descricao(const TValoresAcao& v);
QString finalidade(const TValoresAcao& v);
QString produto(const TValoresAcao& v);
// Cut to the 15 characters of the court's unit; the field's width is the year's.
QString unidadeMedida(const TValoresAcao& v);
} // namespace Campos10

// The records' fields as a year's layout lists them.
struct TTabelas {
    TTabelaCampos<TValoresAcao> registro10{};
    TTabelaCampos<TValoresAcao> registro12{};
};
// The table of record 12, which the years list alike.
const TTabelaCampos<TValoresAcao>& Registro12();
std::vector<TTabelaRegistro> Descrever(const TTabelas& tabelas);

struct TSelecao {
    // The actions: IDACAO, DESCACAO, FINALIDADEACAO, PRODUTO, UNIDADEMEDIDA.
    QString acoes;
    // Their goals: CODUNIDADESUB, CODFUNCAO, CODSUBFUNCAO, CODPROGRAMA,
    // IDACAO, METAS1ANO..METAS4ANO, RECURSOS1ANO..RECURSOS4ANO.
    QString metas;
    TMotorGerador::TValores valores;
    TTabelas tabelas{};
};

// INCAMP.CSV, "99;" when no action was included.
void Gravar(TModuloGerador& dm, const TSelecao& s);
// The actions and their goals into the open file, each line counted in
// Contador; no check and no empty-file record.
void Gravar_Acoes(TModuloGerador& dm, const TSelecao& s);

} // namespace InclusaoAcoes
