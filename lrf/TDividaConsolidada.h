#pragma once
// The month's statement of the consolidated public debt: for every debt of
// the debt register, its balance at the end of the previous month, the
// month's movements by kind and its balance at the end of the month, printed
// as "Demonstrativo da Dívida Pública" (A4 landscape). The LRF data module
// prints it through ImprimeDivida.
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TFDQuery.h"
#include "platform/report/TReport.h"

#include <QDate>
#include <QString>

class TFDConnection;

class TDividaConsolidada {
public:
    // The statement runs on `conexao`, the year's database of DM when none.
    explicit TDividaConsolidada(TFDConnection* conexao = nullptr);
    ~TDividaConsolidada();
    TDividaConsolidada(const TDividaConsolidada&) = delete;
    TDividaConsolidada& operator=(const TDividaConsolidada&) = delete;

    void setConexao(TFDConnection* conexao);

    // One row per debt as the database gives it (signed movement sums).
    TFDQuery QDivida;
    // The printed rows, in the statement's order: LEI, LEI_DATA,
    // NROCONTRATODIVIDA, TIPO_LANCAMENTO, SUBTIPO, NRODOCCREDOR, CREDOR,
    // DIVIDA, then VLRSALDOANTERIOR, VLRCONTRATACAO, VLRAMORTIZACAO,
    // VLRCANCELAMENTO, VLRENCAMPACAO, VLRATUALIZACAO (magnitudes) and
    // VLRSALDOATUAL (signed).
    TClientDataSet DadosDivida;
    TReport rel_divida;

    // The dates and labels of the last statement.
    QDate DataFim;      // last day of the month
    QDate DataAnterior; // last day of the month before (31 December of the year before for January)
    QString ppLbldtfim;       // "Período: dd/mm/yyyy"
    QString pplblconsolidado; // "CONSOLIDADO" for the whole municipality, empty for one entity

    // The statement of month `ateMes` ("01" .. "12") of the exercise, for
    // the entity of code `entidade` (blank: the whole municipality). Prints
    // rel_divida and returns true when there are rows; otherwise shows
    // "Sem dados de Dívida Consolidada!!!" and returns false. A month out of
    // range or an entity code that is no whole number raises EConvertError
    // before anything is read.
    bool ImprimeDivida(const QString& ateMes, const QString& entidade);
    // Only the rows: DadosDivida left open on its first row; true when it
    // holds any.
    bool Monta(const QString& ateMes, const QString& entidade);

    // The caption of a debt's TIPO_TCE code; empty for a code without one
    // (such debts are not listed).
    static QString TipoLancamento(const QString& tipoTce);
    // "Interna" for origin '1', "Externa" for '2', otherwise empty.
    static QString Subtipo(const QString& origem);

private:
    void montaRelatorio();
    void criaDados();
};
