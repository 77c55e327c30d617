#pragma once
// The complementary LRF data of the DCLRF file, per month of the package:
// DADOSLRF.XML, the corrective measures of a missed revenue target
// (DADOSLRF_MEDIDAS.XML, exercise 2019 on) and the personnel expenses not
// executed in the budget (DADOSLRF_DESP_NAO_EXECUTADAS.XML, 2022 on); the
// bimester's forecast and collected revenue that inform the target answer;
// and the public-debt statement.
#include "core/TdmBase.h"
#include "platform/decimal/Decimal.h"
#include "platform/dataset/TClientDataSet.h"

#include <QDate>
#include <QString>
#include <memory>

class TDividaConsolidada;

class TdmDadosLRF : public TdmBase {
public:
    TdmDadosLRF();
    ~TdmDadosLRF() override;

    TClientDataSet cdsDados;
    TClientDataSet cdsMedidas;
    TClientDataSet cdsDespPessNaoExecu;
    // The exercise year, set by the window.
    int ano = 0;

    bool usaMedidas() const { return ano >= 2019; }
    bool usaDespesas() const { return ano >= 2022; }

    // Loads the documents of the exercise; the last data row is current and
    // the measures and expenses show its month.
    void carregaXML();
    void incluir();
    void alterar();
    // metaCumprida: 1 yes, 2 no, 0 unanswered. The checks (message,
    // ComponenteFocus, false), then the measures, the expenses and the data
    // row stored in one transaction; one message tells the outcome. A
    // refused store keeps the row in edit and returns false.
    bool salvar(int metaCumprida);
    // Deletes the current row with its month's measures and expenses after
    // the question; false only when there is no row. The window reloads.
    bool excluir();
    // Drops a pending expense, measure and row and reloads.
    void cancelar();

    // The month the measures and expenses show (that of the current row).
    QString mesAtual() const { return m_mes; }
    // Restricts the measures and expenses to the current row's month.
    void cdsDadosAfterScroll();
    // A nature chosen in the lookup: its first six digits.
    void defineNatureza(const QString& catec);

    // The bimester of a month with its forecast and collected revenue.
    struct TBimestre {
        QString bimestre;  // "1º" .. "6º"; empty without a month
        Decimal prevista;
        Decimal arrecadada;
        QDate inicio, fim; // the collection period
    };
    TBimestre Bimestre(const QString& mes) const;
    // "R$ " and the amount as "#,##0.00".
    static QString TextoValor(const Decimal& valor);

    // The public-debt statement of the month.
    bool ImprimeDivida(const QString& ateMes, const QString& entidade);
    TDividaConsolidada& divida();

    // The row events (public so that the rules can be driven alone).
    void cdsMedidasBeforePost();
    void cdsMedidasAfterPost();
    void cdsMedidasAfterDelete();
    void cdsDespPessNaoExecuBeforePost();
    void cdsDespPessNaoExecuAfterPost();
    void cdsDespPessNaoExecuAfterDelete();

private:
    bool falha(const QString& mensagem, const char* controle);
    bool mesSemMedida(const QString& mes) const;
    // Deletes every row of the month from a dataset of every month.
    static void excluiMes(TClientDataSet& cds, const QString& mes);
    bool carregando() const { return m_carregando; }
    void marcaMesDoDetalhe(TClientDataSet& detalhe);
    void aposGravarDetalhe(TClientDataSet& detalhe);
    void aposExcluirDetalhe(TClientDataSet& detalhe, const QString& documento);

    bool m_carregando = false;
    QString m_mes;
    std::unique_ptr<TDividaConsolidada> m_divida;
};
