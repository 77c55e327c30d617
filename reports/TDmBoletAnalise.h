#pragma once
// The daily cash-bulletin analysis: for every day of a period on which
// anything moved, what was paid on commitments against what left the bank
// accounts, what was collected against what was deposited, and what transfers
// credited against what they debited. A day on which one of the pairs differs
// is a failed day; the result is whether the period had one. The window of
// the analysis and the generators' pre-check of a monthly package share it.
#include "platform/db/TFDQuery.h"
#include "platform/decimal/Decimal.h"
#include "platform/report/TReport.h"

#include <QDate>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class TFDConnection;
class TReportText;
class TReportImage;

class TDmBoletAnalise {
public:
    // The queries run on `conexao`, the year's database of DM when none.
    explicit TDmBoletAnalise(TFDConnection* conexao = nullptr);
    ~TDmBoletAnalise();
    TDmBoletAnalise(const TDmBoletAnalise&) = delete;
    TDmBoletAnalise& operator=(const TDmBoletAnalise&) = delete;

    // ---- inputs: the period as dd/mm/yyyy, and one entity or (none) all
    QString DataIni;
    QString DataFim;
    std::optional<qint64> Entidade;
    // ---- result: a day of the last run failed
    bool _houve_erro = false;

    // Per date of the period: the cash book's transfers and its other
    // movements (credi, debit), revenue (varec), parcel and commitment
    // payments (vapag, desco) and returned amounts (vapag).
    TFDQuery QueryTransf;
    TFDQuery QueryDebCred;
    TFDQuery QueryReceit;
    TFDQuery Query_Sub;
    TFDQuery Query_Emp;
    TFDQuery Query_DEVOLVIDO;
    // The days of the period with their sums and the day rule (fields DATA,
    // diferente, Pago, debit, receita, credi, transfCred, transfDebit,
    // DEVOLVIDO, DESCONTO, emp, Sub, DESCOSUB, DESCOEMP, mes).
    TFDQuery Query1;

    // Opens each statement of a run: the statement, its bound values and the
    // opening itself, which the opener calls once. Unset, each is opened as
    // it is; a caller that times its queries sets its own.
    using TValores = std::vector<std::pair<QString, Variant>>;
    using TAbertura = std::function<void(const QString& sql, const TValores& valores, const std::function<void()>& abrir)>;
    TAbertura aoAbrir;

    void DataModuleCreate();
    // One run over DataIni, DataFim and Entidade: the day list left open on
    // its first row, _houve_erro set. A date that is no date raises.
    void bBtnAnalisar_Click();

    // What a click of the analysis does, for the window and for the
    // generators: an empty or blank period is refused with "Especifique o
    // periodo!" (false); else the inputs are taken, one run made, and its
    // result returned. An entity that is not a whole number raises before
    // any statement runs.
    bool Analisar(const QString& dataIni, const QString& dataFim, const QString& entidade);
    // The entity of an entity text: none for a blank text, else the text read
    // as a whole number (EConvertError when it is not one).
    static std::optional<qint64> Codigo_Entidade(const QString& texto);

    // ---- the printed inconsistencies of the day list
    // The failed days of the period, month by month, with their differences.
    TReport relatorio;
    TReportText* CLI = nullptr;
    TReportText* PERIODO = nullptr;
    // Client name and period on the report, the day list opened when closed,
    // then the report through the shared output settings (Arquivo: straight
    // to that PDF).
    void bBtnImprimir_Click(const QString& Arquivo = {});

    // ---- correction of the payment orders and cheques of a failed day
    // The payment orders of a day whose payments and cheques differ (ORDPG,
    // ORDPGSEQ, PAGO, TOTAL_CHEQUE, DB, DIFERENCA = PAGO - TOTAL_CHEQUE).
    TFDQuery Query3;
    // The cheques compensated on a day whose total differs from the day's
    // payments of their order, with both compensation flags (FK_ORDPAG,
    // ORDPGSEQ, ORDPG, COMPCHEQORD, COMPORDPG, CHEQUE, PAGO).
    TFDQuery CdsVerifica;
    // The payment orders of Query3 with a difference, and their commitments.
    TReport RELATORIO2;
    TReportText* PPDATA = nullptr;

    // Fills Query3 with the day's inconsistent orders: those whose payments
    // differ from their cheques and, unless soPagamentos, those whose
    // compensated cheques differ from the payments linked to them.
    void Abre_Ordens(const QDate& dia, bool soPagamentos);
    // RELATORIO2 of Query3 for the day, to the screen (Arquivo: to that PDF).
    void Imprime_Ordens(const QDate& dia, const QString& Arquivo = {});
    // " 12/1 OR 15 EO": the commitments an order pays.
    QString Empenhos_Ordem(qint64 ordpg);
    void Abre_Cheques(const QDate& dia);
    // The changes of a correction, each a statement and its values, run in
    // one transaction with the audit log on: all of them or, when one fails,
    // none (the error reaches the caller). The audit switch is left as found.
    void Executa_Correcao(const std::vector<std::pair<QString, TValores>>& comandos);
    // Marks the orders of Query3 with a difference as paid and compensated on
    // the day again, their cheques dated on it.
    void Corrige_Ordens(const QDate& dia);
    // Gives the cheques of CdsVerifica their order's compensation flag.
    void Corrige_Cheques();

    // What a double click on a day of the list does, the window's parts
    // left out: the day's order report, then, when the correction may be
    // asked (no entity chosen) and the user wants it, the corrections that
    // fit the day. True when the day is to be analysed again.
    bool Corrige_Dia(const QDate& dia, const Decimal& pago, const Decimal& debit, bool podeCorrigir,
                     const QString& ArquivoRelatorio = {});

private:
    void montaRelatorio();
    void montaRelatorio2();
    void cabecalho(TReport& r, const QString& titulo, double largura, double& y);
    void ligaLogo();

    struct Diferencas {
        Decimal dif1, dif2, dif3, var4, var5;
    } m_dif;
    TReportImage* m_logo1 = nullptr;
    TReportImage* m_logo2 = nullptr;
    TReportText* m_cli2 = nullptr;

    struct Somas {
        Decimal a;
        Decimal b;
    };
    using TPorData = std::map<QDate, Somas>;

    void abre(TFDQuery& q, const QString& sql, const char* campoData, const char* campoA, const char* campoB,
              TPorData& porData);
    // Binds `valores` to `q` and opens it through aoAbrir.
    void abreCom(TFDQuery& q, const TValores& valores);
    void calculaDia(TDataSet& ds);

    TPorData m_transf, m_debCred, m_receit, m_sub, m_emp, m_devolvido;
};
