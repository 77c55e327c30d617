/*
 * Turns the rows of two seed lists into goals and targets, taking each column by its position. One
 * number that does not parse throws, so the caller never gets a partial list.
 */
#include "checks/seed/ODS_Listas.h"

#include "checks/seed/STN_ListaSemente.h"
#include "platform/base/Exception.h"

namespace ODSListas_ {

int numero(const std::optional<QString>& texto)
{
    // ok stays false when the text is absent, so a missing number and one like '12a' reach the
    // same throw.
    bool ok = false;
    const int n = texto ? texto->toInt(&ok) : 0;
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' não é um número inteiro válido").arg(texto.value_or(QString())));
    return n;
}

} // namespace ODSListas_

namespace ODSListas {

std::vector<TObjetivo> Objetivos()
{
    std::vector<TObjetivo> r;
    for (const ListaSemente::TLinha& l : ListaSemente::Le(QStringLiteral("ODS/OBJETIVO_ODS.jsonl")))
        r.push_back({.numero = ODSListas_::numero(l.Valor(0)), .texto = l.Valor(1).value_or(QString())});
    return r;
}

std::vector<TMeta> Metas()
{
    std::vector<TMeta> r;
    // A missing text stays nullopt here, while Objetivos turns it into an empty string.
    for (const ListaSemente::TLinha& l : ListaSemente::Le(QStringLiteral("ODS/META_ODS.jsonl")))
        r.push_back({.numero = ODSListas_::numero(l.Valor(0)), .objetivo = ODSListas_::numero(l.Valor(1)),
                     .texto = l.Valor(2)});
    return r;
}

} // namespace ODSListas
