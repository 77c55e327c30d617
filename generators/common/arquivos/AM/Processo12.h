#pragma once
// What the judgement and homologation files of the years whose process
// number is 12 characters wide share of their field tables: fields 1 to 5
// of a process record and the discount record (20).
#include "generators/common/arquivos/ItensLicitacao.h"

#include <initializer_list>

namespace Homologados {

using TValores = ItensLicitacao::TValoresItem;
using TTabela = ItensLicitacao::TTabelaItem;
// Fields 1 to 5 (the body of `tipoOrgao`), then `resto`.
TTabela Com_Inicio12(const char16_t* tipoOrgao, std::initializer_list<TTabela::value_type> resto);
// The discount of a supplier's item or lote, the body not zero-padded, its
// value named `nome`: record 20 of both files by percDesconto, the
// judgement's record 30 alike.
TTabela Desconto12(const char* nome);
const TTabela& Desconto20_12();

} // namespace Homologados
