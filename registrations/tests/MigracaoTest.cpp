/*
 * Drives the migration of submissions from GAVRO_CONTROLE_EDITAL into GAVRO_CTRL_REMESSA and
 * GAVRO_CTRL_PROCESSO against a real database filled from one list of inserts. Each test starts
 * from that data, asks TdmProcLic for the list of sequences to migrate or runs the migration, then
 * reads the tables back and compares whole rows as text. The number of a submission is judged per
 * entity and environment, so the same data gives three submissions in PRODUCAO and four in TESTE.
 * Dialogs go to a scripted service, so that a test can tell a silent run from a failed one by the
 * recorded texts.
 */
#include "RemessaFixtura.h"

#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"
#include "registrations/TdmProcLic.h"

#include <gtest/gtest.h>

namespace MigracaoTest_ {

using namespace RemessaFixtura;

// Entity 1 numbered sequences 3, 4 and 5 in the older control, entity 2 its
// own 3; entity 3 has no TABEMPRESA row. Submission 3 of entity 1 exists in
// production, and process 5 was already sent there in submission 9.
//  - sequence 3: process 1, package 1, receipt R3;
//  - sequence 4 (months 2 and 3, two receipts): process 2 package 1 (two
//    bidders accredited on different days), process 1 package 2 (phase
//    order exactly "2", rectified after the accreditation: a reopening),
//    process 3 a waiver, process 4 without a publication date;
//  - sequence 5: process 5, package 1;
//  - a row without a sequence number.
const QStringList kFixture = {
    "INSERT INTO TABEMPRESA (EMPRESA, DB, NOME, CGC) VALUES (1, -1, 'PREFEITURA MUNICIPAL', '11.222.333/0001-44')",
    "INSERT INTO TABEMPRESA (EMPRESA, DB, NOME, CGC) VALUES (2, -1, 'CAMARA MUNICIPAL', '55.666.777/0001-88')",
    "INSERT INTO CADLIC (PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, SEQUENCIAFASES_TCE, COMP, DTJULGAMENTO_TCE, "
    "HOUVE_RETIF, DTRETIF, TIPOCADASTRO_TCE) VALUES (1, 1, 1, '000001/26', '2', '2', '2026-02-25', 'S', '2026-03-20', "
    "'2 - Retificação')",
    "INSERT INTO CADLIC (PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, SEQUENCIAFASES_TCE, COMP, TIPOCADASTRO_TCE) "
    "VALUES (2, 2, 1, '000002/26', NULL, '1', '1 - Cadastro Inicial')",
    "INSERT INTO CADLIC (PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM) VALUES (3, 3, 1, '000003/26', '3', "
    "'2026-02-12')",
    "INSERT INTO CADLIC (PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, COMP) VALUES (4, 4, 1, '000004/26', '1')",
    "INSERT INTO CADLIC (PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, COMP) VALUES (5, 5, 1, '000005/26', '1')",
    "INSERT INTO CADLIC (PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, COMP) VALUES (6, 6, 2, '000006/26', '1')",
    "INSERT INTO CADLIC (PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, COMP) VALUES (7, 7, 3, '000007/26', '1')",
    "INSERT INTO CADLIC_SESSAO (PK_CADLIC_SESSAO, FK_CADLIC, SESSAO) SELECT PK_CADLIC, PK_CADLIC, 1 FROM CADLIC",
    "INSERT INTO PROLICS (PK_PROLICS, FK_CADLIC_SESSAO, DTCREDE) VALUES (1, 1, '2026-03-01')",
    "INSERT INTO PROLICS (PK_PROLICS, FK_CADLIC_SESSAO, DTCREDE) VALUES (2, 2, '2026-02-01')",
    "INSERT INTO PROLICS (PK_PROLICS, FK_CADLIC_SESSAO, DTCREDE) VALUES (3, 2, '2026-02-02')",
    // the older control
    "INSERT INTO GAVRO_CONTROLE_EDITAL (CODIGO, EMPRESA, MES, NROSEQ_REMESSA, ARQUIVO, NUMLIC, PROCLIC, ANO_PROCESSO, "
    "CODPUBL, NROPUBL, DTPUB, RECIBO_TCE, PACOTE) VALUES (0, 1, 1, 3, 'EDITAL', 1, '000001/26', '2026', 1, '01/2026', "
    "'2026-01-10', 'R3', 1)",
    "INSERT INTO GAVRO_CONTROLE_EDITAL (CODIGO, EMPRESA, MES, NROSEQ_REMESSA, ARQUIVO, NUMLIC, PROCLIC, ANO_PROCESSO, "
    "CODPUBL, NROPUBL, DTPUB, RECIBO_TCE, PACOTE) VALUES (0, 1, 2, 4, 'EDITAL', 2, '000002/26', '2026', 2, '02/2026', "
    "'2026-02-10', 'REC-4A', 1)",
    "INSERT INTO GAVRO_CONTROLE_EDITAL (CODIGO, EMPRESA, MES, NROSEQ_REMESSA, ARQUIVO, NUMLIC, PROCLIC, ANO_PROCESSO, "
    "CODPUBL, NROPUBL, DTPUB, RECIBO_TCE, PACOTE) VALUES (0, 1, 3, 4, 'EDITAL', 1, '000001/26', '2026', 1, '01/2026', "
    "'2026-01-10', 'REC-4B', 2)",
    "INSERT INTO GAVRO_CONTROLE_EDITAL (CODIGO, EMPRESA, MES, NROSEQ_REMESSA, ARQUIVO, NUMLIC, PROCLIC, ANO_PROCESSO, "
    "CODPUBL, NROPUBL, DTPUB, RECIBO_TCE, PACOTE) VALUES (0, 1, 3, 4, 'DISPENSA', 3, '000003/26', '2026', 3, '03/2026', "
    "'2026-02-11', NULL, 0)",
    "INSERT INTO GAVRO_CONTROLE_EDITAL (CODIGO, EMPRESA, MES, NROSEQ_REMESSA, ARQUIVO, NUMLIC, PROCLIC, ANO_PROCESSO, "
    "CODPUBL, NROPUBL, DTPUB, RECIBO_TCE, PACOTE) VALUES (0, 1, 3, 4, 'EDITAL', 4, '000004/26', '2026', NULL, NULL, "
    "NULL, '  ', 1)",
    "INSERT INTO GAVRO_CONTROLE_EDITAL (CODIGO, EMPRESA, MES, NROSEQ_REMESSA, ARQUIVO, NUMLIC, PROCLIC, ANO_PROCESSO, "
    "CODPUBL, NROPUBL, DTPUB, PACOTE) VALUES (0, 1, 3, 5, 'EDITAL', 5, '000005/26', '2026', 5, '05/2026', "
    "'2026-03-02', 1)",
    "INSERT INTO GAVRO_CONTROLE_EDITAL (CODIGO, EMPRESA, MES, NROSEQ_REMESSA, ARQUIVO, NUMLIC, PROCLIC, ANO_PROCESSO, "
    "CODPUBL, NROPUBL, DTPUB, PACOTE) VALUES (0, 1, 3, NULL, 'EDITAL', 5, '000005/26', '2026', 5, '05/2026', "
    "'2026-03-02', 2)",
    "INSERT INTO GAVRO_CONTROLE_EDITAL (CODIGO, EMPRESA, MES, NROSEQ_REMESSA, ARQUIVO, NUMLIC, PROCLIC, ANO_PROCESSO, "
    "CODPUBL, NROPUBL, DTPUB, PACOTE) VALUES (0, 2, 1, 3, 'EDITAL', 6, '000006/26', '2026', 6, '06/2026', "
    "'2026-01-15', 1)",
    "INSERT INTO GAVRO_CONTROLE_EDITAL (CODIGO, EMPRESA, MES, NROSEQ_REMESSA, ARQUIVO, NUMLIC, PROCLIC, ANO_PROCESSO, "
    "CODPUBL, NROPUBL, DTPUB, PACOTE) VALUES (0, 3, 1, 8, 'EDITAL', 7, '000007/26', '2026', 7, '07/2026', "
    "'2026-01-15', 1)",
    // the submission control as it stands
    "INSERT INTO GAVRO_CTRL_REMESSA (PK_GAVRO_CTRL_REMESSA, EMPRESA, DB, AMBIENTE, NUMERO, SITUACAO, PACOTE) "
    "VALUES (800, 1, -1, 'PRODUCAO', 3, 'Enviada', 'MISC')",
    "INSERT INTO GAVRO_CTRL_REMESSA (PK_GAVRO_CTRL_REMESSA, EMPRESA, DB, AMBIENTE, NUMERO, SITUACAO, PACOTE) "
    "VALUES (801, 1, -1, 'PRODUCAO', 9, 'Digitada', 'MISC')",
    "INSERT INTO GAVRO_CTRL_PROCESSO (PK_GAVRO_CTRL_PROCESSO, FK_GAVRO_CTRL_REMESSA, DB, CADLIC_NUMLIC, CADLIC_PROCLIC, "
    "ARQUIVO, PACOTE, FASE_PACOTE) VALUES (850, 801, -1, 5, '000005/26', 'EDITAL', 1, "
    "'Fase de Itens/Pacote \"PUBLICACAO\"')",
};

// The process rows of a submission, one text each, by process and package.
QStringList processos(TFDConnection& c, int empresa, const QString& ambiente, int numero)
{
    TFDQuery q(&c);
    // The process row is tied to an entity, environment and number through its submission, hence
    // the join. The ordering matters: callers compare the whole list, so rows must come by process
    // and then by package, whatever order they were inserted in.
    q.setSQL("SELECT p.* FROM GAVRO_CTRL_PROCESSO p JOIN GAVRO_CTRL_REMESSA r "
             "ON r.PK_GAVRO_CTRL_REMESSA = p.FK_GAVRO_CTRL_REMESSA "
             "WHERE r.EMPRESA = :E AND r.AMBIENTE = :A AND r.NUMERO = :N ORDER BY p.CADLIC_PROCLIC, p.PACOTE");
    q.ParamByName("E").setAsInteger(empresa);
    q.ParamByName("A").setAsString(ambiente);
    q.ParamByName("N").setAsInteger(numero);
    q.Open();
    QStringList r;
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList v;
        // The order of these 19 fields is the order of the values in the expected texts of
        // ProcessRowsOfTheMigratedSubmissions; a field added or moved here changes each of those
        // texts. A null reads as an empty string, which shows as two separators with nothing but
        // blanks between them.
        for (const char* campo :
             {"CADLIC_PROCLIC", "CADLIC_NUMLIC", "CADLIC_ANO", "ARQUIVO", "PACOTE", "FASE_PACOTE", "DATA_PACOTE",
              "PUBLICLIC_CODPUBL", "PUBLICLIC_NROPUBL", "PUBLICLIC_DTPUB", "CADLIC_SEQUENCIAFASES_TCE",
              "PROLICS_DTCREDE", "CADLIC_DTHOM", "CADLIC_DTRETIF", "CADLIC_COMP", "CADLIC_HOUVE_RETIF",
              "CADLIC_TIPOCADASTRO_TCE", "REABERTURA_FASE", "DB"})
            v << q.FieldByName(QString::fromLatin1(campo)).AsString();
        r << v.join(" | ");
    }
    return r;
}

