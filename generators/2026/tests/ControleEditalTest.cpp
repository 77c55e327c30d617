// The submission control as the procurement-notice writers read it: what is
// due in a submission, the package numbering, the registration type and the
// responsible body of a record, the processes that did not reach a file, and
// the documents saved beside the package.
#include "generators/2026/Perfil2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "generators/2026/tests/FixturaPacote.h"
#include "generators/2026/tests/FixturaAM.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/os/Relogio.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ControleEditalTest_ {

using FixturaAM::Carrega;

// Exercises the submission control that `dm` keeps in the database. A test passes its extra SQL to
// `Cria`, sets the fields the window would fill, calls the control methods and compares their
// answers, the control table, the log or the dialogs. `Cria` comes first, since it prepares `dm`
// and the rows. `Abrir_Controle_Edital` then loads the process list, `Localizar_Controle` moves it
// to a row, and `Marcar_Controle` and `Tipo_Cadastro_Edital` work on that current row. `Log` and
// `Pacotes` turn the outcome into text lines, so one comparison covers content and order.
struct ControleEdital : ::testing::Test, FixturaPacote::Execucao {
    // The shared processes of submission 1 in May, `linhas` on them, and
    // the entity's responsible body and unit as the window binds them.
    void Cria(const QStringList& linhas = {})
    {
        Prepara({TdmGERA2026::tEDITAL, "", "licitacoes", "05"}, linhas);
        // These two are the fallback of `Responsavel_Edital` when a process names no body or unit,
        // so the 02 and 02001 expected in its tests come from here.
        dm->CodOrgao_Resplic = QStringLiteral("02");
        dm->CodUnid_Resplic = QStringLiteral("02001");
    }
    // One text per log row, in log order: status, register, type, description and what to do,
    // joined by " | ". A description that begins with a blank therefore shows two blanks after the
    // bar.
    QStringList Log()
    {
        QStringList r;
        for (dm->CdsLog.First(); !dm->CdsLog.Eof(); dm->CdsLog.Next()) {
            QStringList campos;
            for (const char* n : {"STATUS", "REGISTRO", "TIPOARQUIVO", "DESCRICAO", "RESOLVER"})
                campos << dm->CdsLog.FieldByName(QString::fromLatin1(n)).AsString();
            r << campos.join(QStringLiteral(" | "));
        }
        return r;
    }
    // Reads the table itself, not the list `dm` has loaded, as key:package:reopening. A NULL
    // package leaves the middle empty: "8::N" is row 8 without a package, "1:1:N" is row 1 in
    // package 1. The order by key keeps whole-list comparisons stable.
    QStringList Pacotes()
    {
        QStringList r;
        TFDQuery q;
        q.setConnection(&DM->Conexao);
        q.setSQL(QStringLiteral("SELECT PK_GAVRO_CTRL_PROCESSO, PACOTE, REABERTURA_FASE FROM GAVRO_CTRL_PROCESSO "
                                "ORDER BY PK_GAVRO_CTRL_PROCESSO"));
        q.Open();
        for (; !q.Eof(); q.Next())
            r << q.Fields()[0].AsString() + QLatin1Char(':') + q.Fields()[1].AsString() + QLatin1Char(':')
                     + q.Fields()[2].AsString();
        return r;
    }
};

