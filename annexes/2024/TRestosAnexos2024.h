#pragma once
// Payables of the 2024 annexes measured against the cash of their source:
// paid in the period on payables inscribed without cash, cancelled in the
// period, inscribed beyond the cash. Every routine gives 0 at once, without
// a query, when the module prints liquidated expense (opcaoDespLiq).
#include "platform/decimal/Decimal.h"

#include <QString>
#include <utility>

class IModuloAnexosAno;
class ListaEmpenhos;
class TFDConnection;

class TRestosAnexos2024 {
public:
    // Reads the period and opcaoDespLiq of `modulo` at each call.
    TRestosAnexos2024(const IModuloAnexosAno& modulo, TFDConnection* conexao);

    // Kinds "I", "A", "C", "E", "S", "PROF_ED_540" ...; areas "EDU", "SAUDE";
    // a group given wins over the kind.
    Decimal rpPagoSemDisponibilidade(const QString& tipo, const QString& grupo);
    Decimal rpPagoSemDisponibilidadeFonte(const QString& tipo, const QString& area, const QString& grupo);
    // With `empenhos`, only the commitments it lists count; an empty list
    // gives 0 without a query.
    Decimal rpCancelado(const QString& tipo, const QString& area, const ListaEmpenhos* empenhos = nullptr);
    // The source group and detail rpCancelado takes from its kind and area
    // (the area's detail winning over the kind's).
    static std::pair<QString, QString> fonteCancelado(const QString& tipo, const QString& area);
    Decimal rpInscritoSemDisponibilidade(const QString& tipo, const QString& area);

private:
    const IModuloAnexosAno& m_modulo;
    TFDConnection* m_conexao;
};
