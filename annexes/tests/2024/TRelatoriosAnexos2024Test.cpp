// The seven 2024 annex reports over quadro tables built by hand: the row
// rules of each quadro, which quadros print, the titles and the output
// defaults, and the text of annexes II and III as pdftotext reads it.
#include "annexes/2024/TRelatoriosAnexos2024.h"

#include "annexes/tests/engine/FixturaRelatorioAnexo.h"
#include "core/ImprimeRelatorio.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/TReport.h"
#include "platform/report/TReportDocument.h"
#include "platform/tests/ReportTestUtil.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <gtest/gtest.h>

namespace TRelatoriosAnexos2024Test_ {

using namespace FixturaRelatorioAnexo_;

using Linha = std::function<std::vector<Variant>(int n, int grupo, const QString& descricao, const Decimal& v)>;

// The columns of a quadro table and how one of its lines is written, with
// `v` in every amount.
struct TTabela {
    // The columns in table order; linha must return one value per entry here, in the same order.
    std::vector<TColuna> colunas;
    // Called once per table row with the row number, the GRUPO, the description and the amount,
    // and returns the finished row.
    Linha linha;
};

// Wraps the amount columns of a quadro between the six program columns and the closing FILTRO.
// Four amounts give 11 columns and five give 12; the row functions written by hand below must
// return exactly that many values.
std::vector<TColuna> programas(std::vector<TColuna> valores)
{
    std::vector<TColuna> c = {{"ORDEM", Col::Inteiro},   {"FUNCAO", Col::Texto, 2},       {"SUBFUNCAO", Col::Texto, 3},
                              {"GRUPO", Col::Inteiro},   {"PROGRAMA", Col::Texto, 4},      {"DESCRICAO", Col::Texto, 200}};
    c.insert(c.end(), valores.begin(), valores.end());
    c.push_back({"FILTRO", Col::Texto, 200});
    return c;
}

// Columns of the 2024 quadro tables.
TTabela estrutura(const QString& anexo, const QString& quadro)
{
    // The same "anexo/quadro" key, such as "VIII/II_B", is used by the map of tables in the
    // fixture, so both sides must build it alike.
    const QString k = anexo + QLatin1Char('/') + quadro;
    const Col M = Col::Dinheiro;
    // Builds a table whose rows need no function of their own. It fits only columns that start
    // with two integers and a text and end with one text, with nothing but amounts between them;
    // any other layout needs its own row function, as the quadros with ORDENACAO or FONTE have.
    auto comValores = [](std::vector<TColuna> colunas) {
        // The column count is captured by value, because the row function outlives this call.
        return TTabela{colunas, [n = colunas.size()](int l, int g, const QString& d, const Decimal& v) {
                           std::vector<Variant> r = {Variant(l), Variant(g), Variant(d)};
                           // Stops one short of the column count to leave the last place for
                           // FILTRO. With the six columns of II/II the row starts with 3 values,
                           // takes the amount twice and ends with the empty text.
                           while (r.size() + 1 < n)
                               r.push_back(Variant(v));
                           r.push_back(Variant(QString()));
                           return r;
                       }};
    };
    // ORDENACAO stands after FILTRO here, so comValores would put an amount in FILTRO and a text
    // in ORDENACAO. The row function writes the row number in both LINHA and ORDENACAO, which
    // keeps the sort order equal to the order of insertion.
    if (k == QLatin1String("II/I") || k == QLatin1String("IV/I"))
        return {{{"LINHA", Col::Inteiro},
                 {"GRUPO", Col::Inteiro},
                 {"DESCRICAO", Col::Texto, 200},
                 {"VALOR", M},
                 {"FILTRO", Col::Texto, 200},
                 {"ORDENACAO", Col::Inteiro}},
                [](int l, int g, const QString& d, const Decimal& v) {
                    return std::vector<Variant>{Variant(l), Variant(g), Variant(d), Variant(v), Variant(QString()),
                                                Variant(l)};
                }};
    if (k == QLatin1String("II/II") || k == QLatin1String("IV/II"))
        return comValores({{"LINHA", Col::Inteiro},
                           {"GRUPO", Col::Inteiro},
                           {"DESCRICAO", Col::Texto, 200},
                           {"PERCENTUAL", M},
                           {"VALOR", M},
                           {"FILTRO", Col::Texto, 200}});
    // These tables have no LINHA column. The row number goes into SUBFUNCAO, padded to three
    // digits (row 7 gives "007"), so rows stay distinct and ascending while ORDEM, FUNCAO and
    // PROGRAMA are the same in all of them.
    if (k == QLatin1String("III/I") || k == QLatin1String("V/I") || k == QLatin1String("VI/I")) {
        std::vector<TColuna> c = programas({{"VALOR_PAGO", M}, {"RESTOS_NAOPROC", M}, {"RESTOS_PROC", M}, {"TOTAL", M}});
        return {c, [](int l, int g, const QString& d, const Decimal& v) {
                    return std::vector<Variant>{Variant(1), Variant(QStringLiteral("12")),
                                                Variant(QStringLiteral("%1").arg(l, 3, 10, QLatin1Char('0'))),
                                                Variant(g), Variant(QStringLiteral("0000")), Variant(d), Variant(v),
                                                Variant(v), Variant(v), Variant(v), Variant(QString())};
                }};
    }
    // Same program columns as above but with five amounts, hence one more value in the row than in
    // the four-amount tables.
    if (k == QLatin1String("VIII/II_A")) {
        std::vector<TColuna> c = programas({{"DESP_FUNDEB_540", M},
                                            {"DESP_FUNDEB_541", M},
                                            {"DESP_FUNDEB_542", M},
                                            {"DESP_FUNDEB_543", M},
                                            {"TOTAL_FUNDEB_ATE_BIMESTRE", M}});
        return {c, [](int l, int g, const QString& d, const Decimal& v) {
                    return std::vector<Variant>{Variant(1), Variant(QStringLiteral("12")),
                                                Variant(QStringLiteral("%1").arg(l, 3, 10, QLatin1Char('0'))),
                                                Variant(g), Variant(QStringLiteral("0000")), Variant(d), Variant(v),
                                                Variant(v), Variant(v), Variant(v), Variant(v), Variant(QString())};
                }};
    }
    // Quadro III of annex VII has no split by branch of government and falls through to the plain
    // value columns at the end. Quadro IV does come here, although its rows are styled by LINHA.
    if (anexo == QLatin1String("VII") && quadro != QLatin1String("III"))
        return comValores({{"LINHA", Col::Inteiro},
                           {"GRUPO", Col::Inteiro},
                           {"DESCRICAO", Col::Texto, 200},
                           {"VL_EXECUTIVO", M},
                           {"VL_LEGISLATIVO", M},
                           {"VL_MUNICIPIO", M},
                           {"FILTRO", Col::Texto, 200}});
    if (k == QLatin1String("VIII/II_B") || k == QLatin1String("VIII/II_C"))
        return comValores({{"LINHA", Col::Inteiro},
                           {"GRUPO", Col::Inteiro},
                           {"DESCRICAO", Col::Texto, 230},
                           {"RP_540", M},
                           {"RP_541", M},
                           {"RP_542", M},
                           {"RP_543", M},
                           {"TOTAL_FUNDEB_ATE_BIMESTRE", M},
                           {"FILTRO", Col::Texto, 200}});
    if (k == QLatin1String("VIII/III"))
        return comValores({{"LINHA", Col::Inteiro},
                           {"GRUPO", Col::Inteiro},
                           {"DESCRICAO", Col::Texto, 230},
                           {"542_capital", M},
                           {"542_edinfantil", M},
                           {"FUNDEB1070", M},
                           {"FILTRO", Col::Texto, 200}});
    // Quadros of annex VIII that differ only in the names of their three amount columns; the rest
    // of the layout is shared in the return below.
    const std::map<QString, std::array<const char*, 3>> trios = {
        {QStringLiteral("VIII/IV"), {"VLR_EXIGIDO", "VLR_APLICADO", "PERC_APLICADO"}},
        {QStringLiteral("VIII/V"), {"VALOR_MAX_PERMITIDO", "VALOR_NAO_APLICADO", "PERC_NAO_APLICADO"}},
        {QStringLiteral("VIII/VI"), {"FUNDEB_IMPOSTO", "FUNDEB_COMPLEMENTACAO", "DESP_CUSTEADA_SUPERAVIT"}},
        {QStringLiteral("VIII/VII"), {"FUNDEB_IMPOSTOS", "FUNDEB_VAAT", "TOTAL"}}};
    if (auto it = trios.find(k); it != trios.end())
        return comValores({{"LINHA", Col::Inteiro},
                           {"GRUPO", Col::Inteiro},
                           {"DESCRICAO", Col::Texto, 230},
                           {it->second[0], M},
                           {it->second[1], M},
                           {it->second[2], M},
                           {"FILTRO", Col::Texto, 200}});
    // FONTE is a text between the description and the amounts, which comValores would fill with an
    // amount. Each row gets the same source code, since the tests here look only at whether the
    // quadro prints.
    if (k == QLatin1String("VIII/IX"))
        return {{{"ORDEM", Col::Inteiro},
                 {"GRUPO", Col::Inteiro},
                 {"DESCRICAO", Col::Texto, 230},
                 {"FONTE", Col::Texto, 10},
                 {"SALDO_INICIAL", M},
                 {"SALDO_FINAL", M},
                 {"FILTRO", Col::Texto, 200}},
                [](int l, int g, const QString& d, const Decimal& v) {
                    return std::vector<Variant>{Variant(l), Variant(g), Variant(d), Variant(QStringLiteral("1001")),
                                                Variant(v), Variant(v), Variant(QString())};
                }};
    // Every quadro not matched above gets the fixture's plain value columns, for example III/II,
    // IV/III, V/II and VIII/I. A mistyped quadro name also lands here without an error, so a new
    // quadro with other columns needs its own branch before this point.
    std::vector<TColuna> c = colunasValor();
    // Index 2 is the description, the third value that comValores writes; annex VIII gets a wider
    // one.
    if (anexo == QLatin1String("VIII"))
        c[2].tamanho = 300;
    return comValores(c);
}

// Holds all that the reports read: the base, the hand-made tables, the period and the exercise. A
// test fills tables with linhas, may change the fields, and then calls layout to get the printed
// operations back without going through a file.
struct RelatoriosAnexos2024 : ::testing::Test {
    Base base;
    // Owns the tables, by "anexo/quadro". The reports receive bare pointers into this map, so an
    // entry must stay in place while a layout reads it.
    std::map<QString, std::unique_ptr<TClientDataSet>> tabelas;
    int exercicio = 2024;
    QDate ini{2024, 1, 1};
    QDate fim{2024, 12, 31};
    // Declared after the base, the tables and the dates, so it is destroyed before them; its
    // callbacks read those members through the fixture.
    std::unique_ptr<TRelatoriosAnexos2024> relatorios;

