#pragma once
// The court code of the suite's units of measure (CADUNIMEDIDA.SIGLA_TCE):
// the search over sign, description and code, the save and the cancel, and
// from exercise 2025 the code shown with three digits.
#include "core/TdmBase.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TDataSetProvider.h"
#include "platform/db/TFDQuery.h"

#include <QString>

class TdmUnidMedida : public TdmBase {
public:
    TdmUnidMedida();
    ~TdmUnidMedida() override;

    TFDQuery sqlUnidMedida;
    TDataSetProvider dspUnidMedida;
    TClientDataSet cdsUnidMedida;

    // The exercise year (CADCLI.MEXER), read by iniciaForm.
    int Ano = 0;
    // From exercise 2025 the court code is shown with three digits.
    bool TresDigitos = false;

    void iniciaForm();
    // Every given text must occur in its column, letter case aside.
    void pesquisar(const QString& siglaKWIM, const QString& descricao, const QString& siglaTCE);
    // After the question; a refused change rolls everything back and stays
    // pending. True when stored.
    bool salvar();
    void cancelar();

    // The grid's text of a court code.
    QString TextoSiglaTCE(const TField& campo) const;
    static QString TresAlgarismos(const QString& codigo);

private:
    QString m_sigla, m_descricao, m_siglaTCE;
};