// Serves two uses: searching for a failure message and explaining an assertion that did not hold,
// by printing what the user would have been told.
QStringList textos(const ScriptedDialogService& d)
{
    QStringList t;
    for (const auto& c : d.Calls())
        t << c.text;
    return t;
}

// A fresh installation with the fixture data for each test. The order of the members counts: the
// scope takes the dialog service by reference and so comes after it, and the data module comes
// last, so that it is destroyed before the dialog scope and the installation.
struct Migracao : ::testing::Test {
    Instalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    // Held by pointer because it is built after the data is in place, and because AllOrNothing has
    // to destroy and rebuild it around changes to the schema.
    std::unique_ptr<TdmProcLic> dm;
    TFDConnection& c() { return inst.conexao(); }

    // Data first, module second: the module starts with the fixture rows already in the database.
    void SetUp() override
    {
        inst.inst().Executa(QStringLiteral("2026"), kFixture);
        dm = std::make_unique<TdmProcLic>();
    }
    // The submissions of an entity and environment: number, situation, note.
    QStringList remessas(int empresa, const QString& ambiente)
    {
        TFDQuery q(&c());
        // Ordered by number because the tests compare the list as a whole. A null note leaves the
        // separating space behind, which is why the expected text of submission 9 is "9 Digitada "
        // with a blank at the end.
        q.setSQL("SELECT * FROM GAVRO_CTRL_REMESSA WHERE EMPRESA = :E AND AMBIENTE = :A ORDER BY NUMERO");
        q.ParamByName("E").setAsInteger(empresa);
        q.ParamByName("A").setAsString(ambiente);
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next())
            r << QStringLiteral("%1 %2 %3")
                     .arg(q.FieldByName("NUMERO").AsString(), q.FieldByName("SITUACAO").AsString(),
                          q.FieldByName("OBSERVACOES").AsString());
        return r;
    }
    // Turns each row and column of the older control into one text, so that a comparison before
    // and after a migration notices a changed value, an added row or a removed one. Being const,
    // it cannot call the non-const c() and reads through DM->Conexao.
    QString textoLegado() const
    {
        TFDQuery q(&DM->Conexao);
        q.setSQL("SELECT * FROM GAVRO_CONTROLE_EDITAL ORDER BY CODIGO");
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList v;
            // Columns are taken by position and not by name, so a column added to the table later
            // joins the comparison by itself.
            for (int i = 0; i < q.Fields().Count(); ++i)
                v << q.Fields()[i].AsString();
            r << v.join('|');
        }
        return r.join('\n');
    }
};

