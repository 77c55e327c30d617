/*
 * Checks the statement that sets surplus credits against the money left in each funding source: a
 * small municipal database is loaded and the report module's rows, titles, dialogs and printed
 * pages are compared with fixed figures. The fixture class gives each test its own installation
 * holding the kFixture rows, and a test may add or change rows before it creates the module.
 * Inputs go into public fields; Monta then opens qrContas, which linhas turns into comparable text
 * rows, while Imprimir carries on to the output and closes the dataset. The last test leaves the
 * module aside and checks the funding-source detail rule by itself.
 */
#include "reports/TDmSuplementacaoSuperavit.h"
#include "core/FuncoesBD.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/base/Exception.h"
#include "platform/os/Relogio.h"
#include "platform/report/TReportDocument.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace TDmSuplementacaoSuperavitTest_ {

// Exercise 2026. Entity 1, source 500.000: cash 1.000,00 on 1 January (and
// 500,00 later, not counted), two extra-budget balances of 100,00 each, a
// commitment of earlier months still to pay 300,00 (100,00 liquidated), an
// unpaid commitment of an earlier exercise 50,00, a surplus credit of 700,00
// up to the reference date (and 300,00 after it, and a non-surplus
// alteration of 999,00), appropriation 0 + 1.699,00 of alterations,
// committed 1.800,00. Entity 2, source 501.000: cash 300,00, appropriation
// 500,00 with 200,00 committed and no credit. Source 502.000: an allocation
// with nothing on it.
const QStringList kFixture = {
    QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, MEXER, EST, CLNT1, ENDERE, CGC) VALUES (1, '2026', 'SP', "
                   "'PREFEITURA MUNICIPAL DE TESTE', 'RUA DAS FLORES, 10', '11.222.333/0001-44')"),
    QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA')"),
    QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'CAMARA')"),
    QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('500', 'Recursos nao vinculados')"),
    QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('501', 'Outros nao vinculados')"),
    QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('502', 'Educacao')"),
    QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC) VALUES ('000', 'Geral')"),
    // cash
    QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA) VALUES (1, 1)"),
    QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA) VALUES (2, 2)"),
    QStringLiteral("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, ISF, FONINDUSO, FONGRUPO, FONCODIGO) "
                   "VALUES (1, 1, 'F', '2', '500', '000')"),
    QStringLiteral("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, ISF, FONINDUSO, FONGRUPO, FONCODIGO) "
                   "VALUES (2, 1, 'F', '2', '501', '000')"),
    QStringLiteral("INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, CREDI, DEBIT) VALUES (1, 1, 1, '2026-01-01', 1000, 0)"),
    QStringLiteral("INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, CREDI, DEBIT) VALUES (2, 1, 1, '2026-01-02', 500, 0)"),
    QStringLiteral("INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, CREDI, DEBIT) VALUES (3, 2, 1, '2026-01-01', 350, 50)"),
    // extra-budget balances: two equal amounts of one source
    QStringLiteral("INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO_TCE, FONINDUSO, FONGRUPO, FONCODIGO, SALDO_INICIAL) "
                   "VALUES (1, 1, '218810101', '2', '500', '000', 100)"),
    QStringLiteral("INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO_TCE, FONINDUSO, FONGRUPO, FONCODIGO, SALDO_INICIAL) "
                   "VALUES (2, 1, '113510000', '2', '500', '000', 100)"),
    QStringLiteral("INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO_TCE, FONINDUSO, FONGRUPO, FONCODIGO, SALDO_INICIAL) "
                   "VALUES (3, 1, '621100000', '2', '500', '000', 999)"),
    // allocations
    QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, FONINDUSO, FONGRUPO, FONCODIGO, DOTAC) "
                   "VALUES (30, 1, 'N', '2', '500', '000', 0)"),
    QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, FONINDUSO, FONGRUPO, FONCODIGO, BALCO) "
                   "VALUES (31, 1, 'S', '2', '500', '000', '321110000')"),
    QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, FONINDUSO, FONGRUPO, FONCODIGO, DOTAC) "
                   "VALUES (40, 2, 'N', '2', '501', '000', 500)"),
    QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, FONINDUSO, FONGRUPO, FONCODIGO, DOTAC) "
                   "VALUES (50, 1, 'N', '2', '502', '000', 0)"),
    // commitments
    QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, VADEM, DATAE) VALUES (10, 30, 300, '2025-12-01')"),
    QStringLiteral("INSERT INTO VIEWLIQ (PKEMP, VADEM, DATAE) VALUES (10, 100, '2025-12-10')"),
    QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, VADEM, DATAE) VALUES (11, 31, 50, '2025-06-01')"),
    QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, VADEM, DATAE) VALUES (12, 30, 1500, '2026-02-10')"),
    QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, VADEM, DATAE) VALUES (13, 40, 200, '2026-02-10')"),
    // credits and alterations
    QStringLiteral("INSERT INTO DESALD (NLANC, FICHA, VALOR, DTLAN, IE) VALUES (1, 30, 700, '2026-03-10', 2)"),
    QStringLiteral("INSERT INTO DESALD (NLANC, FICHA, VALOR, DTLAN, IE) VALUES (2, 30, 300, '2026-06-10', 3)"),
    QStringLiteral("INSERT INTO DESALD (NLANC, FICHA, VALOR, DTLAN, IE) VALUES (3, 30, 999, '2026-02-01', 1)"),
};

