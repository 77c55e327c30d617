// The seven 2021 annex reports over quadro tables filled by hand: the row
// rules of every quadro, the titles, header and signatures, the year-end
// quadros by period (through the module's own rule), annex III's headings by
// exercise and its empty one-column quadros, and two pages as pictures.
#include "annexes/2021/TRelatoriosAnexos2021.h"

#include "annexes/tests/2021/BaseAnexos2021.h"
#include "annexes/tests/engine/FixturaRelatorioAnexo.h"
#include "platform/base/Exception.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/TReport.h"
#include "platform/report/TReportDocument.h"
#include "platform/tests/ReportTestUtil.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace TRelatoriosAnexos2021Test_ {

using namespace FixturaRelatorioAnexo_;

// The amount columns of each 2021 quadro table, in print order; "FONTE" is
// the one text column.
std::vector<const char*> valores(const QString& anexo, const QString& quadro)
{
    const QString k = anexo + QLatin1Char('/') + quadro;
    if (k == QLatin1String("II/II") || k == QLatin1String("IV/II"))
        return {"PERCENTUAL", "VALOR"};
    if (k == QLatin1String("III/I") || k == QLatin1String("V/I"))
        return {"VALOR_PAGO", "RESTOS_NAOPROC", "RESTOS_PROC", "TOTAL"};
    if (k == QLatin1String("VI/I"))
        return {"VALOR_PAGO"};
    if (anexo == QLatin1String("VII") && quadro != QLatin1String("III"))
        return {"VL_EXECUTIVO", "VL_LEGISLATIVO", "VL_MUNICIPIO"};
    if (k == QLatin1String("VIII/II_A"))
        return {"DESP_FUNDEB_IMPOSTOS_118", "DESP_FUNDEB_IMPOSTOS_119", "TOTAL_FUNDEB_IMPOSTOS",
                "DESP_FUNDEB_VAAT_166",     "DESP_FUNDEB_VAAT_167",     "TOTAL_FUNDEB_VAAT"};
    if (k == QLatin1String("VIII/II_B") || k == QLatin1String("VIII/II_C"))
        return {"RP_118", "RP_119", "TOTAL_FUNDEB_IMPOSTOS", "RP_166", "RP_167", "TOTAL_FUNDEB_VAAT"};
    if (k == QLatin1String("VIII/III") || k == QLatin1String("VIII/V") || k == QLatin1String("VIII/VI"))
        return {"VALOR", "PERCENTUAL"};
    if (k == QLatin1String("VIII/IV"))
        return {"VALOR", "PERCENTUAL", "VALOR_MAX"};
    if (k == QLatin1String("VIII/VII"))
        return {"FUNDEB_IMPOSTOS", "FUNDEB_VAAT", "TOTAL"};
    if (k == QLatin1String("VIII/IX"))
        return {"FONTE", "SALDO_INICIAL", "SALDO_FINAL"};
    return {"VALOR"};
}

// A row: GRUPO (LINHA for annex VII quadro IV), description, every amount.
struct L {
    int grupo;
    QString descricao;
    const char* valor = "100";
};

// LINHA, GRUPO, DESCRICAO, the quadro's columns (every amount `valor`,
// FONTE "118"), FILTRO.
std::unique_ptr<TClientDataSet> monta(const QString& anexo, const QString& quadro, const std::vector<L>& ls)
{
    const auto vs = valores(anexo, quadro);
    std::vector<TColuna> cols = {{"LINHA", Col::Inteiro}, {"GRUPO", Col::Inteiro}, {"DESCRICAO", Col::Texto, 230}};
    for (const char* v : vs)
        cols.push_back({v, QLatin1String(v) == QLatin1String("FONTE") ? Col::Texto : Col::Dinheiro, 10});
    cols.push_back({"FILTRO", Col::Texto, 200});
    const bool porLinha = anexo == QLatin1String("VII") && quadro == QLatin1String("IV");
    std::vector<std::vector<Variant>> rows;
    int n = 0;
    for (const L& l : ls) {
        ++n;
        std::vector<Variant> r = {Variant(porLinha ? l.grupo : n), Variant(porLinha ? 9 : l.grupo), Variant(l.descricao)};
        for (const char* v : vs)
            r.push_back(QLatin1String(v) == QLatin1String("FONTE") ? Variant(QStringLiteral("118")) : Variant(D(l.valor)));
        r.push_back(Variant(QString()));
        rows.push_back(std::move(r));
    }
    return tabela(cols, rows);
}