// The fixed part ends in a blank and each receipt adds " - " and its text, hence the two blanks
// before the first dash.
const QString kNota3 = QStringLiteral("Remessa nº 3 migrada do Controle Edital  - R3");
// Sequence 4 has four rows but two receipts in its note: the null receipt of process 3 and the
// blank one of process 4 add nothing, not even a dash.
const QString kNota4 = QStringLiteral("Remessa nº 4 migrada do Controle Edital  - REC-4A - REC-4B");
// No row of sequence 5 has a receipt, so just the fixed part is left, with its final blank.
// Trimming the note would break the comparison.
const QString kNota5 = QStringLiteral("Remessa nº 5 migrada do Controle Edital ");
const QString kNota3Camara = QStringLiteral("Remessa nº 3 migrada do Controle Edital ");

// What is left to migrate, one row per sequence whatever its receipts and
// months; the numbers an environment already holds stay out.
TEST_F(Migracao, WhatIsLeftToMigrate)
{
    struct Caso {
        const char* ambiente;
        QStringList linhas; // entity, number, declarant, note
    };
    // Production already holds number 3 for entity 1, so that sequence is listed for TESTE alone.
    // Entity 2 keeps its own 3 in both lists, because a number is taken per entity. The row
    // without a sequence number and entity 3's sequence 8 appear in neither.
    const std::vector<Caso> casos = {
        {"PRODUCAO",
         {"1 4 PREFEITURA MUNICIPAL 11.222.333/0001-44 " + kNota4, "1 5 PREFEITURA MUNICIPAL 11.222.333/0001-44 " + kNota5,
          "2 3 CAMARA MUNICIPAL 55.666.777/0001-88 " + kNota3Camara}},
        {"TESTE",
         {"1 3 PREFEITURA MUNICIPAL 11.222.333/0001-44 " + kNota3, "1 4 PREFEITURA MUNICIPAL 11.222.333/0001-44 " + kNota4,
          "1 5 PREFEITURA MUNICIPAL 11.222.333/0001-44 " + kNota5,
          "2 3 CAMARA MUNICIPAL 55.666.777/0001-88 " + kNota3Camara}},
    };
    // The date comes from the server and not from the test machine, because PRAZO_ENVIO is
    // compared with the server's date.
    const QDate hoje = c().ExecSQLScalar("SELECT CURRENT_DATE FROM RDB$DATABASE").toDate();
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.ambiente);
        TFDQuery& q = dm->GetDataSetRemessasMigrarControleEdital(QString::fromLatin1(k.ambiente), true);
        // The list comes back already open. If it did not, the test stops here instead of walking
        // a closed query.
        ASSERT_TRUE(q.Active());
        QStringList linhas;
        for (q.First(); !q.Eof(); q.Next()) {
            linhas << QStringLiteral("%1 %2 %3 %4 %5")
                          .arg(q.FieldByName("EMPRESA").AsString(), q.FieldByName("NUMERO").AsString(),
                               q.FieldByName("DECLARANTE_RAZAO").AsString(), q.FieldByName("DECLARANTE_CNPJ").AsString(),
                               q.FieldByName("OBSERVACOES").AsString());
            EXPECT_EQ(q.FieldByName("DB").AsInteger(), -1);
            EXPECT_EQ(q.FieldByName("SITUACAO").AsString(), QStringLiteral("Em Migração"));
            EXPECT_EQ(q.FieldByName("PRAZO_ENVIO").AsDate(), hoje);
            // The window's call does not group by month.
            EXPECT_TRUE(q.FieldByName("DT_REFERENCIA").IsNull());
        }
        // Compares the order too: by entity, then by number.
        EXPECT_EQ(linhas, k.linhas);
    }
}

