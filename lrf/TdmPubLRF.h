#pragma once
// The publications of the fiscal reports (RREO, RGF) that the DCLRF files of
// each month carry, kept as PUBLICLRF.XML and edited in place in a grid:
// defaults of a new row, the row check before every post, the period list of
// the report type, saving and cancelling.
#include "core/TdmBase.h"
#include "platform/dataset/TClientDataSet.h"

class TdmPubLRF : public TdmBase {
public:
    TdmPubLRF();

    TClientDataSet CdsPub;
    // The period list of the current report type: Codigo, Descr.
    TClientDataSet Cdstipo;

    void iniciaForm() { carregaXML(); }
    // Recreates CdsPub and copies the stored rows into it as text; no row
    // check runs meanwhile.
    void carregaXML();
    // Posts the current row (row check) and stores the document, or deletes
    // it when no row is left; one message tells the outcome.
    bool salvar();
    // While a row is edited or inserted: asks, and on Yes reloads the
    // document (every unsaved change dropped). True when it reloaded.
    bool cancelar();
    // Asks, and on Yes deletes the current row from the dataset.
    bool excluir();
    // The period list of the current row's report type; false with the
    // warning when the type is blank.
    bool iniciaCdsTipo();
    // The list's current code into PeriodoReferencia, posted (row check).
    void selecionaPeriodo();
    void fechar() { Cdstipo.Close(); }

    // "1 - Sim", "2 - Não", other values blank.
    static QString TextoPublicado(const QString& valor);
    // The periods offered for a report type: (code, caption).
    static std::vector<std::pair<int, QString>> Periodos(const QString& tipoRel);

    // The row events (public so that the rules can be driven alone).
    void CdsPubBeforePost();
    void CdsPubNewRecord();

private:
    bool m_carregando = false;
};