struct RelatoriosAnexos2021 : ::testing::Test {
    Base base;
    std::map<QString, std::unique_ptr<TClientDataSet>> tabelas;
    int exercicio = 2021;
    QDate ini{2021, 1, 1};
    QDate fim{2021, 12, 31};
    bool fimDeAno = true;
    std::unique_ptr<TRelatoriosAnexos2021> relatorios;

    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};

    void SetUp() override
    {
        base.cria(QStringLiteral("S"), QStringLiteral("2021"));
        criaRelatorios();
    }

    void criaRelatorios()
    {
        TContextoRelatorioAnexo c;
        c.tabela = [this](const QString& anexo, const QString& quadro) -> TClientDataSet* {
            auto it = tabelas.find(anexo + QLatin1Char('/') + quadro);
            return it == tabelas.end() ? nullptr : it->second.get();
        };
        c.dataIni = [this] { return ini; };
        c.dataFim = [this] { return fim; };
        c.exercicio = [this] { return exercicio; };
        c.visivel = [this](const QString& sub) {
            return fimDeAno || !TRelatoriosAnexos2021::quadrosDeFimDeAno().contains(sub);
        };
        relatorios = std::make_unique<TRelatoriosAnexos2021>(c);
    }

    void linhas(const char* anexo, const char* quadro, const std::vector<L>& ls)
    {
        tabelas[QLatin1String(anexo) + QLatin1Char('/') + QLatin1String(quadro)] =
            monta(QLatin1String(anexo), QLatin1String(quadro), ls);
    }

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
TEST_F(RelatoriosAnexos2021, RowRulesByGroup)
{
    struct Caso {
        const char* anexo;
        const char* quadro;
        int grupo;
        const char* valor;
        const char* impresso; // the first amount column; nullptr: printed blank
        Al descricao;
        Al valorAl;
        bool negrito;
        TSombraAnexo sombra;
        const char* percentual = nullptr; // the quadro's percentage column, when it has one
    };
    using S = TSombraAnexo;
    const Caso casos[] = {
        // Annex II quadro I: headings blank when zero, details show 0,00.
        {"II", "I", 0, "0", nullptr, Al::C, Al::C, true, S::I},
        {"II", "I", 3, "0", "0,00", Al::E, Al::D, false, S::W},
        {"II", "I", 1, "0", nullptr, Al::E, Al::D, true, S::A},
        {"II", "I", 2, "0", "0,00", Al::E, Al::D, true, S::C},
        {"II", "I", 4, "10", "10,00", Al::D, Al::D, true, S::I},
        {"II", "I", 1, "1500", "1.500,00", Al::E, Al::D, true, S::A},
        {"II", "I", 7, "-250.5", "-250,50", Al::E, Al::D, false, S::W},
        // Quadro II: the percentage first, printed as stored with its sign.
        {"II", "II", 0, "25", "25,00%", Al::E, Al::C, true, S::I},
        {"II", "II", 2, "-25", "-25,00%", Al::E, Al::D, true, S::I},
        {"II", "II", 3, "25.5", "25,50%", Al::E, Al::D, false, S::W},
        {"IV", "I", 0, "0", nullptr, Al::C, Al::C, true, S::I},
        {"IV", "I", 3, "0", "0,00", Al::E, Al::D, false, S::W},
        {"IV", "II", 0, "15", "15,00%", Al::E, Al::C, true, S::I},
        {"IV", "II", 1, "15", "15,00%", Al::E, Al::D, false, S::W},
        {"IV", "III", 0, "100", "100,00", Al::E, Al::C, true, S::I},
        {"IV", "III", 2, "100", "100,00", Al::E, Al::D, true, S::I},
        {"IV", "III", 1, "100", "100,00", Al::E, Al::D, false, S::W},
        // Annex III.
        {"III", "I", 0, "100", "100,00", Al::C, Al::C, true, S::I},
        {"III", "I", 1, "100", "100,00", Al::E, Al::D, true, S::A},
        {"III", "I", 2, "100", "100,00", Al::E, Al::D, true, S::C},
        {"III", "I", 3, "100", "100,00", Al::E, Al::D, false, S::W},
        {"III", "II", 5, "100", "100,00", Al::E, Al::D, true, S::W},
        {"III", "II", 1, "100", "100,00", Al::E, Al::D, true, S::A},
        {"III", "II", 2, "100", "100,00", Al::E, Al::D, false, S::W},
        {"III", "IV", 0, "100", "100,00", Al::E, Al::D, true, S::I},
        {"III", "IV", 3, "100", "100,00", Al::E, Al::D, false, S::W},
        // Annex V.
        {"V", "I", 0, "100", "100,00", Al::C, Al::C, true, S::I},
        {"V", "I", 3, "100", "100,00", Al::E, Al::D, false, S::W},
        {"V", "II", 0, "100", "100,00", Al::D, Al::D, true, S::I},
        {"V", "II", 2, "100", "100,00", Al::E, Al::D, true, S::A},
        {"V", "II", 1, "100", "100,00", Al::E, Al::D, false, S::W},
        {"V", "III", 1, "100", "100,00", Al::E, Al::D, false, S::A},
        {"V", "III", 0, "100", "100,00", Al::E, Al::D, false, S::W},
        // Annex VI.
        {"VI", "I", 0, "100", "100,00", Al::D, Al::D, true, S::I},
        {"VI", "I", 1, "100", "100,00", Al::E, Al::D, true, S::A},
        {"VI", "I", 2, "100", "100,00", Al::E, Al::D, false, S::C},
        {"VI", "I", 3, "100", "100,00", Al::E, Al::D, false, S::W},
        // Annex VII; quadro IV by line: line 3 an amount without the percent sign, every row bold on white.
        {"VII", "I", 0, "100", "100,00", Al::D, Al::D, true, S::I},
        {"VII", "I", 1, "100", "100,00", Al::E, Al::D, true, S::A},
        {"VII", "I", 2, "100", "100,00", Al::E, Al::D, false, S::W},
        {"VII", "II", 0, "100", "100,00", Al::D, Al::D, true, S::I},
        {"VII", "II", 1, "100", "100,00", Al::E, Al::D, false, S::W},
        {"VII", "III", 0, "100", "100,00", Al::E, Al::D, true, S::I},
        {"VII", "III", 1, "100", "100,00", Al::E, Al::D, false, S::A},
        {"VII", "III", 2, "100", "100,00", Al::E, Al::D, false, S::C},
        {"VII", "IV", 1, "98765.4", "98.765,40", Al::E, Al::D, true, S::W},
        {"VII", "IV", 3, "48.25", "48,25", Al::E, Al::D, true, S::W},
        {"VII", "IV", 4, "12", "12,00", Al::E, Al::D, true, S::W},
        // Annex VIII.
        {"VIII", "I", 0, "100", "100,00", Al::E, Al::D, true, S::I},
        {"VIII", "I", 1, "100", "100,00", Al::E, Al::D, true, S::A},
        {"VIII", "I", 3, "100", "100,00", Al::E, Al::D, false, S::W},
        {"VIII", "II_A", 2, "100", "100,00", Al::E, Al::D, true, S::C},
        {"VIII", "II_A", 3, "100", "100,00", Al::E, Al::D, false, S::W},
        {"VIII", "II_B", 2, "100", "100,00", Al::E, Al::D, true, S::A},
        {"VIII", "II_B", 1, "100", "100,00", Al::E, Al::D, false, S::W},
        {"VIII", "II_C", 2, "100", "100,00", Al::E, Al::D, false, S::A},
        {"VIII", "II_C", 1, "100", "100,00", Al::E, Al::D, false, S::W},
        {"VIII", "II_C", 0, "100", "100,00", Al::E, Al::D, true, S::I},
        {"VIII", "III", 0, "100", "100,00", Al::E, Al::D, true, S::I, "100,00%"},
        {"VIII", "III", 2, "60.5", "60,50", Al::E, Al::D, false, S::A, "60,50%"},
        {"VIII", "IV", 1, "10", "10,00", Al::E, Al::D, true, S::A, "10,00%"},
        {"VIII", "V", 3, "30", "30,00", Al::E, Al::D, false, S::W, "30,00%"},
        {"VIII", "VI", 1, "50", "50,00", Al::E, Al::D, true, S::A, "50,00%"},
        {"VIII", "VII", 0, "100", "100,00", Al::E, Al::D, true, S::I},
        {"VIII", "VII", 1, "100", "100,00", Al::E, Al::D, false, S::A},
        {"VIII", "VIII", 1, "100", "100,00", Al::E, Al::D, true, S::A},
        {"VIII", "IX", 0, "100", "100,00", Al::E, Al::D, true, S::I},
        {"VIII", "IX", 3, "100", "100,00", Al::E, Al::D, false, S::W},
    };
    // The description, the first amount column and the percentage column of
    // each quadro, mm from the left margin, as the layouts place them.
    struct Grade {
        double d0, d1, v0, v1, p0 = 0, p1 = 0;
    };
    auto grade = [](const QString& anexo, const QString& quadro) -> Grade {
        const QString k = anexo + QLatin1Char('/') + quadro;
        if (k == QLatin1String("II/II") || k == QLatin1String("IV/II"))
            return {2.4, 140.5, 144.1, 161.2};
        if (k == QLatin1String("III/I") || k == QLatin1String("V/I"))
            return {2.4, 95.8, 97.2, 117.0};
        if (anexo == QLatin1String("VII") && quadro != QLatin1String("III"))
            return {2.4, 116.8, 118.4, 148.3};
        if (quadro.startsWith(QLatin1String("II_")))
            return {2.4, 73.6, 74.9, 95.5};
        if (k == QLatin1String("VIII/III") || k == QLatin1String("VIII/V") || k == QLatin1String("VIII/VI"))
            return {2.4, 149.5, 151.6, 174.6, 175.0, 196.4};
        if (k == QLatin1String("VIII/IV"))
            return {2.4, 105.4, 107.6, 130.4, 131.8, 153.0};
        if (k == QLatin1String("VIII/VII"))
            return {2.4, 93.2, 94.0, 135.7};
        if (k == QLatin1String("VIII/IX"))
            return {2.4, 96.4, 132.8, 164.3};
        return {2.4, 160.6, 164.0, 195.8};
    };

    // The rows' point size by annex and quadro.
    auto pontos = [](const QString& anexo, const QString& quadro) {
        if (anexo == QLatin1String("VIII"))
            return 7.0;
        if (anexo == QLatin1String("III") || anexo == QLatin1String("V"))
            return 8.0;
        if (anexo == QLatin1String("VII"))
            return quadro == QLatin1String("III") ? 9.0 : 8.0;
        return 9.0;
    };

    std::map<QString, std::vector<L>> porQuadro;
    std::vector<QString> descricoes;
    for (size_t i = 0; i < std::size(casos); ++i) {
        const Caso& c = casos[i];
        descricoes.push_back(QStringLiteral("Caso %1").arg(i + 1));
        porQuadro[QLatin1String(c.anexo) + QLatin1Char('/') + QLatin1String(c.quadro)].push_back(
            {c.grupo, descricoes.back(), c.valor});
    }
    for (const auto& [k, ls] : porQuadro)
        tabelas[k] = monta(k.section(QLatin1Char('/'), 0, 0), k.section(QLatin1Char('/'), 1), ls);

    auto naColuna = [](const std::vector<TReportOp>& ops, double esq, double dir) {
        std::optional<TReportOp> r;
        for (const TReportOp& op : ops)
            if (op.rect.left() - kMargem >= esq - 0.5 && op.rect.right() - kMargem <= dir + 0.5)
                r = op;
        return r;
    };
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
        EXPECT_DOUBLE_EQ(desc->op.font.size, pontos(QLatin1String(c.anexo), QLatin1String(c.quadro)));
        EXPECT_EQ(sombraSob(doc, *desc), TRelatorioAnexo::cor(c.sombra));
        const auto linha = mesmaLinha(doc, *desc);
        const auto valor = naColuna(linha, g.v0, g.v1);
        if (!c.impresso) {
            EXPECT_FALSE(valor) << valor->text.toStdString();
            continue;
        }
        ASSERT_TRUE(valor);
        EXPECT_EQ(valor->text, QLatin1String(c.impresso));
        EXPECT_EQ(alinhamento(*valor, g.v0, g.v1), c.valorAl);
        EXPECT_EQ(valor->font.bold, c.negrito);
        if (c.percentual) {
            const auto p = naColuna(linha, g.p0, g.p1);
            ASSERT_TRUE(p);
            EXPECT_EQ(p->text, QLatin1String(c.percentual));
            EXPECT_EQ(alinhamento(*p, g.p0, g.p1), Al::D);
        }
    }
}

