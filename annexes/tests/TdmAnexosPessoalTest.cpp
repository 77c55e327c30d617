// Annexes VI (the health residue) and VII (personnel expense by power) of the
// exercises before 2021 over small year databases: the values they compute
// and the report text as pdftotext reads it.
#include "annexes/TdmAnexos.h"

#include "core/testkit/TestInstalacao.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/report/TReport.h"
#include "platform/report/TReportDocument.h"
#include "platform/tests/ReportTestUtil.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <tuple>

namespace TdmAnexosPessoalTest_ {

// Returns the date already wrapped in SQL quotes, so callers paste it into a statement without
// quotes of their own: 2019 and "04-10" give '2019-04-10'. The month and day must come as two
// digits each, since nothing here pads them.
QString data(int ano, const char* mmdd)
{
    return QStringLiteral("'%1-%2'").arg(ano).arg(QLatin1String(mmdd));
}

// The municipality of one exercise.
// Entities: 1 executive (type 1), 2 the chamber (type 2), 3 without a type.
// Natures and what is liquidated on them in April (entity: amount):
//  3.1.90.11.01 salaries: 1: 40.000, 3: 2.000, 2: 3.000; and 1: 5.000 in
//               January of the next year, outside the exercise
//  3.1.90.11.99 salaries too (origin 3.1.90.11.01, same name): 1: 500
//  3.1.90.01.02 retirements paid by the treasury: 1: 3.000
//  3.1.90.01.01 retirements with their own funding: 1: 2.000
//  3.1.90.94.01 dismissal indemnities: 1: 1.000
//  3.1.90.94.02 voluntary dismissal incentive: 1: 700
//  3.1.91.94.02 the same, intra-budget: 2: 300
//  3.1.96.92.01 earlier exercises' expense: 1: 400
//  3.1.90.91.00 court orders: 2: 200
//  3.3.90.34.00 other personnel expense (element 34): 1: 600
//  3.3.90.39.00 third-party services (not personnel): 1: 999
//  3.1.90.11.00 synthetic nature: 1: 888
// Revenue (allocation code: amount):
//  1112.01.00.00 100.000 in March and -300 in November
//  1718.08.1.1.00 parliamentary amendments 5.000
//  7210.00.00.00 intra-budget 2.000
//  contributions 6.000 (origin of the list up to 2017) and 3.000 (from 2018)
//  compensations 1.000 (up to 2017) and 800 (from 2018)
//  9111.80.00.00 deduction -4.000 in November, of the 1112 allocation
//  9172.01.00.00 deduction -500, of the intra-budget allocation: not counted
//  9517.01.00.00 FUNDEB deduction -15.000
QStringList fixtura(int ano)
{
    // The year goes into MEXER as text, matching what prepara sets on the data module. The city
    // name ends up in the printed place and date line that the Annex VI test looks for. Entity 3
    // has a NULL type rather than a number, and its amounts are expected in the executive column.
    QStringList s = {
        QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, MEXER, EST, CLNT1, CID, ENDERE, CGC, PRE, PREN, CON, CONN, "
                       "TES, TESN) VALUES (1, '%1', 'MG', 'PREFEITURA MUNICIPAL DE TESTE', 'Vila Nova', "
                       "'RUA DAS FLORES, 10', '11.222.333/0001-44', 'Prefeito Municipal', 'ANA PREFEITA', "
                       "'Contador', 'CARLOS CONTADOR', 'Tesoureiro', 'TEREZA TESOUREIRA')")
            .arg(ano),
        QStringLiteral("INSERT INTO LOGO (EMPRESA, DB, LOGO, MOSTRA) VALUES (1, -1, NULL, 'N')"),
        QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, DB, NOME, TIPO) VALUES (1, -1, 'PREFEITURA', 1)"),
        QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, DB, NOME, TIPO) VALUES (2, -1, 'CAMARA', 2)"),
        QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, DB, NOME, TIPO) VALUES (3, -1, 'AUTARQUIA', NULL)"),
    };
    // A nature is reported under its origem, not under its own code: 3.1.90.11.99 points to
    // 3.1.90.11.01, so its 500 must join the salaries row. Giving it its own code as origin would
    // add a tenth row to the expected map. The "S" marks the synthetic nature, whose amount must
    // stay out although it is liquidated like the others.
    const struct {
        const char* catec;
        const char* origem;
        const char* nome;
        const char* tipo;
        const char* elemento;
    } naturezas[] = {
        {"3.1.90.11.01", "3.1.90.11.01", "Vencimentos e Vantagens Fixas", "A", "11"},
        {"3.1.90.11.99", "3.1.90.11.01", "Vencimentos e Vantagens Fixas", "A", "11"},
        {"3.1.90.01.02", "3.1.90.01.02", "Aposentadorias Custeadas pelo Tesouro", "A", "01"},
        {"3.1.90.01.01", "3.1.90.01.01", "Aposentadorias com Custeio Próprio", "A", "01"},
        {"3.1.90.94.01", "3.1.90.94.01", "Indenizações Trabalhistas", "A", "94"},
        {"3.1.90.94.02", "3.1.90.94.02", "Incentivo à Demissão Voluntária", "A", "94"},
        {"3.1.91.94.02", "3.1.91.94.02", "Incentivo à Demissão Voluntária Intra", "A", "94"},
        {"3.1.96.92.01", "3.1.96.92.01", "Despesas de Exercícios Anteriores", "A", "92"},
        {"3.1.90.91.00", "3.1.90.91.00", "Sentenças Judiciais", "A", "91"},
        {"3.3.90.34.00", "3.3.90.34.00", "Outras Despesas de Pessoal", "A", "34"},
        {"3.3.90.39.00", "3.3.90.39.00", "Outros Serviços de Terceiros", "A", "39"},
        {"3.1.90.11.00", "3.1.90.11.00", "Vencimentos (sintética)", "S", "11"},
    };
    // The names carry accents and this source is UTF-8, hence fromUtf8 for them alone; the codes
    // are plain ASCII. Passing the five values in one arg call replaces them in a single pass, so
    // text already inserted is not searched for markers again.
    for (const auto& n : naturezas)
        s << QStringLiteral("INSERT INTO TABCATEC (CATEC, CATEC_ORIGEM, NOME, TIPO_CAT, ELEMENTO) "
                            "VALUES ('%1', '%2', '%3', '%4', '%5')")
                 .arg(QLatin1String(n.catec), QLatin1String(n.origem), QString::fromUtf8(n.nome),
                      QLatin1String(n.tipo), QLatin1String(n.elemento));
    // One entry becomes one allocation with one commitment and one liquidation of the same amount.
    // With proximoAno set, just the liquidation moves to January of the next year while the
    // commitment stays in April. The 5.000 therefore tells the two dates apart: going by the
    // commitment, the executive salaries would come to 47.500 instead of 42.500.
    const struct {
        const char* catec;
        int empresa;
        int valor;
        bool proximoAno;
    } liquidacoes[] = {
        {"3.1.90.11.01", 1, 40000, false}, {"3.1.90.11.01", 3, 2000, false}, {"3.1.90.11.01", 2, 3000, false},
        {"3.1.90.11.99", 1, 500, false},   {"3.1.90.01.02", 1, 3000, false}, {"3.1.90.01.01", 1, 2000, false},
        {"3.1.90.94.01", 1, 1000, false},  {"3.1.90.94.02", 1, 700, false},  {"3.1.91.94.02", 2, 300, false},
        {"3.1.96.92.01", 1, 400, false},   {"3.1.90.91.00", 2, 200, false},  {"3.3.90.34.00", 1, 600, false},
        {"3.3.90.39.00", 1, 999, false},   {"3.1.90.11.00", 1, 888, false},  {"3.1.90.11.01", 1, 5000, true},
    };
    // Numbers the expense allocations 1 to 15 in the order of the table above. The revenue
    // allocations start at 21, so the two ranges do not meet; keep that gap when adding entries.
    int ficha = 1;
    for (const auto& l : liquidacoes) {
        // The same number serves as FICHA and as PKEMP, which ties the liquidation to its
        // commitment and the commitment to the allocation that holds the nature and the entity. A
        // repeated %1 is filled everywhere by one arg call.
        s << QStringLiteral("INSERT INTO DESDIS (FICHA, DB, EXTRA, CATEC, EMPRESA) VALUES (%1, -1, 'N', '%2', %3)")
                 .arg(ficha)
                 .arg(QLatin1String(l.catec))
                 .arg(l.empresa)
          << QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, VADEM, DATAE) VALUES (%1, %1, %2, %3)")
                 .arg(ficha)
                 .arg(l.valor)
                 .arg(data(ano, "04-05"))
          << QStringLiteral("INSERT INTO VIEWLIQ (PKEMP, VADEM, DATAE) VALUES (%1, %2, %3)")
                 .arg(ficha)
                 .arg(l.valor)
                 .arg(l.proximoAno ? data(ano + 1, "01-10") : data(ano, "04-10"));
        ++ficha;
    }

    // For allocations 24 to 27 the revenue code and the origin code differ on purpose. The
    // contribution and compensation lists are expected to match by origin, so 24 counts as a
    // contribution in 2017 and 25 takes its place from 2018; 26 and 27 do the same for the
    // compensations.
    const struct {
        int ficha;
        const char* codre;
        const char* origem;
    } contas[] = {
        {21, "1112.01.00.00", "1112.01.00.00"},  {22, "1718.08.1.1.00", "1718.08.1.1.00"},
        {23, "7210.00.00.00", "7210.00.00.00"},  {24, "1210.99.0.1.00", "1210.29.01.00"},
        {25, "1210.99.0.2.00", "1210.04.1.1.00"}, {26, "1912.99.0.1.00", "1912.56.00.00"},
        {27, "1912.99.0.2.00", "1990.03.1.2.00"}, {28, "9111.80.00.00", "9111.80.00.00"},
        {29, "9172.01.00.00", "9172.01.00.00"},  {30, "9517.01.00.00", "9517.01.00.00"},
    };
    for (const auto& c : contas)
        s << QStringLiteral("INSERT INTO RECTAB (PK_RECTAB, CODRE, CODRE_ORIGEM) VALUES (%1, '%2', '%3')")
                 .arg(c.ficha)
                 .arg(QLatin1String(c.codre), QLatin1String(c.origem))
          << QStringLiteral("INSERT INTO RECDIS (FICHA, PK_RECDIS, DB, CODRE, EXTRA) VALUES (%1, %1, -1, '%2', 'N')")
                 .arg(c.ficha)
                 .arg(QLatin1String(c.codre));
    // Amounts and deduz are strings because they go into the SQL unquoted: "-300" keeps its sign
    // and "NULL" becomes a real null. deduz names the allocation that a deduction reduces: 28
    // reduces 21 and enters the deductions, 29 reduces the intra-budget 23 and must not. The
    // FUNDEB deduction 30 names none.
    const struct {
        int ficha;
        const char* valor;
        const char* quando;
        const char* deduz;
    } receitas[] = {{21, "100000", "03-15", "NULL"}, {21, "-300", "11-10", "NULL"}, {22, "5000", "05-10", "NULL"},
                    {23, "2000", "06-10", "NULL"},   {24, "6000", "06-10", "NULL"}, {25, "3000", "06-10", "NULL"},
                    {26, "1000", "06-10", "NULL"},   {27, "800", "06-10", "NULL"},  {28, "-4000", "11-10", "21"},
                    {29, "-500", "06-10", "23"},     {30, "-15000", "06-10", "NULL"}};
    int n = 1;
    for (const auto& r : receitas)
        s << QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, FK_FICHA, VAREC, DTLAN, FICHADEDUZ) "
                            "VALUES (%1, %2, %2, %3, %4, %5)")
                 .arg(n++)
                 .arg(r.ficha)
                 .arg(QLatin1String(r.valor), data(ano, r.quando), QLatin1String(r.deduz));
    return s;
}

