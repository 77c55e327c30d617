// The annex report frame: page header with logo and period, quadros stacked
// and printed only with rows, rows that grow with their description, quadros
// over a page break, and the place-and-date line with the signatures kept
// together.
#include "annexes/engine/TRelatorioAnexo.h"

#include "annexes/tests/engine/FixturaRelatorioAnexo.h"
#include "platform/report/TReport.h"
#include "platform/report/TReportDocument.h"
#include "platform/tests/ReportTestUtil.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace TRelatorioAnexoTest_ {

using namespace FixturaRelatorioAnexo_;

// Two quadros of grid A: "I" titled, "II" not.
TDefinicaoRelatorioAnexo definicao()
{
    TDefinicaoRelatorioAnexo d;
    d.anexo = QStringLiteral("IX");
    d.titulo1 = QStringLiteral("ANEXO DE TESTE");
    d.titulo2 = QStringLiteral("Demonstrativo de teste");
    d.titulo3 = QStringLiteral("(Base legal de teste)");
    for (const char* codigo : {"I", "II"}) {
        TQuadroRelatorioAnexo q;
        q.quadro = QString::fromLatin1(codigo);
        q.nome = QStringLiteral("ppSub_") + q.quadro;
        if (q.quadro == QLatin1String("I"))
            q.titulo = QStringLiteral("I - PRIMEIRO QUADRO");
        q.legendas = {{QStringLiteral("DESCRIÇÃO %1").arg(q.quadro)}, {QStringLiteral("VALOR %1").arg(q.quadro)}};
        q.grade = TGradeAnexo::A();
        q.colunas = {{QStringLiteral("DESCRICAO"), TColunaAnexo::Tipo::Descricao},
                     {QStringLiteral("VALOR"), TColunaAnexo::Tipo::Valor}};
        q.tamanhoFonte = 8;
        TRegraLinhaAnexo zero;
        zero.grupos = {0};
        zero.negrito = true;
        zero.sombra = TSombraAnexo::I;
        q.regras = {zero};
        d.quadros.push_back(q);
    }
    return d;
}

struct RelatorioAnexoFrame : ::testing::Test {
    Base base;
    std::map<QString, std::unique_ptr<TClientDataSet>> tabelas;
    QDate ini{2024, 1, 1};
    QDate fim{2024, 12, 31};
    std::unique_ptr<TRelatorioAnexo> rel;

    void monta(TDefinicaoRelatorioAnexo d = definicao())
    {
        TContextoRelatorioAnexo c;
        c.tabela = [this](const QString& anexo, const QString& quadro) -> TClientDataSet* {
            EXPECT_EQ(anexo, QStringLiteral("IX"));
            auto it = tabelas.find(quadro);
            return it == tabelas.end() ? nullptr : it->second.get();
        };
        c.dataIni = [this] { return ini; };
        c.dataFim = [this] { return fim; };
        c.exercicio = [] { return 2024; };
        rel = std::make_unique<TRelatorioAnexo>(std::move(d), c);
    }

    // `n` rows "Linha 1" ... in quadro `q`.
    void linhas(const QString& q, int n, int grupo = 5)
    {
        std::vector<std::vector<Variant>> l;
        for (int i = 1; i <= n; ++i)
            l.push_back(linha(i, grupo, QStringLiteral("Linha %1 de %2").arg(i).arg(q), "100"));
        tabelas[q] = tabela(colunasValor(), l);
    }
};

// The header: the logo exactly when MOSTRA is "S", the entity, the titles and
// the period; the place and date in Portuguese whatever the locale.
TEST_F(RelatorioAnexoFrame, HeaderLogoPeriodAndPlaceDate)
{
    struct Caso {
        const char* mostra; // "" no logo record
        bool logo;
    };
    const Caso casos[] = {{"S", true}, {"s", false}, {"N", false}, {"", false}};
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mostra);
        base.cria(QString::fromLatin1(c.mostra));
        linhas(QStringLiteral("I"), 2);
        ini = QDate(2024, 3, 1);
        fim = QDate(2024, 6, 30);
        monta();
        const TReportDocument doc = rel->relatorio().layout();
        ASSERT_EQ(doc.pageCount(), 1);
        size_t imagens = 0;
        for (const TReportOp& op : doc.pages[0].ops)
            imagens += op.kind == TReportOp::Kind::Image;
        EXPECT_EQ(imagens, c.logo ? 1u : 0u);
        const QStringList t = doc.pageTexts(0);
        for (const char* esperado :
             {"PREFEITURA MUNICIPAL DE TESTE", "RUA DAS FLORES, 10", "11.222.333/0001-44", "Exercício:", "2024",
              "Página 1 de 1", "ANEXO DE TESTE", "Demonstrativo de teste", "(Base legal de teste)",
              "PERÍODO: DE 01/03/2024 ATÉ 30/06/2024", "Vila Nova, 30 de junho de 2024", "___________________",
              "ANA PREFEITA", "Prefeito Municipal", "CARLOS CONTADOR", "Contador", "TEREZA TESOUREIRA",
              "Tesoureiro"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(esperado))) << esperado;
        // Name over role, the three blocks side by side at 25.1, 84.1, 143.1.
        const double esquerdas[] = {25.1, 84.1, 143.1};
        const char* const nomes[][2] = {
            {"ANA PREFEITA", "Prefeito Municipal"}, {"CARLOS CONTADOR", "Contador"}, {"TEREZA TESOUREIRA", "Tesoureiro"}};
        for (int i = 0; i < 3; ++i) {
            const auto nome = acha(doc, QLatin1String(nomes[i][0]));
            const auto cargo = acha(doc, QLatin1String(nomes[i][1]));
            ASSERT_TRUE(nome && cargo);
            EXPECT_NEAR(nome->op.rect.left() - kMargem, esquerdas[i], 0.05);
            EXPECT_LT(nome->op.rect.top(), cargo->op.rect.top());
        }
    }
    QLocale::setDefault(antes);
}