// Annex VIII quadro IX: the source centred on its rows, right-aligned on the
// total row, never as a number.
TEST_F(RelatoriosAnexos2021, AnnexVIIIBalanceSourceColumn)
{
    linhas("VIII", "IX", {{3, QStringLiteral("1 - CONTA FUNDEB")}, {0, QStringLiteral("TOTAL")}});
    const TReportDocument doc = layout("VIII");
    struct Caso {
        const char* descricao;
        Al fonte;
    };
    for (const Caso& c : {Caso{"1 - CONTA FUNDEB", Al::C}, Caso{"TOTAL", Al::D}}) {
        SCOPED_TRACE(c.descricao);
        const auto d = acha(doc, QLatin1String(c.descricao));
        ASSERT_TRUE(d);
        std::optional<TReportOp> fonte;
        for (const TReportOp& op : mesmaLinha(doc, *d))
            if (op.text == QLatin1String("118"))
                fonte = op;
        ASSERT_TRUE(fonte);
        EXPECT_EQ(alinhamento(*fonte, 98.7, 130.7), c.fonte);
    }
}

// Titles of the seven reports verbatim, the period and date lines, the
// signatures and the logo only when the record says "S"; any other code has
// no report.
TEST_F(RelatoriosAnexos2021, TitlesHeaderAndSignatures)
{
    struct Titulo {
        const char* anexo;
        const char* t1;
        const char* t2;
        const char* t3;
    };
    const Titulo titulos[] = {
        {"II", "ANEXO II", "Demonstrativo das Receitas e Despesas com Manutenção e Desenvolvimento do Ensino",
         "(Art.212 da C.F; Emenda Constitucional nº 53/06, leis nº 9.394/96 e 11.494/07)"},
        {"III", "ANEXO III", "DEMONSTRATIVO DOS GASTOS COM A MANUTENÇÃO E DESENVOLVIMENTO DO ENSINO",
         "(ART. 212 DA CR/88; EC nº53/06, LEIS 9.394/96, 14.113/2020 E IN 05/2012)"},
        {"IV", "ANEXO IV", "DEMONSTRATIVO DAS RECEITAS E DESPESAS COM AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE",
         "(Art. 198,  §2º, III da CF, LC 141/2012 e IN 05/2012)"},
        {"V", "ANEXO V", "Demonstrativo dos Gastos nas Ações e Serviços Públicos de Saúde",
         "(Art. 198, §2º, III da CR/88, LC 141/2012 e IN 05/2012)"},
        {"VI", "ANEXO VI", "Demonstrativo da Aplicação do Resíduo", "(art. 25 da LC 141/2012)"},
        {"VII", "ANEXO VII", "Demonstrativo da Despesa com Pessoal por Poder", ""},
        {"VIII", "ANEXO VIII",
         "FUNDO DE MANUTENÇÃO E DESENVOLVIMENTO DA EDUCAÇÃO BÁSICA E DE VALORIZAÇÃO DOS PROFISSIONAIS DA EDUCAÇÃO - "
         "FUNDEB",
         "(Art. 212 - A DA CR/88, LEIS 9.394/96, 14.113/2020 E IN 05/2012)"},
    };
    for (const Titulo& c : titulos) {
        SCOPED_TRACE(c.anexo);
        TReport* r = relatorios->relatorio(QLatin1String(c.anexo));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r, relatorios->relatorio(QLatin1String(c.anexo))) << "built once";
        const TReportDocument doc = r->layout();
        const QString sufixo = QStringLiteral("_Anx") + QLatin1String(c.anexo);
        // Each title label holds its text exactly, double blanks included.
        const char* const nomes[] = {"ppTitulo1", "ppTitulo2", "ppTitulo3"};
        const char* const textosTitulo[] = {c.t1, c.t2, c.t3};
        for (int i = 0; i < 3; ++i) {
            auto* t = static_cast<TReportText*>(r->pageHeader.find(QLatin1String(nomes[i]) + sufixo));
            ASSERT_NE(t, nullptr) << nomes[i];
            EXPECT_EQ(t->text, QString::fromUtf8(textosTitulo[i]));
        }
        const QString cab = doc.pageTexts(0).join(QLatin1Char(' ')).simplified();
        for (const char* t : {c.t1, c.t2, c.t3})
            EXPECT_TRUE(cab.contains(QString::fromUtf8(t).simplified())) << t;
    }
    for (const char* outro : {"ii", "I", "IX", "", "VIII "})
        EXPECT_EQ(relatorios->relatorio(QLatin1String(outro)), nullptr) << outro;

    struct Caso {
        const char* mostra; // "": no logo record
        QDate ini, fim;
        const char* periodo;
        const char* data;
        bool logo;
    };
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const Caso casos[] = {
        {"S", {2021, 1, 1}, {2021, 12, 31}, "PERÍODO: DE 01/01/2021 ATÉ 31/12/2021", "Vila Nova, 31 de dezembro de 2021",
         true},
        {"N", {2021, 3, 1}, {2021, 4, 30}, "PERÍODO: DE 01/03/2021 ATÉ 30/04/2021", "Vila Nova, 30 de abril de 2021",
         false},
        {"", {2021, 1, 1}, {2021, 10, 31}, "PERÍODO: DE 01/01/2021 ATÉ 31/10/2021", "Vila Nova, 31 de outubro de 2021",
         false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.periodo);
        relatorios.reset();
        base.cria(QString::fromLatin1(c.mostra), QStringLiteral("2021"));
        criaRelatorios();
        ini = c.ini;
        fim = c.fim;
        linhas("VI", "I", {{0, QStringLiteral("10 - Saúde")}});
        const TReportDocument doc = layout("VI");
        ASSERT_EQ(doc.pageCount(), 1);
        size_t imagens = 0;
        for (const TReportOp& op : doc.pages[0].ops)
            imagens += op.kind == TReportOp::Kind::Image;
        EXPECT_EQ(imagens, c.logo ? 1u : 0u);
        const QStringList t = doc.pageTexts(0);
        for (const char* esperado : {c.periodo, c.data, "PREFEITURA MUNICIPAL DE TESTE", "Exercício:", "2021",
                                     "ANA PREFEITA", "Prefeito Municipal", "CARLOS CONTADOR", "Contador",
                                     "TEREZA TESOUREIRA", "Tesoureiro"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(esperado))) << esperado;
    }
    QLocale::setDefault(antes);
}

