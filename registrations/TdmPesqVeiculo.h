#pragma once
// The vehicle lookup's data: plate and model of every vehicle, searched by
// parts of the plate and of the model.
#include "core/TdmBase.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TDataSetProvider.h"
#include "platform/db/TFDQuery.h"

#include <QString>

class TdmPesqVeiculo : public TdmBase {
public:
    TdmPesqVeiculo();
    ~TdmPesqVeiculo() override;

    TFDQuery sqlVeiculo;
    TDataSetProvider dspVeiculo;
    TClientDataSet cdsVeiculo;

    void iniciaForm();
    // Plate (upper case) and model, each when not blank, contained in the
    // stored value as typed; both bound as values.
    void pesquisar(const QString& placa, const QString& modelo);
};