using BaseAnexos::D;

// Brings a percentage to two decimals by dividing by 1 with a scale of 2, so that it can be
// compared exactly with the expected text. For example, 43.100 over 89.500 is 48,156... percent
// and is expected as 48.16.
Decimal duasCasas(const Decimal& v)
{
    return Decimal::divide(v, Decimal::fromInt(1), 2);
}

struct AnexosPessoalResiduo : ::testing::Test {
    std::unique_ptr<TestInstalacao> inst;
    // The scope keeps a reference to dialogos, so dialogos has to be declared first: members are
    // built in this order and destroyed in the reverse one.
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    TReport::TPreviewHandler previaAnterior;
    int previas = 0;
    std::unique_ptr<TdmAnexos> dm;

    void SetUp() override
    {
        // Replaces the preview by a counter, so no window opens while the tests run. The handler
        // captures this fixture, which is why the previous one is kept and put back in TearDown.
        previaAnterior = TReport::setPreviewHandler([this](const TReportDocument&, const TReportOutput&) { ++previas; });
    }
    void TearDown() override
    {
        // The data module goes before the installation whose databases it was created on. The
        // handler is restored last, while the fixture that it captured still exists.
        dm.reset();
        inst.reset();
        TReport::setPreviewHandler(previaAnterior);
    }

