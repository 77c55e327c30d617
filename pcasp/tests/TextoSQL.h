#pragma once
// Comparing the column lists of the chart rules with what a test expects.
#include "pcasp/IPCASP.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>

inline QStringList Nomes(const QString& lista)
{
    QStringList r;
    for (const QString& n : lista.split(QLatin1Char(','), Qt::SkipEmptyParts))
        r << n.trimmed();
    return r;
}
inline QStringList Nomes(const char* lista) { return Nomes(QString::fromLatin1(lista)); }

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
