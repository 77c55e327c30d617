#pragma once
// 5.18 LQD: the month's liquidations with their responsible person, their
// funding sources and the competence of earlier periods' personnel expenses;
// and what ALQ writes as LQD does.
#include <QString>

class TClientDataSet;
class TModuloGerador;

namespace Escritores {
// The file under the year's layout title `titulo`; with `pessoaFisica` each
// liquidator's CPF is also looked up among the natural persons' tax numbers.
void GeraAM_LQD(TModuloGerador& dm, bool pessoaFisica = false);

// SQL condition: a liquidation of an unpaid commitment (balance 3211 on the
// allocation `alias`).
QString SQL_Liquidacao_Restos(const QString& alias);
// SQL condition: a liquidation on the allocation `alias` that the file takes,
// by the year's rule.
QString SQL_Ficha_Liquidacao(const TModuloGerador& dm, const QString& alias);
// SQL over the liquidation v: its commitment d, allocation dd, entity te,
// the TCE_RESTOS row r of an unpaid commitment and the units tud (former)
// and tudd (the allocation's); and the court unit code they give.
QString SQL_Juncoes_Liquidacao();
QString SQL_Unidade_Liquidacao();
// SQL: '91' or '92' for a personnel expense of those elements (alias d), else null.
QString SQL_Elemento_Competencia();
// Record 12 of LQD and ALQ: the competence rows of `cds` of key `chave`.
void Gravar_Competencia_Liquidacao(TModuloGerador& dm, TClientDataSet& cds, const QString& chave);
} // namespace Escritores
