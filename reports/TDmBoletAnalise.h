#pragma once
// The daily cash-bulletin analysis: for every day of a period on which
// anything moved, what was paid on commitments against what left the bank
// accounts, what was collected against what was deposited, and what transfers
// credited against what they debited. A day on which one of the pairs differs
// is a failed day; the result is whether the period had one. The window of
// the analysis and the generators' pre-check of a monthly package share it.
#include "platform/db/TFDQuery.h"
#include "platform/decimal/Decimal.h"

#include <QDate>
#include <QString>
#include <map>
#include <optional>

class TFDConnection;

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

    // Per date, over the whole database: the cash book's transfers and its
    // other movements (credi, debit), revenue (varec), parcel and commitment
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

private:
    struct Somas {
        Decimal a;
        Decimal b;
    };
    using TPorData = std::map<QDate, Somas>;

    void abre(TFDQuery& q, const QString& sql, const char* campoData, const char* campoA, const char* campoB,
              TPorData& porData);
    void calculaDia(TDataSet& ds);

    TPorData m_transf, m_debCred, m_receit, m_sub, m_emp, m_devolvido;
};