    // Builds a fresh installation and data module for one exercise, with the period set to the
    // whole year. Each call destroys the previous pair, so a reference returned earlier, and any
    // report taken from it, is dead after the next call. Tests that need a shorter period change
    // dataIni and dataFim afterwards, before they prepare the annex.
    TdmAnexos& prepara(int ano)
    {
        // Both are released explicitly because assigning a make_unique result builds the new
        // object before it destroys the old one. Without these resets, the installations of two
        // years would be alive together for a moment.
        dm.reset();
        inst.reset();
        inst = std::make_unique<TestInstalacao>(QString::number(ano));
        // The rows go in before the data modules are created, so these start on a filled database.
        inst->Executa(inst->Ano(), fixtura(ano));
        inst->CriaDM();
        dm = std::make_unique<TdmAnexos>();
        dm->Mexer = QString::number(ano);
        dm->dataIni = QDate(ano, 1, 1);
        dm->dataFim = QDate(ano, 12, 31);
        return *dm;
    }

    // Prints the report to a file under the installation's root and returns its text. The device,
    // the file name and the disabled print dialog are set on the report itself before printing, so
    // the run asks nothing. The file has to be read while inst is alive.
    QString pdf(TReport& r, const QString& nome)
    {
        const QString arquivo = inst->Raiz() + nome + QStringLiteral(".pdf");
        r.output.device = TReportDevice::Pdf;
        r.output.fileName = arquivo;
        r.output.showPrintDialog = false;
        dm->imprimir(r);
        const QString dest = qEnvironmentVariable("REPORT_TEST_OUTPUT");
        if (!dest.isEmpty()) {
            // QFile::copy does not overwrite, so the copy of an earlier run has to be removed
            // first or the folder would keep the old PDF.
            QFile::remove(QDir(dest).filePath(nome + QStringLiteral(".pdf")));
            QFile::copy(arquivo, QDir(dest).filePath(nome + QStringLiteral(".pdf")));
        }
        return pdfText(arquivo);
    }

