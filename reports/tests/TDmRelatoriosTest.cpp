/*
 * Checks the statement of credits opened by excess of revenue from the database up to the text of
 * the PDF. The fixture builds an installation with known accounts, postings, credits and
 * commitments, and TDmRelatorios is created on top of it. Abre_Creditos_Excesso fills CdsExcesso
 * with one row per source, and Execute_Creditos_Excesso also sends the report to the preview,
 * where a handler keeps the document for the tests. The exercise stored in the client row selects
 * the form of the source codes, so it has to be set before the module is created. The last test
 * queries the two budget procedures directly.
 */
#include "reports/TDmRelatorios.h"

#include "core/TPesquisaEmpresaDados.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/base/Exception.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/TReportDocument.h"
#include "platform/testkit/Printers.h"
#include "platform/text/Regional.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

namespace TDmRelatoriosTest_ {

// Sources (group.code, detail, application group) of the fixture month, May:
//   1.500.1001-100  entity 1, revenue account 1, expense account 10
//   1.501 (no detail)-100  entity 1, revenue 2, expense 11
//   1.500.1001-200  entity 2, revenue 4, expense 12
// and a source of use indicator 2 (revenue 3), which from 2023 on stays out.
const QStringList kFixture = {
    QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, DB, NOME) VALUES (1, -1, 'PREFEITURA MUNICIPAL')"),
    QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, DB, NOME) VALUES (2, -1, 'CÂMARA MUNICIPAL')"),
    QStringLiteral("INSERT INTO RECDIS (FICHA, DB, EMPRESA, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, FRC, TOTOR) "
                   "VALUES (1, -1, 1, '1', '1', '500', '1001', '100', '100', 1000)"),
    QStringLiteral("INSERT INTO RECDIS (FICHA, DB, EMPRESA, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, FRC, TOTOR) "
                   "VALUES (2, -1, 1, '1', '1', '501', NULL, '100', '100', 2000)"),
    QStringLiteral("INSERT INTO RECDIS (FICHA, DB, EMPRESA, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, FRC, TOTOR) "
                   "VALUES (3, -1, 1, '2', '1', '500', '1001', '100', '100', 999)"),
    QStringLiteral("INSERT INTO RECDIS (FICHA, DB, EMPRESA, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, FRC, TOTOR) "
                   "VALUES (4, -1, 2, '1', '1', '500', '1001', '200', '100', 50)"),
    // The forecast of account 1 raised before the period: 1.200,00.
    QStringLiteral("INSERT INTO RECALP (NLANC, FICHA, VALOR, DTLAN) VALUES (1, 1, 200, '2026-03-01')"),
    QStringLiteral("INSERT INTO RECEIT (NLANC, DB, FICHA, DTLAN, VAREC) VALUES (1, -1, 1, '2026-05-05', 1300)"),
    QStringLiteral("INSERT INTO RECEIT (NLANC, DB, FICHA, DTLAN, VAREC) VALUES (2, -1, 1, '2026-04-02', 400)"),
    QStringLiteral("INSERT INTO RECEIT (NLANC, DB, FICHA, DTLAN, VAREC) VALUES (3, -1, 2, '2026-05-20', 1500)"),
    QStringLiteral("INSERT INTO RECEIT (NLANC, DB, FICHA, DTLAN, VAREC) VALUES (4, -1, 3, '2026-05-05', 10)"),
    QStringLiteral("INSERT INTO RECEIT (NLANC, DB, FICHA, DTLAN, VAREC) VALUES (5, -1, 4, '2026-05-06', 70)"),

    QStringLiteral("INSERT INTO DESDIS (FICHA, DB, EMPRESA, EXTRA, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, FRC, "
                   "DOTAC) VALUES (10, -1, 1, 'N', '1', '1', '500', '1001', '100', '100', 800)"),
    QStringLiteral("INSERT INTO DESDIS (FICHA, DB, EMPRESA, EXTRA, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, FRC, "
                   "DOTAC) VALUES (11, -1, 1, 'N', '1', '1', '501', NULL, '100', '100', 1000)"),
    QStringLiteral("INSERT INTO DESDIS (FICHA, DB, EMPRESA, EXTRA, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, FRC, "
                   "DOTAC) VALUES (12, -1, 2, 'N', '1', '1', '500', '1001', '200', '100', 30)"),
    QStringLiteral("INSERT INTO CADDECRETO (PK_CADDECRETO, DECRETONUM, DECRETOTIPO) VALUES (1, '15/2026', 'D')"),
    // Credits by excess (IE 2) in May count; one of April, one by surplus
    // (IE 3) and one without a decree only raise the appropriation.
    QStringLiteral("INSERT INTO DESALD (NLANC, FICHA, IE, VALOR, DTLAN, FK_DECRETO) VALUES (1, 10, 2, 500, '2026-05-15', 1)"),
    QStringLiteral("INSERT INTO DESALD (NLANC, FICHA, IE, VALOR, DTLAN, FK_DECRETO) VALUES (2, 11, 2, 100, '2026-05-15', 1)"),
    QStringLiteral("INSERT INTO DESALD (NLANC, FICHA, IE, VALOR, DTLAN, FK_DECRETO) VALUES (3, 10, 2, 300, '2026-04-15', 1)"),
    QStringLiteral("INSERT INTO DESALD (NLANC, FICHA, IE, VALOR, DTLAN, FK_DECRETO) VALUES (4, 10, 3, 50, '2026-05-15', 1)"),
    QStringLiteral("INSERT INTO DESALD (NLANC, FICHA, IE, VALOR, DTLAN, FK_DECRETO) VALUES (5, 10, 2, 70, '2026-05-16', NULL)"),
    QStringLiteral("INSERT INTO DESALD (NLANC, FICHA, IE, VALOR, DTLAN, FK_DECRETO) VALUES (6, 12, 2, 20, '2026-05-15', 1)"),
    // Committed: 1.500,00 less an annulment of 100,00 in May on account 10,
    // 200,00 in April.
    QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, VADEM, DATAE) VALUES (1, 10, 1500, '2026-05-03')"),
    QStringLiteral("INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, VADEM, DATAE) VALUES (2, 1, 10, -100, '2026-05-04')"),
    QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, VADEM, DATAE) VALUES (3, 10, 200, '2026-04-01')"),
    QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, VADEM, DATAE) VALUES (4, 11, 400, '2026-05-07')"),
    QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, VADEM, DATAE) VALUES (5, 12, 60, '2026-05-07')"),
};

