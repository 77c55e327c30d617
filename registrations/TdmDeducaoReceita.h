#pragma once
// The revenue deductions that form the education fund (RECORC_DEDUCOES) with
// the court's revenue code of each one, and the court's list of FUNDEB
// revenue codes of the exercise from which the code is chosen.
#include "core/TdmBase.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TDataSetProvider.h"
#include "platform/db/TFDQuery.h"

#include <QString>
#include <vector>

class TField;

class TdmDeducaoReceita : public TdmBase {
public:
    TdmDeducaoReceita();
    ~TdmDeducaoReceita() override;

    TFDQuery QrDed;
    TDataSetProvider DspDed;
    TClientDataSet CdsDed;
    // The court's list, only its rows of type "A" visible.
    TClientDataSet CdsRec;

    struct TReceita {
        QString codre;
        QString nomre;
        QString tipo;
    };
    // The court's FUNDEB revenues of an exercise, in the list's order.
    static std::vector<TReceita> Receitas(int exercicio);

    void iniciaFormDedu();
    // The list of the exercise of the client row, on its first visible row.
    void insereReceitas();
    // The current row of the list becomes the current deduction's code; every
    // pending change is stored.
    bool gravaCodTCE();
    // A code typed into the deduction: blank clears it, otherwise it must be
    // one of the exercise's visible codes. Raises with the refusal's text.
    void DefineCodigoDigitado(TField& campo, const QString& texto);
    // Stores every pending change in one transaction; a refused row rolls
    // everything back and stays pending. True when stored.
    bool aplicaAlteracoes();

    static QString CodigoForaDaLista(const QString& codigo);

private:
    int exercicio();
};