// Annex III: the headings of quadros I and II print from exercise 2022 on;
// the one-column quadros III and IV print nothing without lines; quadro III
// is a year-end quadro and, hidden, lets quadro IV move up.
TEST_F(RelatoriosAnexos2021, AnnexIIIHeadingsEmptyAndYearEndQuadros)
{
    linhas("III", "I", {{0, QStringLiteral("EDUCAÇÃO")}});
    linhas("III", "II", {{0, QStringLiteral("TOTAL APLICADO")}});
    struct Caso {
        int exercicio;
        bool titulos;
    };
    // The 2021 layout: quadros III and IV without rows.
    tabelas[QStringLiteral("III/III")] = tabela({{"LINHA", Col::Inteiro}});
    tabelas[QStringLiteral("III/IV")] = tabela({{"LINHA", Col::Inteiro}});
    for (const Caso& c : {Caso{2021, false}, Caso{2022, true}}) {
        SCOPED_TRACE(c.exercicio);
        exercicio = c.exercicio;
        const TReportDocument doc = layout("III");
        const QString t = textos(doc);
        EXPECT_EQ(t.contains(QStringLiteral("I - DESPESAS")), c.titulos);
        EXPECT_EQ(t.contains(QStringLiteral("II - TOTAL DA APLICAÇÃO NO ENSINO")), c.titulos);
        EXPECT_FALSE(t.contains(QStringLiteral("DISPONIBILIDADE FINANCEIRA")));
        EXPECT_FALSE(t.contains(QStringLiteral("RESULTADO LÍQUIDO")));
        // One caption strip each for quadros I and II only.
        EXPECT_EQ(textOps(doc, QStringLiteral("DESCRIÇÃO")).size(), 1u);
        EXPECT_EQ(textOps(doc, QStringLiteral("VALOR PAGO")).size(), 1u);
    }

    // With lines (the 2022 layout): quadro III by the period, IV always.
    linhas("III", "III", {{0, QStringLiteral("DISPONIBILIDADE EM CAIXA")}});
    linhas("III", "IV", {{0, QStringLiteral("RESULTADO DO FUNDEB")}});
    exercicio = 2022;
    for (bool fimAno : {true, false}) {
        SCOPED_TRACE(fimAno);
        fimDeAno = fimAno;
        const TReportDocument doc = layout("III");
        const auto total = acha(doc, QStringLiteral("TOTAL APLICADO"));
        const auto iv = acha(doc, QStringLiteral("IV - RESULTADO LÍQUIDO DAS TRANSFERÊNCIAS DO FUNDEB"));
        ASSERT_TRUE(total && iv);
        EXPECT_EQ(acha(doc, QStringLiteral("DISPONIBILIDADE EM CAIXA")).has_value(), fimAno);
        EXPECT_TRUE(acha(doc, QStringLiteral("RESULTADO DO FUNDEB")));
        // Hidden, quadro III leaves no room: IV's heading right under II.
        if (!fimAno) {
            EXPECT_LT(iv->op.rect.top() - total->op.rect.bottom(), 4.0);
        } else {
            EXPECT_GT(iv->op.rect.top() - total->op.rect.bottom(), 8.0);
        }
    }
}