// The order is that of the letters B to J, and the expected rows are written in the same order. An
// index into valores follows it too: 0 is the forecast and 1 the amount collected.
const char* const kColunas[] = {"RECPREV",   "RECARREC",  "EXCESSOARREC", "EXCESSO",
                                "CREDITOS_SEM_RECURSO", "DESPPREV", "EMPENHADO", "A_EMPENHAR",
                                "EMPENHADO_SEM_RECURSO"};

// A row of the statement as text. Comparing the displayed text covers the number format along with
// the amount.
struct Linha {
    QString campo;
    // The code the rows are grouped by. Without detail it equals campo; with detail it lacks the
    // application group, as 1.500.1001 for 1.500.1001-200.
    QString agrupa;
    QStringList valores; // the nine columns, B to J
};

// Carries the installation and the captured previews of one test. No test needs a screen, since
// the handler set here receives what would be previewed.
struct Relatorios : ::testing::Test {
    // Held by pointer because prepara has to destroy one installation and build another within the
    // same test.
    std::unique_ptr<TestInstalacao> inst;
    TReport::TPreviewHandler anterior;
    // Filled together with saidas, one entry each per preview, so the same index belongs to the
    // same report. Clear both or neither.
    std::vector<TReportDocument> previas;
    std::vector<TReportOutput> saidas;

