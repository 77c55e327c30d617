#pragma once
// 4.10 REC with the deductions named by their kind from the court's list:
// the budget's revenue forecast per body and nature (record 10), each with
// its own body's split by funding source (record 11).
class QString;
class TModuloGerador;

namespace Escritores {
void GeraIP_REC_Deducoes_Por_Tipo(TModuloGerador& dm);
}

// The same file for the years whose deductions take their sources from
// other rows.
namespace RECDeducoesPorTipo {
// The sources of the deductions (record 11, flag '1', columns in the order
// CODIGOORGAO, DEDUCAORECEITA, NATUREZARECEITA, CODFONTRECURSOS, VLFONTE),
// grouped by the first four, without order; `fonte` is the source of the
// RECORC row aliased RO.
using TFontesDeducoes = QString (*)(const QString& fonte);
// The deduction accounts' own rows (beginning with 9) give body and
// source, the deducted row the nature.
QString Fontes_Das_Contas_De_Deducao(const QString& fonte);
void Gerar(TModuloGerador& dm, TFontesDeducoes fontesDeducoes);
} // namespace RECDeducoesPorTipo
