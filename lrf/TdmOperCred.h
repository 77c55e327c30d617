#pragma once
// The credit-operation questionnaire of the DCLRF file, one row kept as
// OPERCRED_LRF.XML: every answer 1 (yes) or 2 (no).
#include "core/TdmBase.h"
#include "platform/dataset/TClientDataSet.h"

class TdmOperCred : public TdmBase {
public:
    TdmOperCred();

    TClientDataSet cdsDados;
    // The stored document as it was read.
    TClientDataSet cdsXML;

    // The six yes/no questions, in the window's order.
    static const QStringList& Perguntas();

    // Loads the document and puts its row in edit mode (a new row when none
    // is stored).
    void carregaXML();
    // Answer 1 or 2 of a question.
    void responde(const QString& campo, int valor);
    // With a contracted operation the institution and the description are
    // required (message, ComponenteFocus, false). Otherwise posts, stores
    // the document (one message tells the outcome) and edits the row again;
    // false when the store refused it.
    bool salvar();
    // Drops what was not saved.
    void sair();
};
