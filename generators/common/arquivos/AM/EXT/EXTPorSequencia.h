#pragma once
// EXT of the years that name the orders by their sequence numbers
// (ORDPGSEQ), with three-character sources, each balance followed by its
// own payments: the court codes of the extra-budget classifications
// registered in the month (10), the month's balance of each code and
// funding source (20), each followed by the payments of the month booked on
// that code and source (30) with their payment documents (31); "99;" when
// nothing else was written. Record 20 is the year's own; record 31 is the
// year's table.
#include "generators/common/formato/TCampo.h"
#include "generators/common/formato/TTextoAno.h"
#include "generators/common/perfil/TRegraLida.h"

#include <QString>
#include <functional>
#include <vector>

class TModuloGerador;
class TListasRemessa;

namespace EXTPorSequencia {

// Record 20 of CdsAux's current balance row (columns CODEXT, TIPO, SUBTIPO,
// CODFONTERECURSO, VLSALDOANTERIORFONTE, VLDEBITOFONTE, VLCREDITOFONTE);
// false, with nothing written, for a row the year leaves out, whose
// payments are then left out too.
using TRegistro20 = bool (*)(TModuloGerador& dm);

// A payment document (record 31): the account both as its court code
// alone and as that code, else its number.
struct TDocumento {
    QString sequencia, tipo, numero, conta, codigoTce, fonte, descricao, data, valor;
};
// Record 31 with the account's court code, else its number.
const TTabelaCampos<TDocumento>& Campos31();

// Record 31 of the document `d` of the payment order `nroOp`, from the
// year's table `campos`.
using TRegistro31 = void (*)(TModuloGerador& dm, const TTabelaCampos<TDocumento>& campos, const TDocumento& d,
                             const QString& nroOp);
// A document of type 99 without a description logged, then written.
void Registro31(TModuloGerador& dm, const TTabelaCampos<TDocumento>& campos, const TDocumento& d,
                const QString& nroOp);
// Written as it is, unchecked.
void Registro31_Sem_Conferencia(TModuloGerador& dm, const TTabelaCampos<TDocumento>& campos, const TDocumento& d,
                                const QString& nroOp);

// The parts of the payments' queries a year words its own; empty, the
// shared one. `documentoCredor`: the creditor's document number (DESFOR
// DF); shared, its INSMF, the foreign document for kind '03' alone.
// `descricaoDocumento`: a payment document's description (CHEQORD CQ, its
// kind TIPO_DOC_FINANCEIRO DOC); shared, for the kinds the court does not
// name, the document's own text (empty counts as none), else its kind's.
struct TConsultasAno {
    TSqlAno documentoCredor{};
    TSqlAno descricaoDocumento{};
};

// The shared parts, which the years that word none of their own take.
const TConsultasAno& Consultas_Comuns();

void Gerar(TModuloGerador& dm, TListasRemessa& listas, TRegistro20 registro20,
           const TTabelaCampos<TDocumento>& registro31 = Campos31(), TRegistro31 escreve31 = Registro31,
           const TConsultasAno& consultas = Consultas_Comuns());

// The source code of an alias, the run's module's.
using TFonte = std::function<QString(const QString& alias)>;
// The month's payments (30) and their documents (31) of the year's parts:
// the run and the ledger build them here.
QString Sql_Pagamentos(const TConsultasAno& consultas, const TFonte& fonte);
QString Sql_Documentos(const TConsultasAno& consultas, const TFonte& fonte);

// The parts `consultas` as a writer row describes them, each with its
// statement (the sources' code left out) where the year words its own.
std::vector<TRegraLida> Regras(const TConsultasAno& consultas);
// Those of the shared parts.
std::vector<TRegraLida> Regras_Comuns();

// Record 31's fields, for the layouts' comparison.
std::vector<TTabelaRegistro> Tabelas(const TTabelaCampos<TDocumento>& registro31 = Campos31());

// An amount as the court reads it: rounded to cents, decimal comma.
QString Valor(double v);

// The amounts of CdsAux's current balance row: a negative movement belongs
// on the other side; the final balance, positive on the credit side.
struct TSaldo {
    double inicial = 0, debitos = 0, creditos = 0, final_ = 0;
};
TSaldo Saldo(TModuloGerador& dm);
// The same without the entries posted on their own (INDEPENDENTE).
TSaldo Saldo_Sem_Independentes(TModuloGerador& dm);

// Record 20 of CdsAux's current row with the amounts `s`: the transfers
// between the city hall and the chamber on the side the body type gives,
// every other balance (and another body's transfers) by its sign; a type 3
// item ending at zero is a debit.
void Registro20(TModuloGerador& dm, const TSaldo& s);

// The natures of record 20 (opening, final): the transfers' sides as above,
// every other balance by its sign.
struct TNaturezas {
    QString inicial, final_;
};
TNaturezas Naturezas_Sem_Terceiros(TModuloGerador& dm, const TSaldo& s);
// Record 20 of CdsAux's current row with the amounts `s` and natures `n`.
void Registro20_Com_Naturezas(TModuloGerador& dm, const TSaldo& s, const TNaturezas& n);

} // namespace EXTPorSequencia
