#pragma once
// 4.09 DSP as the years write it: the budget law's expenditure lines
// (record 10) with their split by funding source (record 11). Each line is
// sent under the number that the suite keeps for its expenditure key in
// RELACIONAMENTO_TCE_I and stamps on the appropriations
// (DESORC.COD_RELACIONAMENTO_TCE): the file renumbers them before it reads
// them. The years differ in the fields of a record 10 between the nature
// and the appropriation.
#include <QString>
#include <functional>

class TClientDataSet;
class TModuloGerador;

namespace EscritorDSP {

// The court unit code of the appropriation DS, TU its TABUNIDADE row.
QString SQL_Unidade();
// The key of a DSP line of `cds`'s current row (columns CODDESPESA,
// CODFUNCAO, CODSUBFUNCAO, CODPROGRAMA, IDACAO and CODUNIDADE), its values
// compared as IS NOT DISTINCT FROM does.
QString Chave_Linha(TClientDataSet& cds);
// The whole file; `aposNatureza` (when given) writes the record 10's fields
// after the nature from the line's row (CdsAux).
void Gerar(TModuloGerador& dm, const std::function<QString()>& aposNatureza = {});

} // namespace EscritorDSP
