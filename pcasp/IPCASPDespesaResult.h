#pragma once
// The accounts and filters that a commitment of an expense nature generates.
#include <QString>

class IPCASPDespesaResult {
public:
    virtual ~IPCASPDespesaResult() = default;
    virtual QString GetContaDebito() const = 0;
    virtual QString GetFiltroDebito() const = 0;
    virtual QString GetContaCredito() const = 0;
    virtual QString GetFiltroCredito() const = 0;
    virtual void SetContaDebito(const QString& Valor) = 0;
    virtual void SetContaCredito(const QString& Valor) = 0;
    virtual void SetFiltroDebito(const QString& Valor) = 0;
    virtual void SetFiltroCredito(const QString& Valor) = 0;
};