// Grouped by month: the first day of the earliest month of the sequence, in
// the year of the server's date.
TEST_F(Migracao, GroupedByMonthTheEarliestMonthDatesTheSubmission)
{
    // The older control stores a month without a year for the submission, so the expected year has
    // to be read from the server; a fixed 2026 would hold for one year only.
    const int ano = c().ExecSQLScalar("SELECT EXTRACT(YEAR FROM CURRENT_DATE) FROM RDB$DATABASE").toInt64();
    TFDQuery& q = dm->GetDataSetRemessasMigrarControleEdital("TESTE", false);
    std::vector<std::pair<int, QDate>> datas;
    // Entity and number are packed into one integer: sequence 4 of entity 1 becomes 4 + 10 * 1 =
    // 14, and sequence 3 of entity 2 becomes 23. This stays unambiguous while the numbers are
    // below 10.
    for (q.First(); !q.Eof(); q.Next())
        datas.emplace_back(q.FieldByName("NUMERO").AsInteger() + 10 * q.FieldByName("EMPRESA").AsInteger(),
                           q.FieldByName("DT_REFERENCIA").AsDate());
    // Sequence 4 has rows in months 2 and 3 and gets 1 February. Sequence 5 has its only numbered
    // row in month 3 and gets 1 March.
    const std::vector<std::pair<int, QDate>> esperado = {
        {13, QDate(ano, 1, 1)}, {14, QDate(ano, 2, 1)}, {15, QDate(ano, 3, 1)}, {23, QDate(ano, 1, 1)}};
    EXPECT_EQ(datas, esperado);

    int migradas = 0;
    ASSERT_TRUE(dm->MigrarRemessasControleEdital(migradas, "TESTE", false));
    EXPECT_EQ(migradas, 4);
    // The list showing the right date is not enough: this reads the stored row, so the date must
    // also survive the migration.
    EXPECT_EQ(c().ExecSQLScalar("SELECT DT_REFERENCIA FROM GAVRO_CTRL_REMESSA WHERE EMPRESA = 1 AND NUMERO = 4 "
                                "AND AMBIENTE = 'TESTE'")
                  .toDate(),
              QDate(ano, 2, 1));
}