// One row of qrContas as text, so that a whole result can be compared and printed at once. valores
// holds the twelve amounts in the column order given below, separated by single blanks and with
// two decimals each, so a wrong figure can be told by its position.
struct Linha {
    QString campo;
    QString descricao;
    // SALDO EXTRA A_LIQUIDAR LIQUIDADO RP_ALIQUIDAR RP_LIQUIDADO SUF SUPLEMENTACAO
    // CREDITO_SEM_RECURSO DOTACAO EMPENHADO EMPENHO_SEM_RECURSO
    QString valores;
    // Compares member by member. std::vector relies on it when the result of linhas is checked
    // against the expected rows, so the order and the number of rows count as well.
    bool operator==(const Linha&) const = default;
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay in the
// same namespace as Linha. Without it a failed comparison would show the bytes of the struct
// instead of its three texts.
void PrintTo(const Linha& l, std::ostream* os)
{
    *os << (l.campo + QStringLiteral(" | ") + l.descricao + QStringLiteral(" | ") + l.valores).toStdString();
}

// GoogleTest builds a new object of this class for each test, so every test starts from its own
// TestInstalacao, and rows inserted or updated by one are not meant to be relied on by another.
struct SuplementacaoSuperavit : ::testing::Test {
    TestInstalacao inst;
    ScriptedDialogService dialogos;
    // Declared after dialogos because it is constructed from it. Members are destroyed in reverse
    // order, so the scope ends while the service it was given still exists. OneEntity reads the
    // messages back through dialogos.Calls().
    DialogServiceScope escopo{dialogos};

    void SetUp() override { inst.Executa(inst.Ano(), kFixture); }

    // Sets the inputs shared by the tests of exercise 2026. The component switches, the entity
    // choice and the source filters keep the module's defaults, which consolidate the entities and
    // deduct every component: PrintedStatement sets none of them and still expects 450,00 for
    // source 500.000, the figure with all deductions made.
    static void entradas(TDmSuplementacaoSuperavit& dm)
    {
        dm._Titulo = QStringLiteral("Análise de suplementação por Superavit Financeiro");
        // This date falls between the two surplus credits of account 30: the 700,00 of 10 March
        // counts, the 300,00 of 10 June does not. EmptyDateIsToday uses the same rows with both
        // counted.
        dm._DATAFIM = QStringLiteral("30/04/2026");
    }
    // Needs a successful Monta first, since it reads the open qrContas. It walks the dataset from
    // the first row to the last and leaves the cursor at the end.
    static std::vector<Linha> linhas(TDmSuplementacaoSuperavit& dm)
    {
        std::vector<Linha> r;
        TClientDataSet& q = dm.qrContas;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList v;
            // The order of these names must match the order of the amounts in the expected
            // strings. Each amount is brought to two decimals before it becomes text, because
            // equal amounts with a different number of decimals would differ as strings.
            for (const char* c : {"SALDO", "EXTRA", "A_LIQUIDAR", "LIQUIDADO", "RP_ALIQUIDAR", "RP_LIQUIDADO", "SUF",
                                  "SUPLEMENTACAO", "CREDITO_SEM_RECURSO", "DOTACAO", "EMPENHADO",
                                  "EMPENHO_SEM_RECURSO"})
                v << q.FieldByName(QLatin1String(c)).AsCurrency().rescaled(2, RoundingMode::HalfAwayFromZero).toString();
            r.push_back({q.FieldByName(QStringLiteral("CAMPO")).AsString(),
                         q.FieldByName(QStringLiteral("DESCRICAO")).AsString(), v.join(QLatin1Char(' '))});
        }
        return r;
    }
};