// What each count answers for submission 1 of production of the city hall,
// and that the same number elsewhere never counts.
TEST_F(ControleEdital, CountsOfTheSubmission)
{
    // The second submission has key 20 but number 2, so the counts asked for number 2 below must
    // go through the number and not the key.
    Cria({QStringLiteral("INSERT INTO GAVRO_CTRL_REMESSA (PK_GAVRO_CTRL_REMESSA, EMPRESA, DB, NUMERO, AMBIENTE) "
                         "VALUES (20, 1, 1, 2, 'PRODUCAO')"),
          // A homologation with an empty phase order: its qualification is due.
          QStringLiteral("INSERT INTO GAVRO_CTRL_PROCESSO (PK_GAVRO_CTRL_PROCESSO, FK_GAVRO_CTRL_REMESSA, DB, ARQUIVO, "
                         "PACOTE, CADLIC_NUMLIC, CADLIC_SEQUENCIAFASES_TCE) VALUES (20, 20, 1, 'EDITAL', 3, 101, ' ')")});
    const QString p = QStringLiteral("PRODUCAO");
    struct Caso {
        const char* nome;
        bool esperado;
        bool obtido;
    };
    // The arguments are number, database, package or file group, and environment. The calls run
    // while the array is being built, so all the answers are taken before the first comparison,
    // and a wrong one does not hide the others.
    const Caso casos[] = {
        {"package 1", true, dm->Controle_Tem_Registros_Pacote(1, 1, 1, p)},
        {"package 2", true, dm->Controle_Tem_Registros_Pacote(1, 1, 2, p)},
        {"package 3", true, dm->Controle_Tem_Registros_Pacote(1, 1, 3, p)},
        {"another number", false, dm->Controle_Tem_Registros_Pacote(3, 1, 1, p)},
        {"test environment, package 3", false, dm->Controle_Tem_Registros_Pacote(1, 1, 3, QStringLiteral("TESTE"))},
        {"test environment, package 1", true, dm->Controle_Tem_Registros_Pacote(1, 1, 1, QStringLiteral("TESTE"))},
        {"chamber, package 1", false, dm->Controle_Tem_Registros_Pacote(1, 2, 1, p)},
        {"dispensation group", true, dm->Controle_Tem_Registros(1, 1, QStringLiteral("DISPENSA"), p)},
        {"adhesion group", false, dm->Controle_Tem_Registros(1, 1, QStringLiteral("REGADESAO"), p)},
        // 101/102 judged before qualification in package 2; 103 qualified
        // before judgement, homologated in package 3.
        {"judgement due", true, dm->Controle_Tem_Registros_Julgamento(1, 1, p)},
        {"qualification due", false, dm->Controle_Tem_Registros_Habilitacao(1, 1, p)},
        {"qualification, empty phase order in package 3", true, dm->Controle_Tem_Registros_Habilitacao(2, 1, p)},
        {"judgement, empty phase order in package 3", false, dm->Controle_Tem_Registros_Julgamento(2, 1, p)},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(c.obtido, c.esperado) << c.nome;
}

// A count that fails answers true, the same as a count that found rows, so a caller that skips a
// file on false does not skip it over a database error. The true cannot come from a row here: the
// table is gone before the first call.
TEST_F(ControleEdital, ACountThatCannotBeMadeLetsTheWriterRun)
{
    Cria({QStringLiteral("DROP TABLE GAVRO_CTRL_PROCESSO")});
    EXPECT_TRUE(dm->Controle_Tem_Registros_Pacote(9, 1, 1, QStringLiteral("PRODUCAO")));
    EXPECT_TRUE(dm->Controle_Tem_Registros_Julgamento(9, 1, QStringLiteral("PRODUCAO")));
}

// The package follows from the phase text, in upper or lower case: publication gives 1, judgement
// 2, homologation 3. Row 30 names both judgement and homologation and must get 2, so judgement
// takes precedence. 'OUTRA FASE' matches none of them and row 33 stays NULL instead of getting a
// default.
TEST_F(ControleEdital, NumberingFillsOnlyWhatIsMissing)
{
    Cria({QStringLiteral("INSERT INTO GAVRO_CTRL_PROCESSO (PK_GAVRO_CTRL_PROCESSO, FK_GAVRO_CTRL_REMESSA, DB, ARQUIVO, "
                         "FASE_PACOTE) VALUES (30, 1, 1, 'EDITAL', 'FASE DE JULGAMENTO E HOMOLOGACAO')"),
          QStringLiteral("INSERT INTO GAVRO_CTRL_PROCESSO (PK_GAVRO_CTRL_PROCESSO, FK_GAVRO_CTRL_REMESSA, DB, ARQUIVO, "
                         "FASE_PACOTE) VALUES (31, 1, 1, 'EDITAL', 'homologacao')"),
          QStringLiteral("INSERT INTO GAVRO_CTRL_PROCESSO (PK_GAVRO_CTRL_PROCESSO, FK_GAVRO_CTRL_REMESSA, DB, ARQUIVO, "
                         "FASE_PACOTE, REABERTURA_FASE) VALUES (32, 1, 1, 'EDITAL', 'Publicacao do edital', 'S')"),
          QStringLiteral("INSERT INTO GAVRO_CTRL_PROCESSO (PK_GAVRO_CTRL_PROCESSO, FK_GAVRO_CTRL_REMESSA, DB, ARQUIVO, "
                         "FASE_PACOTE) VALUES (33, 1, 1, 'EDITAL', 'OUTRA FASE')"),
          // A numbered row keeps its package, whatever its text says.
          QStringLiteral("INSERT INTO GAVRO_CTRL_PROCESSO (PK_GAVRO_CTRL_PROCESSO, FK_GAVRO_CTRL_REMESSA, DB, ARQUIVO, "
                         "PACOTE, FASE_PACOTE) VALUES (34, 1, 1, 'EDITAL', 1, 'HOMOLOGACAO')")});
    dm->Numerar_Pacotes_Processo();
    // Row 34 stays at 1 although its text alone would give 3. Row 32 keeps its S, while the rows
    // inserted without REABERTURA_FASE read N.
    EXPECT_EQ(Pacotes(), (QStringList{"1:1:N", "2:1:N", "3:1:N", "4:1:N", "5:2:N", "6:2:N", "7:3:N", "8::N",
                                      "9:1:N", "10:3:N", "30:2:N", "31:3:N", "32:1:S", "33::N", "34:1:N"}));
    EXPECT_TRUE(dialogos.Calls().empty());
    EXPECT_TRUE(Log().isEmpty());
}

// The database refuses the judgement's package: the publications keep the
// package given before, the rest stay without one, and the file's log says
// so, with the database's reason, as a warning of the line being built.
TEST_F(ControleEdital, NumberingTheDatabaseRefusesIsAWarningOfTheFile)
{
    // The trigger refuses only the step from NULL to 2, so rows already in package 2 can still be
    // updated. Row 32 ending at 1 shows that the publications are numbered first and survive the
    // refusal; row 31 ending at NULL shows that the homologations are not attempted after it.
    Cria({QStringLiteral("CREATE EXCEPTION E_RECUSA 'pacote recusado pelo teste'"),
          QStringLiteral("CREATE TRIGGER T_PACOTE_BU FOR GAVRO_CTRL_PROCESSO BEFORE UPDATE AS BEGIN "
                         "IF (OLD.PACOTE IS NULL AND NEW.PACOTE = 2) THEN EXCEPTION E_RECUSA; END"),
          QStringLiteral("INSERT INTO GAVRO_CTRL_PROCESSO (PK_GAVRO_CTRL_PROCESSO, FK_GAVRO_CTRL_REMESSA, DB, ARQUIVO, "
                         "FASE_PACOTE) VALUES (30, 1, 1, 'EDITAL', 'FASE DE JULGAMENTO')"),
          QStringLiteral("INSERT INTO GAVRO_CTRL_PROCESSO (PK_GAVRO_CTRL_PROCESSO, FK_GAVRO_CTRL_REMESSA, DB, ARQUIVO, "
                         "FASE_PACOTE) VALUES (31, 1, 1, 'EDITAL', 'homologacao')"),
          QStringLiteral("INSERT INTO GAVRO_CTRL_PROCESSO (PK_GAVRO_CTRL_PROCESSO, FK_GAVRO_CTRL_REMESSA, DB, ARQUIVO, "
                         "FASE_PACOTE) VALUES (32, 1, 1, 'EDITAL', 'Publicacao do edital')")});
    // Both are set before the numbering because the warning is logged against the file and line in
    // progress: the 1 comes back as the second field of the log line.
    dm->NomeARQ = QStringLiteral("ABERLIC");
    dm->SeqLINHA = 1;
    dm->Numerar_Pacotes_Processo();
    const QStringList pacotes = Pacotes();
    EXPECT_TRUE(pacotes.contains(QStringLiteral("30::N")));
    EXPECT_TRUE(pacotes.contains(QStringLiteral("31::N")));
    EXPECT_TRUE(pacotes.contains(QStringLiteral("32:1:N")));
    const QStringList log = Log();
    ASSERT_EQ(log.size(), 1) << log.join(QLatin1Char('\n')).toStdString();
    // The message is checked by its start, its content and its end, because the database adds its
    // own wording around the text of the exception.
    EXPECT_TRUE(log[0].startsWith(QStringLiteral(
        "ADVERTENCIA | 1 | GRAVAÇÃO NO BANCO DE DADOS | Não foi possível numerar os pacotes dos processos do "
        "Controle de Remessas (GAVRO_CTRL_PROCESSO). Mensagem do banco de dados: ")))
        << log[0].toStdString();
    EXPECT_TRUE(log[0].contains(QStringLiteral("pacote recusado pelo teste")));
    EXPECT_TRUE(log[0].endsWith(
        QStringLiteral(" | A geração prosseguiu sem esta gravação. Corrija a causa informada e gere novamente.")));
    // A warning leaves the error count at zero and opens no dialog, so the run is not stopped.
    EXPECT_EQ(dm->ErrosGeral, 0);
    EXPECT_TRUE(dialogos.Calls().empty());
}

// The dropped column matters only for the reopening mark. Its absence is told to the user once, in
// a dialog, and must not keep the package numbers from being written.
TEST_F(ControleEdital, NumberingWithoutItsColumnsAsksForTheTableDefinitions)
{
    Cria({QStringLiteral("ALTER TABLE GAVRO_CTRL_PROCESSO DROP REABERTURA_FASE")});
    dm->Numerar_Pacotes_Processo();
    ASSERT_EQ(dialogos.Calls().size(), 1u);
    EXPECT_EQ(dialogos.Calls()[0].text, QStringLiteral("Atualizar as Definições de Tabela (TABDEF)"));
    // The packages are numbered all the same.
    TFDQuery q;
    // `Pacotes` cannot be used here: it selects REABERTURA_FASE, which this test has dropped.
    q.setConnection(&DM->Conexao);
    q.setSQL(QStringLiteral("SELECT COUNT(*) FROM GAVRO_CTRL_PROCESSO WHERE PACOTE IS NULL"));
    q.Open();
    EXPECT_EQ(q.Fields()[0].AsInteger(), 1); // the dispensation's row, which names no phase
}

// The registration type of a record from its control row, one row per case
// of submission 7 (rectifying submission 5 where a case needs one).
TEST_F(ControleEdital, RegistrationTypeOfARecord)
{
    // `colunas` and `valores` start with a comma because they are appended to the fixed lists of
    // the INSERT, and both may be empty. They must name the same number of items. A `forcado` of 0
    // forces nothing; `anulacao` is passed on as the argument of `Tipo_Cadastro_Edital`.
    struct Caso {
        int numlic;
        const char* colunas;
        const char* valores;
        int forcado;
        bool anulacao;
        const char* esperado;
    };
    // A plain record is 1; a resend or a reopened phase makes it 2. A rectification counts when
    // CADLIC_HOUVE_RETIF is 'S', REMESSA_RETIFICADA is another submission and the rectification
    // date agrees with the package's; the type is then the leading digit of
    // CADLIC_TIPOCADASTRO_TCE, so ' 5 - Alteração do edital' gives "5" in spite of its blank.
    const Caso casos[] = {
        {1, "", "", 0, false, "1"},
        {2, ", REENVIOU", ", '2 - SIM'", 0, false, "2"},
        {3, ", REABERTURA_FASE", ", 's'", 0, false, "2"},
        {4, ", REMESSA_RETIFICADA, CADLIC_HOUVE_RETIF, CADLIC_DTRETIF, DATA_PACOTE, CADLIC_TIPOCADASTRO_TCE",
         ", 5, 'S', '2026-05-02 10:00:00', '2026-05-02 10:00:00', ' 5 - Alteração do edital'", 0, false, "5"},
        {5, ", REMESSA_RETIFICADA, CADLIC_HOUVE_RETIF, CADLIC_DTRETIF, DATA_PACOTE, CADLIC_TIPOCADASTRO_TCE",
         ", 5, 'S', '2026-05-02 10:00:00', '2026-05-02 10:00:00', '2 - Retificação'", 0, false, "2"},
        // It rectifies itself: no rectification.
        {6, ", REMESSA_RETIFICADA, CADLIC_HOUVE_RETIF, CADLIC_DTRETIF, DATA_PACOTE, CADLIC_TIPOCADASTRO_TCE",
         ", 7, 'S', '2026-05-02 10:00:00', '2026-05-02 10:00:00', '5 - Alteração'", 0, false, "1"},
        // The rectification was of another day.
        {7, ", REMESSA_RETIFICADA, CADLIC_HOUVE_RETIF, CADLIC_DTRETIF, DATA_PACOTE, CADLIC_TIPOCADASTRO_TCE",
         ", 5, 'S', '2026-05-01 10:00:00', '2026-05-02 10:00:00', '5 - Alteração'", 0, false, "1"},
        // An annulment counts for the opening file only.
        {8, ", CADLIC_HOUVE_RETIF, CADLIC_DTRETIF, DATA_PACOTE, CADLIC_TIPOCADASTRO_TCE",
         ", 'S', '2026-05-02 10:00:00', '2026-05-02 10:00:00', '3 - Anulação'", 0, true, "3"},
        {9, ", CADLIC_HOUVE_RETIF, CADLIC_DTRETIF, DATA_PACOTE, CADLIC_TIPOCADASTRO_TCE",
         ", 'S', '2026-05-02 10:00:00', '2026-05-02 10:00:00', '3 - Anulação'", 0, false, "1"},
        // Two empty dates are equal.
        {10, ", CADLIC_HOUVE_RETIF, CADLIC_TIPOCADASTRO_TCE", ", 'S', '3 - Anulação'", 0, true, "3"},
        {11, ", REABERTURA_FASE", ", 'S'", 1, false, "1"},
        {12, "", "", 2, false, "2"},
        // The forced type wins; the annulment stays listed.
        {13, ", CADLIC_HOUVE_RETIF, CADLIC_DTRETIF, DATA_PACOTE, CADLIC_TIPOCADASTRO_TCE",
         ", 'S', '2026-05-02 10:00:00', '2026-05-02 10:00:00', '3'", 1, true, "1"},
    };
    QStringList linhas{QStringLiteral("INSERT INTO GAVRO_CTRL_REMESSA (PK_GAVRO_CTRL_REMESSA, EMPRESA, DB, NUMERO, "
                                      "AMBIENTE) VALUES (70, 1, 1, 7, 'PRODUCAO')")};
    // One number serves as key, tender number and process number: `%2` stands in three places and
    // a single `arg` fills them all, so case 8 becomes row 708 with process '708'.
    for (const Caso& c : casos)
        linhas << QStringLiteral("INSERT INTO GAVRO_CTRL_PROCESSO (PK_GAVRO_CTRL_PROCESSO, FK_GAVRO_CTRL_REMESSA, DB, "
                                 "ARQUIVO, PACOTE, CADLIC_NUMLIC, CADLIC_PROCLIC%1) VALUES (%2, 70, 1, 'EDITAL', 1, %2, "
                                 "'%2'%3)")
                      .arg(QLatin1String(c.colunas))
                      .arg(700 + c.numlic)
                      .arg(QLatin1String(c.valores));
    Cria(linhas);
    // The list is chosen by the submission's number, 7, not by its key, 70, and the number has to
    // be set before the list is opened.
    dm->nroSeqRemessaMes = QStringLiteral("7");
    dm->Abrir_Controle_Edital();
    for (const Caso& c : casos) {
        const QString numlic = QString::number(700 + c.numlic);
        // `Tipo_Cadastro_Edital` receives no process; it reads the row this lookup makes current.
        // A failed lookup therefore ends the test, or the type of the previous case would be
        // compared.
        ASSERT_TRUE(dm->Localizar_Controle(numlic, 1)) << c.numlic;
        // The field keeps its value between calls, so each pass writes its own, 0 included.
        dm->FForcarTipoCadastroEdital = c.forcado;
        EXPECT_EQ(dm->Tipo_Cadastro_Edital(c.anulacao), QLatin1String(c.esperado)) << c.numlic;
    }
    // A process is listed when the annulment was asked for and its row records one. 709 has the
    // same data as 708 but was asked with false, so it is absent; 713 is present although its
    // forced type came out as "1".
    EXPECT_EQ(*dm->FProcLicAnuladoLista, (QStringList{"708", "710", "713"}));
}

// The two-argument lookup takes process and package; the three-argument one puts the publication
// code between them. All the parts given must match the same row: process 103 is in package 3, so
// asking for it in package 2 fails.
TEST_F(ControleEdital, ProcessListIsFoundByProcessPublicationAndPackage)
{
    Cria();
    dm->Abrir_Controle_Edital();
    EXPECT_EQ(dm->QControleEdital.RecordCount(), 7); // the submission's tendering rows only
    EXPECT_TRUE(dm->Localizar_Controle(QStringLiteral("101"), QStringLiteral("2"), 1));
    EXPECT_FALSE(dm->Localizar_Controle(QStringLiteral("101"), QStringLiteral("1"), 1));
    EXPECT_FALSE(dm->Localizar_Controle(QStringLiteral("103"), 2));
    EXPECT_TRUE(dm->Localizar_Controle(QStringLiteral("103"), 3));
    EXPECT_FALSE(dm->Localizar_Controle(QStringLiteral("105"), 1));
    // Opening with a file group replaces the loaded list instead of adding to it: seven rows
    // become one.
    dm->Abrir_Controle_Edital(QStringLiteral("DISPENSA"));
    EXPECT_EQ(dm->QControleEdital.RecordCount(), 1);
}

// The first row in the list's order answers; a reopened list answers by its
// new rows, a closed one by none.
TEST_F(ControleEdital, AReopenedProcessListIsLookedUpByItsNewRows)
{
    QStringList linhas{QStringLiteral("INSERT INTO GAVRO_CTRL_REMESSA (PK_GAVRO_CTRL_REMESSA, EMPRESA, DB, NUMERO, "
                                      "AMBIENTE) VALUES (70, 1, 1, 7, 'PRODUCAO')")};
    struct Linha {
        int pk;
        const char* arquivo;
        int pacote, numlic;
        const char* codpubl;
        const char* proclic;
    };
    // B is inserted before A with the same process and package, so a lookup by insertion order or
    // key would answer B. Rows E and F differ only in the publication code, and D belongs to
    // another file group.
    const Linha kLinhas[] = {
        {801, "EDITAL", 1, 990, "NULL", "B"},   {802, "EDITAL", 1, 990, "NULL", "A"},
        {803, "EDITAL", 2, 990, "NULL", "C"},   {804, "DISPENSA", 1, 991, "NULL", "D"},
        {805, "EDITAL", 1, 992, "NULL", "E"},   {806, "EDITAL", 1, 992, "4", "F"},
    };
    // `%5` is not quoted, so the text NULL becomes a real SQL NULL and 4 a number; the file group
    // and the process number are quoted.
    for (const Linha& l : kLinhas)
        linhas << QStringLiteral("INSERT INTO GAVRO_CTRL_PROCESSO (PK_GAVRO_CTRL_PROCESSO, FK_GAVRO_CTRL_REMESSA, DB, "
                                 "ARQUIVO, PACOTE, CADLIC_NUMLIC, PUBLICLIC_CODPUBL, CADLIC_PROCLIC) "
                                 "VALUES (%1, 70, 1, '%2', %3, %4, %5, '%6')")
                      .arg(l.pk)
                      .arg(QLatin1String(l.arquivo))
                      .arg(l.pacote)
                      .arg(l.numlic)
                      .arg(QLatin1String(l.codpubl))
                      .arg(QLatin1String(l.proclic));
    Cria(linhas);
    dm->nroSeqRemessaMes = QStringLiteral("7");
    TClientDataSet& controle = dm->QControleEdital;
    // Reads the list's current row at each call, which shows where a lookup left the cursor and
    // not just what it returned.
    const auto proclic = [&] { return controle.FieldByName(QStringLiteral("PROCLIC")).AsString(); };

    dm->Abrir_Controle_Edital();
    ASSERT_TRUE(dm->Localizar_Controle(QStringLiteral("990"), 1));
    EXPECT_EQ(proclic(), u"A");
    // Blanks around the process number are ignored, and the package separates C from A and B.
    ASSERT_TRUE(dm->Localizar_Controle(QStringLiteral(" 990 "), 2));
    EXPECT_EQ(proclic(), u"C");
    EXPECT_FALSE(dm->Localizar_Controle(QStringLiteral("991"), 1));
    EXPECT_EQ(proclic(), u"C"); // not found: the current row stays
    // An empty publication code finds E, whose code is NULL. The code 5 belongs to neither row of
    // 992, so the next lookup fails instead of falling back to E.
    ASSERT_TRUE(dm->Localizar_Controle(QStringLiteral("992"), QString(), 1));
    EXPECT_EQ(proclic(), u"E");
    EXPECT_FALSE(dm->Localizar_Controle(QStringLiteral("992"), QStringLiteral("5"), 1));
    // From past the end of the list to its last row.
    controle.Last();
    ASSERT_EQ(proclic(), u"F");
    // Moving past the end sets Eof although F was already the last row. A lookup that finds F must
    // clear Eof even so, or a caller looping until Eof would stop at once.
    controle.Next();
    ASSERT_TRUE(controle.Eof());
    ASSERT_TRUE(dm->Localizar_Controle(QStringLiteral("992"), QStringLiteral("4"), 1));
    EXPECT_FALSE(controle.Eof());
    EXPECT_EQ(proclic(), u"F");

    // 990 was found a moment ago in the previous list. A lookup still working from those rows
    // would find it again.
    dm->Abrir_Controle_Edital(QStringLiteral("DISPENSA"));
    EXPECT_FALSE(dm->Localizar_Controle(QStringLiteral("990"), 1));
    ASSERT_TRUE(dm->Localizar_Controle(QStringLiteral("991"), 1));
    EXPECT_EQ(proclic(), u"D");

    // Going back to the default group brings its rows back, and 990 answers with A as it did at
    // first.
    dm->Abrir_Controle_Edital();
    ASSERT_TRUE(dm->Localizar_Controle(QStringLiteral("990"), 1));
    EXPECT_EQ(proclic(), u"A");
    // A lookup on a closed list answers false; it neither raises nor answers from the rows it held
    // before.
    controle.Close();
    EXPECT_FALSE(dm->Localizar_Controle(QStringLiteral("990"), 1));
}

// A row counts as written once `Marcar_Controle` has marked it. The check for package 1 then logs
// one error for each process left unmarked, in list order, so the process marked here is missing
// from the three lines expected.
TEST_F(ControleEdital, ProcessesThatDidNotReachTheFileAreReported)
{
    Cria();
    dm->Abrir_Controle_Edital();
    ASSERT_TRUE(dm->Localizar_Controle(QStringLiteral("102"), QStringLiteral("3"), 1));
    dm->Marcar_Controle();
    // The lines still come out with register 0, not 5: a process absent from the file belongs to
    // no line of it.
    dm->SeqLINHA = 5;
    dm->Verificar_Processos_Nao_Gerados(1);
    const QString resolver = QStringLiteral("VERIFICAR PARÂMETROS UTILIZADOS OU CONTATAR SUPORTE");
    // The description itself begins with a blank, hence the two blanks after the bar.
    const auto linha = [&](const char* proclic) {
        return QStringLiteral("ERRO | 0 | PROCESSO NÃO RELACIONADO NO REGISTRO 10 |  PROCESSO: ")
               + QLatin1String(proclic) + QStringLiteral(" EXISTE NA REMESSA E NÃO CONSTA NO ARQUIVO | ") + resolver;
    };
    EXPECT_EQ(Log(), (QStringList{linha("000007/26"), linha("000009/26"), linha("000010/26")}));
}

// The process's own body and unit are used when filled in, and a blank counts as empty. Otherwise
// the entity's values apply. In a consortium the body is the entity's code, the unit stays empty,
// and the unit found, the process's or the entity's, moves to `unidadeConsorcio`: 05003 in one
// case, 02001 in the other.
TEST_F(ControleEdital, ResponsibleBodyAndUnitOfARecord)
{
    Cria();
    struct Caso {
        const char *orgao, *unidade, *exercicio;
        bool consorcio;
        const char *eOrgao, *eUnidade, *eConsorcio;
    };
    const Caso casos[] = {
        {"05", "05003", "2026", false, "05", "05003", ""},
        {" ", "", "2026", false, "02", "02001", ""},
        // An earlier exercise whose database is not there: the entity's own.
        {"", "", "2024", false, "02", "02001", ""},
        {"", "", "", false, "02", "02001", ""},
        {"05", "05003", "2026", true, "7", "", "05003"},
        {"", "", "2026", true, "7", "", "02001"},
    };
    for (const Caso& c : casos) {
        // Municipality 99999 is what makes the entity a consortium. Both fields are written in
        // each pass because all the cases share one `dm`.
        dm->codMunicipio = c.consorcio ? QStringLiteral("99999") : QStringLiteral("01338");
        dm->CodigoSicom = c.consorcio ? QStringLiteral("7") : QStringLiteral("02");
        const auto r = dm->Responsavel_Edital(QLatin1String(c.orgao), QLatin1String(c.unidade),
                                              QLatin1String(c.exercicio));
        EXPECT_EQ(r.orgao, QLatin1String(c.eOrgao)) << c.orgao << "/" << c.exercicio;
        EXPECT_EQ(r.unidade, QLatin1String(c.eUnidade)) << c.orgao << "/" << c.exercicio;
        EXPECT_EQ(r.unidadeConsorcio, QLatin1String(c.eConsorcio)) << c.orgao << "/" << c.exercicio;
    }
}

// A process of 2025 without its own body takes the one registered in the 2025 database. That
// database says 03 and 03009 where the current one says 02 and 02001, so the result shows which
// one was read.
TEST_F(ControleEdital, ResponsibleBodyOfAnEarlierExerciseFromItsDatabase)
{
    inst.CriaBase(QStringLiteral("2025"));
    // Both rows carry the same CGC that `cgcEntidade` receives below, which ties the entity of
    // 2026 to its registration in the older database.
    inst.Executa(QStringLiteral("2025"),
                 {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, DB, CGC, MEXER, EST, EMPRESA) "
                                 "VALUES (1, 1, '11.222.333/0001-81', '2025', 'MG', 1)"),
                  QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, DB, NOME, CGC, TIPO, ORGAO_RESPLIC, UNID_RESPLIC) "
                                 "VALUES (1, 1, 'PREFEITURA', '11.222.333/0001-81', 1, '03', '03009')")});
    Cria();
    dm->cgcEntidade = QStringLiteral("11.222.333/0001-81");
    // Nothing reads `bases` by name. It is built on `dm` before the first lookup for 2025 and
    // lives until the test ends.
    TdmGERA2026::TBasesAnteriores bases(*dm);
    const auto anterior = dm->Responsavel_Edital(QString(), QString(), QStringLiteral("2025"));
    EXPECT_EQ(anterior.orgao, QStringLiteral("03"));
    EXPECT_EQ(anterior.unidade, QStringLiteral("03009"));
    // The process's own values win; the current exercise takes the entity's.
    EXPECT_EQ(dm->Responsavel_Edital(QStringLiteral("04"), QString(), QStringLiteral("2025")).orgao,
              QStringLiteral("04"));
    EXPECT_EQ(dm->Responsavel_Edital(QString(), QString(), QStringLiteral("2026")).orgao, QStringLiteral("02"));
}

