#pragma once
// What the judgement and homologation files of the monthly package share in
// each line they write, whether from a shared walk or a year's: the
// process's fields of a record under a body and unit rule, the supplier
// into the package's list, the end of the file. The module is a year's,
// whose lists of the package (TListasRemessa) the lines fill.
#include "generators/common/arquivos/AM/Homologados.h"
#include "generators/common/arquivos/ItensLicitacao.h"
#include "generators/common/modulo/TModuloGerador.h"

class TListasRemessa;

namespace Homologados {

using TValores = ItensLicitacao::TValoresItem;
using TTabela = ItensLicitacao::TTabelaItem;
// The package's lists of the year's module.
TListasRemessa& Listas(TModuloGerador& dm);
// The process's fields of a record `registro` of the row of `cds`.
TValores Valores(const TModuloGerador& dm, const char* registro, TClientDataSet& cds, TRegraResponsavel regra);
using ItensLicitacao::Valor;
using ItensLicitacao::Verificar_Registro_20;
using ItensLicitacao::Verificar_Tipo_Documento;
// A supplier's code into the package's list; a line without supplier has none.
void Fornecedor(TModuloGerador& dm, TClientDataSet& cds);
// "99;" when nothing was written; the record datasets closed.
void Terminar(TModuloGerador& dm);

} // namespace Homologados
