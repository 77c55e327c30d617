// The bimonthly comparison of forecast and collected revenue: the suite's
// RECEITA_NIVEL as the statement reads it, the bimesters, the filters as
// bound values, and the printed statement with its sums per ticked level.
#include "reports/TdmComparaReceitaBim.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/TReportDocument.h"
#include "platform/testkit/Printers.h"
#include "platform/tests/ReportTestUtil.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

namespace TdmComparaReceitaBimTest_ {

// Entity 1: IPTU (10), ISS (11), FPM (12) and an extra-budget account (13);
// entity 2: the chamber's account (20), its code written with dots.
const QStringList kFixture = {
    QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, DB, CGC, MEXER, EST, CLNT1, ENDERE) "
                   "VALUES (1, -1, '12.345.678/0001-90', '2026', 'SP', 'MUNICIPIO DE SAO TOME', 'Praca da Matriz, 10')"),
    QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, DB, NOME, CGC, ENDERECO) "
                   "VALUES (1, -1, 'PREFEITURA MUNICIPAL DE SÃO TOMÉ', '12.345.678/0001-90', 'Praça da Matriz, 10 - Centro')"),
    QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, DB, NOME, CGC, ENDERECO) "
                   "VALUES (2, -1, 'CÂMARA MUNICIPAL DE SÃO TOMÉ', '98.765.432/0001-10', 'Rua Direita, 5')"),
    QStringLiteral("INSERT INTO RECTAB (PK_RECTAB, CODRE, CODRENUMERO, NOMREC) VALUES (1, '1', '1000000000', 'RECEITAS CORRENTES')"),
    QStringLiteral("INSERT INTO RECTAB (PK_RECTAB, CODRE, CODRENUMERO, NOMREC) "
                   "VALUES (2, '11', '1100000000', 'IMPOSTOS, TAXAS E CONTRIBUIÇÕES DE MELHORIA')"),
    QStringLiteral("INSERT INTO RECTAB (PK_RECTAB, CODRE, CODRENUMERO, NOMREC) VALUES (3, '111', '1110000000', 'IMPOSTOS')"),
    QStringLiteral("INSERT INTO RECTAB (PK_RECTAB, CODRE, CODRENUMERO, NOMRE) "
                   "VALUES (4, '1112', '1112000000', 'IMPOSTOS SOBRE O PATRIMÔNIO')"),
    QStringLiteral("INSERT INTO RECTAB (PK_RECTAB, CODRE, CODRENUMERO, NOMREC) "
                   "VALUES (5, '171', '1710000000', 'TRANSFERÊNCIAS DA UNIÃO E DE SUAS ENTIDADES')"),
    QStringLiteral("INSERT INTO FONINDUSO (FONINDUSO, DESCRICAO, PK_FONINDUSO) VALUES ('1', 'Primário', 1)"),
    QStringLiteral("INSERT INTO FONINDUSO (FONINDUSO, DESCRICAO, PK_FONINDUSO) VALUES ('2', 'Não primário', 2)"),
    QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, DESCRICAO, PK_FONGRUPO) VALUES ('500', 'Livres', 1)"),
    QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, DESCRICAO, PK_FONGRUPO) VALUES ('540', 'FPM', 2)"),
    QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, DESCRICAO, PK_FONCODIGO) VALUES ('000', 'Geral', 1)"),
    QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, DESCRICAO, PK_FONCODIGO) VALUES ('001', 'Outro', 2)"),
    QStringLiteral("INSERT INTO FONRO (FONRO, DESCRICAO, PK_FONRO) VALUES ('0', 'Sem detalhe', 1)"),
    QStringLiteral("INSERT INTO FONRO (FONRO, DESCRICAO, PK_FONRO) VALUES ('1', 'Detalhe 1', 2)"),
    QStringLiteral("INSERT INTO FONTE_STN (FONTE_STN, DESCRICAO, PK_FONTE_STN) VALUES ('1500000', 'Livres', 1)"),
    QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE, NOME, TOTOR, FK_FONINDUSO, FK_FONGRUPO, "
                   "FK_FONCODIGO, FK_FONRO, FK_FONTE_STN, PREV_INICIAL_JAN, PREV_INICIAL_FEV, PREV_INICIAL_MAR, "
                   "PREV_INICIAL_ABR) VALUES (10, 1, 'N', '1112500100', 'IPTU', 100000, 1, 1, 1, 2, 1, 8000, 9000, 7000, 6000)"),
    QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE, NOME, TOTOR, FK_FONINDUSO, FK_FONGRUPO, "
                   "FK_FONCODIGO, FK_FONRO, FK_FONTE_STN, PREV_INICIAL_MAR, PREV_INICIAL_ABR) "
                   "VALUES (11, 1, 'N', '1114511100', 'ISS', 50000, 1, 1, 1, 1, 1, 4000, 4500)"),
    QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE, NOME, TOTOR, FK_FONINDUSO, FK_FONGRUPO, "
                   "FK_FONCODIGO, FK_FONRO, PREV_INICIAL_MAR, PREV_INICIAL_ABR) "
                   "VALUES (12, 1, 'N', '1711510100', 'FPM', 200000, 2, 2, 2, 1, 15000, 16000)"),
    QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE, NOME, TOTOR) "
                   "VALUES (13, 1, 'S', '2188101', 'INSS RETIDO', 0)"),
    QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE, NOME, TOTOR, PREV_INICIAL_MAR) "
                   "VALUES (20, 2, 'N', '1112.50.0.1.00', 'IPTU CÂMARA', 999, 1)"),
    QStringLiteral("INSERT INTO RECALP (NLANC, FICHA, VALOR, DTLAN) VALUES (1, 10, 20000, '2026-03-15')"),
    QStringLiteral("INSERT INTO RECALP (NLANC, FICHA, VALOR, DTLAN) VALUES (2, 10, -5000, '2026-05-10')"),
    QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (1, 10, '2026-01-20', 30000)"),
    QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (2, 10, '2026-03-01', 12000)"),
    QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (3, 10, '2026-04-30', 3000)"),
    QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (4, 10, '2026-05-01', 999)"),
    QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (5, 11, '2026-04-01', 5000)"),
    QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (6, 12, '2026-02-28', 40000)"),
    QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (7, 12, '2026-03-31', 230000)"),
    QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (8, 13, '2026-03-31', 77)"),
};

