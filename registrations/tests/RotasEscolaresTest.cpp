/*
 * Exercises the school route data module against a test database, from the form's list, search,
 * insert, edit and delete to the printed listing. The basic fixture holds the database, a scripted
 * dialog service and the module, so a test drives the module as the form would, then checks the
 * dialog texts, the client dataset and the table itself. Rows a test needs in the list go in
 * before iniciaForm, which loads it. The listing fixture adds a fixed clock and a preview handler,
 * which turns what imprimir would show into a PDF and a list of rows.
 */
#include "FixturaFrota.h"

#include "platform/os/Relogio.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/TReport.h"
#include "platform/report/TReportDocument.h"
#include "platform/ui/ScriptedDialogService.h"
#include "registrations/TdmRotasEscolares.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>

namespace RotasEscolaresTest_ {

using namespace FixturaFrota;

// Members are destroyed in reverse order, so dm goes first, while the dialog scope, the scripted
// answers and the database it was built on still exist. Keep dm declared last.
struct RotasEscolaresDm : ::testing::Test {
    Instalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    std::unique_ptr<TdmRotasEscolares> dm;

    void SetUp() override { dm = std::make_unique<TdmRotasEscolares>(); }
    QStringList textos() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }
    QStringList codigos()
    {
        // Walks the dataset itself, so the cursor ends up past the last row. A test that goes on
        // to use the current row must position it again with First or Locate.
        QStringList r;
        TClientDataSet& c = dm->cdsRotas;
        for (c.First(); !c.Eof(); c.Next())
            r << c.FieldByName("CODIGO").AsString();
        return r;
    }
    // A complete new row, as the user types it.
    void preenche(const QString& mes)
    {
        // Fills the eight fields that salvar requires but not CODIGO, which is assigned on saving.
        // The quote in the school name also makes each successful save prove that the text reaches
        // the table intact.
        TClientDataSet& c = dm->cdsRotas;
        c.FieldByName("MES").setAsString(mes);
        c.FieldByName("PLACA").setAsString("ABC1D23");
        c.FieldByName("TURNO").setAsString("02");
        c.FieldByName("NOME_ESTAB").setAsString("ESCOLA D'ÁVILA");
        c.FieldByName("LOCALIDADE").setAsString("CÓRREGO FUNDO");
        c.FieldByName("QTD_DIAS").setAsInteger(21);
        // Set as text with a decimal comma, as typed, so the conversion from the local number
        // format is exercised too.
        c.FieldByName("DISTANCIA").setAsString("1260,50");
        c.FieldByName("NRO_PASSAG").setAsInteger(420);
    }
};

TEST_F(RotasEscolaresDm, TheListIsNewestFirstAndTheSearchTakesTypedTextAsData)
{
    int pk = 1;
    // Only code 2 has the second plate and only code 11 the quoted school, so each search below
    // can match one row at most by plate or name.
    for (int codigo : {1, 2, 10, 11, 21})
        inst.insere(Rota{pk++, codigo, codigo == 2 ? "QWE2R45" : "ABC1D23", "03",
                         codigo == 11 ? "ESCOLA D'ÁVILA" : "ESCOLA MUNICIPAL"});
    dm->iniciaForm();
    // The order is numeric. Sorted as text, descending, the codes would come out as 21, 2, 11, 10,
    // 1.
    EXPECT_EQ(codigos(), (QStringList{"21", "11", "10", "2", "1"}));
    struct Caso {
        const char* quem;
        QString codigo, placa, nome;
        QStringList esperado;
    };
    // Code "1" must match as a prefix: 11, 10 and 1 are found, 21 is not, although it contains a
    // 1. Plate and school match anywhere in the value, and a code of one space counts as no
    // filter.
    const Caso casos[] = {
        {"a code beginning", "1", "", "", {"11", "10", "1"}},
        {"a plate fragment", "", "WE2", "", {"2"}},
        {"the plate compared as typed", "", "we2", "", {}},
        {"a school with a quote", "", "", "D'ÁVILA", {"11"}},
        {"a statement", "", "", "' OR ''='", {}},
        {"all blank", " ", "", "", {"21", "11", "10", "2", "1"}},
    };
    for (const Caso& c : casos) {
        dm->pesquisar(c.codigo, c.placa, c.nome);
        EXPECT_EQ(codigos(), c.esperado) << c.quem;
    }
}