// Production holds 3: it gets 4 and 5 (and the chamber's 3); test gets all
// four; then there is nothing left: false, no count, no message.
TEST_F(Migracao, EachEnvironmentGetsTheNumbersItLacks)
{
    // Taken before the first migration and compared after both environments have been through it.
    const QString legado = textoLegado();
    struct Caso {
        const char* ambiente;
        int migradas;
        QStringList entidade1;
        QStringList entidade2;
    };
    // Numbers 3 and 9 of entity 1 were in production before: they keep their situation and have no
    // note. The new ones are stored as "Digitada", although the list shows them as "Em Migração".
    // TESTE starts without submissions, and what production received does not count there.
    const std::vector<Caso> casos = {
        {"PRODUCAO", 3, {"3 Enviada ", "4 Digitada " + kNota4, "5 Digitada " + kNota5, "9 Digitada "},
         {"3 Digitada " + kNota3Camara}},
        {"TESTE", 4, {"3 Digitada " + kNota3, "4 Digitada " + kNota4, "5 Digitada " + kNota5},
         {"3 Digitada " + kNota3Camara}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.ambiente);
        const QString ambiente = QString::fromLatin1(k.ambiente);
        // Starts at -1, a value no count can have, so a call that leaves the argument untouched is
        // noticed.
        int migradas = -1;
        EXPECT_TRUE(dm->MigrarRemessasControleEdital(migradas, ambiente, true)) << textos(dialogos).join('\n').toStdString();
        EXPECT_EQ(migradas, k.migradas);
        EXPECT_EQ(remessas(1, ambiente), k.entidade1);
        EXPECT_EQ(remessas(2, ambiente), k.entidade2);
        EXPECT_TRUE(dm->GetDataSetRemessasMigrarControleEdital(ambiente, true).IsEmpty());

        // A second run must find nothing: the numbers just stored now count as held, so repeating
        // the migration creates no duplicates. The count has to be set to 0 even though the call
        // returns false.
        int denovo = -1;
        EXPECT_FALSE(dm->MigrarRemessasControleEdital(denovo, ambiente, true));
        EXPECT_EQ(denovo, 0);
    }
    // Covers all four calls of the loop: neither a migration that stored rows nor one that found
    // nothing opens a dialog.
    EXPECT_TRUE(dialogos.Calls().empty()) << textos(dialogos).join('\n').toStdString();
    // "Em Migração" belongs to the list alone; a stored row with it would be a submission left
    // halfway.
    EXPECT_EQ(conta(c(), "SELECT COUNT(*) FROM GAVRO_CTRL_REMESSA WHERE SITUACAO = 'Em Migração'"), 0);
    // Every migrated submission: the package "MISC", the declarant, no
    // reference month (the window's call), the server's date as deadline.
    EXPECT_EQ(conta(c(), "SELECT COUNT(*) FROM GAVRO_CTRL_REMESSA WHERE PK_GAVRO_CTRL_REMESSA NOT IN (800, 801) "
                         "AND PACOTE = 'MISC' AND DECLARANTE_RAZAO IS NOT NULL AND DECLARANTE_CNPJ IS NOT NULL "
                         "AND DT_REFERENCIA IS NULL AND PRAZO_ENVIO = CURRENT_DATE AND DB = -1"),
              7);
    // The entity without its TABEMPRESA row is not migrated.
    EXPECT_EQ(conta(c(), "SELECT COUNT(*) FROM GAVRO_CTRL_REMESSA WHERE EMPRESA = 3"), 0);
    // The older control is left as it was.
    EXPECT_EQ(textoLegado(), legado);
}