// Runs the statement without a window or a printer: the preview handler collects each finished
// document in previas, and the tests inspect its pages. A test changes the filters after padrao
// and then calls either fichas, for the selection alone, or botaoImprimir, for the whole
// statement.
struct ComparaReceita : ::testing::Test {
    // Held by pointer so that SetUp and TearDown decide when the installation begins and ends, in
    // step with the preview handler.
    std::unique_ptr<TestInstalacao> inst;
    // The handler found at SetUp. It is set through a static function of TReport and so outlives
    // any one report, which is why it has to be put back.
    TReport::TPreviewHandler anterior;
    // Copies of the previewed documents in the order they were produced. They remain readable
    // after the module has closed its query, and a test that prints more than once must clear them
    // between runs.
    std::vector<TReportDocument> previas;

    void SetUp() override
    {
        inst = std::make_unique<TestInstalacao>(QStringLiteral("2026"), false);
        inst->Executa(inst->Ano(), kFixture);
        // The data module is created after the fixture rows are in, so whatever it reads while
        // being created already finds them.
        inst->CriaDM();
        anterior = TReport::setPreviewHandler(
            [this](const TReportDocument& doc, const TReportOutput&) { previas.push_back(doc); });
    }
    void TearDown() override
    {
        // The handler installed by SetUp captures this object, so it must be replaced before the
        // object is destroyed; a later report would otherwise write into a vector that no longer
        // exists.
        TReport::setPreviewHandler(anterior);
        inst.reset();
    }