TEST_F(RotasEscolaresDm, EachMissingValueIsNamedAndNothingIsWritten)
{
    struct Caso {
        const char* campo;
        const char* texto;
        const char* controle;
    };
    const Caso casos[] = {
        {"MES", "Informe o Mês!", "cbMes"},
        {"PLACA", "Informe o Veículo(Placa)!", "dbPlaca"},
        {"TURNO", "Informe o Turno!", "cbTurnos"},
        {"NOME_ESTAB", "Informe o Nome do Estabelecimento de Ensino!", "dbNome"},
        {"LOCALIDADE", "Informe a Localidade do Estabelecimento de Ensino!", "dbLocalidade"},
        {"QTD_DIAS", "Informe a quantidade de dias rodados pelo veículo no mês!", "dbDias"},
        {"DISTANCIA", "Informe a distância total percorrida pelo veículo no mês!", "dbDistancia"},
        {"NRO_PASSAG", "Informe a quantidade de passageiros transportados pelo veículo no mês!", "dbPassag"},
    };
    dm->iniciaForm();
    // Each pass fills a whole row and then clears a single field, so exactly one warning can be
    // due and it must name that field and its control. cancelar drops the row still in insert
    // state, so the next inserir starts afresh.
    for (const Caso& c : casos) {
        dialogos.Clear();
        dm->inserir();
        preenche("03");
        dm->cdsRotas.FieldByName(c.campo).Clear();
        EXPECT_FALSE(dm->salvar()) << c.campo;
        EXPECT_EQ(textos(), QStringList{QString::fromUtf8(c.texto)}) << c.campo;
        EXPECT_EQ(dialogos.Calls()[0].type, mtWarning);
        EXPECT_EQ(dm->ComponenteFocus, c.controle);
        EXPECT_EQ(dm->cdsRotas.State(), TDataSetState::dsInsert) << c.campo;
        dm->cancelar();
    }
    // Asks the table rather than the dataset, since a rejected row could be absent from the list
    // and still have been written.
    EXPECT_TRUE(inst.coluna("SELECT CODIGO FROM ROTAS_ESCOLARES").isEmpty());
}

TEST_F(RotasEscolaresDm, ASavedRouteGetsItsCodeAndVehicleAndTheNextCopiesIt)
{
    dm->iniciaForm();
    dm->inserir();
    // The very first new row starts empty.
    EXPECT_TRUE(dm->cdsRotas.FieldByName("PLACA").IsNull());
    // The code reads 0 until the row is saved; the first save in an empty table then gives it 1.
    EXPECT_EQ(dm->cdsRotas.FieldByName("CODIGO").AsInteger(), 0);
    preenche("11");
    EXPECT_TRUE(dm->salvar());
    EXPECT_EQ(textos(), QStringList{"Registro salvo com sucesso!"});
    // FK_VEICULO was never set by the test: salvar has to find the vehicle's key, 1, from the
    // plate.
    EXPECT_EQ(inst.coluna("SELECT CODIGO || ' ' || FK_VEICULO || ' ' || MES || ' ' || NOME_ESTAB FROM ROTAS_ESCOLARES"),
              QStringList{"1 1 11 ESCOLA D'ÁVILA"});
    EXPECT_EQ(codigos(), QStringList{"1"});

    struct Caso {
        QString mesCopiado;
        QString esperado;
    };
    // A new route repeats the current one with the month moved on by one, stopping at December: 11
    // gives 12, and 12 stays 12 instead of becoming 13. The second pass copies the row saved by
    // the first.
    for (const Caso& c : {Caso{"11", "12"}, Caso{"12", "12"}}) {
        // The list is newest first, so this puts the cursor on the route saved last, the one to be
        // copied.
        dm->cdsRotas.First();
        ASSERT_EQ(dm->cdsRotas.FieldByName("MES").AsString(), c.mesCopiado);
        dm->inserir();
        TClientDataSet& r = dm->cdsRotas;
        EXPECT_EQ(r.FieldByName("MES").AsString(), c.esperado);
        EXPECT_EQ(r.FieldByName("PLACA").AsString(), "ABC1D23");
        EXPECT_EQ(r.FieldByName("TURNO").AsString(), "02");
        EXPECT_EQ(r.FieldByName("LOCALIDADE").AsString(), "CÓRREGO FUNDO");
        EXPECT_EQ(r.FieldByName("NRO_PASSAG").AsInteger(), 420);
        EXPECT_EQ(r.FieldByName("CODIGO").AsInteger(), 0);
        ASSERT_TRUE(dm->salvar());
    }
    EXPECT_EQ(inst.coluna("SELECT MES FROM ROTAS_ESCOLARES ORDER BY CODIGO"), (QStringList{"11", "12", "12"}));
}