    // Joins the texts of all pages, one per line, straight from the layout and without making a
    // PDF. A search with contains finds a phrase only if it lies within one text piece, since a
    // line break separates the pieces.
    static QString textoDe(const TReportDocument& doc)
    {
        QString t;
        for (int p = 0; p < doc.pageCount(); ++p)
            t += doc.pageTexts(p).join(QLatin1Char('\n')) + QLatin1Char('\n');
        return t;
    }
};

// Origin code -> executive, legislative, municipality.
using TLinhas = std::map<QString, std::tuple<Decimal, Decimal, Decimal>>;

// Keying by code makes the comparison independent of the row order. Were a code to appear on two
// rows, the last would replace the first, so salaries split into 40.000 and 500 would show up as a
// wrong amount. The walk leaves the dataset at its end.
TLinhas linhasPessoal(TClientDataSet& ds)
{
    TLinhas r;
    for (ds.First(); !ds.Eof(); ds.Next())
        r[ds.FieldByName(QStringLiteral("CATEC")).AsString()] = {ds.FieldByName(QStringLiteral("EXECU")).AsBCD(),
                                                                 ds.FieldByName(QStringLiteral("LEGIS")).AsBCD(),
                                                                 ds.FieldByName(QStringLiteral("MUNIC")).AsBCD()};
    return r;
}

