/*
 * Passes on the outcome of a revenue lookup: TPCASP::RetornaReceita sets the V pair from
 * CONTA_VARIACAO and FILTRO_VARIACAO and the C pair from CONTA_COMPETEN and FILTRO_COMPETEN, with
 * empty strings when the code has no row.
 */
#pragma once
// The asset accounts and filters of a revenue code.
#include <QString>

class IPCASPReceitaResult {
public:
    virtual ~IPCASPReceitaResult() = default;
    virtual QString GetCONTA_BALCO_PATRIM_V() const = 0;
    virtual QString GetCONTA_BALCO_PATRIM_C() const = 0;
    virtual QString GetFILTRO_BALCO_PATRIM_V() const = 0;
    virtual QString GetFILTRO_BALCO_PATRIM_C() const = 0;
    virtual void SetCONTA_BALCO_PATRIM_V(const QString& Valor) = 0;
    virtual void SetCONTA_BALCO_PATRIM_C(const QString& Valor) = 0;
    virtual void SetFILTRO_BALCO_PATRIM_V(const QString& Valor) = 0;
    virtual void SetFILTRO_BALCO_PATRIM_C(const QString& Valor) = 0;
};
