#pragma once
// The budget units' court codes (TABUNIDADE): the court's code, the fund-type
// identifier and the date the unit was sent, typed in the window or taken
// from last year's units. Every query runs on the year's connection.
#include "core/TdmBase.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TDataSetProvider.h"
#include "platform/db/TFDQuery.h"

#include <QString>

class TdmUnidade : public TdmBase {
public:
    TdmUnidade();
    ~TdmUnidade() override;

    TFDQuery sqlUnidade;
    TDataSetProvider dspUnidade;
    TClientDataSet cdsUnidade;
    // Last year's units, read through the previous year's connection.
    TFDQuery sqldsunidadeant;
    TDataSetProvider dspunidadeant;
    TClientDataSet cdsunidadeant;

    void iniciaForm();
    // One transaction; a refused row is explained, rolls everything back and
    // stays pending (no success message then). True when stored.
    bool confirmar();
    // Last year's codes into this year's empty ones of units with the same
    // code and name (letter case aside); pending until "&OK".
    void Atualiza_TabUnidade_Ant(TClientDataSet& DataSet);
    void apagaIdentificador();

    // Whether an identifier as typed is one of the list (empty passes).
    static bool IdentificadorValido(const QString& codaudesp);
};
