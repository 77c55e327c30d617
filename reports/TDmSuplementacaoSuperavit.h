#pragma once
// The surplus supplementation statement: per funding source, the cash at the
// start of the exercise less what is committed against it (each component
// counted or not, as the user chose) is the sufficiency; credits opened above
// it are credits without resources, and expense committed beyond what then
// remains of the appropriation is expense without resources. One printing per
// instance; the window sets the inputs and calls Imprimir.
#include "platform/db/TDataSetProvider.h"
#include "platform/db/TFDQuery.h"
#include "platform/report/TReport.h"

#include <QDate>
#include <QString>

class TFDConnection;

class TDmSuplementacaoSuperavit {
public:
    // The statement runs on `conexao`, the year's database of DM when none.
    explicit TDmSuplementacaoSuperavit(TFDConnection* conexao = nullptr);
    ~TDmSuplementacaoSuperavit();
    TDmSuplementacaoSuperavit(const TDmSuplementacaoSuperavit&) = delete;
    TDmSuplementacaoSuperavit& operator=(const TDmSuplementacaoSuperavit&) = delete;

    // ---- inputs
    int _REntidadeItemIndex = 0; // 0 consolidated, 1 one entity
    QString _editempresaText;
    QString _LABELEMPRESACaption;
    QString _Titulo;
    bool _chExtra = true;
    bool _chRpNProcessado = true;
    bool _chRpProcessado = true;
    bool _chApagarNProcessado = true;
    bool _chApagarProcessado = true;
    bool _chExibeFonteDetalhada = false;
    QString _EdindusoText;
    QString _edfongrupoText;
    QString _edfoncodigoText;
    QString _edfonroText;
    QString _DATAFIM; // dd/mm/yyyy; empty or blank: today
    // Application-group filters and the caption of a group choice (index 2);
    // the window offers no control for them, so they stay empty.
    QString _edVingrupoText;
    QString _edVinCodigoText;
    QString _LBLGRUPOCaption;
    QString _edgrupoText;
    QString _CboAgrupa1text, _CboAgrupa2text, _CboAgrupa3text, _CboAgrupa4text, _CboAgrupa5text, _CboAgrupa6text;

    // ---- titles of the last printing
    QString TITA;
    QString TITB;
    QString TITEMPRESA;
    // The exercise the statement was built for (CADCLI.MEXER).
    int Exercicio = 0;

    // One row per source code: CAMPO, CAMPOAGRUPA, DESCRICAO, SALDO, EXTRA,
    // A_LIQUIDAR, LIQUIDADO, RP_ALIQUIDAR, RP_LIQUIDADO, SUF, SUPLEMENTACAO,
    // CREDITO_SEM_RECURSO, EMPENHO_SEM_RECURSO, DOTACAO, EMPENHADO.
    TFDQuery SqlqrContas;
    TDataSetProvider dspContas{&SqlqrContas};
    TClientDataSet qrContas;
    TReport Relatorio;

    // Builds qrContas from the inputs and prints Relatorio. False, with the
    // message shown and nothing printed, when one entity is chosen without a
    // code; a code that is no whole number raises EConvertError.
    bool Imprimir();
    // Only the figures: qrContas left open on its first row, titles set.
    // Returns false as Imprimir does.
    bool Monta();


private:
    void montaRelatorio();
    void calculaLinhas();

    TReportGroup* m_grupo = nullptr;
};
