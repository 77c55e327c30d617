#pragma once
// PESSOA of the monthly package: the walk every year that includes this
// header shares; each year gives its own selection of the persons.
#include "generators/common/arquivos/AM/EnvioNoMes.h"
#include "generators/common/modulo/TModuloGerador.h"

#include <QStringList>
#include <functional>

namespace Escritores {

// A year's own check of a person (its code and its name as written).
using TVerificaPessoa = std::function<void(TModuloGerador&, const QString& codif, const QString& nome)>;
// The persons the month's files cited (`citados`, the run's list of person
// codes) but registered in a later month are sent in this month and marked
// so; then one record per row of the year's `selecao` (columns TIPOCADASTRO,
// CODIF, TIPODOCUMENTO, NRODOCUMENTO, NOME over the period :INICIO to :FIM),
// its document checked, then `verificar` when the year has a check of its own.
void GeraAM_PESSOA(TModuloGerador& dm, const QStringList& citados, const QString& selecao,
                   const TVerificaPessoa& verificar = {});
// What GeraAM_PESSOA writes into its open file after the marks: the records
// of `selecao` by document (one line per document and kind, from the first
// of its rows; a document new in the month only as new, whichever of its rows
// is new), each document checked, then `verificar` when given.
void Gravar_Pessoas_Do_Mes(TModuloGerador& dm, const QString& selecao, const TVerificaPessoa& verificar);
// The supplier register as the marks of the cited persons read it.
EnvioNoMes::TCadastro Cadastro_Pessoas();

// Which rows of DESFOR are persons the court receives, and the document a
// person of kind '03' is sent with.
enum class TPessoasDoMes {
    // Kinds '01' and '02', and a kind '03' marked foreign with its foreign
    // document.
    EstrangeiroMarcado,
    // Kinds '01', '02' and every '03', the latter under its own code.
    Tipo03PeloCodigo,
};

// The month's persons of the register DESFOR D: registered in the period and
// not sent, or sent in it (TIPOCADASTRO '1'); changed in it after their send
// month (TIPOCADASTRO '2'); which rows count as the year says. One row per
// supplier row, in the order of the documents as kept, then of the codes.
QString SQL_Pessoas_Do_Mes(TPessoasDoMes pessoas);

// The parts a year's own selection is made of: the persons registered in the
// period and not sent, or sent in it, as TIPOCADASTRO '1'; and the persons of
// `pessoas` that meet `condicao` (over D and the period), as TIPOCADASTRO
// `tipo`. A selection unites them and orders them by "ORDER BY 4, 2, 1".
QString SQL_Pessoas_Novas(TPessoasDoMes pessoas);
QString SQL_Pessoas_Parte(const char* tipo, TPessoasDoMes pessoas, const QString& condicao);
// The new ones as SQL_Pessoas_Novas; changed in the period, not registered
// in it, whatever the month they were sent in but for one sent in this very
// period, which goes once, as new (TIPOCADASTRO '2').
QString SQL_Pessoas_Enviadas_Uma_Vez(TPessoasDoMes pessoas);

} // namespace Escritores
