#include "generators/common/modulo/TIndicePosicoes.h"

#include <gtest/gtest.h>

#include <QString>

#include <vector>

// Keys of one hash are told apart by the rows themselves, through every
// growth of the table, and a key never put in is not found, whatever its
// hash shares with those that were.
TEST(TIndicePosicoes, FindsEachRowByItsKeyThroughCollisionsAndGrowth)
{
    std::vector<QString> linhas;
    TIndicePosicoes indice;
    EXPECT_EQ(indice.find(7, [](quint32) { return true; }), TIndicePosicoes::kNenhuma);
    // Three keys to a hash, and hashes that share their low bits.
    const auto hashDe = [](int i) { return size_t(i / 3) << 20; };
    for (int i = 0; i < 3000; ++i) {
        linhas.push_back(QStringLiteral("detalhe %1").arg(i));
        indice.insert(hashDe(i), quint32(i));
    }
    EXPECT_EQ(indice.size(), 3000u);
    for (int i = 0; i < 3000; ++i) {
        const QString chave = QStringLiteral("detalhe %1").arg(i);
        EXPECT_EQ(indice.find(hashDe(i), [&](quint32 p) { return linhas[p] == chave; }), quint32(i)) << i;
    }
    const QString ausente = QStringLiteral("detalhe 3000");
    EXPECT_EQ(indice.find(hashDe(3), [&](quint32 p) { return linhas[p] == ausente; }), TIndicePosicoes::kNenhuma);
    EXPECT_EQ(indice.find(hashDe(3000), [&](quint32 p) { return linhas[p] == ausente; }), TIndicePosicoes::kNenhuma);

    // Cleared, it holds nothing and takes new rows at the same positions.
    indice.clear();
    EXPECT_TRUE(indice.empty());
    EXPECT_EQ(indice.find(hashDe(0), [](quint32) { return true; }), TIndicePosicoes::kNenhuma);
    indice.reserve(10);
    indice.insert(hashDe(0), 0);
    EXPECT_EQ(indice.find(hashDe(0), [&](quint32 p) { return linhas[p] == linhas[0]; }), 0u);
}
