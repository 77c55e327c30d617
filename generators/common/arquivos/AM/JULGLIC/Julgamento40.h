#pragma once
// The judgement file's record of a process's judgement (40), as the walks of
// every width of the process number write it: its checks, then the line.
#include "generators/common/arquivos/ItensLicitacao.h"
#include "generators/common/modulo/TModuloGerador.h"

namespace Homologados {

using TValores = ItensLicitacao::TValoresItem;
using TTabela = ItensLicitacao::TTabelaItem;
// A process's judgement (record 40 of `tabela`) after its checks, `proclic`
// the suite's number; counted.
void Julgamento40(TModuloGerador& dm, const TTabela& tabela, const QString& proclic, const TValores& v);

} // namespace Homologados