// Annex VIII quadros II_A to II_C: II_A's captions in two levels, II_B and
// II_C with their own caption rows, in the same six columns.
TEST_F(RelatoriosAnexos2021, AnnexVIIIFundebCaptions)
{
    linhas("VIII", "II_A", {{0, QStringLiteral("EDUCAÇÃO BÁSICA")}});
    linhas("VIII", "II_B", {{0, QStringLiteral("RESTOS INSCRITOS")}});
    linhas("VIII", "II_C", {{0, QStringLiteral("RESTOS CANCELADOS")}});
    const TReportDocument doc = layout("VIII");
    const QString t = textos(doc).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
    for (const char* esperado :
         {"II - APLICAÇÃO DA EDUCAÇÃO BÁSICA", "FUNÇÃO / SUBFUNÇÃO / PROGRAMA",
          "DESPESAS CUSTEADAS COM RECURSOS FUNDEB - IMPOSTOS E TRANSFERÊNCIAS DE IMPOSTOS",
          "DESPESAS CUSTEADAS COM RECURSOS FUNDEB - COMPLEMENTAÇÃO DA UNIÃO - VAAT", "INSCRITAS NA FONTE 118",
          "INSCRITAS NA FONTE 167", "INSCRITOS NA FONTE 118 (A)", "INSCRITOS NA FONTE 167 (E)", "(C = A + B)",
          "(F = D + E)"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(esperado))) << esperado;
    EXPECT_EQ(textOps(doc, QStringLiteral("118")).size(), 1u);
    EXPECT_EQ(textOps(doc, QStringLiteral("166")).size(), 1u);
    const auto a = acha(doc, QStringLiteral("EDUCAÇÃO BÁSICA"));
    const auto b = acha(doc, QStringLiteral("RESTOS INSCRITOS"));
    const auto c = acha(doc, QStringLiteral("RESTOS CANCELADOS"));
    ASSERT_TRUE(a && b && c);
    EXPECT_LT(a->op.rect.top(), b->op.rect.top());
    EXPECT_LT(b->op.rect.top(), c->op.rect.top());
    const auto va = mesmaLinha(doc, *a), vb = mesmaLinha(doc, *b), vc = mesmaLinha(doc, *c);
    ASSERT_EQ(va.size(), 7u);
    ASSERT_EQ(vb.size(), 7u);
    ASSERT_EQ(vc.size(), 7u);
    for (size_t i = 1; i < 7; ++i) {
        EXPECT_NEAR(va[i].rect.right(), vb[i].rect.right(), 0.01);
        EXPECT_NEAR(va[i].rect.right(), vc[i].rect.right(), 0.01);
    }
}