    // The filters of entity 1 in the second bimester, levels N1 and N3.
    static void padrao(TdmComparaReceitaBim& dm, const QStringList& niveis)
    {
        // iniciaForm comes first, so that the filters assigned below, and those a test changes
        // afterwards, are the ones in force when the query is built.
        dm.iniciaForm();
        dm.filtros.periodo = QStringLiteral("2");
        dm.filtros.entidade = QStringLiteral("1");
        // Keeps a pointer to the caller's list, not a copy. The list must outlive dm, which is why
        // the tests hold it in a named variable declared before the module; a temporary would be
        // gone by the time the levels are read.
        dm.filtros.listaEscolhidos = &niveis;
    }
    // The accounts the statement selects.
    static std::set<int> fichas(TdmComparaReceitaBim& dm)
    {
        // Monta_Periodo does two things: it sets dtIni and dtFim and returns the forecast
        // expression for the SELECT list. As an argument it is evaluated before montaConsulta
        // starts, so the dates are already in place when the query is built.
        dm.montaConsulta(dm.Monta_Periodo());
        dm.query2.Open();
        // A set, because the filter tests ask which accounts are selected and not in what order
        // they come.
        std::set<int> r;
        for (dm.query2.First(); !dm.query2.Eof(); dm.query2.Next())
            r.insert(dm.query2.FieldByName(QStringLiteral("FICHA")).AsInteger());
        dm.query2.Close();
        return r;
    }
    // Joins the texts of all pages into one list, in page order, so that a test can search for a
    // cell and compare the cells that follow it.
    static QStringList textos(const TReportDocument& doc)
    {
        QStringList t;
        for (int p = 0; p < doc.pageCount(); ++p)
            t << doc.pageTexts(p);
        return t;
    }
};

