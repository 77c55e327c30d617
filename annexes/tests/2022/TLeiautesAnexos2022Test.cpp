// The statement-line engine over the 2022 quadro layouts: what differs from
// 2021 in the tables, and quadro IV of annex III keeping a negative net
// result on its last line only.
#include "annexes/2022/TLeiautesAnexos2022.h"
#include "annexes/engine/TQuadrosAnexo.h"

#include "platform/dataset/TClientDataSet.h"
#include "platform/dataset/TField.h"

#include <gtest/gtest.h>

namespace Leiautes2022Test_ {

Decimal dec(const char* t)
{
    return *Decimal::parse(QString::fromLatin1(t));
}

QString colunas(TClientDataSet& t)
{
    QStringList c;
    for (int i = 0; i < t.Fields().Count(); ++i)
        c << t.Fields()[i].FieldName();
    return c.join(QLatin1Char(','));
}

struct Quadros2022 : ::testing::Test {
    TQuadrosAnexo q{leiautesAnexos2022()};
    void SetUp() override { q.setExercicio(2022); }
    TClientDataSet& tabela(const char* anexo, const char* quadro)
    {
        TClientDataSet* t = q.tabela(QString::fromLatin1(anexo), QString::fromLatin1(quadro));
        EXPECT_TRUE(t) << anexo << "/" << quadro;
        return *t;
    }
};

TEST_F(Quadros2022, TwentyNineTablesAndTheYearsDifferences)
{
    size_t n = 0;
    for (const char* a : {"II", "III", "IV", "V", "VI", "VII", "VIII"}) {
        q.criaDataSets(QString::fromLatin1(a));
        n += q.tabelas(QString::fromLatin1(a)).size();
    }
    EXPECT_EQ(n, 29u);
    EXPECT_EQ(colunas(tabela("II", "I")), QStringLiteral("LINHA,GRUPO,DESCRICAO,VALOR,FILTRO,ORDENACAO"));
    EXPECT_EQ(tabela("II", "I").IndexFieldNames(), QStringLiteral("LINHA"));
    for (const char* quadro : {"III", "IV", "V"}) {
        EXPECT_EQ(colunas(tabela("III", quadro)), QStringLiteral("LINHA,GRUPO,DESCRICAO,VALOR,FILTRO")) << quadro;
        EXPECT_EQ(tabela("III", quadro).IndexFieldNames(), QStringLiteral("LINHA")) << quadro;
    }
    // Quadro V follows quadro IV.
    const auto tabelas = q.tabelas(QStringLiteral("III"));
    ASSERT_EQ(tabelas.size(), 5u);
    EXPECT_EQ(tabelas[4], &tabela("III", "V"));
    // The rest are those of 2021.
    EXPECT_EQ(colunas(tabela("IV", "I")), QStringLiteral("LINHA,GRUPO,DESCRICAO,VALOR,FILTRO"));
    EXPECT_EQ(colunas(tabela("VII", "III")), QStringLiteral("LINHA,GRUPO,DESCRICAO,VALOR,FILTRO"));

    // Annex II quadro I takes its print order as a sixth value.
    q.gravaLinha(QStringLiteral("II"), QStringLiteral("I"),
                 {Variant(67), Variant(2), Variant("1.6"), Variant(dec("0")), Variant("CALC_68=>72"), Variant(54)});
    TClientDataSet& ii = tabela("II", "I");
    ASSERT_TRUE(ii.Locate(QStringLiteral("LINHA"), Variant(qint64(67))));
    EXPECT_EQ(ii.FieldByName(QStringLiteral("ORDENACAO")).AsInteger(), 54);
}

TEST_F(Quadros2022, OnlyTheNetResultOfAnnexThreeQuadroFourStaysNegative)
{
    q.criaDataSets(QStringLiteral("III"));
    const auto linha = [&](int l, const char* valor, const char* filtro) {
        q.gravaLinha(QStringLiteral("III"), QStringLiteral("IV"),
                     {Variant(l), Variant(2), Variant("l"), Variant(dec(valor)), Variant(filtro)});
    };
    // Receipts 100, returns 300: line 1 would be -200.
    linha(1, "0", "CALC_+2-3");
    linha(2, "100", "");
    linha(3, "300", "");
    linha(4, "0", "CALC_5=>10");
    linha(5, "50", "");
    linha(10, "25", "");
    linha(11, "0", "CALC_+1-4");
    TClientDataSet& t = tabela("III", "IV");
    TQuadrosAnexo::calculaFormulas(t, *TPlanosAnexos2022::formulas(QStringLiteral("III"), QStringLiteral("IV")));
    EXPECT_EQ(TQuadrosAnexo::valorLinha(t, QStringLiteral("1"), QStringLiteral("VALOR")), dec("0"));
    EXPECT_EQ(TQuadrosAnexo::valorLinha(t, QStringLiteral("4"), QStringLiteral("VALOR")), dec("75"));
    EXPECT_EQ(TQuadrosAnexo::valorLinha(t, QStringLiteral("11"), QStringLiteral("VALOR")), dec("-75"));

    // The other plans of the year.
    EXPECT_FALSE(TPlanosAnexos2022::preenchimento(QStringLiteral("III"), QStringLiteral("II")));
    EXPECT_FALSE(TPlanosAnexos2022::preenchimento(QStringLiteral("III"), QStringLiteral("V")));
    EXPECT_FALSE(TPlanosAnexos2022::formulas(QStringLiteral("III"), QStringLiteral("V")));
    const auto iv = *TPlanosAnexos2022::preenchimento(QStringLiteral("III"), QStringLiteral("IV"));
    EXPECT_EQ(iv.colunaChave, QStringLiteral("CODRE"));
    EXPECT_TRUE(iv.semPontos);
    EXPECT_FALSE(iv.soma);
    EXPECT_TRUE(iv.arredonda);
    const auto iii = *TPlanosAnexos2022::preenchimento(QStringLiteral("III"), QStringLiteral("III"));
    EXPECT_EQ(iii.colunaChave, QStringLiteral("CHAVE"));
    EXPECT_FALSE(iii.soma);
    EXPECT_TRUE(iii.arredonda);
    EXPECT_TRUE(TPlanosAnexos2022::formulas(QStringLiteral("II"), QStringLiteral("I")));
}

} // namespace Leiautes2022Test_