// Pages 1 of annexes II and VIII as pictures, to be looked at
// (REPORT_TEST_OUTPUT names the folder).
TEST_F(RelatoriosAnexos2021, RendersFirstPages)
{
    linhas("II", "I",
           {{0, QStringLiteral("RECEITAS DE IMPOSTOS"), "0"},
            {3, QStringLiteral("   Imposto sobre a Propriedade Predial e Territorial Urbana - IPTU"), "1500"},
            {4, QStringLiteral("Total das Receitas (A)"), "1500"}});
    linhas("II", "II", {{0, QStringLiteral("Mínimo a ser aplicado"), "25"}, {3, QStringLiteral("Aplicado"), "30.5"}});
    linhas("VIII", "I", {{1, QStringLiteral("1 - FUNDEB - IMPOSTOS E TRANSFERÊNCIAS DE IMPOSTOS"), "5000"}});
    linhas("VIII", "II_A", {{0, QStringLiteral("EDUCAÇÃO"), "1000"}, {3, QStringLiteral("Ensino Fundamental"), "1000"}});
    linhas("VIII", "II_B", {{0, QStringLiteral("7 - RESTOS A PAGAR"), "10"}});
    linhas("VIII", "II_C", {{0, QStringLiteral("11 - CANCELADOS"), "0"}});
    linhas("VIII", "III", {{0, QStringLiteral("14 - PROFISSIONAIS"), "70"}});
    linhas("VIII", "IX", {{3, QStringLiteral("1 - CONTA FUNDEB"), "5000"}});
    for (const char* anexo : {"II", "VIII"}) {
        SCOPED_TRACE(anexo);
        const TReportDocument doc = layout(anexo);
        ASSERT_GE(doc.pageCount(), 1);
        salvaPrimeiraPagina(doc, QStringLiteral("Anexo2021_%1.png").arg(QLatin1String(anexo)));
    }
}

