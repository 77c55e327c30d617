#include "documents/fluxo/TPelunaroToken.h"

#include "documents/fluxo/PelunaroJson.h"

TPelunaroToken TPelunaroToken::FromJson(const QJsonObject& AJson)
{
    const QJsonValue raiz(AJson);
    TPelunaroToken t;
    t.FAccess = PelunaroJson::Texto(raiz, QStringLiteral("access"), QString());
    t.FRefresh = PelunaroJson::Texto(raiz, QStringLiteral("refresh"), QString());
    return t;
}

void TPelunaroToken::SetAccess(const QString& AValue) { FAccess = QStringLiteral("Bearer ") + AValue; }

void TPelunaroToken::SetRefresh(const QString& AValue) { FRefresh = QStringLiteral("Bearer ") + AValue; }
