#pragma once
// The seed lists of checks/seed/ read as the tests see them: one row a line,
// the writer's parameters in order, an optional last object {"desde": y} or
// {"ate": y} limiting the row to the exercise years it serves.
#include "platform/testkit/GoldenFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace ListasSemente_ {

struct Linha {
    QJsonArray valores; // the writer's parameters, without the year object
    int desde = 0;
    int ate = 9999;
};

inline std::vector<Linha> Le(const QString& arquivo)
{
    std::vector<Linha> linhas;
    QFile f(GoldenFile::SourcePath(QStringLiteral("checks/seed/") + arquivo));
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << arquivo.toStdString();
        return linhas;
    }
    int n = 0;
    for (const QByteArray& texto : f.readAll().split('\n')) {
        ++n;
        if (texto.isEmpty())
            continue;
        QJsonParseError erro;
        const QJsonDocument d = QJsonDocument::fromJson(texto, &erro);
        if (!d.isArray()) {
            ADD_FAILURE() << arquivo.toStdString() << ":" << n << ": " << erro.errorString().toStdString();
            continue;
        }
        Linha l;
        l.valores = d.array();
        if (!l.valores.isEmpty() && l.valores.last().isObject()) {
            const QJsonObject anos = l.valores.last().toObject();
            l.desde = anos.value(QStringLiteral("desde")).toInt(0);
            l.ate = anos.value(QStringLiteral("ate")).toInt(9999);
            l.valores.removeLast();
        }
        linhas.push_back(l);
    }
    return linhas;
}

// The rows a list writes in the exercise `ano`, in order.
inline std::vector<Linha> DoAno(const QString& arquivo, int ano)
{
    std::vector<Linha> todas = Le(arquivo), doAno;
    for (const Linha& l : todas)
        if (l.desde <= ano && ano <= l.ate)
            doAno.push_back(l);
    return doAno;
}

// The table a list writes, by its file name.
inline QString Tabela(const QString& arquivo)
{
    const QString nome = arquivo.section(QLatin1Char('/'), -1);
    return nome.left(nome.indexOf(QLatin1Char('_')));
}

// The key a row is found by: FONRO by value, VINGRUPO by group and code, the
// others by the code's text.
inline QString Chave(const QString& tabela, const QJsonArray& v)
{
    if (tabela == QLatin1String("FONRO"))
        return QString::number(v.at(0).toString().toLongLong());
    if (tabela == QLatin1String("VINGRUPO"))
        return v.at(0).toString() + QLatin1Char('/') + v.at(3).toString();
    return v.at(0).toString();
}

// Rows counted as the court's tables count them: the application lists by
// entries (a group may be written twice), the others by distinct codes.
inline int Conta(const QString& arquivo, int ano)
{
    const QString tabela = Tabela(arquivo);
    const std::vector<Linha> linhas = DoAno(arquivo, ano);
    if (tabela == QLatin1String("VINGRUPO"))
        return int(linhas.size());
    QSet<QString> chaves;
    for (const Linha& l : linhas)
        chaves.insert(Chave(tabela, l.valores));
    return int(chaves.size());
}

inline QSet<QString> Codigos(const QString& arquivo, int ano)
{
    QSet<QString> c;
    for (const Linha& l : DoAno(arquivo, ano))
        c.insert(l.valores.at(0).toString());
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