// The suite procedure's stand-in: one row per budget account, its levels
// read from the code (dots ignored), the amounts of the period.
TEST_F(ComparaReceita, ReceitaNivelGivesLevelsAndAmountsPerAccount)
{
    TFDQuery q(&DM->Conexao);
    q.setSQL(QStringLiteral("SELECT * FROM RECEITA_NIVEL(:INI, :FIM) ORDER BY FICHA"));
    // Both ends of the period belong to it: account 10 has receipts on 1 March and on 30 April,
    // and both are counted, while the one on 1 May is not.
    q.ParamByName(QStringLiteral("INI")).setAsDate(QDate(2026, 3, 1));
    q.ParamByName(QStringLiteral("FIM")).setAsDate(QDate(2026, 4, 30));
    q.Open();
    std::vector<int> lidas;
    for (q.First(); !q.Eof(); q.Next())
        lidas.push_back(q.FieldByName(QStringLiteral("FICHA")).AsInteger());
    EXPECT_EQ(lidas, (std::vector<int>{10, 11, 12, 20})) << "the extra-budget account is left out";

    // Expected columns of one account, compared position by position with the field names built or
    // listed below.
    struct Caso {
        int ficha;
        QStringList niveis; // N1 ... N8
        QStringList nomes;  // NOME1 ... NOME4
        // ORCADA_INICIAL, ORCADA_ATUAL, ANTERIOR, MES, ATUAL, DIF_MAIS, DIF_MENOS, PREV_INICIAL_MAR
        QStringList valores;
    };
    // For account 10 the budget is 100000 + 20000 = 120000, as the -5000 of 10 May lies after the
    // period. Receipts are 30000 before it and 12000 + 3000 = 15000 in it, so 120000 - 45000 =
    // 75000 is still to come. Account 12 collected 270000 against 200000, and the 70000 goes to
    // DIF_MAIS instead. NOME4 of account 10 comes from a RECTAB row that fills NOMRE and not
    // NOMREC; the levels of account 12 without a RECTAB row have a blank name.
    const Caso casos[] = {
        {10,
         {"1000.00.00.00", "1100.00.00.00", "1110.00.00.00", "1112.00.00.00", "1112.50.00.00", "1112.50.01.00",
          "1112.50.01.00", "1112500100"},
         {"RECEITAS CORRENTES", "IMPOSTOS, TAXAS E CONTRIBUIÇÕES DE MELHORIA", "IMPOSTOS", "IMPOSTOS SOBRE O PATRIMÔNIO"},
         {"100000", "120000", "30000", "15000", "45000", "0", "75000", "7000"}},
        {12,
         {"1000.00.00.00", "1700.00.00.00", "1710.00.00.00", "1711.00.00.00", "1711.51.00.00", "1711.51.01.00",
          "1711.51.01.00", "1711510100"},
         {"RECEITAS CORRENTES", "", "TRANSFERÊNCIAS DA UNIÃO E DE SUAS ENTIDADES", ""},
         {"200000", "200000", "40000", "230000", "270000", "70000", "0", "15000"}},
        {20,
         {"1000.00.00.00", "1100.00.00.00", "1110.00.00.00", "1112.00.00.00", "1112.50.00.00", "1112.50.01.00",
          "1112.50.01.00", "1112.50.0.1.00"},
         {"RECEITAS CORRENTES", "IMPOSTOS, TAXAS E CONTRIBUIÇÕES DE MELHORIA", "IMPOSTOS", "IMPOSTOS SOBRE O PATRIMÔNIO"},
         {"999", "999", "0", "0", "0", "0", "999", "1"}},
    };
    const char* const campos[] = {"ORCADA_INICIAL", "ORCADA_ATUAL", "ANTERIOR", "MES", "ATUAL",
                                  "DIF_MAIS", "DIF_MENOS", "PREV_INICIAL_MAR"};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ficha);
        // Moves the cursor to the account; every field read below belongs to that row, so the case
        // must stop if the account is missing.
        ASSERT_TRUE(q.Locate(QStringLiteral("FICHA"), Variant(qint64(c.ficha))));
        // N1 to N4 keep one to four digits of the code and fill the rest with zeros, and N5 keeps
        // six: 1112500100 gives 1000.00.00.00, 1100.00.00.00 and so on to 1112.50.00.00. N8 is the
        // code as stored, so account 20 keeps its dots there although its other levels equal those
        // of account 10.
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(q.FieldByName(QStringLiteral("N%1").arg(i + 1)).AsString(), c.niveis[i]) << "N" << i + 1;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(q.FieldByName(QStringLiteral("NOME%1").arg(i + 1)).AsString(), c.nomes[i]) << "NOME" << i + 1;
        // The fixture amounts are whole, so dropping the decimals loses nothing and keeps the
        // expected texts short.
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(q.FieldByName(QLatin1String(campos[i])).AsCurrency().rescaled(0).toString(), c.valores[i])
                << campos[i];
    }
    // The loop ended on account 20, so the cursor has to go back. NOME8 is the account's own name,
    // and N11 repeats its full code.
    ASSERT_TRUE(q.Locate(QStringLiteral("FICHA"), Variant(qint64(10))));
    EXPECT_EQ(q.FieldByName(QStringLiteral("NOME8")).AsString(), "IPTU");
    EXPECT_EQ(q.FieldByName(QStringLiteral("N11")).AsString(), "1112500100");
}