    ScriptedDialogService dialogos;
    // Has to follow dialogos, which it refers to: members are destroyed in reverse order, so the
    // scope ends while the service still exists.
    DialogServiceScope escopo{dialogos};

    void SetUp() override
    {
        base.cria();
        criaRelatorios();
    }

    // Hands the reports callbacks rather than values. Each call reads the fixture's current
    // fields, so tables added or an exercicio changed after SetUp are seen without building the
    // module again.
    void criaRelatorios()
    {
        TContextoRelatorioAnexo c;
        c.tabela = [this](const QString& anexo, const QString& quadro) -> TClientDataSet* {
            auto it = tabelas.find(anexo + QLatin1Char('/') + quadro);
            // A quadro that the test never filled yields nullptr, which is a different case from a
            // table with columns and no rows; the annex III test uses the latter for quadros III
            // and IV.
            return it == tabelas.end() ? nullptr : it->second.get();
        };
        c.dataIni = [this] { return ini; };
        c.dataFim = [this] { return fim; };
        c.exercicio = [this] { return exercicio; };
        relatorios = std::make_unique<TRelatoriosAnexos2024>(c);
    }

    // Lines (GRUPO or LINHA, description, amount) of a quadro.
    struct L {
        // Goes to GRUPO, except in annex VII quadro IV, where it goes to LINHA.
        int grupo;
        QString descricao;
        const char* valor = "100";
    };
    // Builds the whole table of a quadro from the given lines, numbering them from 1. A second
    // call for the same quadro replaces the table instead of adding to it, so all lines must come
    // in one call.
    void linhas(const QString& anexo, const QString& quadro, const std::vector<L>& ls)
    {
        const TTabela t = estrutura(anexo, quadro);
        std::vector<std::vector<Variant>> rows;
        int n = 0;
        for (const L& l : ls) {
            ++n;
            // Annex VII quadro IV is styled by LINHA.
            const bool porLinha = anexo == QLatin1String("VII") && quadro == QLatin1String("IV");
            // In annex VII quadro IV, {3, "x"} becomes LINHA 3 with a constant GRUPO 9, so GRUPO
            // cannot account for differences between its rows. Elsewhere a second line {7, "x"}
            // becomes LINHA 2, GRUPO 7.
            rows.push_back(t.linha(porLinha ? l.grupo : n, porLinha ? 9 : l.grupo, l.descricao, D(l.valor)));
        }
        tabelas[anexo + QLatin1Char('/') + quadro] = tabela(t.colunas, rows);
    }

