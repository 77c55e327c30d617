#pragma once
// The bank accounts' court codes (DESCON.CODIGO_TCE), typed in the window or
// taken from last year's accounts. Every query runs on the year's connection.
#include "core/TdmBase.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TDataSetProvider.h"
#include "platform/db/TFDQuery.h"

class TdmContaBancaria : public TdmBase {
public:
    TdmContaBancaria();
    ~TdmContaBancaria() override;

    TFDQuery sqlDesCon;
    TDataSetProvider dspDesCon;
    TClientDataSet cdsDesCon;
    // Last year's accounts, read through the previous year's connection.
    TFDQuery sqldescon_ant;
    TDataSetProvider dspdescon_ant;
    TClientDataSet cdsDescon_ant;

    void iniciaForm();
    // One transaction; a refused row is explained, rolls everything back and
    // stays pending (no success message then). True when stored.
    bool salvar();
    // Last year's court code over this year's (also a typed one) of the
    // accounts with the same entity, code and complete number; pending
    // until "&OK".
    void importar(TClientDataSet& DataSet);
};