// The figures per source, with every component counted and with components
// left out; the two equal extra-budget balances both count.
TEST_F(SuplementacaoSuperavit, FiguresPerSource)
{
    // extra is varied by itself, while the four commitment switches are on together or off
    // together, so the cases show the joint effect of those four.
    struct Caso {
        const char* nome;
        bool extra, rpNProc, rpProc, aPagarNProc, aPagarProc;
        std::vector<Linha> esperado;
    };
    // Source 501.000 reads the same in the three cases because none of the switched components has
    // an amount there. Its cash is 350 credited less 50 debited. Account 40 has 200,00 committed,
    // yet EMPENHADO is expected as 0.00 in this source, which has no credit in DESALD.
    const QString semCredito = QStringLiteral("300.00 0.00 0.00 0.00 0.00 0.00 300.00 0.00 0.00 500.00 0.00 0.00");
    // With everything counted, SUF for 500.000 is 1000 - 200 - 200 - 100 - 50 - 0 = 450, so 250 of
    // the 700 credit has no cover, and the last column is 1800 - 1699 + 250 = 351. Without the
    // extra-budget balances SUF is 650, the uncovered credit 50 and the last column 151. With
    // nothing deducted SUF is 1000, more than the credit, so the uncovered part stops at 0.00
    // instead of turning into -300, and 101 remains.
    const Caso casos[] = {
        {"todos", true, true, true, true, true,
         {{QStringLiteral("500.000"), QStringLiteral("Recursos nao vinculados"),
           QStringLiteral("1000.00 200.00 200.00 100.00 50.00 0.00 450.00 700.00 250.00 1699.00 1800.00 351.00")},
          {QStringLiteral("501.000"), QStringLiteral("Outros nao vinculados"), semCredito}}},
        {"sem extra", false, true, true, true, true,
         {{QStringLiteral("500.000"), QStringLiteral("Recursos nao vinculados"),
           QStringLiteral("1000.00 0.00 200.00 100.00 50.00 0.00 650.00 700.00 50.00 1699.00 1800.00 151.00")},
          {QStringLiteral("501.000"), QStringLiteral("Outros nao vinculados"), semCredito}}},
        {"nenhum", false, false, false, false, false,
         {{QStringLiteral("500.000"), QStringLiteral("Recursos nao vinculados"),
           QStringLiteral("1000.00 0.00 0.00 0.00 0.00 0.00 1000.00 700.00 0.00 1699.00 1800.00 101.00")},
          {QStringLiteral("501.000"), QStringLiteral("Outros nao vinculados"), semCredito}}},
    };
    // Where the amounts come from: commitment 10 gives 300 - 100 = 200 still to liquidate and 100
    // liquidated, and commitment 11 gives the 50 of earlier exercises. EXTRA is 100 + 100; the
    // third balance, 999 under account 621100000, stays out. DOTACAO is 0 + 700 + 999 and
    // EMPENHADO is 300 + 1500.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TDmSuplementacaoSuperavit dm;
        entradas(dm);
        // The switches have to be set before Monta, which works out the rows. A cleared switch
        // turns its column to 0.00 and takes the amount out of SUF, but the row stays while it has
        // other figures.
        dm._chExtra = c.extra;
        dm._chRpNProcessado = c.rpNProc;
        dm._chRpProcessado = c.rpProc;
        dm._chApagarNProcessado = c.aPagarNProc;
        dm._chApagarProcessado = c.aPagarProc;
        ASSERT_TRUE(dm.Monta());
        EXPECT_EQ(linhas(dm), c.esperado);
        // DATAFIM is given with slashes, and the title shows the same day with dots.
        EXPECT_EQ(dm.TITA, QStringLiteral("Análise em 30.04.2026"));
        EXPECT_EQ(dm.TITEMPRESA, QStringLiteral("CONSOLIDADO"));
    }
}