TEST_F(RotasEscolaresDm, AFailedWriteKeepsTheRowInEditing)
{
    // The trigger makes the database itself refuse the insert. With 40 days the row passes the
    // module's check for missing values and fails only on writing, which is the path tested here.
    inst.inst().Executa("2026", {"CREATE EXCEPTION RECUSA_ROTA 'Rota recusada'",
                                 "CREATE TRIGGER TBI_RECUSA_ROTA FOR ROTAS_ESCOLARES ACTIVE BEFORE INSERT POSITION 10 AS "
                                 "BEGIN IF (NEW.QTD_DIAS > 31) THEN EXCEPTION RECUSA_ROTA; END"});
    dm->iniciaForm();
    dm->inserir();
    preenche("04");
    dm->cdsRotas.FieldByName("QTD_DIAS").setAsInteger(40);
    EXPECT_FALSE(dm->salvar());
    EXPECT_EQ(textos(), QStringList{"Erro ao salvar o registro!"});
    EXPECT_EQ(dialogos.Calls()[0].type, mtError);
    EXPECT_TRUE(inst.coluna("SELECT CODIGO FROM ROTAS_ESCOLARES").isEmpty());
    // What was typed is still there, being edited.
    EXPECT_TRUE(dm->cdsRotas.State() == TDataSetState::dsEdit || dm->cdsRotas.State() == TDataSetState::dsInsert);
    EXPECT_EQ(dm->cdsRotas.FieldByName("NOME_ESTAB").AsString(), "ESCOLA D'ÁVILA");

    dialogos.Clear();
    // The same row is corrected and saved again without a new inserir; 20 is within the trigger's
    // limit of 31. One row in the table at the end shows that the failed attempt left nothing
    // behind.
    dm->cdsRotas.FieldByName("QTD_DIAS").setAsInteger(20);
    EXPECT_TRUE(dm->salvar());
    EXPECT_EQ(textos(), QStringList{"Registro salvo com sucesso!"});
    EXPECT_EQ(inst.coluna("SELECT QTD_DIAS FROM ROTAS_ESCOLARES"), QStringList{"20"});
}

TEST_F(RotasEscolaresDm, TwinRowsAreChangedAndDeletedByTheirKey)
{
    // Alike in every column but the key.
    inst.insere(Rota{1, 5, "ABC1D23", "03"});
    inst.insere(Rota{2, 5, "ABC1D23", "03"});
    dm->iniciaForm();
    // Both rows share code 5, so only the primary key can tell them apart. An update matched on
    // the other columns would hit both rows or the wrong one.
    ASSERT_TRUE(dm->cdsRotas.Locate("PK_ROTAS_ESCOLARES", Variant(qint64(2))));
    dm->alterar();
    dm->cdsRotas.FieldByName("MES").setAsString("04");
    EXPECT_TRUE(dm->salvar());
    EXPECT_EQ(inst.coluna("SELECT PK_ROTAS_ESCOLARES || ':' || MES FROM ROTAS_ESCOLARES ORDER BY 1"),
              (QStringList{"1:03", "2:04"}));

    dialogos.Clear();
    ASSERT_TRUE(dm->cdsRotas.Locate("PK_ROTAS_ESCOLARES", Variant(qint64(1))));
    // The first answer must leave both rows in place, the second removes only key 1. The dialogs
    // are not cleared in between, hence the question appears twice in the expected texts.
    dialogos.Answer(mrNo);
    dm->excluir();
    EXPECT_EQ(inst.coluna("SELECT COUNT(*) FROM ROTAS_ESCOLARES"), QStringList{"2"});
    dialogos.Answer(mrYes);
    dm->excluir();
    EXPECT_EQ(textos(), (QStringList{"Deseja realmente excluir esse registro?",
                                     "Deseja realmente excluir esse registro?"}));
    EXPECT_EQ(inst.coluna("SELECT PK_ROTAS_ESCOLARES FROM ROTAS_ESCOLARES"), QStringList{"2"});
}

TEST_F(RotasEscolaresDm, ARefusedDeletionKeepsTheRow)
{
    inst.inst().Executa("2026", {"CREATE EXCEPTION RECUSA_EXCLUSAO 'Rota enviada'",
                                 "CREATE TRIGGER TBD_RECUSA_ROTA FOR ROTAS_ESCOLARES ACTIVE BEFORE DELETE POSITION 10 AS "
                                 "BEGIN EXCEPTION RECUSA_EXCLUSAO; END"});
    inst.insere(Rota{1, 5, "ABC1D23", "03"});
    dm->iniciaForm();
    dialogos.Answer(mrYes);
    dm->excluir();
    EXPECT_GE(dialogos.Calls().size(), 2u); // the question, then the refusal explained
    EXPECT_EQ(inst.coluna("SELECT PK_ROTAS_ESCOLARES FROM ROTAS_ESCOLARES"), QStringList{"1"});
    EXPECT_EQ(codigos(), QStringList{"5"});
    // No pending change may remain: a deletion left in the change log would be sent again with the
    // next save.
    EXPECT_EQ(dm->cdsRotas.ChangeCount(), 0);
}

