/*
 * Formats text and amounts through Formata_Campo, strips the separator it may append, and joins
 * the results into one line.
 */
#include "lrf/LinhaSIACE.h"

#include "core/Funcoes.h"
#include "core/TDM.h"

namespace LinhaSIACE_ {

// The formatter appends DM's separator, which the generator windows leave
// set: these files carry none.
QString semSeparador(QString campo)
{
    if (DM && !DM->Delimitador.isEmpty() && campo.endsWith(DM->Delimitador))
        campo.chop(DM->Delimitador.size());
    return campo;
}

} // namespace LinhaSIACE_

namespace LinhaSIACE {

QString Texto(const QString& valor, int largura)
{
    return LinhaSIACE_::semSeparador(Formata_Campo(QStringLiteral("ST"), largura, valor));
}

QString Valor(const std::optional<Decimal>& valor)
{
    const QString texto = valor ? valor->toString(QLatin1Char(',')) : QString();
    // Stripped before the second call too, since a separator left here would become part of the IN
    // field's input.
    const QString vl = LinhaSIACE_::semSeparador(Formata_Campo(QStringLiteral("VL"), 16, texto));
    return LinhaSIACE_::semSeparador(Formata_Campo(QStringLiteral("IN"), 16, vl));
}

QString Junta(const QStringList& campos, bool pontoFinal)
{
    QString linha = campos.join(QLatin1Char(';'));
    if (pontoFinal)
        linha += QLatin1Char(';');
    // One pass is not enough: matches do not overlap, so ";;;" first becomes "; ;;" and only then
    // "; ; ;".
    while (linha.contains(QLatin1String(";;")))
        linha.replace(QLatin1String(";;"), QLatin1String("; ;"));
    return linha;
}

} // namespace LinhaSIACE