    // Lays the report out in memory. The check is an EXPECT because the fatal ASSERT macros cannot
    // be used in a function that returns a value; the empty document returned for a missing report
    // lets the caller's own checks fail instead of dereferencing null.
    TReportDocument layout(const char* anexo)
    {
        TReport* r = relatorios->relatorio(QLatin1String(anexo));
        EXPECT_NE(r, nullptr);
        return r ? r->layout() : TReportDocument{};
    }
};

// Each printed row takes its alignment, weight, shade, blank-when-zero and
// format from its GRUPO (annex VII quadro IV: its LINHA); the rows of one
// quadro print in the order below, so each row also shows that nothing of
// the row before stays on it.
TEST_F(RelatoriosAnexos2024, RowRulesByGroup)
{
    struct Caso {
        const char* anexo;
        const char* quadro;
        int grupo;
        const char* valor;
        const char* impresso; // the checked amount; nullptr: nothing printed
        Al descricao;
        // Compared only when an amount is printed; for the blank rows it has no effect.
        Al valorAl;
        bool negrito;
        TSombraAnexo sombra;
    };
    using S = TSombraAnexo;
    const Caso casos[] = {
        // Annex II quadro I: totals blank when zero.
        {"II", "I", 0, "0", nullptr, Al::C, Al::C, true, S::I},
        {"II", "I", 3, "1500", "1.500,00", Al::E, Al::D, false, S::W},
        {"II", "I", 1, "0", nullptr, Al::E, Al::D, true, S::A},
        {"II", "I", 2, "0", "0,00", Al::E, Al::D, true, S::C},
        {"II", "I", 4, "10", "10,00", Al::D, Al::D, true, S::I},
        {"II", "I", 7, "-250.5", "-250,50", Al::E, Al::D, false, S::W},
        {"II", "I", -1, "5", "5,00", Al::E, Al::D, false, S::W},
        // Quadro II: the percentage printed as stored, not times 100.
        {"II", "II", 0, "25", "25,00%", Al::E, Al::C, true, S::I},
        {"II", "II", 2, "25.5", "25,50%", Al::E, Al::D, true, S::I},
        {"II", "II", 3, "25", "25,00%", Al::E, Al::D, false, S::W},
        // Annex III.
        {"III", "I", 0, "100", "100,00", Al::C, Al::C, true, S::I},
        {"III", "I", 2, "100", "100,00", Al::E, Al::D, true, S::C},
        {"III", "I", 7, "100", "100,00", Al::E, Al::D, false, S::W},
        {"III", "II", 5, "100", "100,00", Al::E, Al::D, true, S::W},
        {"III", "II", 1, "100", "100,00", Al::E, Al::D, true, S::A},
        {"III", "II", 2, "100", "100,00", Al::E, Al::D, false, S::W},
        // Quadro V: a heading without amount, a count without decimals.
        {"III", "V", 1, "999", nullptr, Al::E, Al::D, true, S::A},
        {"III", "V", 3, "11738", "11.738", Al::E, Al::D, false, S::W},
        {"III", "V", 2, "1500", "1.500,00", Al::E, Al::D, false, S::W},
        {"III", "V", 0, "-7", "-7,00", Al::E, Al::D, false, S::I},
        {"III", "V", -1, "3", "3,00", Al::E, Al::D, false, S::W},
        // Annex IV quadro III, annex V quadro II: totals.
        {"IV", "III", 0, "100", "100,00", Al::E, Al::C, true, S::I},
        {"IV", "III", 3, "100", "100,00", Al::E, Al::D, false, S::W},
        {"V", "II", 0, "100", "100,00", Al::D, Al::D, true, S::I},
        {"V", "II", 2, "100", "100,00", Al::E, Al::D, true, S::A},
        {"V", "II", 7, "100", "100,00", Al::E, Al::D, false, S::W},
        {"VI", "I", 0, "100", "100,00", Al::D, Al::D, true, S::I},
        {"VI", "I", 2, "100", "100,00", Al::E, Al::D, false, S::C},
        // Annex VII quadro IV by line: line 3 in percent, every row bold on white.
        {"VII", "IV", 1, "98765.4", "98.765,40", Al::E, Al::D, true, S::W},
        {"VII", "IV", 3, "48.25", "48,25%", Al::E, Al::D, true, S::W},
        {"VII", "IV", 4, "12", "12,00", Al::E, Al::D, true, S::W},
        {"VII", "I", 0, "100", "100,00", Al::D, Al::D, true, S::I},
        {"VII", "I", 7, "100", "100,00", Al::E, Al::D, false, S::W},
        // Annex VIII.
        {"VIII", "I", 1, "100", "100,00", Al::E, Al::D, true, S::A},
        {"VIII", "I", 7, "100", "100,00", Al::E, Al::D, false, S::W},
        {"VIII", "II_B", 2, "100", "100,00", Al::E, Al::D, true, S::A},
        {"VIII", "II_C", 2, "100", "100,00", Al::E, Al::D, false, S::A},
        {"VIII", "II_C", -1, "100", "100,00", Al::E, Al::D, false, S::W},
    };
    // The description and the checked amount column of each quadro, from the
    // grids (mm from the left margin).
    struct Grade {
        // Left and right edge of the description column (d0, d1) and of the checked amount column
        // (v0, v1).
        double d0, d1, v0, v1;
    };
    // The row functions write the same value into every amount column, so which column is checked
    // matters for position and format, not for the number. These limits must move together with
    // the report's grid.
    auto grade = [](const QString& anexo, const QString& quadro) -> Grade {
        if (anexo == QLatin1String("II") && quadro == QLatin1String("II"))
            return {2.4, 125.4, 171.7, 188.9}; // the percentage
        if (anexo == QLatin1String("VII") && quadro != QLatin1String("III"))
            return {2.4, 116.8, 118.4, 148.3}; // the executive
        // Matches II_A, II_B and II_C, which share one set of columns, and not the plain quadro
        // II.
        if (quadro.startsWith(QLatin1String("II_")))
            return {2.4, 73.6, 74.6, 98.6};
        return {2.4, 160.6, 164.0, 195.8};
    };

    // Cases are gathered by quadro first because linhas replaces a whole table at each call.
    // Within a quadro they keep the order of casos, which becomes the print order.
    std::map<QString, std::vector<L>> porQuadro;
    std::vector<QString> descricoes;
    for (size_t i = 0; i < std::size(casos); ++i) {
        const Caso& c = casos[i];
        // The number ties each printed row to its case: the second loop looks the row up by this
        // text at the same index.
        descricoes.push_back(QStringLiteral("Caso %1").arg(i + 1));
        porQuadro[QLatin1String(c.anexo) + QLatin1Char('/') + QLatin1String(c.quadro)].push_back(
            {c.grupo, descricoes.back(), c.valor});
    }
    for (const auto& [k, ls] : porQuadro)
        linhas(k.section(QLatin1Char('/'), 0, 0), k.section(QLatin1Char('/'), 1), ls);

    // One layout per annex, made on first use and shared by all its cases, so the rows are checked
    // as they print together in a single pass.
    std::map<QString, TReportDocument> docs;
    for (size_t i = 0; i < std::size(casos); ++i) {
        const Caso& c = casos[i];
        SCOPED_TRACE(QStringLiteral("%1 quadro %2 GRUPO %3 (%4)")
                         .arg(QLatin1String(c.anexo), QLatin1String(c.quadro))
                         .arg(c.grupo)
                         .arg(descricoes[i])
                         .toStdString());
        if (!docs.count(QLatin1String(c.anexo)))
            docs[QLatin1String(c.anexo)] = layout(c.anexo);
        const TReportDocument& doc = docs[QLatin1String(c.anexo)];
        const auto desc = acha(doc, descricoes[i]);
        ASSERT_TRUE(desc);
        const Grade g = grade(QLatin1String(c.anexo), QLatin1String(c.quadro));
        EXPECT_EQ(alinhamento(desc->op, g.d0, g.d1), c.descricao);
        EXPECT_EQ(desc->op.font.bold, c.negrito);
        EXPECT_EQ(sombraSob(doc, *desc), TRelatorioAnexo::cor(c.sombra));
        std::optional<TReportOp> valor;
        // The grid is measured from the left margin and the operations from the page edge, hence
        // the subtraction. With 0.5 mm of slack on each side, a column from 164.0 to 195.8 accepts
        // texts lying between 163.5 and 196.3, which leaves out the description and the other
        // amounts.
        for (const TReportOp& op : mesmaLinha(doc, *desc))
            if (op.rect.left() - kMargem >= g.v0 - 0.5 && op.rect.right() - kMargem <= g.v1 + 0.5)
                valor = op;
        if (!c.impresso) {
            // The message is evaluated only when the check fails, that is, when there is a value,
            // so the dereference never meets an empty optional.
            EXPECT_FALSE(valor) << valor->text.toStdString();
            continue;
        }
        ASSERT_TRUE(valor);
        EXPECT_EQ(valor->text, QLatin1String(c.impresso));
        EXPECT_EQ(alinhamento(*valor, g.v0, g.v1), c.valorAl);
        EXPECT_EQ(valor->font.bold, c.negrito);
    }
}

// Titles, legal basis and file names of the seven reports; any other code,
// or a code in another case, has no report.
TEST_F(RelatoriosAnexos2024, TitlesAndOutputDefaults)
{
    struct Caso {
        const char* anexo;
        const char* t1;
        const char* t2;
        const char* t3;
    };
    const Caso casos[] = {
        {"II", "ANEXO II", "Demonstrativo das Receitas e Despesas com Manutenção e Desenvolvimento do Ensino",
         "Art.212 da C.F; Emenda Constitucional nº 53/06, leis nº 9.394/96 e 14.113/2020"},
        {"III", "ANEXO III", "DEMONSTRATIVO DOS GASTOS COM A MANUTENÇÃO E DESENVOLVIMENTO DO ENSINO",
         "(ART. 212 DA CR/88; EC nº53/06, LEIS 9.394/96, 14.113/2020 E IN 02/2021)"},
        {"IV", "ANEXO IV", "DEMONSTRATIVO DAS RECEITAS E DESPESAS COM AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE",
         "(Art. 198,  §2º, III da CF, LC 141/2012 e IN 05/2012)"},
        {"V", "ANEXO V", "Demonstrativo dos Gastos nas Ações e Serviços Públicos de Saúde",
         "(Art. 198, §2º, III da CR/88, LC 141/2012 e IN 05/2012)"},
        {"VI", "ANEXO VI", "Demonstrativo da Aplicação do Resíduo", "(art. 25 da LC 141/2012)"},
        {"VII", "ANEXO VII", "Demonstrativo da Despesa com Pessoal por Poder", ""},
        {"VIII", "ANEXO VIII",
         "FUNDO DE MANUTENÇÃO E DESENVOLVIMENTO DA EDUCAÇÃO BÁSICA E DE VALORIZAÇÃO DOS PROFISSIONAIS DA EDUCAÇÃO - "
         "FUNDEB",
         "(Art. 212 - A DA CR/88, LEIS 9.394/96, 14.113/2020 E IN 02/2021)"},
    };
    // No tables are filled in this test, so each quadro lookup returns nullptr; the reports must
    // still lay out their header, on a single page.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.anexo);
        TReport* r = relatorios->relatorio(QLatin1String(c.anexo));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r, relatorios->relatorio(QLatin1String(c.anexo))) << "built once";
        EXPECT_EQ(r->output.defaultFileDevice, TReportDevice::Pdf);
        EXPECT_EQ(r->output.defaultFileName, QStringLiteral("Anexo_%1.pdf").arg(QLatin1String(c.anexo)));
        // Only the end of the path is compared, since the folder in front of it is not fixed by
        // the test.
        EXPECT_TRUE(ReportDefaultFilePath(r->output, TReportDevice::Pdf)
                        .endsWith(QStringLiteral("/Anexo_%1.pdf").arg(QLatin1String(c.anexo))));
        const TReportDocument doc = r->layout();
        ASSERT_EQ(doc.pageCount(), 1);
        // A long title may break into lines: compare the header's words.
        const QString cab = doc.pageTexts(0).join(QLatin1Char(' ')).simplified();
        // Both sides go through simplified, so a line break or the double blank in annex IV's
        // legal basis does not matter. The titles are decoded as UTF-8 because they hold accented
        // letters, which QLatin1String would turn into two characters each.
        for (const char* t : {c.t1, c.t2, c.t3})
            EXPECT_TRUE(cab.contains(QString::fromUtf8(t).simplified())) << t;
        EXPECT_TRUE(cab.contains(QStringLiteral("PERÍODO: DE 01/01/2024 ATÉ 31/12/2024")));
    }
    // The match is exact: lower case, a trailing blank and the numerals next to the supported
    // range are all refused.
    for (const char* outro : {"ii", "I", "IX", "", "VIII "})
        EXPECT_EQ(relatorios->relatorio(QLatin1String(outro)), nullptr) << outro;
}