// A quadro without rows prints nothing, neither title nor captions nor the
// closing rule, and the next one takes its place; a quadro whose table does
// not exist prints nothing either.
TEST_F(RelatorioAnexoFrame, EmptyQuadroPrintsNothing)
{
    base.cria();
    struct Caso {
        const char* nome;
        bool comTabela;
    };
    for (const Caso& c : {Caso{"sem linhas", true}, Caso{"sem tabela", false}}) {
        SCOPED_TRACE(c.nome);
        tabelas.clear();
        if (c.comTabela)
            tabelas[QStringLiteral("I")] = tabela(colunasValor());
        linhas(QStringLiteral("II"), 1);
        monta();
        const TReportDocument doc = rel->relatorio().layout();
        const QString t = textos(doc);
        EXPECT_FALSE(t.contains(QStringLiteral("I - PRIMEIRO QUADRO")));
        EXPECT_FALSE(t.contains(QStringLiteral("DESCRIÇÃO I\n")));
        EXPECT_TRUE(t.contains(QStringLiteral("DESCRIÇÃO II")));
        // Quadro II right under the header: nothing of quadro I above it.
        const auto leg = acha(doc, QStringLiteral("DESCRIÇÃO II"));
        ASSERT_TRUE(leg);
        EXPECT_LT(leg->op.rect.top(), kMargem + 42.9 + 5);
        // One closing rule: quadro II's (full width, horizontal, below its row).
        int reguas = 0;
        const auto lin = acha(doc, QStringLiteral("Linha 1 de II"));
        ASSERT_TRUE(lin);
        for (const TReportOp& op : doc.pages[0].ops)
            if (op.kind == TReportOp::Kind::Line && std::abs(op.p1.y() - op.p2.y()) < 1e-6
                && std::abs(op.p2.x() - op.p1.x() - 197.3) < 0.1 && op.p1.y() > lin->op.rect.top())
                ++reguas;
        EXPECT_EQ(reguas, 1);
    }
}

// A long description wraps at word boundaries; the row's shade and its
// column rules grow with it and the next row starts below it.
TEST_F(RelatorioAnexoFrame, LongDescriptionGrowsTheRow)
{
    base.cria();
    const QString longa = QStringLiteral("   Receita resultante de impostos e transferências constitucionais e legais "
                                         "vinculadas à manutenção e ao desenvolvimento do ensino, deduzidas as parcelas "
                                         "destinadas ao fundo da educação básica");
    tabelas[QStringLiteral("I")] =
        tabela(colunasValor(), {linha(1, 0, longa, "10"), linha(2, 5, QStringLiteral("Seguinte"), "20")});
    monta();
    const TReportDocument doc = rel->relatorio().layout();
    std::optional<Achado> inicio;
    for (const TReportOp& op : doc.pages[0].ops)
        if (op.kind == TReportOp::Kind::Text && op.text.startsWith(QStringLiteral("   Receita resultante")))
            inicio = Achado{0, op};
    ASSERT_TRUE(inicio) << "leading blanks are printed as stored";
    const auto seguinte = acha(doc, QStringLiteral("Seguinte"));
    ASSERT_TRUE(seguinte);
    // Lines of the description, all inside its column.
    int partes = 0;
    double fundoTexto = 0;
    for (const TReportOp& op : doc.pages[0].ops)
        if (op.kind == TReportOp::Kind::Text && op.font.bold && op.rect.top() >= inicio->op.rect.top() - 0.01
            && op.rect.top() < seguinte->op.rect.top() && op.rect.left() - kMargem < 160.6) {
            ++partes;
            EXPECT_LE(op.rect.right() - kMargem, 160.6 + 0.05);
            fundoTexto = std::max(fundoTexto, op.rect.bottom());
        }
    EXPECT_GE(partes, 2);
    // The shade I covers every line of the description.
    QRectF sombra;
    for (const TReportOp& op : doc.pages[0].ops)
        if (op.kind == TReportOp::Kind::Rect && op.fill == TRelatorioAnexo::cor(TSombraAnexo::I)
            && op.rect.contains(inicio->op.rect.center()))
            sombra = op.rect;
    ASSERT_FALSE(sombra.isNull());
    EXPECT_GE(sombra.bottom(), fundoTexto - 0.01);
    EXPECT_LE(sombra.bottom(), seguinte->op.rect.top() + 0.01);
    // The rule between description and amount reaches the row's bottom.
    bool regua = false;
    for (const TReportOp& op : doc.pages[0].ops)
        if (op.kind == TReportOp::Kind::Line && std::abs(op.p1.x() - kMargem - 161.9) < 0.01
            && std::min(op.p1.y(), op.p2.y()) <= sombra.top() + 0.01
            && std::max(op.p1.y(), op.p2.y()) >= sombra.bottom() - 0.01)
            regua = true;
    EXPECT_TRUE(regua);
}

