/*
 * Cuts a title into tokens once, in the constructor, and answers Item and CodigoArquivo from the
 * stored list. "5.15 EMP - Detalhamento" becomes "5.15", "EMP" and "Detalhamento".
 */
#include "generators/common/formato/TTituloLayout.h"

namespace TTituloLayout_ {

inline bool ehSeparador(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'-';
}

} // namespace TTituloLayout_

TTituloLayout::TTituloLayout(const QString& titulo) : m_partes(Separar(titulo)) {}

QString TTituloLayout::Item() const
{
    return m_partes.isEmpty() ? QString() : m_partes[0];
}

QString TTituloLayout::CodigoArquivo() const
{
    if (m_partes.size() < 2)
        return QString();
    QString codigo = m_partes[1];
    codigo.remove(u' ');
    return codigo;
}

QStringList TTituloLayout::Separar(QStringView titulo)
{
    QStringList partes;
    qsizetype i = 0;
    const qsizetype n = titulo.size();
    while (i < n) {
        while (i < n && TTituloLayout_::ehSeparador(titulo[i]))
            ++i;
        const qsizetype inicio = i;
        while (i < n && !TTituloLayout_::ehSeparador(titulo[i]))
            ++i;
        // Separators at the end of the title leave nothing between `inicio` and `i`; without this
        // test they would add an empty token.
        if (i > inicio)
            partes.append(titulo.mid(inicio, i - inicio).toString());
    }
    return partes;
}

bool TTituloLayout::Vetado(const QString& titulo)
{
    // The mark counts in either case but only as the very last eight characters; a blank after it
    // gives false.
    return titulo.right(8).toUpper() == QLatin1String("(VETADO)");
}
