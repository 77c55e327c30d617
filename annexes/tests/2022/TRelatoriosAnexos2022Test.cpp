// The 2022 annex reports over quadro tables filled by hand: the row rules of
// the changed quadros (III and V quadro I with the paid column only, III
// quadro V's heading, floor and law rows), the summary columns of annexes II
// and IV, the three new third titles, the changed captions, every quadro for
// a period that does not reach November, annex II quadro I in its print
// order, and pages 1 of III and VIII as pictures.
#include "annexes/2021/TRelatoriosAnexos2021.h"

#include "annexes/tests/2022/BaseAnexos2022.h"
#include "annexes/tests/engine/FixturaRelatorioAnexo.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/TReport.h"
#include "platform/report/TReportDocument.h"
#include "platform/tests/ReportTestUtil.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace TRelatoriosAnexos2022Test_ {

using namespace FixturaRelatorioAnexo_;

// The amount columns of each quadro table of 2022 the tests fill.
std::vector<const char*> valores(const QString& anexo, const QString& quadro)
{
    const QString k = anexo + QLatin1Char('/') + quadro;
    if (k == QLatin1String("II/II") || k == QLatin1String("IV/II"))
        return {"PERCENTUAL", "VALOR"};
    if (k == QLatin1String("III/I") || k == QLatin1String("V/I"))
        return {"VALOR_PAGO", "RESTOS_NAOPROC", "RESTOS_PROC", "TOTAL"};
    if (k == QLatin1String("VIII/II_A"))
        return {"DESP_FUNDEB_IMPOSTOS_118", "DESP_FUNDEB_IMPOSTOS_119", "TOTAL_FUNDEB_IMPOSTOS",
                "DESP_FUNDEB_VAAT_166",     "DESP_FUNDEB_VAAT_167",     "TOTAL_FUNDEB_VAAT"};
    if (k == QLatin1String("VIII/II_B") || k == QLatin1String("VIII/II_C"))
        return {"RP_118", "RP_119", "TOTAL_FUNDEB_IMPOSTOS", "RP_166", "RP_167", "TOTAL_FUNDEB_VAAT"};
    return {"VALOR"};
}

// A row: GRUPO, description, the first amount; the others (percentage,
// unpaid columns) `outro`.
struct L {
    int grupo;
    QString descricao;
    const char* valor = "100";
    const char* outro = "7";
};

std::unique_ptr<TClientDataSet> monta(const QString& anexo, const QString& quadro, const std::vector<L>& ls)
{
    const auto vs = valores(anexo, quadro);
    std::vector<TColuna> cols = {{"LINHA", Col::Inteiro}, {"GRUPO", Col::Inteiro}, {"DESCRICAO", Col::Texto, 230}};
    for (const char* v : vs)
        cols.push_back({v, Col::Dinheiro});
    cols.push_back({"FILTRO", Col::Texto, 200});
    // The value column the case is about: VALOR where the quadro has one.
    const bool temValor = std::any_of(vs.begin(), vs.end(), [](const char* v) { return QLatin1String(v) == QLatin1String("VALOR"); });
    std::vector<std::vector<Variant>> rows;
    int n = 0;
    for (const L& l : ls) {
        std::vector<Variant> r = {Variant(++n), Variant(l.grupo), Variant(l.descricao)};
        for (size_t i = 0; i < vs.size(); ++i) {
            const bool principal = temValor ? QLatin1String(vs[i]) == QLatin1String("VALOR") : i == 0;
            r.push_back(Variant(D(principal ? l.valor : l.outro)));
        }
        r.push_back(Variant(QString()));
        rows.push_back(std::move(r));
    }
    return tabela(cols, rows);
}