// A quadro over a page break goes on below the next page's header, without
// its title and caption strip; the signatures follow the last row.
TEST_F(RelatorioAnexoFrame, QuadroOverPageBreakWithoutItsCaption)
{
    base.cria();
    linhas(QStringLiteral("I"), 90);
    monta();
    const TReportDocument doc = rel->relatorio().layout();
    ASSERT_GE(doc.pageCount(), 2);
    EXPECT_EQ(pageOf(doc, QStringLiteral("I - PRIMEIRO QUADRO")), 0);
    for (int p = 1; p < doc.pageCount(); ++p) {
        const QStringList t = doc.pageTexts(p);
        EXPECT_FALSE(t.contains(QStringLiteral("I - PRIMEIRO QUADRO")));
        EXPECT_FALSE(t.contains(QStringLiteral("DESCRIÇÃO I")));
        EXPECT_TRUE(t.contains(QStringLiteral("ANEXO DE TESTE")));
        EXPECT_TRUE(t.contains(QStringLiteral("PERÍODO: DE 01/01/2024 ATÉ 31/12/2024")));
        EXPECT_TRUE(t.contains(QStringLiteral("Página %1 de %2").arg(p + 1).arg(doc.pageCount())));
    }
    // Every row once, in order; page 2 begins with the row after page 1's last.
    const auto l2 = acha(doc, QStringLiteral("Linha 90 de I"));
    ASSERT_TRUE(l2);
    int ultimaDa1 = 0;
    for (int i = 1; i <= 90; ++i)
        if (pageOf(doc, QStringLiteral("Linha %1 de I").arg(i)) == 0)
            ultimaDa1 = i;
    ASSERT_GT(ultimaDa1, 0);
    ASSERT_LT(ultimaDa1, 90);
    const auto primeiraDa2 = acha(doc, QStringLiteral("Linha %1 de I").arg(ultimaDa1 + 1));
    ASSERT_TRUE(primeiraDa2);
    EXPECT_EQ(primeiraDa2->pagina, 1);
    EXPECT_LT(primeiraDa2->op.rect.top(), kMargem + 42.9 + 3);
}

// The place-and-date line and the three signature blocks stay on one page:
// when they do not fit under the last row they move together.
TEST_F(RelatorioAnexoFrame, SignaturesKeptTogether)
{
    base.cria();
    bool movidas = false;
    for (int n = 40; n <= 62; ++n) {
        SCOPED_TRACE(n);
        linhas(QStringLiteral("I"), n);
        monta();
        const TReportDocument doc = rel->relatorio().layout();
        const int data = pageOf(doc, QStringLiteral("Vila Nova, 31 de dezembro de 2024"));
        ASSERT_GE(data, 0);
        for (const char* t : {"ANA PREFEITA", "Prefeito Municipal", "CARLOS CONTADOR", "Contador",
                              "TEREZA TESOUREIRA", "Tesoureiro"})
            EXPECT_EQ(pageOf(doc, QLatin1String(t)), data) << t;
        for (const TReportOp& op : textOps(doc, QStringLiteral("___________________")))
            EXPECT_LT(op.rect.bottom(), doc.page.height() - doc.page.marginBottom + 0.01);
        const int ultima = pageOf(doc, QStringLiteral("Linha %1 de I").arg(n));
        EXPECT_GE(data, ultima);
        if (data > ultima) {
            movidas = true;
            // Moved whole: the date line opens the body of its page.
            const auto d = acha(doc, QStringLiteral("Vila Nova, 31 de dezembro de 2024"));
            EXPECT_LT(d->op.rect.top(), kMargem + 42.9 + 12);
        }
    }
    EXPECT_TRUE(movidas) << "no row count pushed the signatures to a new page";
}

} // namespace TRelatorioAnexoTest_