// Receipts joined past the column's width are cut to it: the note is
// stored, the older control keeps every receipt.
TEST_F(Migracao, LongReceiptsAreCutToTheColumn)
{
    // Two rows for the same process, package and sequence 7, differing in the receipt, must become
    // one submission with both receipts in its note.
    const QString a(50, QLatin1Char('A')), b(50, QLatin1Char('B'));
    for (const QString& recibo : {a, b})
        inst.inst().Executa(QStringLiteral("2026"),
                            "INSERT INTO GAVRO_CONTROLE_EDITAL (CODIGO, EMPRESA, MES, NROSEQ_REMESSA, ARQUIVO, NUMLIC, "
                            "PROCLIC, DTPUB, RECIBO_TCE, PACOTE) VALUES (0, 2, 1, 7, 'EDITAL', 6, '000006/26', "
                            "'2026-01-15', :R, 1)",
                            {Variant(recibo)});
    // Worked through: the fixed part with its dash takes 43 characters, the first receipt 50 and
    // the next dash 3, which makes 96. Four letters of the second receipt still fit in the 100,
    // out of a full text of 146.
    const QString nota = (QStringLiteral("Remessa nº 7 migrada do Controle Edital  - ") + a + " - " + b).left(100);
    int migradas = 0;
    ASSERT_TRUE(dm->MigrarRemessasControleEdital(migradas, "PRODUCAO", true)) << textos(dialogos).join('\n').toStdString();
    EXPECT_EQ(remessas(2, "PRODUCAO"), (QStringList{"3 Digitada " + kNota3Camara, "7 Digitada " + nota}));
}