TEST_F(ComparaReceita, BimesterGivesPeriodAndForecastMonths)
{
    struct Caso {
        const char* ano;
        const char* periodo;
        const char* previsao;
        const char* ini;
        const char* fim;
    };
    // Bimester n covers months 2n - 1 and 2n, so 2 means March and April. The end of the first one
    // depends on the year: 28 February in 2026, 29 February in 2024. The returned text ends with a
    // blank because it is meant to be placed inside a longer SELECT.
    const Caso casos[] = {
        {"2026", "1", "(A.PREV_INICIAL_JAN + A.PREV_INICIAL_FEV) AS PREV_BIM ", "01.01.2026", "28.02.2026"},
        {"2024", "1", "(A.PREV_INICIAL_JAN + A.PREV_INICIAL_FEV) AS PREV_BIM ", "01.01.2024", "29.02.2024"},
        {"2026", "2", "(A.PREV_INICIAL_MAR + A.PREV_INICIAL_ABR) AS PREV_BIM ", "01.03.2026", "30.04.2026"},
        {"2026", "3", "(A.PREV_INICIAL_MAI + A.PREV_INICIAL_JUN) AS PREV_BIM ", "01.05.2026", "30.06.2026"},
        {"2026", "4", "(A.PREV_INICIAL_JUL + A.PREV_INICIAL_AGO) AS PREV_BIM ", "01.07.2026", "31.08.2026"},
        {"2026", "5", "(A.PREV_INICIAL_SET + A.PREV_INICIAL_OUT) AS PREV_BIM ", "01.09.2026", "31.10.2026"},
        {"2026", "6", "(A.PREV_INICIAL_NOV + A.PREV_INICIAL_DEZ) AS PREV_BIM ", "01.11.2026", "31.12.2026"},
        // Outside 1 to 6: nothing, the period as it was.
        {"2026", "7", "", "x", "y"},
        {"2026", "", "", "x", "y"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.ano) + "/" + c.periodo);
        TdmComparaReceitaBim dm;
        dm.Ano = QLatin1String(c.ano);
        // Marker values that are no dates: if they are still there after the call, the period was
        // left alone, as the last two cases expect.
        dm.dtIni = QStringLiteral("x");
        dm.dtFim = QStringLiteral("y");
        dm.filtros.periodo = QLatin1String(c.periodo);
        EXPECT_EQ(dm.Monta_Periodo(), QLatin1String(c.previsao));
        EXPECT_EQ(dm.dtIni, QLatin1String(c.ini));
        EXPECT_EQ(dm.dtFim, QLatin1String(c.fim));
    }
}

// Each filter narrows the accounts; typed values are bound, so a quotation
// mark is just a character that matches nothing.
TEST_F(ComparaReceita, FiltersSelectTheAccounts)
{
    // aplica changes the filters left by padrao, so a case states just what differs from entity 1
    // in the second bimester.
    struct Caso {
        const char* nome;
        std::function<void(TdmComparaReceitaBim::TFiltros&)> aplica;
        std::set<int> esperadas;
    };
    // Account 20 also has a code beginning with 1112 but belongs to entity 2, so the prefix case
    // gives 10 alone. The entity is typed with blanks around it and is still found. Group and code
    // are compared as text, while use indicator and detail are compared as numbers, so 02 finds
    // the indicator stored as 2. In the last case group 500 leaves accounts 10 and 11, and detail
    // 0 then leaves 11. Account 13 is extra-budget and is expected in no case.
    const std::vector<Caso> casos = {
        {"entity only", [](auto&) {}, {10, 11, 12}},
        {"other entity", [](auto& f) { f.entidade = QStringLiteral(" 2 "); }, {20}},
        {"revenue code prefix", [](auto& f) { f.codre = QStringLiteral("1112"); }, {10}},
        {"shorter prefix", [](auto& f) { f.codre = QStringLiteral("11"); }, {10, 11}},
        {"source group as text", [](auto& f) { f.FONGRUPO = QStringLiteral("540"); }, {12}},
        {"quoted group text", [](auto& f) { f.FONGRUPO = QStringLiteral("5'0"); }, {}},
        {"group that is SQL", [](auto& f) { f.FONGRUPO = QStringLiteral("500' OR '1'='1"); }, {}},
        {"source code as text", [](auto& f) { f.FONCODIGO = QStringLiteral("000"); }, {10, 11}},
        {"use indicator as a number", [](auto& f) { f.FONINDUSO = QStringLiteral("02"); }, {12}},
        {"detail as a number", [](auto& f) { f.FONRO = QStringLiteral("1"); }, {10}},
        {"national source", [](auto& f) { f.FONTE_STN = QStringLiteral("1500000"); }, {10, 11}},
        {"two filters", [](auto& f) {
             f.FONGRUPO = QStringLiteral("500");
             f.FONRO = QStringLiteral("0");
         }, {11}},
    };
    const QStringList niveis{QStringLiteral("N1")};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TdmComparaReceitaBim dm;
        padrao(dm, niveis);
        // Applied after padrao, which would otherwise overwrite the entity a case sets.
        c.aplica(dm.filtros);
        EXPECT_EQ(fichas(dm), c.esperadas);
        // The typed text may appear in the SQL only if it was pasted into it. As a bound value it
        // stays outside, and the statement shows just a parameter name.
        EXPECT_FALSE(dm.query2.SQL().contains(QStringLiteral("5'0"))) << dm.query2.SQL().toStdString();
    }
}