// The whole exercise across the year rules: line 1 only before 2019, the
// contribution and compensation lists, the amendments from 2018; the
// voluntary dismissal incentive 3.1.90.94.02 in line 4 only and once in the
// totals.
TEST_F(AnexosPessoalResiduo, PersonnelExpenseAcrossTheYearRules)
{
    struct Caso {
        int ano;
        bool linha1, emendas;
        const char* linha1Exec; // line 1, executive
        const char* excExec;
        const char* totalExec, *totalMunic;
        const char* contribuicao, *compensacao, *rcl;
        const char* exec54, *legis6, *munic60;
        const char* pExec, *pLegis, *pMunic;
        const char* ajustada;
    };
    const Caso casos[] = {
        {2017, true, false, "3000", "7100", "43100", "46100", "6000", "1000", "89500", "48330", "5370", "53700",
         "48.16", "3.35", "51.51", "0"},
        {2018, true, true, "3000", "7100", "43100", "46100", "3000", "800", "92700", "50058", "5562", "55620",
         "46.49", "3.24", "49.73", "87700"},
        {2019, false, true, "0", "4100", "46100", "49100", "3000", "800", "92700", "50058", "5562", "55620",
         "49.73", "3.24", "52.97", "87700"},
    };
    const Decimal z;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ano);
        TdmAnexos& a = prepara(c.ano);
        a.preparaAnexo7();

        // Per origin code; the chamber alone in the legislative column; no
        // synthetic nature, no nature outside personnel, nothing of next year.
        const TLinhas esperado = {
            {"3.1.90.01.01", {D("2000"), z, D("2000")}},     {"3.1.90.01.02", {D("3000"), z, D("3000")}},
            {"3.1.90.11.01", {D("42500"), D("3000"), D("45500")}}, {"3.1.90.91.00", {z, D("200"), D("200")}},
            {"3.1.90.94.01", {D("1000"), z, D("1000")}},     {"3.1.90.94.02", {D("700"), z, D("700")}},
            {"3.1.91.94.02", {z, D("300"), D("300")}},       {"3.1.96.92.01", {D("400"), z, D("400")}},
            {"3.3.90.34.00", {D("600"), z, D("600")}},
        };
        // Whole maps are compared, so an extra row fails as surely as a missing one; that is how
        // the 999 of third-party services and the 888 of the synthetic nature are checked. The
        // 42.500 of salaries is 40.000 + 500 + 2.000 from the entity without a type.
        EXPECT_EQ(linhasPessoal(a.cdsAnexoVII), esperado);

        const TdmAnexos::TPessoal& p = a.resumoAnexo7();
        EXPECT_EQ(p.linha1, c.linha1);
        EXPECT_EQ(p.emendas, c.emendas);
        // These are the gross sums before any exclusion and do not vary with the year. The nine
        // executive and legislative columns add up to 50.200 and 3.500, which include the 600 of
        // element 34.
        EXPECT_EQ(p.despExec, D("50200"));
        EXPECT_EQ(p.despLeg, D("3500"));
        EXPECT_EQ(p.despMunic, D("53700"));

        // Lines 1 to 6: executive, legislative, municipality.
        const std::tuple<Decimal, Decimal, Decimal> linhas[] = {
            {D(c.linha1Exec), z, D(c.linha1Exec)},
            {D("2000"), z, D("2000")},
            {D("1000"), z, D("1000")},
            {D("700"), D("300"), D("1000")},
            {D("400"), z, D("400")},
            {z, D("200"), D("200")},
        };
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_EQ(std::make_tuple(p.anx7_Exec[i], p.anx7_Leg[i], p.anx7_Munic[i]), linhas[i]);
        }
        EXPECT_EQ(p.anx7_ExcExec, D(c.excExec));
        EXPECT_EQ(p.anx7_ExcLeg, D("500"));
        EXPECT_EQ(p.anx7_ExcMunic, D(c.excExec) + D("500"));
        EXPECT_EQ(p.anx7_TotalExec, D(c.totalExec));
        EXPECT_EQ(p.anx7_TotalLeg, D("3000"));
        EXPECT_EQ(p.anx7_TotalMunic, D(c.totalMunic));
        EXPECT_EQ(p.anx7_totDespMunic, D(c.totalMunic));

        // The current revenue is net of the -300 and includes the intra-budget 2.000: 99.700 +
        // 5.000 + 2.000 + 6.000 + 3.000 + 1.000 + 800 = 117.500. Both lists count here in every
        // year; the year decides only which of them is subtracted later.
        EXPECT_EQ(p.anx7_recCorr, D("117500"));
        EXPECT_EQ(p.anx7_deducoes, D("4000"));
        EXPECT_EQ(p.anx7_dedFUNDEB, D("15000"));
        EXPECT_EQ(p.anx7_totDeducoes, D("19000"));
        EXPECT_EQ(p.anx7_intra, D("2000"));
        EXPECT_EQ(p.anx7_contribuicao, D(c.contribuicao));
        EXPECT_EQ(p.anx7_compensacao, D(c.compensacao));
        // Net revenue is 117.500 less 19.000 of deductions, 2.000 intra-budget, and the
        // contribution and compensation of the year: 6.000 and 1.000 leave 89.500 in 2017, 3.000
        // and 800 leave 92.700 from 2018. The limits are 54, 6 and 60 percent of it, so 48.330,
        // 5.370 and 53.700 in 2017.
        EXPECT_EQ(p.anx7_recCorrLiq, D(c.rcl));
        EXPECT_EQ(p.anx7_exec54, D(c.exec54));
        EXPECT_EQ(p.anx7_legis6, D(c.legis6));
        EXPECT_EQ(p.anx7_munic60, D(c.munic60));
        // The percentages are taken over the net revenue before the amendments are removed: in
        // 2019 the executive's 46.100 over 92.700 gives 49.73, while over the adjusted 87.700 it
        // would give 52.57.
        EXPECT_EQ(duasCasas(p.anx7_percAplicExec), D(c.pExec));
        EXPECT_EQ(duasCasas(p.anx7_percAplicLegis), D(c.pLegis));
        EXPECT_EQ(duasCasas(p.anx7_percAplicMunic), D(c.pMunic));
        EXPECT_EQ(p.anx7_transfEmendasParlam, c.emendas ? D("5000") : z);
        // The adjusted revenue is the net one less the amendments, 92.700 - 5.000 = 87.700. In
        // 2017, without the amendments block, it stays at 0 instead of repeating the net revenue.
        EXPECT_EQ(p.anx7_recCorrLiqAjustada, D(c.ajustada));
    }
}

