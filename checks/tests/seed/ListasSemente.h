#pragma once
// The seed lists of checks/seed/ read as the routine reads them, for the
// tests of their sizes and texts.
#include "checks/seed/TExecutorFontes.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace ListasSemente_ {

// Every row of a list, whatever its year.
inline std::vector<TLinhaFonte> Le(const QString& arquivo) { return TListaFontes::DoRecurso(arquivo).linhas; }

// The rows a list writes in the exercise `ano`, in order.
inline std::vector<TLinhaFonte> DoAno(const QString& arquivo, int ano)
{
    return TListaFontes::DoRecurso(arquivo).DoAno(ano).linhas;
}

// The table a list writes, by its file name.
inline QString Tabela(const QString& arquivo)
{
    const QString nome = arquivo.section(QLatin1Char('/'), -1);
    return nome.left(nome.indexOf(QLatin1Char('_')));
}

// The key a row is found by: FONRO by value, VINGRUPO by group and code, the
// others by the code's text.
inline QString Chave(const QString& tabela, const TLinhaFonte& l)
{
    if (tabela == QLatin1String("FONRO"))
        return QString::number(l.Texto(0).toLongLong());
    if (tabela == QLatin1String("VINGRUPO"))
        return l.Texto(0) + QLatin1Char('/') + l.Texto(3);
    return l.Texto(0);
}

// Rows counted as the court's tables count them: the application lists by
// entries (a group may be written twice), the others by distinct codes.
inline int Conta(const QString& arquivo, int ano)
{
    const QString tabela = Tabela(arquivo);
    const std::vector<TLinhaFonte> linhas = DoAno(arquivo, ano);
    if (tabela == QLatin1String("VINGRUPO"))
        return int(linhas.size());
    QSet<QString> chaves;
    for (const TLinhaFonte& l : linhas)
        chaves.insert(Chave(tabela, l));
    return int(chaves.size());
}

inline QSet<QString> Codigos(const QString& arquivo, int ano)
{
    QSet<QString> c;
    for (const TLinhaFonte& l : DoAno(arquivo, ano))
        c.insert(l.Texto(0));
    return c;
}

inline QSet<QString> Conjunto(const char* codigos)
{
    QSet<QString> c;
    for (const QString& s : QString::fromUtf8(codigos).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        c.insert(s);
    return c;
}

inline std::string Mostra(QSet<QString> c)
{
    QStringList l(c.begin(), c.end());
    l.sort();
    return l.join(QLatin1Char(' ')).toStdString();
}

// A list's rows in a year, and how it changes from another list's year.
struct Contagem {
    const char* arquivo;
    int ano;
    int linhas;
};
struct Diferenca {
    const char* arquivoA;
    int anoA;
    const char* arquivoB;
    int anoB;
    const char* entram; // codes in B and not in A, blank-separated
    const char* saem;   // codes in A and not in B
};

template <size_t N>
void ConfereContagens(const Contagem (&casos)[N])
{
    for (const Contagem& c : casos) {
        SCOPED_TRACE(std::string(c.arquivo) + " " + std::to_string(c.ano));
        EXPECT_EQ(Conta(QString::fromUtf8(c.arquivo), c.ano), c.linhas);
    }
}

template <size_t N>
void ConfereDiferencas(const Diferenca (&casos)[N])
{
    for (const Diferenca& d : casos) {
        SCOPED_TRACE(std::string(d.arquivoA) + " " + std::to_string(d.anoA) + " -> " + d.arquivoB + " " +
                     std::to_string(d.anoB));
        const QSet<QString> a = Codigos(QString::fromUtf8(d.arquivoA), d.anoA);
        const QSet<QString> b = Codigos(QString::fromUtf8(d.arquivoB), d.anoB);
        EXPECT_EQ(Mostra(QSet<QString>(b).subtract(a)), Mostra(Conjunto(d.entram)));
        EXPECT_EQ(Mostra(QSet<QString>(a).subtract(b)), Mostra(Conjunto(d.saem)));
    }
}

} // namespace ListasSemente_