// A source whose only figures come from a cleared component disappears.
TEST_F(SuplementacaoSuperavit, ARowLeftWithNothingIsDropped)
{
    // Source 600 gets an extra-budget balance of 40 and nothing else: no cash, allocation,
    // commitment or credit. Its code 000 is already in FONCODIGO, so just the group has to be
    // added.
    inst.Executa(inst.Ano(),
                 {QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('600', 'So extra')"),
                  QStringLiteral("INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO_TCE, FONINDUSO, FONGRUPO, FONCODIGO, "
                                 "SALDO_INICIAL) VALUES (4, 1, '218800000', '2', '600', '000', 40)")});
    for (const bool extra : {true, false}) {
        TDmSuplementacaoSuperavit dm;
        entradas(dm);
        dm._chExtra = extra;
        ASSERT_TRUE(dm.Monta());
        QStringList campos;
        for (const Linha& l : linhas(dm))
            campos << l.campo;
        // The switch is itself the expected answer: with the balance counted 600.000 is listed,
        // and without it no figure is left and the row is gone.
        EXPECT_EQ(campos.contains(QStringLiteral("600.000")), extra) << campos.join(QLatin1Char(',')).toStdString();
        // Source 502.000 has an allocation of zero and no movement, so it is missing whichever way
        // the switch stands.
        EXPECT_FALSE(campos.contains(QStringLiteral("502.000")));
    }
}

// One entity: its code is a bound value; a blank code is refused, a code that
// is no number raises before anything is read.
TEST_F(SuplementacaoSuperavit, OneEntity)
{
    {
        TDmSuplementacaoSuperavit dm;
        entradas(dm);
        // Index 1 makes the module take the entity from _editempresaText instead of consolidating.
        // Entity 2 has its cash and its allocation in source 501.000 alone, hence the single row,
        // and the title takes the caption of the entity label.
        dm._REntidadeItemIndex = 1;
        dm._editempresaText = QStringLiteral("2");
        dm._LABELEMPRESACaption = QStringLiteral("CAMARA");
        ASSERT_TRUE(dm.Monta());
        const auto l = linhas(dm);
        // Stops the test here if the size differs, since l[0] below must not be read from an empty
        // vector.
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0].campo, QStringLiteral("501.000"));
        EXPECT_EQ(dm.TITEMPRESA, QStringLiteral("CAMARA"));
    }
    {
        TDmSuplementacaoSuperavit dm;
        entradas(dm);
        dm._REntidadeItemIndex = 1;
        dm._editempresaText = QStringLiteral("  ");
        // Two blanks count as no code. Imprimir then shows one message, returns false and leaves
        // qrContas closed, so nothing has been built or printed.
        EXPECT_FALSE(dm.Imprimir());
        const auto calls = dialogos.Calls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].text, QStringLiteral("Empresa deve ser informada!"));
        EXPECT_EQ(calls[0].type, mtInformation);
        EXPECT_FALSE(dm.qrContas.Active());
    }
    {
        TDmSuplementacaoSuperavit dm;
        entradas(dm);
        dm._REntidadeItemIndex = 1;
        dm._editempresaText = QStringLiteral("1 or 1=1");
        // The code has to convert to a number before it can be bound, so this text ends in
        // EConvertError rather than selecting the rows of every entity. The dataset is still
        // closed afterwards, which shows that the conversion comes before the opening.
        EXPECT_THROW(dm.Monta(), EConvertError);
        EXPECT_FALSE(dm.qrContas.Active());
    }
}

