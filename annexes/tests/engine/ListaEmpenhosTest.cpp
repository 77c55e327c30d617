// The commitment numbers of a stored document as statements take them.
#include "annexes/engine/ListaEmpenhos.h"

#include <gtest/gtest.h>

namespace ListaEmpenhosTest_ {

// Follows commitment numbers from the text that goes in to the marks and values a statement takes.
// The result of adiciona tells whether a text was taken, numeros gives back what was kept, and
// lotes cuts the kept numbers into chunks of at most the size given.
TEST(ListaEmpenhosDocumento, OnlyWholeNumbersEachOnce)
{
    const struct {
        const char* texto;
        bool aceito;
    } casos[] = {{"101", true}, {" 102 ", true}, {"101", false}, {"abc", false}, {"", false},
                 {"10.5", false}, {"1e3", false}, {"103; DELETE", false}, {"104", true}};
    // One list serves all the cases, so their order matters: the second "101" is refused because
    // the first was kept.
    ListaEmpenhos l;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(l.adiciona(QString::fromLatin1(c.texto)), c.aceito);
    }
    EXPECT_EQ(l.numeros(), (QList<qint64>{101, 102, 104}));
}

// Every number goes as a value, in order, each chunk naming its own marks.
TEST(ListaEmpenhosDocumento, BoundInChunks)
{
    ListaEmpenhos l;
    for (const char* n : {"7", "8", "9", "10", "11"})
        l.adiciona(QString::fromLatin1(n));
    // Five numbers by two give chunks of 2, 2 and 1, and the names start again at :N0 in each.
    const std::vector<ListaEmpenhos::Lote> lotes = l.lotes(2);
    const QStringList marcas = {QStringLiteral(":N0, :N1"), QStringLiteral(":N0, :N1"), QStringLiteral(":N0")};
    const QList<QList<qint64>> valores = {{7, 8}, {9, 10}, {11}};
    ASSERT_EQ(lotes.size(), size_t(3));
    for (size_t i = 0; i < lotes.size(); ++i) {
        EXPECT_EQ(lotes[i].marcas, marcas[qsizetype(i)]);
        QList<qint64> v;
        for (const auto& [nome, valor] : lotes[i].valores) {
            EXPECT_TRUE(lotes[i].marcas.contains(QLatin1Char(':') + nome));
            v << valor.toInt64();
        }
        EXPECT_EQ(v, valores[qsizetype(i)]);
    }
    EXPECT_TRUE(ListaEmpenhos().lotes().empty());
}

} // namespace ListaEmpenhosTest_
