#pragma once
// PARELIC of the monthly package of the years that select their opinions
// by the process's own text: the opinions signed by a CPF holder on the
// processes of a year's month selection that have a winning final price,
// under the year's body and unit rule, by the year's table of record 10.
#include "generators/common/arquivos/AM/Homologados.h"
#include "generators/common/arquivos/ValoresParecer.h"
#include "generators/common/formato/TCampo.h"

#include <QString>

namespace Homologados {

using TTabelaParecer = TTabelaCampos<ItensLicitacao::TValoresParecer>;
// Its record 10 with the process number in 12 characters.
const TTabelaParecer& Tabela_Parecer12();
// The opinions of the processes of a year's `condicoes` (SQL over CADLIC
// CL, the conditions after WHERE).
QString Selecao_Pareceres(const QString& condicoes);
// The file opened, a record 10 for each row of `sql`, closed.
void Escrever_Pareceres(TModuloGerador& dm, const QString& sql, TRegraResponsavel regra, const TTabelaParecer& tabela);

} // namespace Homologados
