#pragma once
// The pension regime's personnel commitments of the exercise's expense
// natures, with the power each one concerns (DESPES.TIPOEMP_RPPS: 1
// executive, 2 legislative), the only column written back.
#include "core/TdmBase.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TDataSetProvider.h"
#include "platform/db/TFDQuery.h"

#include <QString>
#include <QStringList>

class TField;

class TdmEmpRPPS : public TdmBase {
public:
    TdmEmpRPPS();
    ~TdmEmpRPPS() override;

    TFDQuery sqlEmpRPPS;
    TDataSetProvider dspEmpRPPS;
    TClientDataSet cdsEmpRPPS;

    // The natures of an exercise: a value ending in "%" is a beginning, the
    // others are whole natures.
    static QStringList Naturezas(int exercicio);

    // The list of the exercise of the client row, only the commitments
    // without a type.
    void iniciaForm();
    // True: only the commitments without a type; false: all of them.
    void filtraEmpenhos(bool somenteVazios);
    // After a question, every typed type in one transaction; a refused row
    // rolls everything back and the edits stay pending. True when stored.
    bool botaoSalvar();
    // After a question, drops every pending type.
    void botaoCancelar();

    // What typing a text into the type does: empty is no type, otherwise
    // its first character.
    static void DefineTipo(TField& campo, const QString& texto);

private:
    bool m_somenteVazios = true;
};
