#pragma once
// The court's annexes II to VIII of the exercises before 2021: each computed
// in full before its report lays out.
#include "core/TdmBase.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/decimal/Decimal.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TDataSet;
class TReport;
class TReportBand;

class TdmAnexos : public TdmBase {
public:
    struct TGestorFundeb {
        QString nome;
        QString cpf;
        QString cargo;
        QString endereco;
        QString telefone;
    };

    TdmAnexos();
    ~TdmAnexos() override;

    // Set by the annex window before each printing.
    QString Mexer;
    QDate dataIni;
    QDate dataFim;
    Decimal devolucaoRecursosFUNDEB;
    bool opcaoDespLiq = false;
    TGestorFundeb gestor;

    // Each computes its annex and opens it in the preview.
    void imprime_Anexo2();
    void imprime_Anexo3();
    void imprime_Anexo4();
    void imprime_Anexo5();
    void imprime_Anexo6();
    void imprime_Anexo7();
    void imprime_Anexo8();

    // Computes the annex and gives its report, ready to lay out or print
    // through its output (the preview unless the caller chose a file).
    TReport& preparaAnexo2();
    TReport& preparaAnexo3();
    TReport& preparaAnexo4();
    TReport& preparaAnexo5();

    // Prints `relatorio` through its configured device.
    void imprimir(TReport& relatorio);

    // Payables of earlier years inscribed without cash and paid in the
    // period: area "E" (education) or "S" (health).
    Decimal rpPagoSemDisponibilidade(const QString& area);

    // The values of annexes II and IV, as the last computation left them.
    struct TResumoReceita {
        Decimal deducoes[5]; // IPTU, ITBI, ISS, IRRF, ITR
        Decimal pago;        // A of the expense: paid in the period
        Decimal restos;      // R: payables of the year
        Decimal fundeb;      // F (annex II only)
        Decimal caixa;       // S
        Decimal rpAnteriores; // P
        Decimal disponivel;   // V = S - P, at least 0
        Decimal semDisponibilidade; // W = R - V, at least 0
        Decimal rpPagoSemDisp;      // J
        Decimal A, B, C, D, percB, percC, percD;
    };
    // The summary quadro of annexes III and V.
    struct TQuadroAplicacao {
        bool layout2018 = false;
        Decimal A, fundeb, B, C, D, E, F, G;
        Decimal saldo;     // H of the 2018 layout, F of the 2017 one
        Decimal semCaixa;  // I, or G
        Decimal rpPagos;   // J, or H
        Decimal total;     // K, or I
    };
    const TResumoReceita& resumoAnexo2() const { return m_resumo2; }
    const TResumoReceita& resumoAnexo4() const { return m_resumo4; }
    const TQuadroAplicacao& quadroAnexo3() const { return m_quadro3; }
    const TQuadroAplicacao& quadroAnexo5() const { return m_quadro5; }

    // The frame of every annex: "PERÍODO: DE dd/mm/yyyy ATÉ dd/mm/yyyy" and
    // the client's city with the end date written out.
    QString rotuloPeriodo() const;
    QString linhaData();

    // The layout tables the reports read.
    TClientDataSet cdsAnexoII;
    TClientDataSet cdsAnexoIV;
    TClientDataSet cdsAnexoIII;
    TClientDataSet cdsAnexoV;

    // The statements annexes II and III run, as they run them (parameters
    // INICIO, FIM, FUNCAO, GRUPO), for measuring their bare fetch.
    QStringList consultasAnexo2() const;
    QStringList consultasAnexo3() const;

private:
    // Shared by the annexes: the two layout patterns, the cash of a binding
    // group and the report frame.
    // A line keyed by revenue code: the code, the value the revenue rows add.
    struct TLinhaCodigo {
        QString codigo;
        Decimal valor;
    };
    // Adds each revenue row's `campoValor` to the line whose code equals its
    // key: the first 10 characters of `campoOrigem` up to 2017, 11 from 2018;
    // those of `DED` instead when it is not blank. Rows without a line drop.
    void somaPorCodigo(std::vector<TLinhaCodigo>& linhas, TDataSet& receitas, const QString& campoOrigem,
                       const QString& campoValor) const;

    // A line keyed by function, subfunction and programme.
    struct TLinhaFuncional {
        QString funcao, nomeFuncao, subfuncao, nomeSubfuncao, programa, nomePrograma;
        QString tipo, descTipo, cfpro, catec, noprat, nocat;
        Decimal vapag, rpNproc, rpProc, total;
        bool placeholder = true;
    };
    // One placeholder per subfunction, then every expense row merged: added
    // to the line of its programme, else filling the subfunction's
    // placeholder, else a new line. `comRestos`: the payables count too and
    // TOTAL grows by paid + payables. Rows of no listed subfunction drop. The
    // function and subfunction pairs that had rows go to `comDespesa`.
    static void mesclaPorFuncao(std::vector<TLinhaFuncional>& linhas, TDataSet& despesas, const QString& campoPago,
                                bool comRestos, QSet<QString>* comDespesa = nullptr);

    // Cash of the accounts of binding group `grupo` at the period end.
    Decimal disponibilidadeCaixa(const QString& grupo);
    // Earlier payables still owed: functional code beginning `funcao`,
    // the commitment's binding group `grupo`.
    Decimal restosAnterioresAPagar(const QString& funcao, const QString& grupo);