// Annex III: quadros III and IV without rows print nothing, and the salary
// floor, titled III, follows quadro II; the two first titles print from
// exercise 2022.
TEST_F(RelatoriosAnexos2024, AnnexIIIEmptyQuadrosAndTitles)
{
    linhas(QStringLiteral("III"), QStringLiteral("I"), {{0, QStringLiteral("EDUCAÇÃO")}});
    linhas(QStringLiteral("III"), QStringLiteral("II"), {{0, QStringLiteral("TOTAL APLICADO")}});
    // Present but with no rows, so what is tested is the hiding of an empty quadro and not of a
    // missing table.
    tabelas[QStringLiteral("III/III")] = tabela(colunasValor());
    tabelas[QStringLiteral("III/IV")] = tabela(colunasValor());
    linhas(QStringLiteral("III"), QStringLiteral("V"), {{1, QStringLiteral("PISO SALARIAL")}});
    struct Caso {
        int exercicio;
        bool titulos;
    };
    // The same report object is laid out three times, starting with the exercise that hides the
    // titles. The titles must come back in 2022, so hiding them has to be decided at each layout
    // and may not stick.
    for (const Caso& c : {Caso{2021, false}, Caso{2022, true}, Caso{2024, true}}) {
        SCOPED_TRACE(c.exercicio);
        exercicio = c.exercicio;
        const TReportDocument doc = layout("III");
        const QString t = textos(doc);
        EXPECT_EQ(t.contains(QStringLiteral("I - DESPESAS")), c.titulos);
        EXPECT_EQ(t.contains(QStringLiteral("II - TOTAL DA APLICAÇÃO NO ENSINO")), c.titulos);
        EXPECT_FALSE(t.contains(QStringLiteral("DISPONIBILIDADE FINANCEIRA")));
        EXPECT_FALSE(t.contains(QStringLiteral("RESULTADO LÍQUIDO")));
        // Captions: one strip per printed quadro (I, II and the floor).
        EXPECT_EQ(textOps(doc, QStringLiteral("DESCRIÇÃO")).size(), 2u);
        const auto total = acha(doc, QStringLiteral("TOTAL APLICADO"));
        const auto piso = acha(doc, QStringLiteral("III - CUMPRIMENTO DO PISO SALARIAL NACIONAL DA EDUCAÇÃO"));
        ASSERT_TRUE(total && piso);
        // Right after quadro II's row: no room left for two empty quadros.
        EXPECT_GT(piso->op.rect.top(), total->op.rect.bottom());
        // The floor's title has to start less than 7.5 mm below the top of quadro II's row: 4.5
        // plus 3 of tolerance. A hidden quadro that still took up its height would push it past
        // that.
        EXPECT_LT(piso->op.rect.top(), total->op.rect.top() + 4.5 + 3);
    }
}

