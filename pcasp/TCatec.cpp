/*
 * Cuts an expense-nature code into levels on construction and joins them again, either with dots
 * or as the compact key that TPCASP::RetornaDespesa looks up.
 */
#include "pcasp/TCatec.h"

#include "pcasp/TPCASP.h"

#include <QRegularExpression>
#include <QStringList>

TCatec::TCatec(const QString& Value)
{
    const QString texto = Value.trimmed();
    if (texto.isEmpty())
        return;
    // Each dot separates by itself, so "3..90" leaves Grupo empty and 90 still lands in
    // Modalidade; a run of blanks counts as one separator.
    static const QRegularExpression separador(QStringLiteral("\\.|\\s+"));
    const QStringList partes = texto.split(separador);
    QString* campos[] = {&Categoria, &Grupo, &Modalidade, &Elemento, &Desdobro};
    for (int i = 0; i < partes.size(); ++i) {
        if (i < 5)
            *campos[i] = partes.at(i);
        else
            Subdesdobro += partes.at(i);
    }
}

QString TCatec::ToString() const
{
    QString r = Categoria + QLatin1Char('.') + Grupo + QLatin1Char('.') + Modalidade + QLatin1Char('.') + Elemento;
    if (!Desdobro.isEmpty())
        r += QLatin1Char('.') + Desdobro;
    if (!Subdesdobro.isEmpty())
        r += QLatin1Char('.') + Subdesdobro;
    return r;
}

QString TCatec::ToString(int Uf, const QString&) const
{
    const QString base = Categoria + Grupo + Modalidade + Elemento + Desdobro;
    // For SP, "3.3.90.30.01" becomes "33903001" plus the default "00", that is "3390300100".
    return base + (Subdesdobro.isEmpty() ? SubelementoPadrao(Uf) : Subdesdobro);
}

QString TCatec::SubelementoPadrao(int Uf)
{
    // A position outside the list, such as the -1 of TPCASP::ListaUF, ends in the "00" default.
    const QString uf = Uf >= 0 && Uf < TPCASP::Estados().size() ? TPCASP::Estados().at(Uf) : QString();
    if (uf == QLatin1String("AL") || uf == QLatin1String("TO"))
        return QStringLiteral("00000000");
    if (uf == QLatin1String("RO") || uf == QLatin1String("RS"))
        return QStringLiteral("000000");
    if (uf == QLatin1String("MT") || uf == QLatin1String("PA") || uf == QLatin1String("PR"))
        return QStringLiteral("0000");
    return QStringLiteral("00");
}