// The module's own period rule: the year-end quadros print for periods that
// start or end in November or December and are hidden otherwise, the
// following ones moving up; a period date that is no date stops the print
// with the warning.
struct Modulo2021 : TdmAnexos2021 {
    using TdmAnexos2021::visibilidadeQuadros;
};

struct VisibilidadeAnexos2021 : BaseAnexos2021::Teste {
    void SetUp() override
    {
        BaseAnexos2021::Teste::SetUp();
        criaModulo = [] { return std::make_unique<Modulo2021>(); };
    }
    Modulo2021& modulo() { return static_cast<Modulo2021&>(*dm); }
};

TEST_F(VisibilidadeAnexos2021, YearEndQuadrosByPeriod)
{
    instala(2021, {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, MEXER, EST, CLNT1, CID) VALUES (1, '2021', 'MG', "
                                  "'PREFEITURA MUNICIPAL DE TESTE', 'Vila Nova')")});
    struct Caso {
        QDate ini, fim;
        bool mostra;
    };
    const Caso casos[] = {
        {{2021, 1, 1}, {2021, 10, 31}, false}, {{2021, 1, 1}, {2021, 12, 31}, true},
        {{2021, 11, 1}, {2021, 12, 31}, true}, {{2021, 1, 1}, {2021, 11, 30}, true},
        {{2021, 11, 1}, {2021, 11, 30}, true}, {{2021, 12, 1}, {2021, 12, 31}, true},
        {{2021, 10, 1}, {2021, 10, 31}, false}, {{2021, 5, 1}, {2021, 6, 30}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.ini.toString(QStringLiteral("dd.MM")) + QStringLiteral("-") + c.fim.toString(QStringLiteral("dd.MM")))
                         .toStdString());
        dm->dataIni = c.ini;
        dm->dataFim = c.fim;
        modulo().visibilidadeQuadros();
        dm->quadros().setExercicio(2021);
        for (const char* anexo : {"V", "VIII"})
            dm->quadros().criaDataSets(QLatin1String(anexo));
        const Variant vazio{QString()};
        dm->quadros().gravaLinha(QStringLiteral("V"), QStringLiteral("II"),
                                 {Variant(1), Variant(0), Variant(QStringLiteral("TOTAL SAÚDE")), Variant(D("1")), vazio});
        dm->quadros().gravaLinha(QStringLiteral("V"), QStringLiteral("III"),
                                 {Variant(1), Variant(1), Variant(QStringLiteral("RESTOS DA SAÚDE")), Variant(D("2")), vazio});
        dm->quadros().gravaLinha(QStringLiteral("VIII"), QStringLiteral("VII"),
                                 {Variant(1), Variant(0), Variant(QStringLiteral("CONTROLE")), Variant(D("3")),
                                  Variant(D("3")), Variant(D("6")), vazio});
        dm->quadros().gravaLinha(QStringLiteral("VIII"), QStringLiteral("VIII"),
                                 {Variant(1), Variant(1), Variant(QStringLiteral("DISPONIBILIDADE RP")), Variant(D("4")), vazio});
        dm->quadros().gravaLinha(QStringLiteral("VIII"), QStringLiteral("IX"),
                                 {Variant(1), Variant(3), Variant(QStringLiteral("CONTA FUNDEB")),
                                  Variant(QStringLiteral("118")), Variant(D("5")), Variant(D("5")), vazio});
        const TReportDocument v = dm->relatorio(QStringLiteral("V"))->layout();
        const TReportDocument viii = dm->relatorio(QStringLiteral("VIII"))->layout();
        EXPECT_TRUE(acha(v, QStringLiteral("TOTAL SAÚDE")));
        EXPECT_EQ(acha(v, QStringLiteral("RESTOS DA SAÚDE")).has_value(), c.mostra);
        EXPECT_TRUE(acha(viii, QStringLiteral("CONTROLE")));
        EXPECT_EQ(acha(viii, QStringLiteral("DISPONIBILIDADE RP")).has_value(), c.mostra);
        EXPECT_EQ(acha(viii, QStringLiteral("CONTA FUNDEB")).has_value(), c.mostra);
        EXPECT_EQ(textos(viii).contains(QStringLiteral("IX - DISPONIBILIDADE DE CAIXA")), c.mostra);
        // Hidden, they leave no room: the place and date follow quadro VII.
        const auto controle = acha(viii, QStringLiteral("CONTROLE"));
        std::optional<Achado> data;
        for (int p = 0; p < viii.pageCount(); ++p)
            for (const TReportOp& op : viii.pages[size_t(p)].ops)
                if (op.kind == TReportOp::Kind::Text && op.text.startsWith(QLatin1String("Vila Nova, ")))
                    data = Achado{p, op};
        ASSERT_TRUE(controle && data);
        if (!c.mostra && data->pagina == controle->pagina) {
            EXPECT_LT(data->op.rect.top() - controle->op.rect.bottom(), 8.0 + 3.0);
        }
    }
}