// Annex V quadro III prints for an entity record of 2022 and not from 2023.
TEST_F(RelatoriosAnexos2024, AnnexVQuadroIIIByExercise)
{
    struct Caso {
        const char* mexer;
        bool imprime;
    };
    for (const Caso& c : {Caso{"2022", true}, Caso{"2023", false}, Caso{"2024", false}}) {
        SCOPED_TRACE(c.mexer);
        // A fresh module for each exercise: the hiding is for good.
        relatorios.reset();
        // The exercise under test is the one given to the base. The fixture's exercicio stays 2024
        // in all three cases, so a rule that read the callback instead would fail for 2022. The
        // old module is dropped before the base is made again, and the new one is built after it.
        base.cria(QStringLiteral("S"), QLatin1String(c.mexer));
        criaRelatorios();
        linhas(QStringLiteral("V"), QStringLiteral("II"), {{0, QStringLiteral("TOTAL SAÚDE")}});
        linhas(QStringLiteral("V"), QStringLiteral("III"), {{1, QStringLiteral("RESTOS DA SAÚDE")}});
        // The long quadro title may take two lines.
        const QString t = textos(layout("V")).replace(QLatin1Char('\n'), QLatin1Char(' '));
        // Quadro II must print in every case, which shows that a missing quadro III is not just an
        // empty report.
        EXPECT_TRUE(t.contains(QStringLiteral("TOTAL SAÚDE")));
        EXPECT_EQ(t.contains(QStringLiteral("RESTOS DA SAÚDE")), c.imprime);
        EXPECT_EQ(t.contains(QStringLiteral("III - DISPONIBILIDADE FINANCEIRA PARA COBERTURA DOS RESTOS A PAGAR DA "
                                            "SAÚDE CONSIDERADOS NA APLICAÇÃO CONSTITUCIONAL")),
                  c.imprime);
    }
}

