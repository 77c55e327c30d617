#pragma once
// 5.18 LQD: the month's liquidations with their responsible person, their
// funding sources and the competence of earlier periods' personnel expenses;
// and what ALQ writes as LQD does.
#include "generators/common/formato/TCampo.h"
#include "generators/common/perfil/TRegraLida.h"

#include <QString>
#include <QStringList>
#include <functional>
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

// Record 10 of LQD: CdsAux's current row, a liquidation, with its
// commitment's and its own number as written and its liquidator's CPF; and
// its code, unit and dates (digits) as read once for its records 11.
struct TValoresLiquidacao {
    TModuloGerador& dm;
    QString nroEmpenho, nroLiquidacao, cpf;
    QString codigo, unidade, dtEmpenho, dtLiquidacao;
};
namespace CamposLiquidacao {
QString tipo(const TValoresLiquidacao& v);
// The liquidation's code as the selection makes it.
QString codigo(const TValoresLiquidacao& v);
// The same for the years whose code is the liquidation's keys (PKEMP and
// NUMSUB, seven digits each): a field the newer years send otherwise.
QString codigoChave(const TValoresLiquidacao& v);
QString orgao(const TValoresLiquidacao& v);
QString unidade(const TValoresLiquidacao& v);
QString tpLiquidacao(const TValoresLiquidacao& v);
QString nroEmpenho(const TValoresLiquidacao& v);
QString dtEmpenho(const TValoresLiquidacao& v);
QString dtLiquidacao(const TValoresLiquidacao& v);
QString nroLiquidacao(const TValoresLiquidacao& v);
QString valor(const TValoresLiquidacao& v);
QString cpf(const TValoresLiquidacao& v);
// The years that know no court table of unpaid commitments: the unit of the
// commitment's own allocation (the former one of an unpaid commitment) and
// the suite's commitment number padded whatever the liquidation's kind.
QString unidadeFicha(const TValoresLiquidacao& v);
QString nroEmpenhoSuite(const TValoresLiquidacao& v);
} // namespace CamposLiquidacao
using TTabelaLiquidacao = TTabelaCampos<TValoresLiquidacao>;
const TTabelaLiquidacao& Registro10_LQD();
// Record 10 of the years that know no court table of unpaid commitments
// (unidadeFicha, nroEmpenhoSuite), the code by the liquidation's keys.
const TTabelaLiquidacao& Registro10_LQD_Ficha();
namespace CamposFonteLiquidacao {
// Record 11's code for the years whose code is the liquidation's keys.
QString codigoChave(const TValoresFonteLiquidacao& v);
} // namespace CamposFonteLiquidacao

// Record 10 of ALQ: a row of `cds`, an annulment or a returned advance.
struct TValoresAnulacaoLiquidacao {
    TModuloGerador& dm;
    TClientDataSet& cds;
};
namespace CamposAnulacaoLiquidacao {
QString tipo(const TValoresAnulacaoLiquidacao& v);
QString codigo(const TValoresAnulacaoLiquidacao& v);
QString orgao(const TValoresAnulacaoLiquidacao& v);
QString unidade(const TValoresAnulacaoLiquidacao& v);
// The commitment's number, padded for a liquidation of kind 1.
QString nroEmpenho(const TValoresAnulacaoLiquidacao& v);
QString dtEmpenho(const TValoresAnulacaoLiquidacao& v);
QString dtLiquidacao(const TValoresAnulacaoLiquidacao& v);
QString nroLiquidacao(const TValoresAnulacaoLiquidacao& v);
QString dtAnulacao(const TValoresAnulacaoLiquidacao& v);
QString nroAnulacao(const TValoresAnulacaoLiquidacao& v);
QString tpLiquidacao(const TValoresAnulacaoLiquidacao& v);
QString justificativa(const TValoresAnulacaoLiquidacao& v);
// The amount annulled (booked negative) made positive.
QString valor(const TValoresAnulacaoLiquidacao& v);
// The years that know no court table of unpaid commitments: the unit of the
// commitment's own allocation (the former one of an unpaid commitment) and
// the suite's commitment number padded whatever the liquidation's kind.
QString unidadeFicha(const TValoresAnulacaoLiquidacao& v);
QString nroEmpenhoSuite(const TValoresAnulacaoLiquidacao& v);
} // namespace CamposAnulacaoLiquidacao
using TTabelaAnulacaoLiquidacao = TTabelaCampos<TValoresAnulacaoLiquidacao>;
// ALQ's record 10 as the years list it.
const TTabelaAnulacaoLiquidacao& Registro10_ALQ();
// The same for the years that know no court table of unpaid commitments.
const TTabelaAnulacaoLiquidacao& Registro10_ALQ_Ficha();

