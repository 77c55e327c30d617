#include "documents/fluxo/TPelunaroPessoa.h"

#include "documents/fluxo/PelunaroJson.h"

TPelunaroPessoa TPelunaroPessoa::FromJson(const QJsonObject& AJson)
{
    const QJsonValue raiz(AJson);
    TPelunaroPessoa p;
    p.FId = PelunaroJson::Int64(raiz, QStringLiteral("id_pes"), 0);
    p.FTipo = qint16(PelunaroJson::Int64(raiz, QStringLiteral("tipo_pes"), 0));
    p.FDocumento = PelunaroJson::Texto(raiz, QStringLiteral("documento_pes"), QString());
    p.FNome = PelunaroJson::Texto(raiz, QStringLiteral("nome_pes"), QString());
    p.FStatus = qint16(PelunaroJson::Int64(raiz, QStringLiteral("status_pes"), 0));
    return p;
}
