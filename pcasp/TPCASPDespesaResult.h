#pragma once
#include "pcasp/IPCASPDespesaResult.h"

class TPCASPDespesaResult : public IPCASPDespesaResult {
public:
    QString GetContaDebito() const override { return FContaDebito; }
    QString GetFiltroDebito() const override { return FFiltroDebito; }
    QString GetContaCredito() const override { return FContaCredito; }
    QString GetFiltroCredito() const override { return FFiltroCredito; }
    void SetContaDebito(const QString& Valor) override { FContaDebito = Valor; }
    void SetContaCredito(const QString& Valor) override { FContaCredito = Valor; }
    void SetFiltroDebito(const QString& Valor) override { FFiltroDebito = Valor; }
    void SetFiltroCredito(const QString& Valor) override { FFiltroCredito = Valor; }

private:
    QString FFiltroCredito;
    QString FFiltroDebito;
    QString FContaCredito;
    QString FContaDebito;
};
