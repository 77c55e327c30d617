#pragma once
// What the payments file (OPS) and its annulments file (AOP) share: the SQL
// of the unit, payment type and liquidation of a commitment's payment, the
// document and withholding types, and the lines of records 12 and 13.
// Aliases: rp RATEIO_PAGAMENTO, dp its DESPES, dd the DESDIS, v the
// VIEWLIQ, r the TCE_RESTOS row of the commitment, tu the unit of dd.codlo,
// ta that of dp.codlo_ant; cq CHEQORD, doc TIPO_DOC_FINANCEIRO, dc DESCON.
#include <QString>

namespace Pagamentos {

// The budget unit's court code; an unpaid commitment of an earlier year
// (allocation EXTRA 'S') takes its former unit, first as the earlier-years
// register keeps it unless `semRestos`.
QString SQL_Unidade(bool semRestos = false);
QString SQL_Unidade_Completa();
// "2" grants, "3" processed and "4" unprocessed unpaid commitments of
// earlier years, "1" any other.
QString SQL_Tipo_Pagamento();
// 0 and no date for a processed unpaid commitment.
QString SQL_Nro_Liquidacao();
QString SQL_Dt_Liquidacao();
// Budget allocations, and unpaid commitments of earlier years.
QString SQL_Dotacao_Tomada();
// The commitment's court number: the earlier-years register's, else its own.
QString SQL_Nro_Empenho();
// The document of a payment: "05" cash (only when `caixa`), "01" cheque,
// "02" transfer, "03" order, "99" another; its description only for
// another kind; its number, else that description; the bank account's
// court code, else its number.
QString SQL_Tipo_Documento(bool caixa);
QString SQL_Descricao_Documento();
QString SQL_Numero_Documento();
QString SQL_Conta();

// The withholdings of the month's discount rows (CHEQN 'DESCONTO') of the
// entity's apportionment (:EMPRESA, and the month's days as
// TModuloBaseCliente::Valores_No_Mes binds them): on budget revenue (or an
// unpaid commitment's) typed by the revenue's name, on extra-budget revenue
// by its court subtype. `pagas`: those paid (VALOR above 0), per client
// base (column db); else those annulled (below 0) through accounts whose
// bank type is not 0. `daBase` is the client-base filter on descsub "a".
// Columns tipoop, nroop, [db,] nroempenho, nroliquidacao, tiporetencao,
// descricaoretencao, vlretencao.
QString SQL_Retencoes_Descontadas(bool pagas, const QString& daBase);

// Commitment and liquidation numbers of a record 11.
QString Numero_Empenho(const QString& numero, const QString& tipo, int tamanho);
QString Numero_Liquidacao(const QString& numero, const QString& tipo, int tamanho);

// An amount as the court reads it: rounded to cents, decimal comma.
QString Montante(double valor);

// Record 12: a document that settled (or annulled) the payment of record 11
// number `codigo`; cash ("05") has no number nor account.
QString Linha_Documento(const QString& codigo, const QString& tipo, const QString& numero, const QString& conta,
                        const QString& fonte, const QString& descricao, const QString& data, double valor);
// Record 13: an amount withheld; the type as four digits (empty when it is
// blank), the description only for a type of its own; the line as plain
// text (Linha_Texto).
QString Tipo_Retencao(const QString& tipo);
QString Descricao_Retencao(const QString& tipo, const QString& descricao);
QString Linha_Retencao(const QString& codigo, const QString& tipo, const QString& descricao, double valor);

} // namespace Pagamentos
