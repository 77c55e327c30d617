// The 2023 annex reports against the 2024 ones over the same quadro tables
// built by hand: annex VII quadro III comes 0.3 mm higher, nothing else
// moves; annex V quadro III does not print in 2023.
#include "annexes/2024/TRelatoriosAnexos2024.h"

#include "annexes/tests/engine/FixturaRelatorioAnexo.h"
#include "platform/report/TReport.h"
#include "platform/report/TReportDocument.h"
#include "platform/ui/ScriptedDialogService.h"

#include <gtest/gtest.h>

namespace TRelatoriosAnexos2023Test_ {

using namespace FixturaRelatorioAnexo_;

using Tabelas = std::map<QString, std::unique_ptr<TClientDataSet>>;

// LINHA, GRUPO, DESCRICAO, the three powers' amounts, FILTRO.
std::unique_ptr<TClientDataSet> poderes(const std::vector<std::pair<int, QString>>& ls)
{
    // Each row lists its values in the order of the columns declared below, so a column added or
    // moved there needs the same change here.
    std::vector<std::vector<Variant>> rows;
    int n = 0;
    for (const auto& [grupo, d] : ls)
        rows.push_back({Variant(++n), Variant(grupo), Variant(d), Variant(D("100")), Variant(D("200")),
                        Variant(D("300")), Variant(QString())});
    return tabela({{"LINHA", Col::Inteiro},
                   {"GRUPO", Col::Inteiro},
                   {"DESCRICAO", Col::Texto, 200},
                   {"VL_EXECUTIVO", Col::Dinheiro},
                   {"VL_LEGISLATIVO", Col::Dinheiro},
                   {"VL_MUNICIPIO", Col::Dinheiro},
                   {"FILTRO", Col::Texto, 200}},
                  rows);
}

// The keys have the form annex/quadro, the same text the lookup in layout() joins from its two
// arguments; a key spelt otherwise would not be found.
void anexoVII(Tabelas& t)
{
    t[QStringLiteral("VII/I")] = poderes({{0, QStringLiteral("Q1 TOTAL")}, {9, QStringLiteral("Q1 LINHA")}});
    t[QStringLiteral("VII/II")] = poderes({{0, QStringLiteral("Q2 TOTAL")}, {9, QStringLiteral("Q2 LINHA")}});
    // Quadro III holds one value per line and not one per power, hence colunasValor() and linha()
    // in place of poderes().
    t[QStringLiteral("VII/III")] =
        tabela(colunasValor(), {linha(1, 0, QStringLiteral("Q3 RECEITA"), "50"), linha(2, 9, QStringLiteral("Q3 LINHA"), "5")});
    t[QStringLiteral("VII/IV")] = poderes({{9, QStringLiteral("Q4 LINHA")}, {9, QStringLiteral("Q4 OUTRA")}});
}

// Holds the tables that the report callbacks read. A test fills tabelas first and calls layout()
// afterwards, since the callbacks look tables up while the report is being built.
struct RelatoriosAnexos2023 : ::testing::Test {
    Base base;
    Tabelas tabelas;
    int exercicio = 2023;
    ScriptedDialogService dialogos;
    // Declared after dialogos because it takes a reference to it: members are built in this order
    // and destroyed in reverse, so the service outlives the scope.
    DialogServiceScope escopo{dialogos};