// Annex VIII: quadros VII to IX never print, whatever they hold; II_B and
// II_C print their rows with no captions of their own, in II_A's columns.
TEST_F(RelatoriosAnexos2024, AnnexVIIIQuadrosPrinted)
{
    linhas(QStringLiteral("VIII"), QStringLiteral("II_A"), {{0, QStringLiteral("EDUCAÇÃO BÁSICA")}});
    linhas(QStringLiteral("VIII"), QStringLiteral("II_B"), {{0, QStringLiteral("RESTOS INSCRITOS")}});
    linhas(QStringLiteral("VIII"), QStringLiteral("II_C"), {{0, QStringLiteral("RESTOS CANCELADOS")}});
    // Each of the three gets a row, so their absence from the text cannot come from a lack of
    // data.
    for (const char* q : {"VII", "VIII", "IX"})
        linhas(QStringLiteral("VIII"), QLatin1String(q), {{0, QStringLiteral("NAO IMPRIME %1").arg(QLatin1String(q))}});
    const TReportDocument doc = layout("VIII");
    const QString t = textos(doc);
    EXPECT_FALSE(t.contains(QStringLiteral("NAO IMPRIME")));
    for (const char* titulo : {"VII - CONTROLE", "VIII - DISPONIBILIDADE", "IX - DISPONIBILIDADE DE CAIXA"})
        EXPECT_FALSE(t.contains(QLatin1String(titulo))) << titulo;
    EXPECT_TRUE(t.contains(QStringLiteral("II - DESPESAS COM RECURSOS DO FUNDEB")));
    // One occurrence means the captions of II_A alone; II_B or II_C printing their own would add
    // to the count.
    EXPECT_EQ(textOps(doc, QStringLiteral("VAAF")).size(), 1u);
    const auto a = acha(doc, QStringLiteral("EDUCAÇÃO BÁSICA"));
    const auto b = acha(doc, QStringLiteral("RESTOS INSCRITOS"));
    const auto c = acha(doc, QStringLiteral("RESTOS CANCELADOS"));
    ASSERT_TRUE(a && b && c);
    // Rows of 3.4 mm one under the other: no caption strip between them.
    EXPECT_LT(b->op.rect.top() - a->op.rect.top(), 3.4 + 1.0);
    // II_C's texts stand 1 mm below its row's top.
    EXPECT_LT(c->op.rect.top() - b->op.rect.top(), 3.4 + 1.0 + 1.0);
    // The five amounts of II_B in II_A's columns.
    const auto va = mesmaLinha(doc, *a), vb = mesmaLinha(doc, *b);
    // The description and five amounts. The loop starts at 1 to skip the description, and the
    // sizes are asserted first because it indexes both lists up to 5.
    ASSERT_EQ(va.size(), 6u);
    ASSERT_EQ(vb.size(), 6u);
    for (size_t i = 1; i < 6; ++i)
        EXPECT_NEAR(va[i].rect.right(), vb[i].rect.right(), 0.01);
}

