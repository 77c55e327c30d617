#pragma once
// The cash bulletin's analysis of a period as a test reads it: the days it
// lists and those it marks as failed (each "dd"), and whether it failed.
#include "reports/TDmBoletAnalise.h"

#include <QDate>
#include <QString>
#include <QStringList>

struct TDiasBoletim {
    bool falhou = false;
    QStringList dias;
    QStringList falhos;
};

// The period's dates "dd/mm/yyyy"; `entidade` empty: all entities.
inline TDiasBoletim Dias_Boletim(const QString& inicio, const QString& fim, const QString& entidade)
{
    TDmBoletAnalise analise;
    TDiasBoletim r;
    r.falhou = analise.Analisar(inicio, fim, entidade);
    for (analise.Query1.First(); !analise.Query1.Eof(); analise.Query1.Next()) {
        const QString dia = analise.Query1.FieldByName(QStringLiteral("DATA")).AsDate().toString(QStringLiteral("dd"));
        r.dias << dia;
        if (analise.Query1.FieldByName(QStringLiteral("diferente")).AsString() == QLatin1String("X"))
            r.falhos << dia;
    }
    return r;
}

// The same of the month `mes` of `ano`, from its first day to its last.
inline TDiasBoletim Dias_Boletim_Do_Mes(int ano, int mes, const QString& entidade)
{
    const QDate inicio(ano, mes, 1);
    return Dias_Boletim(inicio.toString(QStringLiteral("dd/MM/yyyy")),
                        QDate(ano, mes, inicio.daysInMonth()).toString(QStringLiteral("dd/MM/yyyy")), entidade);
}
