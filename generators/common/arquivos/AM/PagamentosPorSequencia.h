#pragma once
// What the payments file (OPS) and its annulments file (AOP) of the years
// that name the orders by their sequence numbers (ORDPGSEQ) share:
// the SQL of a commitment's payment (unit, kind, liquidation, documents,
// the withholdings of the discount rows), the source of its columns, the
// numbers and amounts as the court reads them, and record 11's values.
// Aliases: rp RATEIO_PAGAMENTO, dp its DESPES, dd the DESDIS, v the
// VIEWLIQ, r the TCE_RESTOS row of the commitment, tu the unit of dd.codlo,
// ta that of dp.codlo_ant; cq CHEQORD, doc TIPO_DOC_FINANCEIRO, dc DESCON.
#include <QString>

namespace PagamentosPorSequencia {

// SQL: the second character of `coluna` of `alias` (left-padded with "0" to
// 2) followed by characters 2-3 of its vingrupo (left-padded to 3).
QString SQL_Fonte(const char* alias, const char* coluna);

// The budget unit's court code; an unpaid commitment of an earlier year
// (allocation EXTRA 'S') takes its former unit, first as the earlier-years
// register keeps it unless `semRestos`; the local code likewise.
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
// The document of a payment: "01" cheque, "02" transfer, "03" order, "99"
// another; its description only for another kind; the bank account's court
// code, else its number.
QString SQL_Tipo_Documento();
QString SQL_Descricao_Documento();
QString SQL_Conta();
// The withholdings of the month's paid discount rows (CHEQN 'DESCONTO') of
// the entity's apportionment (:EMPRESA, and the month's days as
// TModuloBaseCliente::Valores_No_Mes binds them): on budget revenue (or
// an unpaid commitment's) typed by `porNome`, an expression over the
// revenue's name (rectab "f"), on extra-budget revenue by `porTipo`, one
// over the extra-budget type (tipo_extra "tx"). `daBase` is the client-base
// filter on descsub "a"; `nroLiquidacao` the liquidation's number (SQL
// over the liquidation "v", as SQL_Nro_Liquidacao). Columns tipoop, nroop,
// db, nroempenho, nroliquidacao, tiporetencao, descricaoretencao,
// vlretencao.
QString SQL_Retencoes(const QString& daBase, const QString& porNome, const QString& porTipo,
                      const QString& nroLiquidacao);

// Commitment and liquidation numbers of a record 11.
QString Numero_Empenho(const QString& numero, const QString& tipo, int tamanho);
QString Numero_Liquidacao(const QString& numero, const QString& tipo, int tamanho);
// An amount as the court reads it: rounded to cents, decimal comma.
QString Montante(double valor);
// A withholding's description: none for the types of their own (0001 to
// 0004), "OUTRAS RECEITAS" for 9999, else its text cut to 50.
QString Descricao_Retencao(const QString& tipo, const QString& descricao);
// Record 13 as plain text (Linha_Texto): "13", the line of its record 11,
// the type, the description as written (accents kept, cut to 50) and the
// amount.
QString Linha_Retencao_Texto(const QString& linha, const QString& tipo, const QString& descricao, double valor);

// What an order paid of a commitment and liquidation (OPS record 11).
struct TPagamento {
    QString codigo, unidade, ordem, emissao, tipo, empenho, dtEmpenho, liquidacao, dtLiquidacao, fonte, valor;
    // The suite's own commitment number, padded whatever the kind; the
    // liquidation's number, padded, and its date whatever the kind.
    QString empenhoSuite, liquidacaoLida, dtLiquidacaoLida;
    // The creditor's supplier kind (DESFOR.CODTIP) and the digits of its document.
    QString codtipCredor, documento;
};
// The creditor's kind: a company "2", a person "1", any other a blank.
QString Tipo_Documento_Credor(const TPagamento& p);

} // namespace PagamentosPorSequencia