// Annexes II and III through the core's print routine to PDF/A: the text
// as pdftotext reads it.
TEST_F(RelatoriosAnexos2024, AnnexesIIAndIIIAsPdf)
{
    // The heading has a zero amount and the other two rows 1500, which is searched for below as
    // "1.500,00". The leading blanks of the tax line are part of its description.
    linhas(QStringLiteral("II"), QStringLiteral("I"),
           {{0, QStringLiteral("RECEITAS DE IMPOSTOS"), "0"},
            {3, QStringLiteral("   Imposto sobre a Propriedade Predial e Territorial Urbana - IPTU"), "1500"},
            {2, QStringLiteral("TOTAL DA RECEITA"), "1500"}});
    linhas(QStringLiteral("II"), QStringLiteral("II"),
           {{0, QStringLiteral("APLICAÇÃO")}, {3, QStringLiteral("Aplicado no ensino"), "25"}});
    linhas(QStringLiteral("III"), QStringLiteral("I"), {{0, QStringLiteral("EDUCAÇÃO"), "11738"}});
    linhas(QStringLiteral("III"), QStringLiteral("II"), {{0, QStringLiteral("TOTAL APLICADO"), "11738"}});
    linhas(QStringLiteral("III"), QStringLiteral("V"),
           {{1, QStringLiteral("PISO SALARIAL")}, {3, QStringLiteral("Profissionais"), "11738"}});
    // When this variable names a folder, the PDFs are also copied there so they can be opened
    // after the run; when it is unset the test leaves that step out.
    const QString dest = qEnvironmentVariable("REPORT_TEST_OUTPUT");
    for (const char* anexo : {"II", "III"}) {
        SCOPED_TRACE(anexo);
        TReport* r = relatorios->relatorio(QLatin1String(anexo));
        ASSERT_NE(r, nullptr);
        // The name is appended directly, so Raiz() has to end with a path separator.
        const QString arquivo = base.inst->Raiz() + QStringLiteral("Anexo_%1.pdf").arg(QLatin1String(anexo));
        Imprime_Relatorio(*r, arquivo);
        ASSERT_TRUE(QFile::exists(arquivo));
        if (!dest.isEmpty()) {
            // QFile::copy does not overwrite an existing file, so the copy of an earlier run is
            // removed first; otherwise the folder would keep the old PDF.
            QFile::remove(QDir(dest).filePath(QFileInfo(arquivo).fileName()));
            QFile::copy(arquivo, QDir(dest).filePath(QFileInfo(arquivo).fileName()));
        }
        const QString t = pdfText(arquivo);
        for (const char* esperado : {"PREFEITURA MUNICIPAL DE TESTE", "PERÍODO: DE 01/01/2024 ATÉ 31/12/2024",
                                     "Vila Nova, 31 de dezembro de 2024", "ANA PREFEITA", "Tesoureiro"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(esperado))) << esperado;
        if (QLatin1String(anexo) == QLatin1String("II")) {
            EXPECT_TRUE(t.contains(QStringLiteral("ANEXO II")));
            EXPECT_TRUE(t.contains(QStringLiteral("1.500,00")));
            EXPECT_TRUE(t.contains(QStringLiteral("25,00%")));
            EXPECT_TRUE(t.contains(QStringLiteral("Resumo da Aplicação na Manutenção e Desenvolvimento do Ensino")));
        } else {
            EXPECT_TRUE(t.contains(QStringLiteral("11.738,00")));
            // The character after the number matters: "11.738,00" also contains "11.738", so a
            // plain search would succeed even if the count without decimals were never printed.
            EXPECT_TRUE(t.contains(QStringLiteral("11.738\n")) || t.contains(QStringLiteral("11.738 ")));
            EXPECT_TRUE(t.contains(QStringLiteral("III - CUMPRIMENTO DO PISO SALARIAL NACIONAL DA EDUCAÇÃO")));
        }
    }
}

} // namespace TRelatoriosAnexos2024Test_