// Source filters are bound values too: a quote is only a character.
TEST_F(SuplementacaoSuperavit, SourceFilters)
{
    struct Caso {
        const char* grupo;
        QStringList campos;
    };
    // The complete list of rows is compared, so a filter must also keep the other source out. The
    // third text matches no group, and Monta still returns true: an empty result is not a failure.
    const Caso casos[] = {
        {"500", {QStringLiteral("500.000")}},
        {"501", {QStringLiteral("501.000")}},
        {"500' --", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.grupo);
        TDmSuplementacaoSuperavit dm;
        entradas(dm);
        dm._edfongrupoText = QString::fromUtf8(c.grupo);
        ASSERT_TRUE(dm.Monta());
        QStringList campos;
        for (const Linha& l : linhas(dm))
            campos << l.campo;
        EXPECT_EQ(campos, c.campos);
    }
}

// No reference date: today's, for the credits, the appropriation and the title.
TEST_F(SuplementacaoSuperavit, EmptyDateIsToday)
{
    // The clock has to be fixed before Monta asks for today's date; otherwise the expected title
    // and credits would depend on the day of the run.
    RelogioFixo relogio(QDateTime(QDate(2026, 6, 30), QTime(9, 0)));
    TDmSuplementacaoSuperavit dm;
    // This is what a date mask with nothing typed looks like: the slashes stay, so the text is not
    // empty. entradas is not called because it would fill in the date.
    dm._DATAFIM = QStringLiteral("  /  /    ");
    ASSERT_TRUE(dm.Monta());
    EXPECT_EQ(dm.TITA, QStringLiteral("Análise em 30.06.2026"));
    const auto l = linhas(dm);
    // Guards l[0], which is source 500.000. SUF stays at 450, so 1000 - 450 = 550 has no cover.
    // The appropriation becomes 700 + 300 + 999 = 1999, and 1800 - 1999 + 550 gives 351 again,
    // because the added credit raises both sides equally.
    ASSERT_FALSE(l.empty());
    // The credit of 10 June counts now: 1.000,00 opened, 300,00 more altered.
    EXPECT_EQ(l[0].valores,
              QStringLiteral("1000.00 200.00 200.00 100.00 50.00 0.00 450.00 1000.00 550.00 1999.00 1800.00 351.00"));
}