// The records 10 and 11 of LQD and 10 and 11 of ALQ described for the
// comparison of years.
std::vector<TTabelaRegistro> Tabelas_Liquidacao(const TTabelaFonteLiquidacao& lqd = Registro11_LQD(),
                                                const TTabelaFonteLiquidacao& alq = Registro11_ALQ(),
                                                const TTabelaLiquidacao& lqd10 = Registro10_LQD(),
                                                const TTabelaAnulacaoLiquidacao& alq10 = Registro10_ALQ());

// What a year's LQD takes otherwise than the newer years.
struct TLiquidacoesAno {
    // Each liquidator's CPF also looked up among the natural persons' tax numbers.
    bool pessoaFisica = false;
    // The records' fields; the newer years' when none.
    const TTabelaLiquidacao* registro10 = nullptr;
    const TTabelaFonteLiquidacao* registro11 = nullptr;
    // A liquidation's code (records 10 to 12) by its keys, PKEMP and NUMSUB of
    // seven digits each, one liquidation per VIEWLIQ row (the older years);
    // else the commitment's year, number (seven) and NUMSUB (five).
    bool codigoPorChave = false;
    // The liquidations by their commitment's number (as an integer), then
    // their own and their code (the older years); else by commitment date
    // and number.
    bool ordemPorNumero = false;
    // With pessoaFisica, the year's own choice of the CPFs looked up; none:
    // every one, an empty CPF included.
    std::function<bool(const QString& cpf)> conferePessoa{};
    // The year's own pick among the CPFs of the unit's officers over the
    // liquidation's date (RESP_LIQ "N"), in the register's order, never
    // empty; none: the last.
    std::function<QString(const QStringList& cpfs)> liquidante{};
};

// The tables of the years whose liquidation code is its keys and whose
// sources have three characters and no CO code: LQD's records 10 and 11
// (the source as it stands) and ALQ's record 11 (zeros on the left).
const TTabelaLiquidacao& Registro10_LQD_Chave();
const TTabelaFonteLiquidacao& Registro11_LQD_Chave();
const TTabelaFonteLiquidacao& Registro11_ALQ_Fonte3();

// The file under the year's layout title `titulo`; with `pessoaFisica` each
// liquidator's CPF is also looked up among the natural persons' tax numbers;
// record 11 by the year's table (the newer years' when none).
void GeraAM_LQD(TModuloGerador& dm, bool pessoaFisica = false, const TTabelaFonteLiquidacao* registro11 = nullptr);
void GeraAM_LQD_Ano(TModuloGerador& dm, const TLiquidacoesAno& ano);
// The years whose liquidation code is its keys, by commitment number, each
// liquidator's CPF (an empty one too) looked up among the natural persons,
// the first officer of the unit over the liquidation's date signing under
// RESP_LIQ "N"; and their records 10 and 11 described.
void GeraAM_LQD_Primeiro_Liquidante(TModuloGerador& dm);
// The rules a year's walk binds, for the rule ledger (the hooks are the
// year's own code, no rule): GeraAM_LQD_Ano's `ano`, GeraAM_LQD's, and
// GeraAM_LQD_Primeiro_Liquidante's.
std::vector<TRegraLida> Regras_LQD(const TLiquidacoesAno& ano);
std::vector<TRegraLida> Regras_LQD(bool pessoaFisica = false);
std::vector<TRegraLida> Regras_LQD_Primeiro_Liquidante();
std::vector<TTabelaRegistro> Tabelas_LQD_Primeiro_Liquidante();

// SQL condition: a liquidation of an unpaid commitment (balance 3211 on the
// allocation `alias`).
QString SQL_Liquidacao_Restos(const QString& alias);
// SQL condition: a liquidation on the allocation `alias` that the file takes,
// or the year's own condition (over dd) where its profile writes one.
QString SQL_Ficha_Liquidacao(const TModuloGerador& dm, const QString& alias);
// SQL over the liquidation v: its commitment d, allocation dd, entity te,
// the TCE_RESTOS row r of an unpaid commitment and the units tud (former)
// and tudd (the allocation's); and the court unit code they give.
QString SQL_Juncoes_Liquidacao();
QString SQL_Unidade_Liquidacao();
// The same unit without the court table: the former unit of an unpaid
// commitment, else the allocation's.
QString SQL_Unidade_Ficha_Liquidacao();
// SQL: '91' or '92' for a personnel expense of those elements (alias d), else null.
QString SQL_Elemento_Competencia();
// Record 12 of LQD and ALQ: the competence rows of `cds` of key `chave`.
void Gravar_Competencia_Liquidacao(TModuloGerador& dm, TClientDataSet& cds, const QString& chave);
} // namespace Escritores
