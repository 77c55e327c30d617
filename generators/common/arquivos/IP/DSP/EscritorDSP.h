#pragma once
// 4.09 DSP as the years write it: the budget law's expenditure lines
// (record 10) with their split by funding source (record 11). Each line is
// sent under the number that the suite keeps for its expenditure key in
// RELACIONAMENTO_TCE_I and stamps on the appropriations
// (DESORC.COD_RELACIONAMENTO_TCE): the file renumbers them before it reads
// them. The years differ in the fields of a record 10 between the nature
// and the appropriation: each passes the tables of its records' fields.
#include "generators/common/formato/TCampo.h"

#include <QString>
#include <vector>

class TClientDataSet;
class TModuloGerador;

namespace EscritorDSP {

// The expenditure line (record 10: CdsAux's current row) or one of its
// funding sources (record 11: CdsAux1's).
struct TValores {
    TModuloGerador& dm;
};

namespace Campos10 {
QString tipo(const TValores& v);
QString codigo(const TValores& v);
QString orgao(const TValores& v);
QString unidade(const TValores& v);
QString funcao(const TValores& v);
QString subfuncao(const TValores& v);
QString programa(const TValores& v);
QString acao(const TValores& v);
// A single blank, so that the field is empty.
QString subAcao(const TValores& v);
QString naturezaDespesa(const TValores& v);
QString total(const TValores& v);
} // namespace Campos10

// A funding source of the line (CdsAux1's current row).
namespace Campos11 {
QString tipo(const TValores& v);
QString codigo(const TValores& v);
QString fonte(const TValores& v);
QString valorFonte(const TValores& v);
} // namespace Campos11

// The records' fields as a year's layout lists them.
struct TTabelas {
    TTabelaCampos<TValores> registro10{};
    TTabelaCampos<TValores> registro11{};
};
// The table of record 11, which the years list alike.
const TTabelaCampos<TValores>& Registro11();
std::vector<TTabelaRegistro> Descrever(const TTabelas& tabelas);

// The court unit code of the appropriation DS, TU its TABUNIDADE row.
QString SQL_Unidade();
// The key of a DSP line of `cds`'s current row (columns CODDESPESA,
// CODFUNCAO, CODSUBFUNCAO, CODPROGRAMA, IDACAO and CODUNIDADE), its values
// compared as IS NOT DISTINCT FROM does.
QString Chave_Linha(TClientDataSet& cds);
// The six-digit nature (category, group, modality, element) of a nature
// written with dots, from the TABCATEC row of `alias`.
QString SQL_Natureza(const QString& alias);
// The court numbers of the expenditure keys, stamped on the appropriations.
void Renumerar(TModuloGerador& dm);
// The lines (CdsAux: CODDESPESA, CODIGOORGAO, CODUNIDADE, CODFUNCAO,
// CODSUBFUNCAO, CODPROGRAMA, IDACAO, NATUREZADESPESA, VLTOTALRECURSO) and
// their sources (CdsAux1: CODDESPESA1, CODFONTERECURSOS, VALORFONTE).
void Abrir_Consultas(TModuloGerador& dm);
// The whole file.
void Gerar(TModuloGerador& dm, const TTabelas& tabelas);

} // namespace EscritorDSP