// The printed statement: headers, rows and totals.
TEST_F(SuplementacaoSuperavit, PrintedStatement)
{
    TDmSuplementacaoSuperavit dm;
    entradas(dm);
    const QString pdf = inst.Raiz() + QStringLiteral("Suplementacao.pdf");
    // With a PDF file as the device and the print dialog turned off, Imprimir can run unattended.
    dm.Relatorio.output.device = TReportDevice::Pdf;
    dm.Relatorio.output.fileName = pdf;
    dm.Relatorio.output.showPrintDialog = false;
    ASSERT_TRUE(dm.Imprimir());
    // Imprimir closes the dataset when it is done, whereas after Monta it stays open for linhas to
    // read.
    EXPECT_FALSE(dm.qrContas.Active());
    QProcess p;
    // Needs the pdftotext program on the search path. The layout option keeps the cells of a
    // printed row on one line, and the final dash sends the text to standard output.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Also false when the program could not be started, so a machine without it fails here and not
    // on a long list of missing texts.
    ASSERT_TRUE(p.waitForFinished(60000));
    // Runs of blanks and line breaks shrink to one blank, so a whole printed row can be searched
    // for as one string whatever the column spacing.
    const QString texto = QString::fromUtf8(p.readAllStandardOutput()).simplified();
    // A printed row carries the last six of the twelve columns, from SUF on. The totals add both
    // sources: 450 + 300 = 750 and 1699 + 500 = 2199, while the other four equal those of 500.000
    // because 501.000 adds zero to them.
    for (const char* t :
         {"PREFEITURA MUNICIPAL DE TESTE", "RUA DAS FLORES, 10", "11.222.333/0001-44", "Exercício: 2026",
          "Entidade: CONSOLIDADO", "Análise em 30.04.2026", "pag 1",
          "Análise de suplementação por Superavit Financeiro", "SUFICIENCIA/", "INSUFICIENCIA", "(E=D-C)",
          "DESPESA EMPENHADA", "(H)=F-G-E",
          "500.000 Recursos nao vinculados 450,00 700,00 250,00 1.699,00 1.800,00 351,00",
          "501.000 Outros nao vinculados 300,00 0,00 0,00 500,00 0,00 0,00",
          "Total: 750,00 700,00 250,00 2.199,00 1.800,00 351,00"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    // Without detail no group header line.
    EXPECT_FALSE(texto.contains(QStringLiteral("DR - ")));
    // When REPORT_TEST_OUTPUT names a folder, the PDF is kept there for viewing; when it is unset
    // or empty, nothing is copied.
    const QString dest = qEnvironmentVariable("REPORT_TEST_OUTPUT");
    if (!dest.isEmpty()) {
        // QFile::copy does not overwrite, so a PDF left by an earlier run has to go first.
        QFile::remove(QDir(dest).filePath(QStringLiteral("Suplementacao.pdf")));
        QFile::copy(pdf, QDir(dest).filePath(QStringLiteral("Suplementacao.pdf")));
    }
}

// The texts the report lays out, page after page.
QStringList textos(TReport& r)
{
    // Reads the laid-out pages directly, without a device or a file, so a test can call it after
    // Monta alone. Operations of other kinds are skipped.
    QStringList t;
    for (const auto& pagina : r.layout().pages)
        for (const TReportOp& op : pagina.ops)
            if (op.kind == TReportOp::Kind::Text)
                t << op.text;
    return t;
}

// With the detail, a row per source and application group, under a group
// header with its sums.
TEST_F(SuplementacaoSuperavit, DetailedSources)
{
    // The updates have no WHERE, so cash, allocations, extra-budget balances and commitments all
    // receive application group 001. Each source then has a single key, and its amounts stay
    // together in one row.
    inst.Executa(inst.Ano(),
                 {QStringLiteral("INSERT INTO VINGRUPO (PK_VINGRUPO, VINGRUPO, VINGRUPONOME) VALUES (1, '001', 'Livre')"),
                  QStringLiteral("UPDATE DESCON_DETALHE SET VINGRUPO = '001'"),
                  QStringLiteral("UPDATE DESDIS SET VINGRUPO = '001'"), QStringLiteral("UPDATE EXTRA SET VINGRUPO = '001'"),
                  QStringLiteral("UPDATE DESPES SET VINGRUPO = '001'")});
    TDmSuplementacaoSuperavit dm;
    entradas(dm);
    dm._chExibeFonteDetalhada = true;
    ASSERT_TRUE(dm.Monta());
    // The figures equal those without detail. What changes is the key, which now ends in the
    // application group, and the description, which comes from VINGRUPONOME instead of the source
    // group's text.
    const std::vector<Linha> esperado = {
        {QStringLiteral("500.000.0-001"), QStringLiteral("Livre"),
         QStringLiteral("1000.00 200.00 200.00 100.00 50.00 0.00 450.00 700.00 250.00 1699.00 1800.00 351.00")},
        {QStringLiteral("501.000.0-001"), QStringLiteral("Livre"),
         QStringLiteral("300.00 0.00 0.00 0.00 0.00 0.00 300.00 0.00 0.00 500.00 0.00 0.00")}};
    EXPECT_EQ(linhas(dm), esperado);
    const QStringList t = textos(dm.Relatorio);
    EXPECT_TRUE(t.contains(QStringLiteral("DR - 500.000.0-001"))) << t.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("DR - 501.000.0-001")));
    EXPECT_EQ(t.count(QStringLiteral("351,00")), 3); // the row, its group, the total
}

