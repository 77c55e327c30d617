#pragma once
// The considerations that the CONSID files of every package carry, kept as
// the document GAVRO_CONSID.XML: loading (an older version of the document is
// converted and stored back in the current one), the row rules of a save, the
// deletion of a row and the normalisation of a typed process number.
#include "core/TdmBase.h"
#include "platform/dataset/TClientDataSet.h"

#include <QString>
#include <QStringList>

class TdmConsid : public TdmBase {
public:
    TdmConsid();

    // Current version, bound to the window.
    TClientDataSet cdsConsid;
    // Versions 1 and 2 as stored, and the converted document.
    TClientDataSet cdsConsidOld;
    TClientDataSet cdsConsidOld2;
    TClientDataSet cdsConsidNew;

    // (Re)loads cdsConsid from the document, converting an older version;
    // the dataset stays open on its last row (empty without a document).
    void carregaXML();
    // The version the stored document was written in, told by its fields;
    // 0 without a document.
    int versaoGravada() const;

    void incluir();
    void alterar();
    // Checks the row being edited, posts it and stores the document. False
    // with the message shown, MsgErro and ComponenteFocus set when a rule
    // fails; false with the row back in edit when the store refused it.
    bool salvar();
    // Deletes the current row after the question and stores the rest (or
    // deletes the document with the last row). True when the row went.
    bool excluir();


    // The module codes in the order of the module list, and their captions.
    static const QStringList& CodigosModulo();
    static const QStringList& LegendasModulo();
    // Month captions "01 - Janeiro" ... and stored values "01" ...
    static const QStringList& LegendasMes();
    static const QStringList& ValoresMes();
    // The court files offered for a module code in an exercise year.
    static QStringList ArquivosDoModulo(const QString& modulo, int ano);
    // The entity and process edits show for this module in this year.
    static bool MostraProcesso(const QString& modulo, int ano);
    // A typed process number as it is kept: six digits, "/", two-digit year
    // (the exercise's when none was typed). Empty text or "/" comes back as
    // it is. Raises EConvertError for text that holds no number where one goes.
    static QString NormalizaProcesso(const QString& texto, const QString& exercicio);

private:
    bool falha(const QString& mensagem, const char* controle);
};
