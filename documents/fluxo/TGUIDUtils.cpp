/*
 * Takes random GUIDs from QUuid and thins the short code out of a fresh one on each call.
 */
#include "documents/fluxo/TGUIDUtils.h"

#include <QUuid>

QString TGUIDUtils::GetNewGUID()
{
    return QUuid::createUuid().toString(QUuid::Id128).toUpper();
}

QString TGUIDUtils::GetAuthenticityCode()
{
    const QString guid = GetNewGUID();
    QString codigo;
    codigo.reserve(16);
    for (qsizetype i = 1; i < guid.size(); i += 2)
        codigo.append(guid.at(i));
    return codigo;
}
