#pragma once
// A writer's reading of its query rows: a column's text and its dates in the
// shapes the court files take.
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

} // namespace CamposCds