    void SetUp() override
    {
        // The handler refers to this fixture object and is installed for the whole process, so it
        // must not outlive the test. The one it replaces is kept for TearDown.
        anterior = TReport::setPreviewHandler([this](const TReportDocument& doc, const TReportOutput& out) {
            previas.push_back(doc);
            saidas.push_back(out);
        });
        prepara(QStringLiteral("2026"));
    }
    void TearDown() override
    {
        // Puts the earlier handler back before the fixture goes away; otherwise a later preview
        // would write into vectors that no longer exist.
        TReport::setPreviewHandler(anterior);
        inst.reset();
    }
    // A fresh installation whose client row has that exercise.
    void prepara(const QString& exercicio)
    {
        // The old installation is released before the new one is built. The assignment below would
        // on its own build the second while the first still exists.
        inst.reset();
        // The installation stays that of 2026 whatever exercicio says; the argument reaches only
        // the client row.
        inst = std::make_unique<TestInstalacao>(QStringLiteral("2026"), false);
        inst->Executa(inst->Ano(),
                      QStringList{QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, DB, CGC, MEXER, EST, CLNT1) VALUES "
                                                 "(1, -1, '12.345.678/0001-90', '%1', 'MG', 'PREFEITURA MUNICIPAL DE "
                                                 "SÃO TOMÉ')")
                                      .arg(exercicio)}
                          + kFixture);
        // Comes after the inserts, so the client row with its exercise is already there when the
        // data module is created.
        inst->CriaDM();
    }
    static std::vector<Linha> linhas(TDmRelatorios& dm)
    {
        // Reads the dataset from the first row and leaves it at the end. The order of the rows is
        // kept and is part of what the tests compare.
        std::vector<Linha> r;
        TClientDataSet& ds = dm.CdsExcesso;
        for (ds.First(); !ds.Eof(); ds.Next()) {
            Linha l{ds.FieldByName(QStringLiteral("CAMPO")).AsString(),
                    ds.FieldByName(QStringLiteral("CAMPO_AGRUPA")).AsString(),
                    {}};
            for (const char* c : kColunas)
                l.valores << ds.FieldByName(QLatin1String(c)).DisplayText();
            r.push_back(l);
        }
        return r;
    }
    static void confere(const std::vector<Linha>& obtidas, const std::vector<Linha>& esperadas)
    {
        // Leaves this function when the counts differ, before an index runs past the shorter list.
        // The caller goes on with its next case.
        ASSERT_EQ(obtidas.size(), esperadas.size());
        for (size_t i = 0; i < esperadas.size(); ++i) {
            SCOPED_TRACE(esperadas[i].campo.toStdString());
            EXPECT_EQ(obtidas[i].campo, esperadas[i].campo);
            EXPECT_EQ(obtidas[i].agrupa, esperadas[i].agrupa);
            EXPECT_EQ(obtidas[i].valores, esperadas[i].valores);
        }
    }
    QString pdf(const TReportDocument& doc, const TReportOutput& out, const QString& nome)
    {
        // The file goes into the installation's directory, so reports of one test need different
        // names.
        const QString arquivo = inst->Raiz() + nome;
        ReportWritePdf(doc, arquivo, out);
        QProcess p;
        // Needs the pdftotext program on the path. "-layout" keeps the cells of a row on one line,
        // and the final "-" sends the text to standard output.
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
        // These are EXPECT and not ASSERT because the function returns a value, which ASSERT does
        // not allow. If the program cannot be run the test is marked failed and the search for the
        // expected texts goes on with what was read.
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

// Turns the nine amounts of an expected row into the same type that linhas produces.
QStringList v(std::initializer_list<const char*> t)
{
    QStringList r;
    for (const char* s : t)
        r << QString::fromUtf8(s);
    return r;
}

// Per source, for May: (B) forecast, (C) collected, (D) = C-B or 0,
// (E) credits by excess, (F) = E-D or 0, (G) appropriation, (H) committed,
// (I) = G-H or 0, (J) = what H exceeds G-F by.
TEST_F(Relatorios, EachSourceOfTheStatement)
{
    struct Caso {
        const char* nome;
        bool detalhe;
        const char* entidade;
        std::vector<Linha> esperadas;
    };
    // Source 1.500 consolidated joins accounts 1 and 10 with 4 and 12. Forecast: 1.000 + 200 + 50
    // = 1.250. Collected in May: 1.300 + 70 = 1.370, an excess of 120. Credits: 500 + 20 = 520, of
    // which 400 have no cover. Appropriation: 800 + 920 and 30 + 20, together 1.770. Committed:
    // 1.400 + 60 = 1.460, which leaves 310. The last column is 1.460 - (1.770 - 400) = 90. Revenue
    // account 3 would have added 999 to the forecast and 10 to the collection.
    const std::vector<Caso> casos = {
        {"consolidated",
         false,
         "",
         {{QStringLiteral("1.500"), QStringLiteral("1.500"),
           v({"1.250,00", "1.370,00", "120,00", "520,00", "400,00", "1.770,00", "1.460,00", "310,00", "90,00"})},
          // Collected below the forecast: every excess credit is without resources.
          {QStringLiteral("1.501"), QStringLiteral("1.501"),
           v({"2.000,00", "1.500,00", "0,00", "100,00", "100,00", "1.100,00", "400,00", "700,00", "0,00"})}}},
        {"entity 1",
         false,
         "1",
         {{QStringLiteral("1.500"), QStringLiteral("1.500"),
           v({"1.200,00", "1.300,00", "100,00", "500,00", "400,00", "1.720,00", "1.400,00", "320,00", "80,00"})},
          {QStringLiteral("1.501"), QStringLiteral("1.501"),
           v({"2.000,00", "1.500,00", "0,00", "100,00", "100,00", "1.100,00", "400,00", "700,00", "0,00"})}}},
        {"detailed",
         true,
         " ",
         {{QStringLiteral("1.500.1001-100"), QStringLiteral("1.500.1001"),
           v({"1.200,00", "1.300,00", "100,00", "500,00", "400,00", "1.720,00", "1.400,00", "320,00", "80,00"})},
          {QStringLiteral("1.500.1001-200"), QStringLiteral("1.500.1001"),
           v({"50,00", "70,00", "20,00", "20,00", "0,00", "50,00", "60,00", "0,00", "10,00"})},
          // A source without detail shows 0.
          {QStringLiteral("1.501.0-100"), QStringLiteral("1.501.0"),
           v({"2.000,00", "1.500,00", "0,00", "100,00", "100,00", "1.100,00", "400,00", "700,00", "0,00"})}}},
    };
    // One module serves the three cases, so each call also has to replace the rows and the dates
    // left by the one before.
    TDmRelatorios dm;
    EXPECT_EQ(dm.EXERCICIO, QStringLiteral("2026"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The entity of the detailed case is a single blank and still means all entities, as its
        // -200 row of entity 2 shows.
        dm.Abre_Creditos_Excesso(QStringLiteral("01/05/2026"), QStringLiteral("31/05/2026"), c.detalhe,
                                 QString::fromUtf8(c.entidade), QStringLiteral("PREFEITURA MUNICIPAL"));
        // The module keeps the period with dots between the parts, not with the slashes it was
        // given.
        EXPECT_EQ(dm.dtIni, QStringLiteral("01.05.2026"));
        EXPECT_EQ(dm.dtFim, QStringLiteral("31.05.2026"));
        confere(linhas(dm), c.esperadas);
    }
}

// A blank period is the whole exercise: April's collection, credit and
// commitment come in.
TEST_F(Relatorios, ABlankPeriodIsTheWholeExercise)
{
    TDmRelatorios dm;
    // Nothing typed, the blank input mask and a date of zeros are treated alike.
    for (const char* branco : {"", "  /  /    ", "00/00/0000"}) {
        SCOPED_TRACE(branco);
        dm.Abre_Creditos_Excesso(QString::fromUtf8(branco), QString::fromUtf8(branco), false, QStringLiteral("1"),
                                 QString());
        EXPECT_EQ(dm.dtIni, QStringLiteral("01.01.2026"));
        EXPECT_EQ(dm.dtFim, QStringLiteral("31.12.2026"));
        // Against the May figures of entity 1, April adds 400 collected, a credit of 300 and 200
        // committed. The excess becomes 1.700 - 1.200 = 500, the uncovered credits 800 - 500 =
        // 300, and the last column 1.600 - (1.720 - 300) = 180. Forecast and appropriation do not
        // change, because they already include what was altered before May.
        confere(linhas(dm),
                {{QStringLiteral("1.500"), QStringLiteral("1.500"),
                  v({"1.200,00", "1.700,00", "500,00", "800,00", "300,00", "1.720,00", "1.600,00", "120,00",
                     "180,00"})},
                 {QStringLiteral("1.501"), QStringLiteral("1.501"),
                  v({"2.000,00", "1.500,00", "0,00", "100,00", "100,00", "1.100,00", "400,00", "700,00", "0,00"})}});
    }
}

// Up to 2022 the code is the source's second character (FRC, or FONCODIGO
// with detail) and the application group's second and third, and every use
// indicator counts.
TEST_F(Relatorios, BeforeTwentyTwentyThreeTheOldCodes)
{
    // Builds the installation a second time, now with 2022 in the client row. This has to happen
    // before the module below is created.
    prepara(QStringLiteral("2022"));
    // Gives account 3 a different second character in each column: 3 in FRC 130 and 4 in FONCODIGO
    // 247. The result then tells which of the two columns was used.
    inst->Executa(inst->Ano(), {QStringLiteral("UPDATE RECDIS SET FRC = '130', FONCODIGO = '247' WHERE FICHA = 3")});
    TDmRelatorios dm;
    EXPECT_EQ(dm.EXERCICIO, QStringLiteral("2022"));
    dm.Abre_Creditos_Excesso(QStringLiteral("01/05/2026"), QStringLiteral("31/05/2026"), false, QString(), QString());
    // Every account of the fixture has source 100 (FRC) or 500/501 (code)
    // and application group 100 or 200: all of them give "000".
    const std::vector<Linha> curtas = linhas(dm);
    // Two rows are needed before the indexes below may be used.
    ASSERT_EQ(curtas.size(), 2u);
    EXPECT_EQ(curtas[0].campo, QStringLiteral("000"));
    // Revenue account 3 (FRC 130, application group 100), use indicator 2.
    EXPECT_EQ(curtas[1].campo, QStringLiteral("300"));
    // The forecast and the collection of account 3 alone. From 2023 on this account is left out,
    // so its amounts here show that the use indicator is not looked at for 2022.
    EXPECT_EQ(curtas[1].valores[0], QStringLiteral("999,00"));
    EXPECT_EQ(curtas[1].valores[1], QStringLiteral("10,00"));

    // With detail the application group is appended, which splits 000 into -100 and -200. Codes
    // 500 and 501 have the same second character, so accounts 1 and 2 still share one row.
    dm.Abre_Creditos_Excesso(QStringLiteral("01/05/2026"), QStringLiteral("31/05/2026"), true, QString(), QString());
    QStringList campos, grupos;
    for (const Linha& l : linhas(dm)) {
        campos << l.campo;
        grupos << l.agrupa;
    }
    // With detail the code's character is FONCODIGO's (247 for account 3).
    EXPECT_EQ(campos, (QStringList{QStringLiteral("000-100"), QStringLiteral("000-200"), QStringLiteral("400-100")}));
    // The two rows of 000 stay in one group although their application groups differ.
    EXPECT_EQ(grupos, (QStringList{QStringLiteral("000"), QStringLiteral("000"), QStringLiteral("400")}));
}

TEST_F(Relatorios, TheSourceExpressionByYear)
{
    // Account 1 gets a different digit in each place that the old codes read, so a wrong column or
    // position gives a wrong code. Account 2 stays as it is, for the source without detail.
    inst->Executa(inst->Ano(), {QStringLiteral("UPDATE RECDIS SET FRC = '130', FONCODIGO = '247', VINGRUPO = '159' "
                                               "WHERE FICHA = 1")});
    TDmRelatorios dm;
    struct Caso {
        const char* ano;
        bool abreviado;
        const char* esperado;
    };
    // Account 1: group 1, code 247, detail 1001, FRC 130, application group
    // 159; account 2: 1, 501, no detail, 100, 100.
    const Caso casos[] = {
        {"", true, "1.247|1.501"},    {"", false, "1.247.1001|1.501.0"}, {"2023", false, "1.247.1001|1.501.0"},
        {"2022", true, "359|000"},    {"2022", false, "459|000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.ano) + (c.abreviado ? " short" : " full"));
        TFDQuery q;
        q.setConnection(&DM->Conexao);
        // The method returns a piece of SQL and not a value. Its first argument must be the alias
        // that the FROM clause gives to the table, here b.
        q.setSQL(QStringLiteral("SELECT ") + dm.MONTA_FONTE_RECURSO(QStringLiteral("b"), c.abreviado,
                                                                    QString::fromUtf8(c.ano))
                 + QStringLiteral(" AS CODIGO FROM RECDIS b WHERE b.FICHA IN (1, 2) ORDER BY b.FICHA"));
        // Running the expression in the database checks its result, and the wording of the SQL
        // stays free to change.
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName(QStringLiteral("CODIGO")).AsString();
        EXPECT_EQ(r.join(QLatin1Char('|')), QString::fromUtf8(c.esperado));
    }
}

// The entity code is a bound value: a code that is no whole number raises
// before anything runs or prints.
TEST_F(Relatorios, AnEntityCodeThatIsNoNumberPrintsNothing)
{
    TDmRelatorios dm;
    for (const char* codigo : {"1 or 1=1", "1; DELETE FROM DESDIS", "x"}) {
        SCOPED_TRACE(codigo);
        // The dates are blank and therefore valid, so the exception is caused by the entity code.
        EXPECT_THROW(dm.Execute_Creditos_Excesso(QString(), QString(), false, QString::fromUtf8(codigo), QString()),
                     EConvertError);
        // The dataset was not opened, so the conversion fails before the rows are fetched.
        EXPECT_FALSE(dm.CdsExcesso.Active());
    }
    // The handler was not called for any of the codes.
    EXPECT_TRUE(previas.empty());
    // Looking up a name is more lenient than running the statement: a code that is unknown or no
    // number gives an empty name and raises nothing.
    EXPECT_EQ(TPesquisaEmpresaDados::NomeEntidade(QStringLiteral("2")), QStringLiteral("CÂMARA MUNICIPAL"));
    EXPECT_EQ(TPesquisaEmpresaDados::NomeEntidade(QStringLiteral("9")), QString());
    EXPECT_EQ(TPesquisaEmpresaDados::NomeEntidade(QStringLiteral("1 or 1=1")), QString());
}

TEST_F(Relatorios, AnImpossibleDateRaises)
{
    TDmRelatorios dm;
    // A text that is filled in has to be a real date, and February has no 31st. Only a blank bound
    // is replaced by the limits of the exercise.
    EXPECT_THROW(dm.Execute_Creditos_Excesso(QStringLiteral("31/02/2026"), QString(), false, QString(), QString()),
                 EConvertError);
    EXPECT_TRUE(previas.empty());
}

// The statement as printed: headers, the rows, the group sums with detail
// and the totals, in the PDF's text.
TEST_F(Relatorios, ThePrintedStatement)
{
    TDmRelatorios dm;
    dm.Execute_Creditos_Excesso(QStringLiteral("01/05/2026"), QStringLiteral("31/05/2026"), false, QString(),
                                QString());
    // Stops before previas[0] is read if nothing was previewed.
    ASSERT_EQ(previas.size(), 1u);
    EXPECT_EQ(previas[0].page.orientation, QPageLayout::Landscape);
    EXPECT_EQ(previas[0].page.paper, QPageSize::A4);
    // The output settings reach the handler separately from the document and are passed on to
    // ReportWritePdf, so the file is written as the preview asked for.
    EXPECT_TRUE(saidas[0].pdfA);
    const QString texto = pdf(previas[0], saidas[0], QStringLiteral("consolidado.pdf"));
    // Reduces each run of blanks and line breaks to one blank. The layout option pads the columns
    // with a varying number of blanks, and without this step a whole row could not be searched for
    // as one text.
    const QString plano = texto.simplified();
    // The totals add up the rows and are not calculated again from other totals. The excess is 120
    // + 0 = 120, although 2.870 collected is below the 3.250 forecast and would give 0. Headings
    // that wrap inside their cell are searched for in pieces.
    for (const char* esperado :
         {"PREFEITURA MUNICIPAL DE SÃO TOMÉ",
          "DEMONSTRATIVO DE CRÉDITOS ADICIONAIS ABERTOS POR EXCESSO DE ARRECADAÇÃO", "Exercício 2026",
          "PERÍODO DE 01/05/2026 ATÉ 31/05/2026", "CONSOLIDADO", "DR", "(B) Receita Prevista", "(C) Receita",
          "Arrecadada", "Excesso de", "Arrecadação", "(H) Despesa", "Empenhada",
          "1.500 1.250,00 1.370,00 120,00 520,00 400,00 1.770,00 1.460,00 310,00 90,00",
          "1.501 2.000,00 1.500,00 0,00 100,00 100,00 1.100,00 400,00 700,00 0,00",
          "Total: 3.250,00 2.870,00 120,00 620,00 500,00 2.870,00 1.860,00 1.010,00 90,00"})
        EXPECT_TRUE(plano.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    // Without detail there is no group header: each code prints once.
    EXPECT_EQ(plano.count(QStringLiteral("1.500 ")), 1) << texto.toStdString();

    // Removes the first report from both lists, so that index 0 below is the detailed one.
    previas.clear();
    saidas.clear();
    dm.Execute_Creditos_Excesso(QStringLiteral("01/05/2026"), QStringLiteral("31/05/2026"), true, QStringLiteral("1"),
                                QStringLiteral("PREFEITURA MUNICIPAL"));
    ASSERT_EQ(previas.size(), 1u);
    const QString detalhado = pdf(previas[0], saidas[0], QStringLiteral("detalhado.pdf")).simplified();
    // With detail each group has a line starting with DR that carries its sums. For entity 1 the
    // groups have a single row, so the two lines show the same amounts.
    for (const char* esperado :
         {"PREFEITURA MUNICIPAL", "DR 1.500.1001 1.200,00 1.300,00 100,00 500,00 400,00 1.720,00 1.400,00 320,00 80,00",
          "1.500.1001-100 1.200,00 1.300,00 100,00 500,00 400,00 1.720,00 1.400,00 320,00 80,00",
          "DR 1.501.0 2.000,00 1.500,00 0,00 100,00 100,00 1.100,00 400,00 700,00 0,00",
          "1.501.0-100 2.000,00 1.500,00 0,00 100,00 100,00 1.100,00 400,00 700,00 0,00",
          "Total: 3.200,00 2.800,00 100,00 600,00 500,00 2.820,00 1.800,00 1.020,00 80,00"})
        EXPECT_TRUE(detalhado.contains(QString::fromUtf8(esperado))) << esperado << "\n" << detalhado.toStdString();
    // The word stands in the heading only when no entity was chosen.
    EXPECT_FALSE(detalhado.contains(QStringLiteral("CONSOLIDADO")));
    // Application group 200 occurs only in the accounts of entity 2, so its code may not appear
    // here.
    EXPECT_FALSE(detalhado.contains(QStringLiteral("-200")));
}

// The group sums are those of the group's rows, computed ahead, and a group
// is kept on one page.
TEST_F(Relatorios, GroupSumsWithDetail)
{
    TDmRelatorios dm;
    // Run for all entities, so that group 1.500.1001 has two rows and its sums can differ from a
    // calculation on the group itself.
    dm.Execute_Creditos_Excesso(QStringLiteral("01/05/2026"), QStringLiteral("31/05/2026"), true, QString(), QString());
    ASSERT_EQ(previas.size(), 1u);
    const QString t = pdf(previas[0], saidas[0], QStringLiteral("grupos.pdf")).simplified();
    // (I) of the group is the sum of its rows (320 + 0), not the group's own
    // G-H (1.770 - 1.460).
    EXPECT_TRUE(
        t.contains(QStringLiteral("DR 1.500.1001 1.250,00 1.370,00 120,00 520,00 400,00 1.770,00 1.460,00 320,00 90,00")))
        << t.toStdString();
    // The blank at the end keeps the header apart from the rows, whose codes go on with a hyphen
    // after 1001.
    const int grupo = t.indexOf(QStringLiteral("DR 1.500.1001 "));
    const int linha1 = t.indexOf(QStringLiteral("1.500.1001-100 "));
    const int linha2 = t.indexOf(QStringLiteral("1.500.1001-200 "));
    // indexOf gives -1 for a text that is not found. The chain begins at 0 and rises strictly, so
    // it also proves that both rows were found. The header with the sums stands above the rows it
    // adds up.
    EXPECT_TRUE(grupo >= 0 && grupo < linha1 && linha1 < linha2) << t.toStdString();
}

// The budget procedures' figures per account for May: revenue account 1
// (forecast 1.000 raised by 200 in March, 400 collected in April, 1.300 in
// May) and expense account 10 (appropriation 800, alterations of 920 up to
// May, 200 committed in April, 1.500 less 100 annulled in May).
TEST_F(Relatorios, TheBudgetProceduresPerAccount)
{
    struct Caso {
        const char* sql;
        const char* esperado;
    };
    // The alterations of 920 are the credits of 500, 300, 50 and 70, whatever their kind and with
    // or without a decree; up to the end of April just the 300 counts. April's commitments are 200
    // for the month and in total, while May has 1.500 - 100 = 1.400 and reaches 1.600. For
    // February the forecast is still 1.000, as the 200 came on 1 March. The count of 4 includes
    // revenue account 3, so the use indicator is not filtered in the procedure.
    const Caso casos[] = {
        {"SELECT FICHA, DB, ORCADA_INICIAL, ORCADA_ATUAL, ANTERIOR, MES, ATUAL "
         "FROM RECEITA_NIVEL('2026-05-01', '2026-05-31') WHERE FICHA = 1",
         "1|-1|1000|1200|400|1300|1700"},
        // Before the March alteration and the collections.
        {"SELECT FICHA, DB, ORCADA_INICIAL, ORCADA_ATUAL, ANTERIOR, MES, ATUAL "
         "FROM RECEITA_NIVEL('2026-01-01', '2026-02-28') WHERE FICHA = 1",
         "1|-1|1000|1000|0|0|0"},
        {"SELECT FICHA, DB, DOTAC, ALTDO, EMPMES, EMPATUAL "
         "FROM DESPESA_NIVEL('2026-05-01', '2026-05-31') WHERE FICHA = 10",
         "10|-1|800|920|1400|1600"},
        {"SELECT FICHA, DB, DOTAC, ALTDO, EMPMES, EMPATUAL "
         "FROM DESPESA_NIVEL('2026-04-01', '2026-04-30') WHERE FICHA = 10",
         "10|-1|800|300|200|200"},
        {"SELECT COUNT(*) FROM RECEITA_NIVEL('2026-05-01', '2026-05-31')", "4"},
        {"SELECT COUNT(*) FROM DESPESA_NIVEL('2026-05-01', '2026-05-31')", "3"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sql);
        TFDQuery q;
        q.setConnection(&DM->Conexao);
        q.setSQL(QString::fromUtf8(c.sql));
        q.Open();
        // Without a row there would be no fields worth reading, so the test ends here.
        ASSERT_FALSE(q.Eof());
        QStringList r;
        // Joins the columns in the order of the SELECT. Reading them all as decimals lets whole
        // numbers and amounts be compared in one form, such as 1|-1|1000.
        for (int i = 0; i < q.Fields().Count(); ++i)
            r << Regional::DecimalToStr(q.Fields()[i].AsBCD());
        EXPECT_EQ(r.join(QLatin1Char('|')), QString::fromUtf8(c.esperado));
    }
}

} // namespace TDmRelatoriosTest_
