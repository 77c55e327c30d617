#pragma once
// The court fields of the suite's contracts (CONTRATOS) and of their
// amendments (CONTRATOSADITAMENTO): the detailed number, the managing unit
// and its previous code, and the dates each was sent to the court; their
// search, the copy of last year's values and their save. The update trigger
// TU_CONTRATOS_BLOQUEIO_ENTIDADE (the entity lock) is switched off only for
// the time of a save and on again on every way out; a trigger found off
// when the window opens (a program that died during a save) is switched on.
#include "core/TdmBase.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TDataSetProvider.h"
#include "platform/db/TFDQuery.h"

#include <QString>

class TField;
class TFDConnection;

class TdmContratos : public TdmBase {
public:
    // The column check: UNIDADE_TCE_ANT added to CONTRATOS where it is
    // missing, on the previous year's database and on the year's.
    TdmContratos();
    ~TdmContratos() override;

    // Every contract ordered by CODIGO: CODIGO, CONTRATONUM, DTASSI,
    // DTENVIO_TCE, CODLO_GESTOR, UNIDADE_TCE_ANT (and the row's key and DB).
    TFDQuery sqlContratos;
    TDataSetProvider dspContratos;
    TClientDataSet cdsContratos;
    // Every amendment ordered by contract and term, shown for the current
    // contract only.
    TFDQuery sqlAditivos;
    TDataSetProvider dspAditivos;
    TClientDataSet cdsAditivos;
    // Last year's copies, read on import through DM->ConexaoAnt.
    TFDQuery sqlContratos_Ant;
    TDataSetProvider dspContratos_Ant;
    TClientDataSet cdsContratos_Ant;
    TFDQuery sqlAditivos_Ant;
    TDataSetProvider dspAditivos_Ant;
    TClientDataSet cdsAditivos_Ant;

    static QString NomeTrigger() { return QStringLiteral("TU_CONTRATOS_BLOQUEIO_ENTIDADE"); }

    // Reopens both lists without filter (amendments first).
    void iniciaForm();
    // The list's search: each criterion given compared as data.
    void pesquisar(const QString& codigo, const QString& nroDetalhado, const QString& dtEnvioTCE,
                   const QString& dtAssinatura, const QString& unidGestora);
    // Last year's court fields into the given lists, pending until saved.
    void importar(TClientDataSet& contratos, TClientDataSet& aditivos);
    // Asks (unless told not to), then stores both lists in one transaction
    // with the entity lock switched off meanwhile. False when nothing was
    // stored; the edits then stay pending.
    bool salvar(bool perguntar = true);
    // Asks, then discards every pending change of both lists.
    void cancelar();

    // What the window's opening does besides loading the lists: switches a
    // trigger left off on again (true when it had to) ...
    bool ReativaTriggerBloqueio();
    // ... and clears the purchases lock BLOQUEIOC of the open client base, in
    // a short transaction of its own, with an audit entry when it was set.
    void LimpaBloqueioCompras();

    // Whether the entity-lock trigger exists and is active; false when absent.
    bool TriggerAtivo();
    bool TriggerExiste();

    // "12/24" gives "0012/24", "5/" gives "0005/"; a blank text or a lone "/"
    // is returned as it is. A number part without a digit raises the
    // conversion error.
    static QString NormalizaCodigo(const QString& texto);
    // CONTRATONUM and CODLO_GESTOR: a blank text stores null, any other text
    // is stored as typed.
    static void CampoTextoSetText(TField& Sender, const QString& Text);

private:
    void verificaColuna(TFDConnection& c);
    // Amendments of the current contract only.
    void filtraAditivos();
    void ligaTrigger();
    void desligaTrigger();

    QString m_contratoAtual;
    bool m_seguirContrato = true;
};