// The process rows of the migrated submissions: one per process and package
// of the sequence, from the legacy row and the process; a process already
// sent in the environment gets none.
TEST_F(Migracao, ProcessRowsOfTheMigratedSubmissions)
{
    int migradas = 0;
    ASSERT_TRUE(dm->MigrarRemessasControleEdital(migradas, "PRODUCAO", true));
    const QString p1 = Fase1, p2 = Fase2, p0 = Fase0;
    struct Caso {
        const char* nome;
        int empresa;
        int numero;
        QStringList linhas;
    };
    // In sequence 4, process 1 takes its package date from the accreditation, 01/03, and not from
    // the publication of 10/01; the rectification of 20/03 comes later, so the row is marked as a
    // reopening. Process 2 was accredited on 01/02 and 02/02 and yields one row with the earlier
    // day. A process without a phase order gets Sequencia1. Process 4 has no publication date and
    // yields no row. Submission 5 is stored but stays without process rows.
    const std::vector<Caso> casos = {
        {"sequence 4: the reopening of package 2 dated by the accreditation, the waiver, one row for two "
         "accreditations, none without a publication date",
         1, 4,
         {"000001/26 | 1 | 2026 | EDITAL | 2 | " + p2 + " | 01/03/2026 | 1 | 01/2026 | 10/01/2026 | 2 | "
              "01/03/2026 |  | 20/03/2026 | 2 | S | 2 - Retificação | S | -1",
          "000002/26 | 2 | 2026 | EDITAL | 1 | " + p1 + " | 10/02/2026 | 2 | 02/2026 | 10/02/2026 | "
              + Sequencia1 + " | 01/02/2026 |  |  | 1 |  | 1 - Cadastro Inicial | N | -1",
          "000003/26 | 3 | 2026 | DISPENSA | 0 | " + p0 + " | 11/02/2026 | 3 | 03/2026 | 11/02/2026 | "
              + Sequencia1 + " |  | 12/02/2026 |  | 3 |  |  | N | -1"}},
        {"sequence 5: its process was sent in production", 1, 5, {}},
        {"the chamber's sequence 3", 2, 3,
         {"000006/26 | 6 | 2026 | EDITAL | 1 | " + p1 + " | 15/01/2026 | 6 | 06/2026 | 15/01/2026 | "
              + Sequencia1 + " |  |  |  | 1 |  |  | N | -1"}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        EXPECT_EQ(processos(c(), k.empresa, "PRODUCAO", k.numero), k.linhas);
    }
    // The test environment has no history: process 5 comes with its submission.
    ASSERT_TRUE(dm->MigrarRemessasControleEdital(migradas, "TESTE", true));
    // One row and not two: the older control also has process 5 in package 2, but on the row
    // without a sequence number, which belongs to no submission.
    EXPECT_EQ(processos(c(), 1, "TESTE", 5).size(), 1u);
}

// A refusal of the database leaves nothing stored: neither the submissions
// nor their process rows. The dialog gives the database's reason.
TEST_F(Migracao, AllOrNothing)
{
    // The recusa statements make the database refuse an insert and the aceita statements take that
    // refusal away again; falha is how the message for that kind of row begins.
    struct Caso {
        const char* nome;
        QStringList recusa;
        QStringList aceita;
        const char* falha;
    };
    // Each refusal hits one part of the work: process 000002/26 lies in sequence 4 only, and the
    // trigger stops number 5 only. The other submissions would be accepted, so they stay out only
    // if everything is saved or undone together.
    const std::vector<Caso> casos = {
        {"a process row refused",
         recusaProcesso("000002/26"),
         aceitaProcessos(),
         "Falha na gravação do(s) processo(s) da Remessa, erro: \""},
        {"a submission refused",
         {"CREATE EXCEPTION RECUSA_REMESSA 'Remessa recusada pelo banco'",
          "CREATE TRIGGER TBI_RECUSA_REMESSA FOR GAVRO_CTRL_REMESSA ACTIVE BEFORE INSERT POSITION 10 AS BEGIN "
          "IF (NEW.NUMERO = 5) THEN EXCEPTION RECUSA_REMESSA; END"},
         {"DROP TRIGGER TBI_RECUSA_REMESSA", "DROP EXCEPTION RECUSA_REMESSA"},
         "Falha na migração da Remessa, erro: \""},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        // The module is gone while the trigger is created, since Firebird can refuse a schema
        // change on a table that open statements still use. The same is done below before the
        // trigger is dropped.
        dm.reset();
        inst.inst().Executa(QStringLiteral("2026"), k.recusa);
        dm = std::make_unique<TdmProcLic>();
        // Without this, a failure text recorded by the previous case could satisfy the search of
        // this one.
        dialogos.Clear();
        int migradas = -1;
        EXPECT_FALSE(dm->MigrarRemessasControleEdital(migradas, "PRODUCAO", true));
        // The count is of the submissions prepared.
        EXPECT_EQ(migradas, 3);
        bool falhou = false;
        // Both parts must be in the same dialog. The expected beginning is escaped because the
        // dialog text is HTML: its closing quotation mark appears there as an entity, and a plain
        // search would not find it.
        for (const QString& t : textos(dialogos))
            if (t.contains("FALHA NA GRAVAÇÃO!") && t.contains(QString::fromUtf8(k.falha).toHtmlEscaped()))
                falhou = true;
        EXPECT_TRUE(falhou) << textos(dialogos).join('\n').toStdString();
        // The two submissions are the fixture's 800 and 801.
        EXPECT_EQ(conta(c(), "SELECT COUNT(*) FROM GAVRO_CTRL_REMESSA"), 2);
        // The one row is the fixture's 850. The second case needs this as well after the first has
        // migrated successfully, so deleting the submissions at the end of a case must take their
        // process rows along.
        EXPECT_EQ(conta(c(), "SELECT COUNT(*) FROM GAVRO_CTRL_PROCESSO"), 1);
        // Nothing prepared waits for a later save.
        EXPECT_FALSE(dm->cdsCtrl_Remessa.Active() && dm->cdsCtrl_Remessa.ChangeCount() > 0);
        // A closed dataset passes as well as an open one without changes; what must not happen is
        // an open one still holding rows that a later save would write.
        EXPECT_FALSE(dm->cdsCtrl_Processo.Active() && dm->cdsCtrl_Processo.ChangeCount() > 0);

        // The second half repeats the same migration without the refusal. That it prepares 3 again
        // shows the failed attempt used up none of the numbers.
        dm.reset();
        inst.inst().Executa(QStringLiteral("2026"), k.aceita);
        dm = std::make_unique<TdmProcLic>();
        dialogos.Clear();
        ASSERT_TRUE(dm->MigrarRemessasControleEdital(migradas, "PRODUCAO", true));
        EXPECT_EQ(migradas, 3);
        // The 2 from the fixture and the 3 migrated: numbers 4 and 5 of entity 1 and number 3 of
        // entity 2.
        EXPECT_EQ(conta(c(), "SELECT COUNT(*) FROM GAVRO_CTRL_REMESSA"), 5);
        // Back to the start for the next case.
        inst.inst().Executa(QStringLiteral("2026"),
                            {"DELETE FROM GAVRO_CTRL_REMESSA WHERE PK_GAVRO_CTRL_REMESSA NOT IN (800, 801)"});
    }
}

} // namespace MigracaoTest_