// Up to 2022 the rows are the application groups, and the allocations of
// source code 02 count.
TEST_F(SuplementacaoSuperavit, ExercisesUpTo2022)
{
    // The exercise is read from CADCLI.MEXER, so changing it is enough to move the module to 2022.
    // The fixture's cash, commitments and credits are dated 2025 or 2026 and fall after the
    // reference date, but the EXTRA balances carry no date and have to be deleted.
    inst.Executa(inst.Ano(),
                 {QStringLiteral("UPDATE CADCLI SET MEXER = '2022'"), QStringLiteral("DELETE FROM EXTRA"),
                  QStringLiteral("INSERT INTO VINGRUPO (PK_VINGRUPO, VINGRUPO, VINGRUPONOME) VALUES (1, '001', 'Livre')"),
                  QStringLiteral("INSERT INTO VINCODIGO (PK_VINCODIGO, FK_VINGRUPO, VINCODIGO, VINCODIGONOME) "
                                 "VALUES (1, 1, '0001', 'Geral')"),
                  QStringLiteral("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, ISF, VINGRUPO, VINCODIGO) "
                                 "VALUES (1, 2, 'F', '001', '0001')"),
                  QStringLiteral("INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, CREDI, DEBIT) "
                                 "VALUES (10, 1, 2, '2022-01-01', 80, 0)"),
                  QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, FONCODIGO, VINGRUPO, VINCODIGO, DOTAC) "
                                 "VALUES (60, 1, 'N', '02', '001', '0001', 0)"),
                  QStringLiteral("INSERT INTO DESALD (NLANC, FICHA, VALOR, DTLAN, IE) VALUES (10, 60, 100, '2022-03-01', 2)")});
    struct Caso {
        bool detalhe;
        Linha esperado;
    };
    // Cash of 80 against a credit of 100 leaves 20 without cover. The appropriation is 0 + 100 and
    // nothing is committed, so 0 - 100 + 20 would be -80 and the last column stops at 0.00. Detail
    // changes the key from group to group and code, and the name from VINGRUPO's to VINCODIGO's.
    const Caso casos[] = {
        {false, {QStringLiteral("001"), QStringLiteral("Livre"),
                 QStringLiteral("80.00 0.00 0.00 0.00 0.00 0.00 80.00 100.00 20.00 100.00 0.00 0.00")}},
        {true, {QStringLiteral("001-0001"), QStringLiteral("Geral"),
                QStringLiteral("80.00 0.00 0.00 0.00 0.00 0.00 80.00 100.00 20.00 100.00 0.00 0.00")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.detalhe);
        TDmSuplementacaoSuperavit dm;
        // entradas is not used because its date lies in 2026, outside the exercise under test.
        dm._DATAFIM = QStringLiteral("30/04/2022");
        dm._chExibeFonteDetalhada = c.detalhe;
        ASSERT_TRUE(dm.Monta());
        EXPECT_EQ(dm.Exercicio, 2022);
        // The one-element vector also demands that there is no second row, so the fixture's
        // allocations without an application group must not show up.
        EXPECT_EQ(linhas(dm), std::vector<Linha>{c.esperado});
    }
}

// The funding-source detail level: the module's parameter, else the state.
TEST_F(SuplementacaoSuperavit, SourceDetailInUse)
{
    struct Caso {
        const char* uf;
        const char* ano;
        const char* pcasp;
        bool esperado;
    };
    // The MG and PI pairs stand on both sides of the first year in use, 2023 and 2020. For MT in
    // 2014 the PCASP flag decides, while 2013 gives true even with N.
    const Caso casos[] = {
        {"SP", "2026", "N", false}, {"RO", "2015", "N", true},  {"MG", "2022", "N", false},
        {"MG", "2023", "N", true},  {"PI", "2019", "N", false}, {"PI", "2020", "N", true},
        {"MT", "2014", "S", true},  {"MT", "2014", "N", false}, {"MT", "2013", "N", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.uf) + c.ano + c.pcasp);
        // CADCLI holds a single row, so the update needs no WHERE. The values are listed in the
        // order in which the parameters appear in the text.
        inst.Executa(inst.Ano(), QStringLiteral("UPDATE CADCLI SET EST = :EST, MEXER = :ANO, PCASP = :PCASP"),
                     {Variant(QString::fromUtf8(c.uf)), Variant(QString::fromUtf8(c.ano)),
                      Variant(QString::fromUtf8(c.pcasp))});
        // An open dataset keeps the row it has already fetched. Closing it makes the function read
        // the row just updated and not the one of the previous case.
        DM->QRCliente.Close();
        EXPECT_EQ(Usa_Detalhamento_Fonte(), c.esperado);
    }
}

} // namespace TDmSuplementacaoSuperavitTest_
