#pragma once
// A writer's reading of its query rows: a column's text, its dates and its
// amounts in the shapes the court files take.
#include "core/FuncoesTexto.h"
#include "platform/dataset/TClientDataSet.h"

#include <QDate>
#include <QString>

namespace CamposCds {

inline QString campo(TClientDataSet& cds, const char* nome)
{
    return cds.FieldByName(QString::fromLatin1(nome)).AsString();
}

// DD/MM/YYYY; empty for a null date.
inline QString data(TClientDataSet& cds, const char* nome)
{
    const QDate d = cds.FieldByName(QString::fromLatin1(nome)).AsDate();
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// DDMMYYYY; empty for a null date.
inline QString digitosData(TClientDataSet& cds, const char* nome)
{
    const QDate d = cds.FieldByName(QString::fromLatin1(nome)).AsDate();
    return d.isValid() ? d.toString(QStringLiteral("ddMMyyyy")) : QString();
}

// The amount with two decimals in the regional notation.
inline QString valor(TClientDataSet& cds, const char* nome)
{
    return Formata_Valor(cds.FieldByName(QString::fromLatin1(nome)).AsFloat(), 2);
}

// The same, rounded to cents first.
inline QString valorArredondado(TClientDataSet& cds, const char* nome)
{
    return Formata_Valor(Arredonda(cds.FieldByName(QString::fromLatin1(nome)).AsFloat(), 2), 2);
}

// A negative amount (an annulment's) as the positive one the files carry.
inline QString positivo(TClientDataSet& cds, const char* nome)
{
    return Formata_Valor(Arredonda(-cds.FieldByName(QString::fromLatin1(nome)).AsFloat(), 2), 2);
}

} // namespace CamposCds
