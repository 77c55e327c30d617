#pragma once
// Building blocks of the years' report definitions: row rules, captions,
// columns, quadros and the header every annex has alike.
#include "annexes/engine/TRelatorioAnexo.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace MontaRelatorios {

inline const char* const kMoeda = "#,0.00;-#,0.00";

// One row of a rule table: the GRUPO values, the description's and the
// amounts' alignment (nullopt: unchanged), bold (nullopt: untouched), shade.
TRegraLinhaAnexo R(std::vector<int> grupos, std::optional<TReportAlign> descricao, TReportAlign valores,
                   std::optional<bool> negrito, TSombraAnexo sombra);
// Every other row: description left, amounts right, on white.
TRegraLinhaAnexo senao(std::optional<bool> negrito = false);
TRegraLinhaAnexo zeroEmBranco(TRegraLinhaAnexo r);

// Bold rows 0 (light) and 1 (medium), the rest regular on white.
void regras01(TQuadroRelatorioAnexo& q);
// Revenue quadros of annexes II and IV: totals blank when zero.
void regrasReceita(TQuadroRelatorioAnexo& q);
// The programme quadros (function / subfunction / programme).
void regrasProgramas(TQuadroRelatorioAnexo& q);

std::vector<TLegendaAnexo> legendas(std::initializer_list<const char*> textos, double tamanho = 0);
// The description first, then the amount columns; a name ending in '%'
// is a percentage column (the sign is not part of the field's name).
std::vector<TColunaAnexo> colunas(std::initializer_list<const char*> valores);

TQuadroRelatorioAnexo quadro(const char* codigo, const char* nome, const char* titulo,
                             std::vector<TLegendaAnexo> leg, std::vector<TColunaAnexo> cols,
                             const TGradeAnexo& grade, double tamanho);
TDefinicaoRelatorioAnexo cabecalho(const char* anexo, const char* t1, const char* t2, const char* t3);

// Annexes VI and VII, the same in every year.
TDefinicaoRelatorioAnexo anexoVI();
TDefinicaoRelatorioAnexo anexoVII();

// The report of "II" ... "VIII" (as written), built once from the
// definition `define` gives for its place in that list; nullptr for any
// other code.
using TRelatoriosFeitos = std::map<QString, std::unique_ptr<TRelatorioAnexo>>;
TReport* relatorioUnico(TRelatoriosFeitos& feitos, const QString& anexo, const TContextoRelatorioAnexo& contexto,
                        const std::function<TDefinicaoRelatorioAnexo(size_t)>& define);

} // namespace MontaRelatorios