TEST_F(RotasEscolaresDm, NothingToDelete)
{
    dm->iniciaForm();
    dm->excluir();
    EXPECT_EQ(textos(), QStringList{"Selecione um registro!"});
}

TEST_F(RotasEscolaresDm, ThePlateCheck)
{
    struct Caso {
        QString placa;
        bool existe;
    };
    // The plate is trimmed before the lookup, and a blank one is accepted here because salvar
    // gives the missing plate its own warning.
    for (const Caso& c : {Caso{"ABC1D23", true}, Caso{" ABC1D23 ", true}, Caso{"ABC1D24", false},
                          Caso{"A' OR 1=1", false}, Caso{"   ", true}})
        EXPECT_EQ(dm->PlacaExiste(c.placa), c.existe) << c.placa.toStdString();
}

TEST(RotasEscolaresParametro, TheListingRequest)
{
    // The request always has seven fields separated by semicolons, with empty ones kept so that
    // positions hold. Texts are trimmed, and the shift is cut to its code, "02 - Tarde" becoming
    // "02".
    EXPECT_EQ(TdmRotasEscolares::ParametroListagem(3, 5, " ABC1D23 ", "02 - Tarde", " ESCOLA ", ""),
              "3;5;ABC1D23;02;ESCOLA;;");
    EXPECT_EQ(TdmRotasEscolares::ParametroListagem(1, 12, "", "", "", "RURAL"), "1;12;;;;RURAL;");
}

// ---- the listing

QString ferramenta(const QString& programa, const QStringList& argumentos)
{
    // Runs an external program and returns its standard output. A program that cannot start,
    // exceeds 60 seconds, crashes or exits with an error records a non-fatal failure and yields an
    // empty string, so the caller continues with no text.
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << programa.toStdString() << " failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct RotasEscolaresListagem : RotasEscolaresDm {
    // Fixes today's date, which the PDF test looks for as 02/06/2026.
    RelogioFixo relogio{QDateTime(QDate(2026, 6, 2), QTime(9, 15, 0))};
    TReport::TPreviewHandler previaAnterior;
    int previas = 0;
    QString pdf;
    QStringList linhas;

    void SetUp() override
    {
        RotasEscolaresDm::SetUp();
        int pk = 1;
        // Braces evaluate their arguments from left to right, so pk is already incremented when it
        // is read as the code: key 1 gets code 2, and so on up to key 5 with code 6.
        for (const char* mes : {"02", "03", "04", "05", "06"})
            inst.insere(Rota{pk++, pk, "ABC1D23", mes, QStringLiteral("ESCOLA DO MÊS %1").arg(mes), "01"});
        inst.insere(Rota{pk++, pk, "QWE2R45", "04", "ESCOLA RURAL", "07"});
        // A route whose vehicle is gone is not listed.
        inst.insere(Rota{pk++, pk, "OLD0A00", "04", "ESCOLA SEM VEÍCULO", "01", Variant(qint64(99))});
        pdf = inst.inst().Raiz() + QStringLiteral("Rotas_Escolares.pdf");
        // The handler is global and captures this fixture, so the former one is kept for TearDown.
        // It runs inside imprimir, while QRotas still holds the rows of the listing, and is not
        // called when there is nothing to print.
        previaAnterior = TReport::setPreviewHandler([this](const TReportDocument& doc, const TReportOutput& saida) {
            ++previas;
            ReportWritePdf(doc, pdf, saida);
            TFDQuery& q = dm->QRotas;
            for (q.First(); !q.Eof(); q.Next())
                linhas << q.FieldByName("PLACA").AsString() + " " + q.FieldByName("MES").AsString() + " "
                              + q.FieldByName("DESCTURNO").AsString();
        });
    }
    void TearDown() override
    {
        // The module goes first, then the former handler returns, so no later listing can call
        // into a destroyed fixture.
        dm.reset();
        TReport::setPreviewHandler(previaAnterior);
    }
};