TEST_F(ComparaReceita, NonNumericEntityOrNumberFilterIsRefusedBeforeAnyQuery)
{
    const QStringList niveis{QStringLiteral("N1")};
    // These three filters are numbers for the query, so their text must convert first. The name in
    // each pair tells the branches below which filter receives the value.
    for (const auto& [campo, valor] : std::vector<std::pair<QString, QString>>{
             {QStringLiteral("entidade"), QStringLiteral("1 or 1=1")},
             {QStringLiteral("FONINDUSO"), QStringLiteral("1) or (1=1")},
             {QStringLiteral("FONRO"), QStringLiteral("x")}}) {
        SCOPED_TRACE(campo.toStdString());
        TdmComparaReceitaBim dm;
        padrao(dm, niveis);
        if (campo == QLatin1String("entidade"))
            dm.filtros.entidade = valor;
        else if (campo == QLatin1String("FONINDUSO"))
            dm.filtros.FONINDUSO = valor;
        else
            dm.filtros.FONRO = valor;
        // The conversion fails inside botaoImprimir before query2 is opened, so the dataset is
        // closed afterwards and no document reaches the preview handler.
        EXPECT_THROW(dm.botaoImprimir(), EConvertError);
        EXPECT_FALSE(dm.query2.Active());
    }
    // Checked after the loop, so one test covers the three attempts: a document from any of them
    // would still be in the vector.
    EXPECT_TRUE(previas.empty());
}

// Levels N1 and N3: the headers of those levels only, N1 outermost, each
// with its group's sums; the total of everything after them.
TEST_F(ComparaReceita, StatementTotalsTheTickedLevels)
{
    const QStringList niveis{QStringLiteral("N1"), QStringLiteral("N3")};
    TdmComparaReceitaBim dm;
    padrao(dm, niveis);
    dm.botaoImprimir();
    // One call must give exactly one document, and previas[0] is read below, so the test cannot go
    // on without it.
    ASSERT_EQ(previas.size(), 1u);
    EXPECT_FALSE(dm.query2.Active());
    // Groups are numbered from the outermost inwards and map to the ticked levels in turn. An
    // index past the last ticked level gives an empty text.
    EXPECT_EQ(dm.nivelDoGrupo(0), "N1");
    EXPECT_EQ(dm.nivelDoGrupo(1), "N3");
    EXPECT_EQ(dm.nivelDoGrupo(2), "");
    const TReportDocument& doc = previas[0];
    EXPECT_EQ(doc.page.paper, QPageSize::Letter);
    EXPECT_EQ(doc.page.orientation, QPageLayout::Landscape);
    const QStringList t = textos(doc);
    for (const char* cabecalho :
         {"PREFEITURA MUNICIPAL DE SÃO TOMÉ", "Praça da Matriz, 10 - Centro", "12.345.678/0001-90", "Exercício:", "2026",
          "COMPARATIVO DA RECEITA PREVISTA/ARRECADADA", "DE 01/03/2026 ATÉ 30/04/2026", "pag 1", "CODIGO",
          "ESPECIFICAÇÃO", "ORÇADA", "INICIAL", "ATUAL", "PERÍODO", "ARRECADADA", "PERIODO", "ACUMULADA", "SALDO",
          "A REALIZAR", "TOTAL"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(cabecalho))) << cabecalho;

    // The group lines in order: code, name and the six sums.
    const QStringList linhas[] = {
        {"1000.00.00.00", "RECEITAS CORRENTES", "350.000,00", "370.000,00", "52.500,00", "250.000,00", "320.000,00",
         "50.000,00"},
        {"1110.00.00.00", "IMPOSTOS", "150.000,00", "170.000,00", "21.500,00", "20.000,00", "50.000,00", "120.000,00"},
        {"1710.00.00.00", "TRANSFERÊNCIAS DA UNIÃO E DE SUAS ENTIDADES", "200.000,00", "200.000,00", "31.000,00",
         "230.000,00", "270.000,00", "-70.000,00"},
        {"TOTAL", "350.000,00", "370.000,00", "52.500,00", "250.000,00", "320.000,00", "50.000,00"},
    };
    // Each search starts just after the previous hit, so the lines must come in the listed order.
    // The cells that follow the code are then compared as one block. For 1110 the forecast is 7000
    // + 6000 for IPTU plus 4000 + 4500 for ISS, 21500; the balance is 170000 - 50000 = 120000. For
    // 1710 it is 200000 - 270000 and keeps its minus sign.
    qsizetype de = 0;
    for (const QStringList& l : linhas) {
        const qsizetype i = t.indexOf(l[0], de);
        ASSERT_GE(i, 0) << l[0].toStdString();
        EXPECT_EQ(t.mid(i, l.size()), l);
        de = i + 1;
    }
    // No account's own line, no other level.
    EXPECT_FALSE(t.contains(QStringLiteral("IPTU")));
    EXPECT_FALSE(t.contains(QStringLiteral("1100.00.00.00")));
    EXPECT_FALSE(t.contains(QStringLiteral("1112.00.00.00")));
    // contains compares whole entries, so the check for IPTU does not cover this name. The account
    // belongs to entity 2 and must stay out of a statement for entity 1.
    EXPECT_FALSE(t.contains(QStringLiteral("IPTU CÂMARA")));
}