    // Builds a fresh report object for one layout year and returns its pages. Only ano differs
    // between two calls: the tables, the dates and the exercise stay the same, so a difference in
    // the pages comes from the layout year.
    TReportDocument layout(int ano, const char* anexo)
    {
        TContextoRelatorioAnexo c;
        // A quadro without a table gives nullptr and not an empty table. The map keeps ownership
        // of what it returns.
        c.tabela = [this](const QString& a, const QString& q) -> TClientDataSet* {
            auto it = tabelas.find(a + QLatin1Char('/') + q);
            return it == tabelas.end() ? nullptr : it->second.get();
        };
        c.dataIni = [] { return QDate(2023, 1, 1); };
        c.dataFim = [] { return QDate(2023, 12, 31); };
        c.exercicio = [this] { return exercicio; };
        TRelatoriosAnexos2024 r(c, ano);
        TReport* rel = r.relatorio(QLatin1String(anexo));
        EXPECT_NE(rel, nullptr);
        // EXPECT_NE records a failure but does not stop, so a null report has to be handled here;
        // it yields an empty document.
        return rel ? rel->layout() : TReportDocument{};
    }
};

// Every op of the 2023 page is the 2024 one: those of quadros I and II and
// the header in place, those from quadro III on 0.3 mm higher.
TEST_F(RelatoriosAnexos2023, AnnexVIIQuadroIIIStartsHigher)
{
    base.cria(QStringLiteral("S"), QStringLiteral("2023"));
    anexoVII(tabelas);
    const TReportDocument de2024 = layout(2024, "VII");
    const TReportDocument de2023 = layout(2023, "VII");
    ASSERT_EQ(de2024.pageCount(), 1);
    ASSERT_EQ(de2023.pageCount(), 1);
    const auto q2 = acha(de2024, QStringLiteral("Q2 LINHA"));
    const auto q3 = acha(de2024, QStringLiteral("Q3 RECEITA"));
    ASSERT_TRUE(q2 && q3);
    // The summary's place-and-date line and signatures follow the quadros.
    const auto& a = de2024.pages[0].ops;
    const auto& b = de2023.pages[0].ops;
    // Has to be an ASSERT: the loop indexes both lists with the same i and would run past the
    // shorter one.
    ASSERT_EQ(a.size(), b.size());
    int movidos = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(a[i].text.toStdString());
        EXPECT_EQ(a[i].kind, b[i].kind);
        EXPECT_EQ(a[i].text, b[i].text);
        EXPECT_NEAR(a[i].rect.left(), b[i].rect.left(), 1e-6);
        EXPECT_NEAR(a[i].rect.width(), b[i].rect.width(), 1e-6);
        EXPECT_NEAR(a[i].rect.height(), b[i].rect.height(), 1e-6);
        // Tops grow down the page, so a positive difference means 2023 is higher: a top of 100.0
        // in 2024 and 99.7 in 2023 gives 0.3.
        const double desce = a[i].rect.top() - b[i].rect.top();
        // Ops from the first row of quadro III down must have moved, and those starting no lower
        // than the bottom of the last row of quadro II must not. Ops between these two limits are
        // compared in kind, text, horizontal place and size only.
        if (a[i].rect.top() >= q3->op.rect.top() - 1e-6) {
            EXPECT_NEAR(desce, 0.3, 1e-6);
            ++movidos;
        } else if (a[i].rect.top() <= q2->op.rect.bottom() + 1e-6) {
            EXPECT_NEAR(desce, 0, 1e-6);
        }
    }
    EXPECT_GT(movidos, 0);
    const auto q3de2023 = acha(de2023, QStringLiteral("Q3 RECEITA"));
    ASSERT_TRUE(q3de2023);
    EXPECT_NEAR(q3->op.rect.top() - q3de2023->op.rect.top(), 0.3, 1e-6);
}

// Annex V of the exercise 2023: quadros I and II print, III does not.
TEST_F(RelatoriosAnexos2023, AnnexVQuadroIIINotPrinted)
{
    base.cria(QStringLiteral("S"), QStringLiteral("2023"));
    tabelas[QStringLiteral("V/II")] = tabela(colunasValor(), {linha(1, 0, QStringLiteral("TOTAL SAÚDE"), "10")});
    // Quadro III is given a row on purpose, so its absence from the text cannot be put down to a
    // missing table.
    tabelas[QStringLiteral("V/III")] = tabela(colunasValor(), {linha(1, 1, QStringLiteral("RESTOS DA SAÚDE"), "10")});
    // Line breaks become spaces so that a title wrapped over two lines still matches as one
    // string.
    const QString t = textos(layout(2023, "V")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    EXPECT_TRUE(t.contains(QStringLiteral("II - TOTAL DA APLICAÇÃO NA SAÚDE")));
    EXPECT_TRUE(t.contains(QStringLiteral("TOTAL SAÚDE")));
    EXPECT_FALSE(t.contains(QStringLiteral("RESTOS DA SAÚDE")));
    EXPECT_FALSE(t.contains(QStringLiteral("III - DISPONIBILIDADE FINANCEIRA")));
}

} // namespace TRelatoriosAnexos2023Test_
