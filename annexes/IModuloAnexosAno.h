#pragma once
// What the annex window hands to the annex module of an exercise from 2021
// on, and the one call it makes. Each year's module fills in only the fields
// its exercise uses; the window sets the fields of that year before each call.
#include "platform/decimal/Decimal.h"

#include <QDate>
#include <QString>

class IModuloAnexosAno {
public:
    virtual ~IModuloAnexosAno() = default;

    // Computes the annex ("II" to "VIII") and, with `imprime`, opens it in
    // the preview. The module shows its own errors and raises nothing.
    virtual void imprimir(const QString& anexo, bool imprime) = 0;

    // Every year.
    QDate dataIni;
    QDate dataFim;
    bool opcaoDespLiq = false;
    Decimal devolucaoRecursosFUNDEB;
    Decimal ANIII_QIIimposto;
    Decimal ANIII_QIIfundeb;
    Decimal ANV_Q2rppago;
    // From 2022.
    QString crechelei;
    QString prelei;
    QString fundamentallei;
    Decimal crechepiso;
    Decimal prepiso;
    Decimal fundamentalpiso;
    // From 2024.
    bool ANIII_QII_RP8 = false;
    Decimal RPSFPGImp;
    Decimal RPSFPGComp;
    Decimal RPSFPGAux;
};
