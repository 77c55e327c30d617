#include "documents/fluxo/TPelunaroFilesCadastro.h"

QJsonObject TPelunaroFilesCadastro::ToJson() const
{
    QJsonObject o;
    o.insert(QStringLiteral("tabela_cad"), FTabela);
    o.insert(QStringLiteral("sistema_cad"), FSistema);
    o.insert(QStringLiteral("origem_cad"), FOrigem);
    return o;
}