    // Page header (logo, client, title, sub-title, legal basis, period) of
    // an annex report.
    void montaMoldura(TReport& r, const QString& titulo, const QString& subtitulo, const QString& base);
    // The date line and the three signatures at `top` of `banda`; returns
    // the height they take.
    double montaAssinaturas(TReportBand& banda, double top);

    static QString sqlCaixa();
    static QString sqlRestosAnteriores();
    void abreQuery(TFDQuery& q, const QString& sql, const std::vector<std::pair<QString, Variant>>& extras = {});
    int tamanhoChave() const;
    void calculaReceita(bool saude, TClientDataSet& layout, TResumoReceita& resumo);
    TReport& montaRelatorioReceita(bool saude);
    void calculaAplicacao(bool saude);
    TReport& montaRelatorioAplicacao(bool saude);

    // Working amounts, each set by its annex before the report lays out.
    Decimal despTotalAplicadoEns, despTotalAplicadoSau;
    Decimal vlr_deducoes;
    Decimal vlr_disp_caixaEns, vlr_RP_APagarEns, vlr_disp_caixaSau, vlr_RP_APagarSau;
    Decimal vlrRestituRecolher_Ens, vlrRestituAtivFinan_Ens, vlrRestituRecolher_Sau, vlrRestituAtivFinan_Sau;
    Decimal vlrRPSemDispPagos_Ens, vlrRPSemDispPagos_Sau;

    TResumoReceita m_resumo2, m_resumo4;
    TQuadroAplicacao m_quadro3, m_quadro5;
    QSet<QString> m_comDespesa3, m_comDespesa5;
    std::unique_ptr<TReport> RelAnexoII, RelAnexoIII, RelAnexoIV, RelAnexoV;
    QString m_linhaData;

    // Annexes VI and VII.
public:
    TReport& preparaAnexo6();
    TReport& preparaAnexo7();
    // The values of annex VII, as the last computation left them. The
    // exclusion lines are indexed from 0 (line 1) to 5 (line 6).
    struct TPessoal {
        bool linha1 = true;   // exclusion line 1 (before 2019)
        bool emendas = false; // amendment block and adjusted revenue (from 2018)
        Decimal despExec, despLeg, despMunic; // gross expense
        Decimal anx7_Exec[6], anx7_Leg[6], anx7_Munic[6];
        Decimal anx7_ExcExec, anx7_ExcLeg, anx7_ExcMunic;
        Decimal anx7_TotalExec, anx7_TotalLeg, anx7_TotalMunic;
        Decimal anx7_recCorr, anx7_totDeducoes, anx7_deducoes, anx7_dedFUNDEB, anx7_totExclusoes, anx7_intra,
            anx7_contribuicao, anx7_compensacao, anx7_recCorrLiq, anx7_transfEmendasParlam, anx7_recCorrLiqAjustada;
        Decimal anx7_exec54, anx7_legis6, anx7_munic60;
        Decimal anx7_totDespExec, anx7_totDespLegis, anx7_totDespMunic;
        Decimal anx7_percAplicExec, anx7_percAplicLegis, anx7_percAplicMunic;
    };
    const TPessoal& resumoAnexo7() const { return m_pessoal; }
    TClientDataSet cdsAnexoVI;
    TClientDataSet cdsAnexoVII;

private:
    void calculaResiduo();
    TReport& montaRelatorioResiduo();
    void calculaPessoal();
    void calculaReceitaCorrenteLiquida();
    TReport& montaRelatorioPessoal();
    Decimal somaValor(const QString& sql, const std::vector<std::pair<QString, Variant>>& extras = {});
    Decimal transfEmendasParlamentares;
    TPessoal m_pessoal;
    QSet<QString> m_comDespesa6;
    std::unique_ptr<TReport> RelAnexoVI, RelAnexoVII;

    // Annex VIII.
public:
    // The FUNDEB figures of the last computation: A, B, A - B and the base R
    // with the legal minimum and the totals applied.
    struct TTotaisFundeb {
        Decimal receitas;        // the revenue lines together
        Decimal recNAplFundeb;   // earlier years' money spent in the period
        Decimal somaFinal;       // A
        Decimal devolucaoFUNDEB; // B
        Decimal recTotal;        // A - B
        bool comDevolucao = false;
        Decimal aplicBasica, recBase, vlrLegalMin, totalAplic;
        Decimal percRecTotal, percVlrLegalMin, percTotalAplic;
    };
    // Computes the annex, stores the year's FUNDEB revenue and application
    // in the annex settings under the printing user, and gives the report.
    TReport& preparaAnexo8();
    const TTotaisFundeb& totaisAnexo8() const { return m_fundeb; }
    // The logged user's number, the owner of the rows annex VIII writes.
    QString getCodigoUsuario() const;
    TClientDataSet cdsAnexoVIII;

private:
    void calculaFundeb();
    void gravaTotaisFundeb();
    TReport& montaRelatorioFundeb();
    Decimal recNAplicFUNDEB, AplicEducacaoBasica, totalAplicFUNDEB;
    TTotaisFundeb m_fundeb;
    std::unique_ptr<TReport> RelAnexoVIII;
};