// The name is municipality, body and unit joined by underscores. For a consortium the code is
// padded to three digits, 7 becoming 007, and the last part is the process's unit if there is one,
// otherwise the consortium's: 03 wins over 02001, which is used only when the unit is empty.
TEST_F(ControleEdital, DocumentNamesOfTheEntityAndOfAConsortium)
{
    Cria();
    EXPECT_EQ(dm->Prefixo_Documento(QStringLiteral("02"), QStringLiteral("02001")), QStringLiteral("01338_02_02001"));
    dm->codMunicipio = QStringLiteral("99999");
    dm->CodigoSicom = QStringLiteral("7");
    EXPECT_EQ(dm->Prefixo_Documento(QStringLiteral("7"), QString(), QStringLiteral("02001")),
              QStringLiteral("99999_007_02001"));
    EXPECT_EQ(dm->Prefixo_Documento(QStringLiteral("7"), QStringLiteral("03"), QStringLiteral("02001")),
              QStringLiteral("99999_007_03"));
}

// Slashes in the name and in the extension become underscores, so "../../7/2026" turns into
// ".._.._7_2026" and "/pdf" into "_pdf", and neither can lead to another folder.
TEST_F(ControleEdital, SavedDocumentsStayInTheirFolderAndAreCounted)
{
    Cria();
    const QByteArray pdf("%PDF-1.4 edital\n");
    ASSERT_TRUE(dm->Salvar_Documento(QStringLiteral("EDITAL_01338_02_02001_2026_7"), QStringLiteral("PDF"), pdf));
    // A process number and an extension from the database that name folders.
    ASSERT_TRUE(dm->Salvar_Documento(QStringLiteral("EDITAL_01338_02_02001_2026_../../7/2026"),
                                     QStringLiteral("/pdf"), pdf));
    // The same name again replaces the file.
    ASSERT_TRUE(dm->Salvar_Documento(QStringLiteral("EDITAL_01338_02_02001_2026_7"), QStringLiteral("PDF"),
                                     QByteArray("novo")));
    // Empty content is refused: false is returned, no file appears and the counter stays as it
    // was.
    EXPECT_FALSE(dm->Salvar_Documento(QStringLiteral("SEM_CONTEUDO"), QStringLiteral("PDF"), QByteArray()));
    // The counter counts saves, not files: three saves succeeded, but the third replaced the
    // first, which leaves two files.
    EXPECT_EQ(dm->contadorDOCS, 3);
    EXPECT_EQ(QDir(dm->PathDOCS).entryList(QDir::Files, QDir::Name),
              (QStringList{"EDITAL_01338_02_02001_2026_.._.._7_2026._pdf", "EDITAL_01338_02_02001_2026_7.PDF"}));
    QFile f(dm->PathDOCS + QStringLiteral("EDITAL_01338_02_02001_2026_7.PDF"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("novo"));
    // The output folder itself is listed too, to show that the name with the two dots left nothing
    // outside the documents' folder.
    EXPECT_EQ(QDir(saida.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("DOCUMENTOS_EDITAL")});
}

// In a run ended as the window ends it, a document is saved in the run's
// own folder inside the documents' folder and counted there; none under its
// final name before the package.
TEST_F(ControleEdital, DocumentsOfARunAreSavedInItsOwnFolder)
{
    Cria();
    // Set before the start of the run's files, so that the save below goes to the run's folder and
    // not straight to the final one.
    dm->EscritaDaExecucao = true;
    dm->Iniciar_Arquivos_Execucao();
    ASSERT_TRUE(dm->Salvar_Documento(QStringLiteral("EDITAL_01338_02_02001_2026_7"), QStringLiteral("PDF"),
                                     QByteArray("%PDF")));
    const QString escrito = dm->Pasta_Documentos_Execucao() + QStringLiteral("EDITAL_01338_02_02001_2026_7.PDF");
    EXPECT_TRUE(QFileInfo(escrito).absolutePath().contains(TMotorGerador::Prefixo_Pasta_Execucao()));
    EXPECT_TRUE(QFileInfo::exists(escrito));
    // Only files directly in the folder are listed, so the run's own folder, which does exist at
    // this point, does not count.
    EXPECT_TRUE(QDir(dm->PathDOCS).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(dm->DocumentosExecucao, QStringList{QFileInfo(escrito).absoluteFilePath()});
    // Discarding removes the run's folder as well as the document, so the listing now includes
    // folders and hidden entries and must still be empty.
    dm->Descartar_Arquivos_Execucao();
    EXPECT_TRUE(QDir(dm->PathDOCS).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

// The save answers true so that the caller goes on as if the document had been written, but
// nothing is counted and no file is created.
TEST_F(ControleEdital, ALogOnlyRunSavesNoDocument)
{
    Cria();
    dm->Apenas_Log = true;
    EXPECT_TRUE(dm->Salvar_Documento(QStringLiteral("EDITAL_01338_02_02001_2026_7"), QStringLiteral("PDF"),
                                     QByteArray("%PDF")));
    EXPECT_EQ(dm->contadorDOCS, 0);
    EXPECT_TRUE(QDir(dm->PathDOCS).entryList(QDir::Files).isEmpty());
}

// The type asked for is the CODIGO_TCE of the model, not the TIPO of the document: documents reach
// it through MODELO_RTF, where codes 1 and 2 both lead to type 1, and code 3 to type 9.
TEST_F(ControleEdital, StoredDocumentOfAProcess)
{
    Cria({QStringLiteral("INSERT INTO MODELO_RTF (CODIGO, CODIGO_TCE, CONTROLE) VALUES (1, 1, NULL)"),
          QStringLiteral("INSERT INTO MODELO_RTF (CODIGO, CODIGO_TCE, CONTROLE) VALUES (2, 1, 'CONTRATOS')"),
          QStringLiteral("INSERT INTO MODELO_RTF (CODIGO, CODIGO_TCE, CONTROLE) VALUES (3, 9, 'LICITACAO')"),
          QStringLiteral("INSERT INTO DOCUMENTOS_RTF (PK_DOCUMENTOS_RTF, DB, NUMLIC, TIPO, ARQDIGITAL, TPARQDIGITAL, "
                         "DATADOC) VALUES (1, 1, 101, 1, NULL, 'PDF', '2026-04-06')"),
          QStringLiteral("INSERT INTO DOCUMENTOS_RTF (PK_DOCUMENTOS_RTF, DB, NUMLIC, TIPO, ARQDIGITAL, TPARQDIGITAL, "
                         "DATADOC) VALUES (2, 1, 101, 2, 'contrato', 'PDF', '2026-04-06')"),
          QStringLiteral("INSERT INTO DOCUMENTOS_RTF (PK_DOCUMENTOS_RTF, DB, NUMLIC, TIPO, ARQDIGITAL, TPARQDIGITAL, "
                         "DATADOC) VALUES (3, 1, 101, 1, 'edital', 'PDF', '2026-04-06')"),
          QStringLiteral("INSERT INTO DOCUMENTOS_RTF (PK_DOCUMENTOS_RTF, DB, NUMLIC, TIPO, ARQDIGITAL, TPARQDIGITAL, "
                         "DATADOC) VALUES (4, 1, 101, 1, 'retificado', 'DOCX', '2026-04-15')"),
          QStringLiteral("INSERT INTO DOCUMENTOS_RTF (PK_DOCUMENTOS_RTF, DB, NUMLIC, TIPO, ARQDIGITAL, TPARQDIGITAL, "
                         "DATADOC) VALUES (5, 1, 101, 3, 'ata', 'PDF', '2026-04-22')")});
    // Document 1 has no content and document 2 belongs to a model controlled by 'CONTRATOS'. Both
    // are passed over, and document 3 answers ahead of the later document 4.
    ASSERT_TRUE(dm->Abrir_Documento_Processo(QStringLiteral("101"), 1));
    EXPECT_EQ(dm->QAnexos.FieldByName(QStringLiteral("ARQDIGITAL")).AsBytes(), QByteArray("edital"));
    // A date must match exactly: the 15th finds the rectified document, while the 16th finds
    // nothing instead of the latest one before it.
    ASSERT_TRUE(dm->Abrir_Documento_Processo(QStringLiteral("101"), 1, QDate(2026, 4, 15)));
    EXPECT_EQ(dm->QAnexos.FieldByName(QStringLiteral("TPARQDIGITAL")).AsString(), QStringLiteral("DOCX"));
    EXPECT_FALSE(dm->Abrir_Documento_Processo(QStringLiteral("101"), 1, QDate(2026, 4, 16)));
    // A model controlled by 'LICITACAO' is accepted just like one whose control is NULL.
    EXPECT_TRUE(dm->Abrir_Documento_Processo(QStringLiteral("101"), 9));
    EXPECT_FALSE(dm->Abrir_Documento_Processo(QStringLiteral("102"), 1));
}

} // namespace ControleEditalTest_
