#pragma once
// Expected column lists written as the tables of the chart rules write them:
// a plain name is that column of CONDIA_TCE, "c AS n" the column under an
// output name, "[X]" an expression of the test's own list.
#include "pcasp/IPCASP.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>
#include <optional>

struct ItemSQL {
    QString expressao;
    QString nome; // output name, empty for none
};
using ItensSQL = std::map<QString, ItemSQL>;

inline QStringList Nomes(const QString& lista)
{
    QStringList r;
    for (const QString& n : lista.split(QLatin1Char(','), Qt::SkipEmptyParts))
        r << n.trimmed();
    return r;
}
inline QStringList Nomes(const char* lista) { return Nomes(QString::fromLatin1(lista)); }

inline QString montaLista(const QString& lista, const ItensSQL& itens, bool comNomes)
{
    QStringList r;
    for (const QString& t : Nomes(lista)) {
        if (t.startsWith(QLatin1Char('['))) {
            const auto it = itens.find(t.mid(1, t.size() - 2));
            if (it == itens.end()) {
                ADD_FAILURE() << "item sem definição no teste: " << t.toStdString();
                continue;
            }
            r << (comNomes && !it->second.nome.isEmpty() ? it->second.expressao + QStringLiteral(" AS ") + it->second.nome
                                                         : it->second.expressao);
            continue;
        }
        const qsizetype as = t.indexOf(QLatin1String(" AS "));
        if (as > 0)
            r << QStringLiteral("CONDIA_TCE.") + t.left(as) + (comNomes ? t.mid(as) : QString());
        else
            r << QStringLiteral("CONDIA_TCE.") + t;
    }
    return r.join(QStringLiteral(", "));
}
inline QString Selecao(const QString& lista, const ItensSQL& itens = {}) { return montaLista(lista, itens, true); }
inline QString Selecao(const char* lista, const ItensSQL& itens = {}) { return Selecao(QString::fromLatin1(lista), itens); }
inline QString Grupo(const QString& lista, const ItensSQL& itens = {}) { return montaLista(lista, itens, false); }
inline QString Grupo(const char* lista, const ItensSQL& itens = {}) { return Grupo(QString::fromLatin1(lista), itens); }

// Blanks around items and inside expressions carry no meaning.
inline QString SemBrancos(const QString& sql)
{
    static const QRegularExpression virgula(QStringLiteral("\\s*,\\s*"));
    static const QRegularExpression parenteses(QStringLiteral("\\(\\s+|\\s+\\)"));
    QString r = sql.simplified();
    r.replace(virgula, QStringLiteral(","));
    r.replace(parenteses, QString());
    return r;
}

inline std::string descreve(const TCamposPCASP& c)
{
    if (const QString* t = std::get_if<QString>(&c))
        return "texto \"" + t->toStdString() + "\"";
    if (const QStringList* n = std::get_if<QStringList>(&c))
        return "nomes [" + n->join(QStringLiteral(", ")).toStdString() + "]";
    return "sem resposta";
}

// The answer against the expectation: none, the same names (order and
// count), or the same text up to blanks.
inline void ExpectCampos(const TCamposPCASP& obtido, const std::optional<TCamposPCASP>& esperado)
{
    if (!esperado) {
        EXPECT_TRUE(std::holds_alternative<std::monostate>(obtido)) << descreve(obtido);
        return;
    }
    if (const QStringList* n = std::get_if<QStringList>(&*esperado)) {
        ASSERT_TRUE(std::holds_alternative<QStringList>(obtido)) << descreve(obtido);
        EXPECT_EQ(std::get<QStringList>(obtido), *n);
        return;
    }
    ASSERT_TRUE(std::holds_alternative<QString>(obtido)) << descreve(obtido);
    EXPECT_EQ(SemBrancos(std::get<QString>(obtido)), SemBrancos(std::get<QString>(*esperado)));
}