TEST_F(ComparaReceita, LevelsOtherThanTheFirstLeadTheGroups)
{
    // The first level is left out on purpose here, so the outermost group is N2 and the inner one
    // N4.
    const QStringList niveis{QStringLiteral("N2"), QStringLiteral("N4")};
    TdmComparaReceitaBim dm;
    padrao(dm, niveis);
    dm.botaoImprimir();
    ASSERT_EQ(previas.size(), 1u);
    const QStringList t = textos(previas[0]);
    // N2 1100 holds IPTU and ISS, its N4 lines each; N2 1700 holds FPM.
    const QStringList ordem{"1100.00.00.00", "1112.00.00.00", "1114.00.00.00", "1700.00.00.00", "1711.00.00.00"};
    qsizetype de = 0;
    for (const QString& c : ordem) {
        const qsizetype i = t.indexOf(c, de);
        ASSERT_GE(i, 0) << c.toStdString();
        de = i + 1;
    }
    // IPTU and ISS share N2 but differ in N4. The outer header must not be repeated when the inner
    // group changes.
    EXPECT_EQ(t.count(QStringLiteral("1100.00.00.00")), 1);
    const qsizetype i = t.indexOf(QStringLiteral("1100.00.00.00"));
    // Skips the code and the name and takes the six sums. They equal those of 1110 in the previous
    // test, because both groups consist of the same two accounts.
    EXPECT_EQ(t.mid(i + 2, 6), (QStringList{"150.000,00", "170.000,00", "21.500,00", "20.000,00", "50.000,00",
                                            "120.000,00"}));
    // N1 was not ticked, so its code must not be printed even though every selected account
    // belongs to it.
    EXPECT_FALSE(t.contains(QStringLiteral("1000.00.00.00")));
}

TEST_F(ComparaReceita, NoRowsPrintTheBlankStatement)
{
    const QStringList niveis{QStringLiteral("N1")};
    TdmComparaReceitaBim dm;
    padrao(dm, niveis);
    // No code in the fixture begins with 9, so the query opens and returns no rows. The statement
    // is still produced, with its title and total line but without any group.
    dm.filtros.codre = QStringLiteral("9");
    dm.botaoImprimir();
    ASSERT_EQ(previas.size(), 1u);
    const QStringList t = textos(previas[0]);
    EXPECT_TRUE(t.contains(QStringLiteral("COMPARATIVO DA RECEITA PREVISTA/ARRECADADA")));
    EXPECT_TRUE(t.contains(QStringLiteral("TOTAL")));
    EXPECT_FALSE(t.contains(QStringLiteral("1000.00.00.00")));
}