struct RelatoriosAnexos2022 : ::testing::Test {
    Base base;
    std::map<QString, std::unique_ptr<TClientDataSet>> tabelas;
    std::unique_ptr<TRelatoriosAnexos2021> relatorios;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};

    void SetUp() override
    {
        base.cria(QStringLiteral("S"), QStringLiteral("2022"));
        TContextoRelatorioAnexo c;
        c.tabela = [this](const QString& anexo, const QString& quadro) -> TClientDataSet* {
            auto it = tabelas.find(anexo + QLatin1Char('/') + quadro);
            return it == tabelas.end() ? nullptr : it->second.get();
        };
        c.dataIni = [] { return QDate(2022, 1, 1); };
        c.dataFim = [] { return QDate(2022, 12, 31); };
        c.exercicio = [] { return 2022; };
        c.visivel = [](const QString&) { return true; };
        relatorios = std::make_unique<TRelatoriosAnexos2021>(c, 2022);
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

// The text in the column [esq, dir] (mm from the margin) of a row.
std::optional<TReportOp> naColuna(const std::vector<TReportOp>& ops, double esq, double dir)
{
    std::optional<TReportOp> r;
    for (const TReportOp& op : ops)
        if (op.rect.left() - kMargem >= esq - 0.5 && op.rect.right() - kMargem <= dir + 0.5)
            r = op;
    return r;
}

// The changed row rules: quadro I of annexes III and V print the description
// and the paid amount only; annex III quadro V's headings carry no value, its
// law numbers are whole numbers and its floors amounts; quadro II of annexes
// II and IV print the value before the percentage. Each row of a quadro
// follows the one before it, so nothing of that row stays on it.
TEST_F(RelatoriosAnexos2022, ChangedRowRules)
{
    struct Caso {
        const char* anexo;
        const char* quadro;
        int grupo;
        const char* valor;
        const char* impresso; // nullptr: no value printed
        Al descricao;
        Al valorAl;
        bool negrito;
        TSombraAnexo sombra;
    };
    using S = TSombraAnexo;
    const Caso casos[] = {
        {"III", "I", 0, "1500", "1.500,00", Al::C, Al::C, true, S::I},
        {"III", "I", 1, "1500", "1.500,00", Al::E, Al::D, true, S::A},
        {"III", "I", 2, "1500", "1.500,00", Al::E, Al::D, true, S::C},
        {"III", "I", 3, "1500", "1.500,00", Al::E, Al::D, false, S::W},
        {"V", "I", 0, "80.1", "80,10", Al::C, Al::C, true, S::I},
        {"V", "I", 1, "80.1", "80,10", Al::E, Al::D, true, S::A},
        {"V", "I", 2, "80.1", "80,10", Al::E, Al::D, true, S::C},
        {"V", "I", 3, "80.1", "80,10", Al::E, Al::D, false, S::W},
        // Quadro V: Creche, its floor, its law; the law before a heading.
        {"III", "V", 1, "0", nullptr, Al::E, Al::D, true, S::A},
        {"III", "V", 2, "9876.5", "9.876,50", Al::E, Al::D, false, S::W},
        {"III", "V", 3, "40", "40", Al::E, Al::D, false, S::W},
        {"III", "V", 1, "12", nullptr, Al::E, Al::D, true, S::A},
        {"III", "V", 2, "0", "0,00", Al::E, Al::D, false, S::W},
        {"III", "V", 3, "0", "0", Al::E, Al::D, false, S::W},
        {"III", "V", 3, "12345", "12.345", Al::E, Al::D, false, S::W},
        {"III", "V", 0, "50", "50,00", Al::E, Al::D, false, S::I},
        {"II", "II", 0, "1500", "1.500,00", Al::E, Al::C, true, S::I},
        {"II", "II", 3, "-250.5", "-250,50", Al::E, Al::D, false, S::W},
        {"IV", "II", 0, "1500", "1.500,00", Al::E, Al::C, true, S::I},
        {"IV", "II", 3, "99", "99,00", Al::E, Al::D, false, S::W},
    };
    // Description, value and, for quadro II, percentage columns (mm from the
    // margin) as the layouts of 2022 place them.
    struct Grade {
        double d0, d1, v0, v1, p0 = 0, p1 = 0;
    };
    auto grade = [](const QString& anexo, const QString& quadro) -> Grade {
        if (quadro == QLatin1String("I"))
            return {2.4, 161.2, 163.2, 196.0};
        if (anexo == QLatin1String("II"))
            return {2.4, 125.4, 129.1, 160.9, 171.7, 188.9};
        if (anexo == QLatin1String("IV"))
            return {2.4, 128.6, 132.6, 160.6, 165.9, 196.1};
        return {2.4, 160.6, 164.0, 195.8};
    };
    std::map<QString, std::vector<L>> porQuadro;
    std::vector<QString> descricoes;
    for (size_t i = 0; i < std::size(casos); ++i) {
        const Caso& c = casos[i];
        descricoes.push_back(QStringLiteral("Caso %1").arg(i + 1));
        porQuadro[QLatin1String(c.anexo) + QLatin1Char('/') + QLatin1String(c.quadro)].push_back(
            {c.grupo, descricoes.back(), c.valor, "25"});
    }
    for (const auto& [k, ls] : porQuadro)
        tabelas[k] = monta(k.section(QLatin1Char('/'), 0, 0), k.section(QLatin1Char('/'), 1), ls);

    std::map<QString, TReportDocument> docs;
    for (size_t i = 0; i < std::size(casos); ++i) {
        const Caso& c = casos[i];
        SCOPED_TRACE(QStringLiteral("%1 quadro %2 GRUPO %3 (%4)")
                         .arg(QLatin1String(c.anexo), QLatin1String(c.quadro))
                         .arg(c.grupo)
                         .arg(descricoes[i])
                         .toStdString());
        const QString anexo = QLatin1String(c.anexo), quadro = QLatin1String(c.quadro);
        if (!docs.count(anexo))
            docs[anexo] = layout(c.anexo);
        const TReportDocument& doc = docs[anexo];
        const auto desc = acha(doc, descricoes[i]);
        ASSERT_TRUE(desc);
        const Grade g = grade(anexo, quadro);
        EXPECT_EQ(alinhamento(desc->op, g.d0, g.d1), c.descricao);
        EXPECT_EQ(desc->op.font.bold, c.negrito);
        EXPECT_DOUBLE_EQ(desc->op.font.size, anexo == QLatin1String("III") || anexo == QLatin1String("V") ? 8.0 : 9.0);
        EXPECT_EQ(sombraSob(doc, *desc), TRelatorioAnexo::cor(c.sombra));
        const auto linha = mesmaLinha(doc, *desc);
        const auto valor = naColuna(linha, g.v0, g.v1);
        if (quadro == QLatin1String("II")) {
            // The value, then the percentage of the same row.
            ASSERT_EQ(linha.size(), 3u);
            const auto p = naColuna(linha, g.p0, g.p1);
            ASSERT_TRUE(p);
            EXPECT_EQ(p->text, QStringLiteral("25,00%"));
            EXPECT_EQ(alinhamento(*p, g.p0, g.p1), c.valorAl);
        } else {
            // Description and one amount at most: the unpaid columns are gone.
            EXPECT_EQ(linha.size(), c.impresso ? 2u : 1u);
        }
        if (!c.impresso) {
            EXPECT_FALSE(valor) << valor->text.toStdString();
            continue;
        }
        ASSERT_TRUE(valor);
        EXPECT_EQ(valor->text, QLatin1String(c.impresso));
        EXPECT_EQ(alinhamento(*valor, g.v0, g.v1), c.valorAl);
        EXPECT_EQ(valor->font.bold, c.negrito);
    }
}

// The third titles of annexes II, III and VIII are those of 2022 (II's
// without parentheses); the other titles are as in 2021.
TEST_F(RelatoriosAnexos2022, TitlesOf2022)
{
    struct Titulo {
        const char* anexo;
        const char* t1;
        const char* t2;
        const char* t3;
    };
    const Titulo titulos[] = {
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
    for (const Titulo& c : titulos) {
        SCOPED_TRACE(c.anexo);
        TReport* r = relatorios->relatorio(QLatin1String(c.anexo));
        ASSERT_NE(r, nullptr);
        const QString sufixo = QStringLiteral("_Anx") + QLatin1String(c.anexo);
        const char* const nomes[] = {"ppTitulo1", "ppTitulo2", "ppTitulo3"};
        const char* const textosTitulo[] = {c.t1, c.t2, c.t3};
        for (int i = 0; i < 3; ++i) {
            auto* t = static_cast<TReportText*>(r->pageHeader.find(QLatin1String(nomes[i]) + sufixo));
            ASSERT_NE(t, nullptr) << nomes[i];
            EXPECT_EQ(t->text, QString::fromUtf8(textosTitulo[i]));
        }
        const QString cab = r->layout().pageTexts(0).join(QLatin1Char(' ')).simplified();
        EXPECT_TRUE(cab.contains(QString::fromUtf8(c.t3).simplified())) << c.t3;
    }
}

// The captions of 2022: annex II quadro II's heading, annex III quadros I and
// V, annex IV quadro III centred, annex V quadro II "VALOR", annex VIII's
// total columns "Valor Pago" (II_A) and "Valor" (II_B, II_C).
TEST_F(RelatoriosAnexos2022, CaptionsOf2022)
{
    linhas("II", "II", {{0, QStringLiteral("RESUMO")}});
    linhas("III", "I", {{0, QStringLiteral("EDUCAÇÃO")}});
    linhas("III", "V", {{1, QStringLiteral("Creche")}});
    linhas("IV", "II", {{0, QStringLiteral("RESUMO SAÚDE")}});
    linhas("IV", "III", {{0, QStringLiteral("RESÍDUO")}});
    linhas("V", "I", {{0, QStringLiteral("SAÚDE")}});
    linhas("V", "II", {{0, QStringLiteral("TOTAL SAÚDE")}});
    linhas("VIII", "II_A", {{0, QStringLiteral("EDUCAÇÃO BÁSICA")}});
    linhas("VIII", "II_B", {{0, QStringLiteral("RESTOS INSCRITOS")}});
    linhas("VIII", "II_C", {{0, QStringLiteral("RESTOS CANCELADOS")}});
    auto unidos = [](const TReportDocument& doc) {
        return textos(doc).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
    };

    const TReportDocument ii = layout("II");
    ASSERT_TRUE(acha(ii, QStringLiteral("Resumo da Aplicação na Manutenção e Desenvolvimento do Ensino ")) ||
                acha(ii, QStringLiteral("Resumo da Aplicação na Manutenção e Desenvolvimento do Ensino")));
    const auto valorII = acha(ii, QStringLiteral("Valor"));
    const auto percII = acha(ii, QStringLiteral("Percentual"));
    ASSERT_TRUE(valorII && percII && acha(ii, QStringLiteral("Exercício Atual")));
    EXPECT_LT(valorII->op.rect.right(), percII->op.rect.left());
    // Each caption centred over the span the year's layout gives it.
    EXPECT_EQ(alinhamento(valorII->op, 135.5, 157.6), Al::C);
    EXPECT_EQ(alinhamento(percII->op, 170.4, 190.2), Al::C);

    const TReportDocument iii = layout("III");
    const QString t3 = unidos(iii);
    for (const char* s : {"I - DESPESAS", "FUNÇÃO / SUBFUNÇÃO / PROGRAMA", "VALOR PAGO",
                          "V - CUMPRIMENTO DO PISO SALARIAL NACIONAL DA EDUCAÇÃO"})
        EXPECT_TRUE(t3.contains(QString::fromUtf8(s))) << s;
    for (const char* s : {"RESTOS A PAGAR", "TOTAL"})
        EXPECT_FALSE(t3.contains(QString::fromUtf8(s))) << s;
    const auto programaIII = acha(iii, QStringLiteral("FUNÇÃO / SUBFUNÇÃO / PROGRAMA"));
    const auto pagoIII = acha(iii, QStringLiteral("VALOR PAGO"));
    ASSERT_TRUE(programaIII && pagoIII);
    EXPECT_EQ(alinhamento(programaIII->op, 2.4, 161.2), Al::C);
    EXPECT_EQ(alinhamento(pagoIII->op, 163.2, 196.3), Al::C);
    // Quadro V: captions DESCRIÇÃO and VALOR above its rows.
    const auto creche = acha(iii, QStringLiteral("Creche"));
    ASSERT_TRUE(creche);
    EXPECT_EQ(textOps(iii, QStringLiteral("DESCRIÇÃO")).size(), 1u);
    EXPECT_EQ(textOps(iii, QStringLiteral("VALOR")).size(), 1u);

    const TReportDocument iv = layout("IV");
    const auto residuo = acha(iv, QStringLiteral("Resíduo de Exercício Anterior"));
    ASSERT_TRUE(residuo);
    EXPECT_EQ(alinhamento(residuo->op, 0.4, 161.5), Al::C);
    const auto valorIV = acha(iv, QStringLiteral("Valor"));
    const auto percIV = acha(iv, QStringLiteral("Percentual"));
    ASSERT_TRUE(valorIV && percIV);
    EXPECT_LT(valorIV->op.rect.right(), percIV->op.rect.left());
    const auto exercicioIV = acha(iv, QStringLiteral("Exercício Atual"));
    ASSERT_TRUE(exercicioIV);
    EXPECT_EQ(alinhamento(exercicioIV->op, 2.4, 128.6), Al::C);
    EXPECT_EQ(alinhamento(valorIV->op, 135.7, 164.0), Al::C);
    EXPECT_EQ(alinhamento(percIV->op, 165.9, 197.4), Al::C);

    const TReportDocument v = layout("V");
    const QString t5 = unidos(v);
    EXPECT_TRUE(t5.contains(QStringLiteral("VALOR PAGO")));
    EXPECT_FALSE(t5.contains(QStringLiteral("RESTOS A PAGAR")));
    EXPECT_FALSE(t5.contains(QStringLiteral("ATÉ O BIMESTRE")));
    EXPECT_EQ(textOps(v, QStringLiteral("VALOR")).size(), 1u);

    const TReportDocument viii = layout("VIII");
    const QString t8 = unidos(viii);
    EXPECT_FALSE(t8.contains(QStringLiteral("TOTAL ATÉ O BIMESTRE")));
    EXPECT_EQ(textOps(viii, QStringLiteral("Valor Pago")).size(), 2u);
    for (const char* s : {"(C = A + B)", "(F = D + E)", "INSCRITAS NA FONTE 118", "INSCRITOS NA FONTE 167 (E)"})
        EXPECT_TRUE(t8.contains(QString::fromUtf8(s))) << s;
    EXPECT_TRUE(t8.contains(QStringLiteral("Valor (C = A + B)")));
    EXPECT_TRUE(t8.contains(QStringLiteral("Valor (F = D + E)")));
    // II_B's two total columns, over the same columns as II_A's.
    const auto pagos = textOps(viii, QStringLiteral("Valor Pago"));
    const auto valoresB = textOps(viii, QStringLiteral("Valor"));
    ASSERT_GE(valoresB.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(pagos[i].rect.center().x(), valoresB[i].rect.center().x(), 0.5);
    }
}

// Pages 1 of annexes III and VIII as pictures, to be looked at
// (REPORT_TEST_OUTPUT names the folder).
TEST_F(RelatoriosAnexos2022, RendersFirstPages)
{
    linhas("III", "I", {{0, QStringLiteral("EDUCAÇÃO"), "1000"}, {3, QStringLiteral("   12.361.0001 - ENSINO FUNDAMENTAL"), "1000"}});
    linhas("III", "II", {{0, QStringLiteral("16 - TOTAL APLICADO"), "1000"}});
    linhas("III", "III", {{0, QStringLiteral("DISPONIBILIDADE"), "10"}});
    linhas("III", "IV", {{0, QStringLiteral("19 - TOTAL DO RESULTADO LÍQUIDO"), "-35.2"}});
    linhas("III", "V", {{1, QStringLiteral("Creche"), "0"},
                        {2, QStringLiteral("  Informe o valor do piso salarial correspondente à jornada de 40 horas semanais"), "3845.63"},
                        {3, QStringLiteral("  Informe o número da Lei Municipal que instituiu o valor do piso salarial"), "1234"}});
    linhas("VIII", "I", {{1, QStringLiteral("1 - FUNDEB - IMPOSTOS E TRANSFERÊNCIAS DE IMPOSTOS"), "5000"}});
    linhas("VIII", "II_A", {{0, QStringLiteral("EDUCAÇÃO"), "1000"}, {3, QStringLiteral("Ensino Fundamental"), "1000"}});
    linhas("VIII", "II_B", {{0, QStringLiteral("7 - RESTOS A PAGAR"), "10"}});
    linhas("VIII", "II_C", {{0, QStringLiteral("11 - CANCELADOS"), "0"}});
    for (const char* anexo : {"III", "VIII"}) {
        SCOPED_TRACE(anexo);
        const TReportDocument doc = layout(anexo);
        ASSERT_GE(doc.pageCount(), 1);
        salvaPrimeiraPagina(doc, QStringLiteral("Anexo2022_%1.png").arg(QLatin1String(anexo)));
    }
}

// Through the 2022 module: its visibility step hides nothing, and annex II
// quadro I previews in ORDENACAO order.
struct Modulo2022 : TdmAnexos2022 {
    using TdmAnexos2022::imprimeRelatorio;
    using TdmAnexos2022::visibilidadeQuadros;
};

struct ModuloRelatorios2022 : BaseAnexos2022::Teste {
    void SetUp() override
    {
        BaseAnexos2022::Teste::SetUp();
        criaModulo = [] { return std::make_unique<Modulo2022>(); };
    }
    Modulo2022& modulo() { return static_cast<Modulo2022&>(*dm); }
    void instala2022(QDate fim)
    {
        instala(2022,
                {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, MEXER, EST, CLNT1, CID) VALUES (1, '2022', 'MG', "
                                "'PREFEITURA MUNICIPAL DE TESTE', 'Vila Nova')")},
                fim);
    }
    void grava(const char* anexo, const char* quadro, std::vector<Variant> valores)
    {
        dm->quadros().gravaLinha(QLatin1String(anexo), QLatin1String(quadro), valores);
    }
};

// A period from January to October prints quadro III of annexes III and V
// and quadros VIII and IX of annex VIII, as do periods ending in November or
// December.
TEST_F(ModuloRelatorios2022, EveryQuadroForEveryPeriod)
{
    const QDate fins[] = {{2022, 10, 31}, {2022, 2, 28}, {2022, 12, 31}};
    for (const QDate& fim : fins) {
        SCOPED_TRACE(fim.toString(Qt::ISODate).toStdString());
        instala2022(fim);
        modulo().visibilidadeQuadros();
        dm->quadros().setExercicio(2022);
        for (const char* anexo : {"III", "V", "VIII"})
            dm->quadros().criaDataSets(QLatin1String(anexo));
        const Variant vazio{QString()};
        grava("III", "III", {Variant(1), Variant(0), Variant(QStringLiteral("DISPONIBILIDADE DA EDUCAÇÃO")), Variant(D("1")), vazio});
        grava("III", "V", {Variant(1), Variant(1), Variant(QStringLiteral("Creche")), Variant(D("0")), vazio});
        grava("V", "III", {Variant(1), Variant(1), Variant(QStringLiteral("RESTOS DA SAÚDE")), Variant(D("2")), vazio});
        grava("VIII", "VIII", {Variant(1), Variant(1), Variant(QStringLiteral("DISPONIBILIDADE RP")), Variant(D("4")), vazio});
        grava("VIII", "IX", {Variant(1), Variant(3), Variant(QStringLiteral("CONTA FUNDEB")), Variant(QStringLiteral("118")),
                             Variant(D("5")), Variant(D("5")), vazio});
        const TReportDocument iii = dm->relatorio(QStringLiteral("III"))->layout();
        const TReportDocument v = dm->relatorio(QStringLiteral("V"))->layout();
        const TReportDocument viii = dm->relatorio(QStringLiteral("VIII"))->layout();
        EXPECT_TRUE(acha(iii, QStringLiteral("DISPONIBILIDADE DA EDUCAÇÃO")));
        EXPECT_TRUE(acha(iii, QStringLiteral("Creche")));
        EXPECT_TRUE(acha(v, QStringLiteral("RESTOS DA SAÚDE")));
        EXPECT_TRUE(acha(viii, QStringLiteral("DISPONIBILIDADE RP")));
        EXPECT_TRUE(acha(viii, QStringLiteral("CONTA FUNDEB")));
        EXPECT_TRUE(textos(viii).contains(QStringLiteral("IX - DISPONIBILIDADE DE CAIXA")));
    }
}

// Annex II quadro I is written in LINHA order and previews in ORDENACAO
// order: line 67 (ORDENACAO 54) before line 54 (ORDENACAO 60), the heading
// 55 (61) after it.
TEST_F(ModuloRelatorios2022, AnnexIIQuadroIPrintsInOrdenacaoOrder)
{
    instala2022({});
    dm->quadros().setExercicio(2022);
    dm->quadros().criaDataSets(QStringLiteral("II"));
    struct Linha {
        int linha, grupo;
        const char* descricao;
        int ordenacao;
    };
    // Written in the order of their numbers, as the computation reads them.
    const Linha ls[] = {
        {1, 0, "1 - RECEITA DE IMPOSTOS", 1},
        {53, 3, "Linha cinquenta e três", 53},
        {54, 4, "Subtotal", 60},
        {55, 1, "2 - Receita de transferências constitucionais e legais", 61},
        {66, 4, "Total das Receitas (A)", 72},
        {67, 2, "1.6 - Receita IVVC", 54},
        {72, 3, "(-) Deduções da Receita IVVC", 59},
    };
    for (const Linha& l : ls)
        grava("II", "I", {Variant(l.linha), Variant(l.grupo), Variant(QString::fromUtf8(l.descricao)), Variant(D("10")),
                          Variant(QString()), Variant(l.ordenacao)});
    std::optional<TReportDocument> previa;
    const auto anterior =
        TReport::setPreviewHandler([&previa](const TReportDocument& d, const TReportOutput&) { previa = d; });
    modulo().imprimeRelatorio(dm->relatorio(QStringLiteral("II")));
    TReport::setPreviewHandler(anterior);
    ASSERT_TRUE(previa);
    const char* const ordem[] = {"1 - RECEITA DE IMPOSTOS", "Linha cinquenta e três", "1.6 - Receita IVVC",
                                 "(-) Deduções da Receita IVVC", "Subtotal",
                                 "2 - Receita de transferências constitucionais e legais", "Total das Receitas (A)"};
    double antes = -1;
    for (const char* d : ordem) {
        SCOPED_TRACE(d);
        const auto a = acha(*previa, QString::fromUtf8(d));
        ASSERT_TRUE(a);
        ASSERT_EQ(a->pagina, 0);
        EXPECT_GT(a->op.rect.top(), antes);
        antes = a->op.rect.top();
    }
}

} // namespace TRelatoriosAnexos2022Test_
