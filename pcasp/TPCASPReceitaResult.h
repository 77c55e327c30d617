/*
 * Carries the patrimonial accounts and account filters of a revenue code as four strings, each
 * stored by its setter and returned unchanged by its getter.
 */
#pragma once
#include "pcasp/IPCASPReceitaResult.h"

class TPCASPReceitaResult : public IPCASPReceitaResult {
public:
    QString GetCONTA_BALCO_PATRIM_V() const override { return FCONTA_BALCO_PATRIM_V; }
    QString GetCONTA_BALCO_PATRIM_C() const override { return FCONTA_BALCO_PATRIM_C; }
    QString GetFILTRO_BALCO_PATRIM_V() const override { return FFILTRO_BALCO_PATRIM_V; }
    QString GetFILTRO_BALCO_PATRIM_C() const override { return FFILTRO_BALCO_PATRIM_C; }
    void SetCONTA_BALCO_PATRIM_V(const QString& Valor) override { FCONTA_BALCO_PATRIM_V = Valor; }
    void SetCONTA_BALCO_PATRIM_C(const QString& Valor) override { FCONTA_BALCO_PATRIM_C = Valor; }
    void SetFILTRO_BALCO_PATRIM_V(const QString& Valor) override { FFILTRO_BALCO_PATRIM_V = Valor; }
    void SetFILTRO_BALCO_PATRIM_C(const QString& Valor) override { FFILTRO_BALCO_PATRIM_C = Valor; }

private:
    /* Empty until set, like the other three, so a reader recognises a missing account by its empty
       text. No setter touches another field, so an account and its filter must be set separately. */
    QString FCONTA_BALCO_PATRIM_V;
    QString FFILTRO_BALCO_PATRIM_V;
    QString FCONTA_BALCO_PATRIM_C;
    QString FFILTRO_BALCO_PATRIM_C;
};