// Periods inside the exercise: the current revenue keeps its sign, the
// deductions enter with their size, and a net revenue of 0 gives limits and
// percentages of 0.
TEST_F(AnexosPessoalResiduo, PersonnelRevenueOfAPeriod)
{
    struct Caso {
        const char* nome;
        QDate ini, fim;
        const char* recCorr, *deducoes, *rcl;
        const char* exec54;
    };
    // November holds just the -300 and the deduction of -4.000: the deduction enters as 4.000 and
    // is subtracted, so -300 - 4.000 = -4.300, and 54 percent of that is -2.322. A negative
    // revenue thus gives a negative limit. December has no entries, which exercises the division
    // by a net revenue of 0.
    const Caso casos[] = {
        {"novembro", QDate(2019, 11, 1), QDate(2019, 11, 30), "-300", "4000", "-4300", "-2322"},
        {"dezembro", QDate(2019, 12, 1), QDate(2019, 12, 31), "0", "0", "0", "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TdmAnexos& a = prepara(2019);
        // The period has to be narrowed after prepara, which sets the whole year, and before
        // preparaAnexo7, which computes with it.
        a.dataIni = c.ini;
        a.dataFim = c.fim;
        a.preparaAnexo7();
        const TdmAnexos::TPessoal& p = a.resumoAnexo7();
        // The expense is liquidated in April or in the next January, so neither period has any. In
        // November the percentages are 0 for that reason, although the net revenue is not.
        EXPECT_TRUE(p.despMunic.isZero());
        EXPECT_EQ(p.anx7_recCorr, D(c.recCorr));
        EXPECT_EQ(p.anx7_deducoes, D(c.deducoes));
        EXPECT_TRUE(p.anx7_dedFUNDEB.isZero());
        EXPECT_EQ(p.anx7_recCorrLiq, D(c.rcl));
        EXPECT_EQ(p.anx7_exec54, D(c.exec54));
        EXPECT_TRUE(p.anx7_percAplicExec.isZero());
        EXPECT_TRUE(p.anx7_percAplicLegis.isZero());
        EXPECT_TRUE(p.anx7_percAplicMunic.isZero());
    }
}

// The blocks that follow the exercise, and a layout that runs twice changes
// nothing.
TEST_F(AnexosPessoalResiduo, PersonnelReportBlocks)
{
    struct Caso {
        int ano;
        bool linha1, emendas;
    };
    const Caso casos[] = {{2017, true, false}, {2018, true, true}, {2019, false, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ano);
        TdmAnexos& a = prepara(c.ano);
        TReport& r = a.preparaAnexo7();
        const TReportDocument doc = r.layout();
        const QString texto = textoDe(doc);
        EXPECT_EQ(texto.contains(QStringLiteral("Aposentadorias e Pensões Custeadas com Recursos da Fonte Tesouro")),
                  c.linha1);
        EXPECT_EQ(texto.contains(QStringLiteral("Emendas Parlamentares")), c.emendas);
        EXPECT_EQ(texto.contains(QStringLiteral("Receita Corrente Líquida Ajustada")), c.emendas);
        EXPECT_EQ(texto.contains(QStringLiteral("(Receita Base de Cálculo)")), !c.emendas);
        // The same report object is laid out again, so sums or counters left over from the first
        // run would change its texts. The page count is asserted first because the loop asks the
        // second document for each page of the first.
        const TReportDocument outra = r.layout();
        ASSERT_EQ(outra.pageCount(), doc.pageCount());
        for (int p = 0; p < doc.pageCount(); ++p)
            EXPECT_EQ(outra.pageTexts(p), doc.pageTexts(p));
    }
}

// Annex VI: no residue rows, so every placeholder stays at 0 and nothing
// but the function heading and the total prints.
TEST_F(AnexosPessoalResiduo, ResidueAnnexPrintsItsFrameOnly)
{
    TdmAnexos& a = prepara(2019);
    a.dataIni = QDate(2019, 3, 1);
    a.dataFim = QDate(2019, 5, 31);
    TReport& r = a.preparaAnexo6();
    int linhas = 0;
    // The counter advances together with Next, so linhas ends as the number of rows. The dataset
    // has its 13 rows even without any residue; they carry the function and a zero amount, with no
    // program.
    for (a.cdsAnexoVI.First(); !a.cdsAnexoVI.Eof(); a.cdsAnexoVI.Next(), ++linhas) {
        EXPECT_EQ(a.cdsAnexoVI.FieldByName(QStringLiteral("FUNCAO")).AsString(), QStringLiteral("10"));
        EXPECT_TRUE(a.cdsAnexoVI.FieldByName(QStringLiteral("PROGRAMA")).AsString().isEmpty());
        EXPECT_TRUE(a.cdsAnexoVI.FieldByName(QStringLiteral("VAPAG")).AsBCD().isZero());
    }
    EXPECT_EQ(linhas, 13);
    // The closing date of the text follows dataFim, 31 May, not the day on which the test runs, so
    // the expected strings stay stable. The missing program name below shows that rows at 0 are
    // not printed.
    const QString texto = textoDe(r.layout());
    for (const char* esperado : {"ANEXO VI", "Demonstrativo da Aplicação do Resíduo", "(Art. 25 da LC 141/2012)",
                                 "PERÍODO: DE 01/03/2019 ATÉ 31/05/2019", "10 - Saúde", "Total",
                                 "Vila Nova, 31 de maio de 2019"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado;
    EXPECT_FALSE(texto.contains(QStringLiteral("Atenção Básica")));
}

// A click opens each in the preview.
TEST_F(AnexosPessoalResiduo, PrintOpensThePreview)
{
    TdmAnexos& a = prepara(2019);
    a.imprime_Anexo6();
    a.imprime_Anexo7();
    // One preview for each annex reaches the handler set in SetUp, and no message or question is
    // raised on the way.
    EXPECT_EQ(previas, 2);
    EXPECT_TRUE(dialogos.Calls().empty());
}

// The report text, as pdftotext reads the PDF.
TEST_F(AnexosPessoalResiduo, GoldenReportText)
{
    struct Caso {
        int ano;
        bool residuo;
        const char* golden;
    };
    // golden serves both as the path of the reference text and as the trace label. residuo picks
    // the annex, since 2019 is printed for both.
    const Caso casos[] = {{2019, true, "anexo6/2019"},
                          {2017, false, "anexo7/2017"},
                          {2018, false, "anexo7/2018"},
                          {2019, false, "anexo7/2019"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        TdmAnexos& a = prepara(c.ano);
        TReport& r = c.residuo ? a.preparaAnexo6() : a.preparaAnexo7();
        // The slash becomes an underscore because the name is used for a single file in the root
        // folder: "anexo7/2017" gives Anexo_anexo7_2017.pdf, with no subfolder needed.
        const QString nome = QString::fromLatin1(c.golden).replace(QLatin1Char('/'), QLatin1Char('_'));
        EXPECT_TRUE(::GoldenFile::CompareBytes(
            pdf(r, QStringLiteral("Anexo_") + nome).toUtf8(),
            ::GoldenFile::SourcePath(QStringLiteral("annexes/tests/golden/%1.txt").arg(QLatin1String(c.golden)))));
    }
}

} // namespace TdmAnexosPessoalTest_
