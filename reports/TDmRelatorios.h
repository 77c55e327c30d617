#pragma once
// The data of the court-resolution statements' list window, shared with its
// statement windows: the exercise, and the control of the additional credits
// opened by excess of collection, which compares per funding source the
// revenue forecast with what was collected, the excess with the credits
// opened on it, and the updated appropriation with what was committed.
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TDataSetProvider.h"
#include "platform/db/TFDQuery.h"
#include "platform/report/TReport.h"

#include <QString>

class TFDConnection;
class TReportText;

class TDmRelatorios {
public:
    // The statements run on `conexao`, the year's database of DM when none.
    explicit TDmRelatorios(TFDConnection* conexao = nullptr);
    ~TDmRelatorios();
    TDmRelatorios(const TDmRelatorios&) = delete;
    TDmRelatorios& operator=(const TDmRelatorios&) = delete;

    // The exercise year (MEXER of the client record), read at creation.
    QString EXERCICIO;
    // The period of the last statement, day.month.year.
    QString dtIni;
    QString dtFim;

    // CAMPO, CAMPO_AGRUPA, RECPREV, RECARREC, EXCESSO, DESPPREV, EMPENHADO
    // from the statement; EXCESSOARREC, A_EMPENHAR, CREDITOS_SEM_RECURSO
    // and EMPENHADO_SEM_RECURSO computed per row.
    TFDQuery SqlExcesso;
    TDataSetProvider dspExcesso;
    TClientDataSet CdsExcesso;
    TReport Rel_Excesso;

    void DataModuleCreate();

    // Builds the statement of the period (an empty or blank date: the
    // exercise's first or last day) for one entity (a blank code: all of
    // them) and shows it in the preview. An entity code that is no whole
    // number or a date that is no date raises before any statement runs.
    void Execute_Creditos_Excesso(const QString& dataDe, const QString& dataAte, bool fonteDetalhada,
                                  const QString& entidade, const QString& nomeentidade);
    // The same up to the print: CdsExcesso open on the statement's rows.
    void Abre_Creditos_Excesso(const QString& dataDe, const QString& dataAte, bool fonteDetalhada,
                               const QString& entidade, const QString& nomeentidade);

    // The SQL expression of a row's funding-source code over the columns of
    // `alias`: from 2023 (AnoRef, else the exercise) group.code, with
    // ".detail" in the full form; before, the source code's second character
    // (FONCODIGO in the full form, FRC in the short one) and the application
    // group's second and third.
    QString MONTA_FONTE_RECURSO(const QString& alias, bool nomeCampoAbreviado, const QString& AnoRef = {}) const;

    // The texts of the report's period and entity labels.
    const TReportText& LabelPeriodo() const { return *m_periodo; }
    const TReportText& LabelEntidade() const { return *m_entidade; }

private:
    void CdsExcessoCalcFields(TDataSet& ds);
    void Rel_ExcessoBeforePrint();
    void montaRelatorio();

    TReportGroup* m_grupo = nullptr;
    TReportText* m_periodo = nullptr;
    TReportText* m_entidade = nullptr;
};