TEST_F(ComparaReceita, LogoOnlyWhenAskedFor)
{
    // A small image encoded in memory, so the test needs no file. Its content does not matter,
    // just whether the document contains an image.
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray png;
    {
        // The buffer writes into png, and the inner block closes it before the bytes are bound to
        // the insert below.
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        img.save(&b, "PNG");
    }
    const QStringList niveis{QStringLiteral("N1")};
    for (const char* mostra : {"S", "N"}) {
        SCOPED_TRACE(mostra);
        // Removes the row of the previous round, so entity 1 has one LOGO row and the MOSTRA value
        // under test is the one that counts.
        inst->Executa(inst->Ano(), QStringLiteral("DELETE FROM LOGO"), {});
        inst->Executa(inst->Ano(), QStringLiteral("INSERT INTO LOGO (EMPRESA, LOGO, MOSTRA) VALUES (1, :L, :M)"),
                      {Variant(png), Variant(QString::fromLatin1(mostra))});
        // The handler appends, so without this the second round would find two documents and
        // previas[0] would be the first round's.
        previas.clear();
        TdmComparaReceitaBim dm;
        padrao(dm, niveis);
        dm.botaoImprimir();
        ASSERT_EQ(previas.size(), 1u);
        // The image is stored in both rounds; MOSTRA alone decides whether it is placed on the
        // page: one image with S, none with N.
        EXPECT_EQ(previas[0].images.size(), QLatin1String(mostra) == QLatin1String("S") ? 1u : 0u);
    }
}

// The statement to PDF and to the spreadsheet from the same pages.
TEST_F(ComparaReceita, PdfAndSpreadsheetCarryTheFigures)
{
    // The folder and the files in it are removed when this object is destroyed, so both outputs
    // have to be read before the test ends.
    QTemporaryDir dir;
    const QStringList niveis{QStringLiteral("N1"), QStringLiteral("N3")};
    TdmComparaReceitaBim dm;
    padrao(dm, niveis);
    dm.botaoImprimir();
    ASSERT_EQ(previas.size(), 1u);
    const QString pdf = dir.filePath(QStringLiteral("comparativo.pdf"));
    // Both writers work from the document already captured, so the query does not run again and
    // the two files must show the same figures.
    ReportWritePdf(previas[0], pdf, dm.relatorio2.output);
    const QString texto = pdfText(pdf);
    for (const char* s : {"COMPARATIVO DA RECEITA PREVISTA/ARRECADADA", "DE 01/03/2026 ATÉ 30/04/2026",
                          "TRANSFERÊNCIAS DA UNIÃO E DE SUAS ENTIDADES", "-70.000,00", "370.000,00", "TOTAL"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(s))) << s;
    // The variable holds the full path of a file to keep the PDF in. When it is unset or empty,
    // nothing is copied.
    if (const QByteArray png = qgetenv("GAVRO_COMPARATIVO_PDF"); !png.isEmpty())
        QFile::copy(pdf, QString::fromLocal8Bit(png));

    const QString xlsx = dir.filePath(QStringLiteral("comparativo.xlsx"));
    ReportWriteXlsx(previas[0], xlsx, dm.relatorio2.output);
    const auto linhas = readSheet(xlsx);
    // If no row carried the code, the checks inside the loop would be skipped without a failure.
    // This flag turns that case into one.
    bool achou = false;
    for (const auto& linha : linhas) {
        // Each row pairs a column with its cell, so the code is looked for in any column and the
        // test does not depend on where it is placed.
        auto it = std::find_if(linha.begin(), linha.end(),
                               [](const auto& c) { return c.second.text == QLatin1String("1710.00.00.00"); });
        if (it == linha.end())
            continue;
        achou = true;
        // Collects the cells stored as numbers. An amount written as text would be missing here
        // and make the comparison fail, and so would a balance that lost its sign: the last value
        // is 200000 - 270000.
        std::vector<double> numeros;
        for (const auto& [col, c] : linha)
            if (c.number)
                numeros.push_back(c.value);
        EXPECT_EQ(numeros, (std::vector<double>{200000, 200000, 31000, 230000, 270000, -70000}));
    }
    EXPECT_TRUE(achou);
}

} // namespace TdmComparaReceitaBimTest_