TEST_F(RotasEscolaresListagem, TheRequestsConditions)
{
    struct Caso {
        const char* quem;
        QString parametro;
        QStringList esperado;
    };
    // Both end months are included, and rows are sorted by plate and then month, which is why
    // QWE2R45 of month 04 follows ABC1D23 of month 05. The quote must give an empty listing with
    // its message, not a database error.
    const Caso casos[] = {
        {"months 3 to 5", "3;5;;;;;",
         {"ABC1D23 03 01 - Manhã", "ABC1D23 04 01 - Manhã", "ABC1D23 05 01 - Manhã", "QWE2R45 04 07 - Manhã, Tarde e Noite"}},
        {"a plate", "1;12;QWE2R45;;;;", {"QWE2R45 04 07 - Manhã, Tarde e Noite"}},
        {"a shift", "1;12;;07;;;", {"QWE2R45 04 07 - Manhã, Tarde e Noite"}},
        {"a school fragment", "1;12;;;MÊS 06;;", {"ABC1D23 06 01 - Manhã"}},
        {"a quote in the school", "1;12;;;D'Á;;", {}},
    };
    for (const Caso& c : casos) {
        // linhas grows with each preview and is untouched when none is shown, so without this an
        // empty case would still hold the previous rows.
        linhas.clear();
        dialogos.Clear();
        dm->imprimir(c.parametro);
        EXPECT_EQ(linhas, c.esperado) << c.quem;
        if (c.esperado.isEmpty()) {
            EXPECT_EQ(textos(), QStringList{"Sem dados para impressão!"}) << c.quem;
        }
    }
}

TEST_F(RotasEscolaresListagem, TheFinalMonthBeforeTheInitialListsNothing)
{
    dm->imprimir("5;3;;;;;");
    EXPECT_EQ(previas, 0);
    EXPECT_EQ(textos(), QStringList{"Sem dados para impressão!"});
    EXPECT_EQ(dialogos.Calls()[0].type, mtInformation);
}

TEST_F(RotasEscolaresListagem, MonthsThreeToFiveAsAPdf)
{
    dm->imprimir(TdmRotasEscolares::ParametroListagem(3, 5, "", "", "", ""));
    ASSERT_EQ(previas, 1);
    EXPECT_TRUE(dialogos.Calls().empty());
    const QString texto = ferramenta("pdftotext", {"-layout", pdf, "-"});
    for (const char* esperado : {"PREFEITURA MUNICIPAL DE VALE VERDE", "18.000.000/0001-00", "PRAÇA CENTRAL, 1",
                                 "Listagem das Rotas Escolares", "Placa", "Modelo", "Estabelecimento", "Localidade",
                                 "Passageiros", "ÔNIBUS ESCOLAR", "ESCOLA DO MÊS 03", "ESCOLA DO MÊS 05",
                                 "150,50", "07 - Manhã, Tarde e Noite", "02/06/2026"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    // Months 02 and 06 lie just outside the range, and the third school belongs to the route whose
    // vehicle key, 99, has no vehicle.
    for (const char* ausente : {"ESCOLA DO MÊS 02", "ESCOLA DO MÊS 06", "ESCOLA SEM VEÍCULO"})
        EXPECT_FALSE(texto.contains(QString::fromUtf8(ausente))) << ausente;
    // Months in order within a plate.
    EXPECT_LT(texto.indexOf("ESCOLA DO MÊS 03"), texto.indexOf("ESCOLA DO MÊS 04"));
    // Plate comes before month: the April route of the second plate follows the May route of the
    // first. A missing text on the right gives -1 and fails the comparison.
    EXPECT_LT(texto.indexOf("ESCOLA DO MÊS 05"), texto.indexOf("ESCOLA RURAL"));

    const QString png = inst.inst().Raiz() + QStringLiteral("rotas");
    // With -singlefile the tool adds only ".png" to the name given, without a page number, so the
    // path read next is known.
    ferramenta("pdftoppm", {"-png", "-r", "80", "-f", "1", "-l", "1", "-singlefile", pdf, png});
    const QImage pagina(png + QStringLiteral(".png"));
    ASSERT_FALSE(pagina.isNull());
    // The page has to be landscape.
    EXPECT_GT(pagina.width(), pagina.height());
    const QString dest = qEnvironmentVariable("REPORT_TEST_OUTPUT");
    if (!dest.isEmpty()) {
        for (const QString& f : {pdf, png + QStringLiteral(".png")}) {
            // QFile::copy does not overwrite, so a copy from an earlier run is removed first.
            QFile::remove(QDir(dest).filePath(QFileInfo(f).fileName()));
            QFile::copy(f, QDir(dest).filePath(QFileInfo(f).fileName()));
        }
    }
}

} // namespace RotasEscolaresTest_