TEST_F(VisibilidadeAnexos2021, ExactCodesAndPeriodDateThatIsNoDate)
{
    instala(2021, {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, MEXER, EST, CLNT1, CID) VALUES (1, '2021', 'MG', "
                                  "'PREFEITURA MUNICIPAL DE TESTE', 'Vila Nova')")});
    // The module's reports by their exact codes.
    for (const char* a : {"II", "III", "IV", "V", "VI", "VII", "VIII"})
        EXPECT_NE(dm->relatorio(QLatin1String(a)), nullptr) << a;
    for (const char* a : {"ii", "Viii", "IX", " II"})
        EXPECT_EQ(dm->relatorio(QLatin1String(a)), nullptr) << a;
    // The start month decides alone when it is November or December.
    dm->dataIni = QDate(2021, 11, 1);
    dm->dataFim = QDate();
    EXPECT_NO_THROW(modulo().visibilidadeQuadros());
    dm->dataIni = QDate();
    dm->dataFim = QDate(2021, 12, 31);
    EXPECT_THROW(modulo().visibilidadeQuadros(), Exception);
    dm->imprimir(QStringLiteral("VI"), true);
    EXPECT_TRUE(previas.isEmpty());
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_TRUE(mensagens()[0].startsWith(QStringLiteral("O seguinte erro ocorreu ao imprimir o anexo: ")));
}

} // namespace TRelatoriosAnexos2021Test_
