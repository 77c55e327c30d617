#pragma once
// 5.18 LQD: the month's liquidations with their responsible person, their
// funding sources and the competence of earlier periods' personnel expenses;
// and what ALQ writes as LQD does.
#include "generators/common/motor/TCampo.h"

#include <QString>
#include <vector>

class TClientDataSet;
class TModuloGerador;

namespace Escritores {

// Record 11 of LQD and ALQ: a row of `cds` with its funding source (a
// liquidation's source, an annulment) and its record 10's code.
struct TValoresFonteLiquidacao {
    TModuloGerador& dm;
    TClientDataSet& cds;
    QString codigo;
};
namespace CamposFonteLiquidacao {
QString tipo(const TValoresFonteLiquidacao& v);
QString codigo(const TValoresFonteLiquidacao& v);
QString fonte(const TValoresFonteLiquidacao& v);
// The selected CO when the court's table allows it for the source.
QString co(const TValoresFonteLiquidacao& v);
// LQD's amount liquidated; ALQ's amount annulled (booked negative).
QString valor(const TValoresFonteLiquidacao& v);
QString anulado(const TValoresFonteLiquidacao& v);
} // namespace CamposFonteLiquidacao
using TTabelaFonteLiquidacao = TTabelaCampos<TValoresFonteLiquidacao>;
// The tables of record 11 as the newer years list them.
const TTabelaFonteLiquidacao& Registro11_LQD();
const TTabelaFonteLiquidacao& Registro11_ALQ();
// The records 11 of LQD and ALQ described for the comparison of years.
std::vector<TTabelaRegistro> Tabelas_Liquidacao(const TTabelaFonteLiquidacao& lqd = Registro11_LQD(),
                                                const TTabelaFonteLiquidacao& alq = Registro11_ALQ());

// The file under the year's layout title `titulo`; with `pessoaFisica` each
// liquidator's CPF is also looked up among the natural persons' tax numbers;
// record 11 by the year's table (the newer years' when none).
void GeraAM_LQD(TModuloGerador& dm, bool pessoaFisica = false, const TTabelaFonteLiquidacao* registro11 = nullptr);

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
