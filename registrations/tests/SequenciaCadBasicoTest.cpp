/*
 * Runs the numbering of basic registration remittances against a test database with the real
 * triggers and connections, so that what is checked is what got stored. Tests call TdmItens
 * directly or through the static GerarSequencia, then read GAVRO_CADBASREMESSA back by SQL. The
 * shared fixture owns the installation and a scripted dialog service: answers are queued before a
 * call, and the texts shown are compared after it. The derived fixtures put their rows in before
 * iniciaForm or build last year's database on demand. Triggers created inside a test make the
 * database refuse a chosen row, which is how the all-or-nothing rules are proved.
 */
#include "FixturaItens.h"

#include "core/Configuracao.h"
#include "platform/ui/ScriptedDialogService.h"
#include "registrations/TdmItens.h"

#include <gtest/gtest.h>

namespace SequenciaCadBasicoTest_ {

using namespace FixturaItens;
using Regra = TdmItens::TRegraPessoas;

// Declaration order matters: escopo refers to dialogos, so it is built after it and destroyed
// before it. Derived fixtures add their data module after these members, so it also goes before
// the installation does.
struct Sequencias : ::testing::Test {
    Instalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};

    // Gives the dialog texts in the order shown. Comparing the whole list also catches a message
    // that should not have appeared.
    QStringList textos() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }
    // Returns the number of the new sequence, not a count of rows: three persons sent after a
    // sequence 1 give 2. The result is 0 when nothing waits.
    int gera(Regra regra = Regra::PorAlteracao) { return TdmItens::GerarSequencia(inst.c(), 2026, regra); }
};

TEST_F(Sequencias, TheFirstNumberIsOneAndANumberNobodyTookStaysFree)
{
    // An empty generation returns 0 and stores no row, so number 1 is still there for the first
    // item.
    EXPECT_EQ(gera(), 0);
    EXPECT_EQ(inst.conta("SELECT COUNT(*) FROM GAVRO_CADBASREMESSA"), 0);
    inst.insere(Item{1, "001.001.001", "CADERNO", QDateTime(QDate(2026, 2, 1), QTime(10, 0))});
    EXPECT_EQ(gera(), 1);
    // Item 1 was sent and has not changed, so this call takes no number; the next item gets 2, not
    // 3.
    EXPECT_EQ(gera(), 0);
    inst.insere(Item{2, "001.001.002", "LAPIS", QDateTime(QDate(2026, 2, 1), QTime(10, 0))});
    EXPECT_EQ(gera(), 2);
    EXPECT_EQ(inst.sequencias(), (std::vector<int>{1, 2}));
    // The database gave every row its key and the session's client base.
    EXPECT_EQ(inst.conta("SELECT COUNT(*) FROM GAVRO_CADBASREMESSA WHERE PK_GAVRO_CADBASREMESSA < 0"), 0);
    EXPECT_EQ(inst.conta("SELECT COUNT(DISTINCT PK_GAVRO_CADBASREMESSA) FROM GAVRO_CADBASREMESSA"), 2);
    // The row is stamped with the server's day, its month and the exercise.
    EXPECT_EQ(inst.conta("SELECT COUNT(*) FROM GAVRO_CADBASREMESSA WHERE DTTCE = CURRENT_DATE AND ANO = 2026 "
                         "AND MES = EXTRACT(MONTH FROM CURRENT_DATE) AND CADPRO = '001.001.001' "
                         "AND DTCAD = '2026-02-01' AND DTALT IS NULL"),
              1);
}

// Who enters the first two generations, under each window's rule.
TEST_F(Sequencias, WhoEntersAGeneration)
{
    // The dates in this table are counted from this day, so the result does not depend on when the
    // test runs.
    const QDate hoje = inst.hoje();
    const Variant ontem = Variant(hoje.addDays(-1));
    struct Caso {
        const char* quem;
        std::function<void()> cria;
        QString chave;
        bool primeira;
        bool segunda; // after every record changed again a day later
        Regra regra = Regra::PorAlteracao;
    };
    // Keys run from 101 to 111. With the same number of digits everywhere, sorting the keys as
    // text gives the same order as sorting them as numbers.
    int pk = 100;
    std::vector<Caso> casos;
    // Queues an item without storing it. The key also forms the product code, so key 101 gets
    // 101.000.000 and no two items share a code.
    auto item = [&](const char* quem, Variant disc1, Variant insere, Variant altera, bool p, bool s) {
        const qint64 k = ++pk;
        // The closure runs after this lambda has returned, so the key and the values are captured
        // by copy; only the fixture's inst is held by reference.
        casos.push_back({quem, [&inst = inst, k, disc1, insere, altera] {
                             inst.insere(Item{k, QStringLiteral("%1.000.000").arg(k), disc1, insere, altera});
                         },
                         QStringLiteral("I%1").arg(k), p, s});
    };
    auto pessoa = [&](const char* quem, Pessoa base, bool p, bool s) {
        // The 0 given as key in the calls below is replaced here. base is the lambda's own copy,
        // so it can be changed and then captured.
        base.pk = ++pk;
        casos.push_back({quem, [&inst = inst, base] { inst.insere(base); }, QStringLiteral("P%1").arg(base.pk), p, s});
    };
    item("item with description", "CADERNO", Variant(QDateTime(hoje.addDays(-3), QTime(9, 0))), Variant(), true,
         true);
    item("item without description", Variant(), Variant(QDateTime(hoje.addDays(-3), QTime(9, 0))), Variant(), false,
         false);
    // Without either date nothing says it changed since: it enters once.
    item("item without dates", "BORRACHA", Variant(), Variant(), true, false);
    pessoa("legal entity", Pessoa{0, "01", Variant(), Variant(), ontem}, true, true);
    pessoa("natural person, option empty", Pessoa{0, "02", Variant(), "", ontem}, true, true);
    pessoa("blocked person", Pessoa{0, "02", Variant(), "B", ontem}, false, false);
    pessoa("foreign person reported", Pessoa{0, "03", "S", Variant(), ontem}, true, true);
    pessoa("foreign person not reported", Pessoa{0, "03", "N", Variant(), ontem}, false, false);
    pessoa("foreign person without the mark", Pessoa{0, "03", Variant(), Variant(), ontem}, false, false);
    pessoa("other type", Pessoa{0, "04", Variant(), Variant(), ontem}, false, false);
    pessoa("person without dates", Pessoa{0, "02"}, true, false);
    // All records exist before the first generation, so one run has to sort out the whole table.
    for (const Caso& c : casos)
        c.cria();

    // Items and persons are taken together, under a single number.
    EXPECT_EQ(gera(), 1);
    // The flags of the table become the two expected lists: I101, I103, P104, P105, P107 and P111
    // first, then I101, P104, P105 and P107.
    QStringList primeira, segunda;
    for (const Caso& c : casos) {
        if (c.primeira)
            primeira << c.chave;
        if (c.segunda)
            segunda << c.chave;
    }
    primeira.sort();
    segunda.sort();
    EXPECT_EQ(inst.daSequencia(1), primeira);

    // A change later on the day of the generation is no change since it.
    inst.c().ExecSQL("UPDATE CADEST SET DTAALT = :D WHERE DISC1 IS NOT NULL AND DTAINSERE IS NOT NULL",
                     {Variant(QDateTime(hoje, QTime(23, 59)))});
    inst.c().ExecSQL("UPDATE DESFOR SET DT_ALTERAR = :D WHERE DTCAD IS NOT NULL", {Variant(hoje)});
    // The items now carry a change at 23:59 today, later than the generation itself. Getting 0
    // shows that days are compared, not times.
    EXPECT_EQ(gera(), 0);

    // A later day's change makes them wait again.
    const QDate amanha = hoje.addDays(1);
    // This update leaves out the DISC1 condition used above, so the item without description gets
    // a newer change date too and must still be kept out.
    inst.c().ExecSQL("UPDATE CADEST SET DTAALT = :D WHERE DTAINSERE IS NOT NULL", {Variant(QDateTime(amanha, QTime(8, 0)))});
    inst.c().ExecSQL("UPDATE DESFOR SET DT_ALTERAR = :D WHERE DTCAD IS NOT NULL", {Variant(amanha)});
    EXPECT_EQ(gera(), 2);
    // The two records without dates were not touched by the updates, so I103 and P111 are missing
    // from the second sequence although they were in the first.
    EXPECT_EQ(inst.daSequencia(2), segunda);
}

// Under this rule a national person goes out once per exercise however often it changes, while a
// reported foreign person goes again after a change. Under PorAlteracao both would go again.
TEST_F(Sequencias, ThePersonsWindowSendsANationalPersonOnceAYear)
{
    const QDate hoje = inst.hoje();
    inst.insere(Pessoa{1, "02", Variant(), Variant(), Variant(hoje.addDays(-5))});
    inst.insere(Pessoa{2, "03", "S", Variant(), Variant(hoje.addDays(-5))});
    inst.insere(Pessoa{3, "01"});
    // Person 3 was sent last year: its first row of this year has a change date.
    inst.insere(Linha{1, Variant(), Variant(qint64(3)), 2025, 12, QDate(2025, 12, 20)});
    inst.c().ExecSQL("UPDATE DESFOR SET DT_ALTERAR = :D WHERE PK_DESFOR = 3", {Variant(hoje.addDays(-2))});

    // The 2025 row already holds sequence 1, so the first sequence of 2026 is 2: numbering does
    // not restart with the year.
    EXPECT_EQ(gera(Regra::Fornecedores), 2);
    EXPECT_EQ(inst.daSequencia(2), (QStringList{"P1", "P2", "P3"}));
    // A new person's first row has no change date.
    EXPECT_EQ(inst.conta("SELECT COUNT(*) FROM GAVRO_CADBASREMESSA WHERE SEQUENCIA = 2 AND DTALT IS NULL"), 2);
    // Person 3 already has a row of an earlier year, so this one counts as a change and carries
    // the date of that change in DTALT.
    EXPECT_EQ(inst.conta("SELECT COUNT(*) FROM GAVRO_CADBASREMESSA WHERE SEQUENCIA = 2 AND FK_DESFOR = 3 "
                         "AND DTALT = :D",
                         {Variant(hoje.addDays(-2))}),
              1);

    // All three persons get a newer change date, so only the rule can keep persons 1 and 3 out:
    // both already have a row of 2026.
    inst.c().ExecSQL("UPDATE DESFOR SET DT_ALTERAR = :D", {Variant(hoje.addDays(1))});
    EXPECT_EQ(gera(Regra::Fornecedores), 3);
    // Only the foreign person, with its change date.
    EXPECT_EQ(inst.daSequencia(3), (QStringList{"P2"}));
    EXPECT_EQ(inst.conta("SELECT COUNT(*) FROM GAVRO_CADBASREMESSA WHERE SEQUENCIA = 3 AND DTALT = :D",
                         {Variant(hoje.addDays(1))}),
              1);
}

TEST_F(Sequencias, UnnumberedRowsGoBeforeAGeneration)
{
    // The row has no SEQUENCIA. The generation clears such rows first, even when it then finds
    // nothing to number and returns 0.
    inst.c().ExecSQL("INSERT INTO GAVRO_CADBASREMESSA (PK_GAVRO_CADBASREMESSA, ANO, MES) VALUES (-1, 2026, 1)");
    EXPECT_EQ(gera(), 0);
    EXPECT_EQ(inst.conta("SELECT COUNT(*) FROM GAVRO_CADBASREMESSA"), 0);
}

TEST_F(Sequencias, ASecondWorkstationIsRefusedWhileAGenerationRuns)
{
    inst.insere(Item{1, "001.001.001", "CADERNO", QDateTime(QDate(2026, 2, 1), QTime(10, 0))});
    // A second connection to the same database file plays the other workstation; inst.c() remains
    // this one's.
    TFDConnection outra;
    Configura_Conexao_Suite(outra, inst.inst().CaminhoBase("2026"));
    outra.Open();
    // The transaction is opened by the test so that the rows stay uncommitted after GerarSequencia
    // returns. That pending state is what the second attempt has to run into.
    outra.StartTransaction();
    // The other workstation's generation has written its rows, not yet committed.
    EXPECT_EQ(TdmItens::GerarSequencia(outra, 2026, Regra::PorAlteracao), 1);

    TdmItens dm;
    dm.Ano = 2026;
    dm.Preenche_Sequencia_Cad_Basico(QString());
    // A fatal check, because the next line indexes the first dialog.
    ASSERT_EQ(textos(), QStringList{TdmItens::SequenciaEmUso()});
    EXPECT_EQ(dialogos.Calls()[0].type, mtError);

    outra.Commit();
    // One sequence with one row: the refused attempt left nothing of its own behind.
    EXPECT_EQ(inst.sequencias(), (std::vector<int>{1}));
    EXPECT_EQ(inst.conta("SELECT COUNT(*) FROM GAVRO_CADBASREMESSA"), 1);
    // Afterwards the turn is free, and what the first took is not taken twice.
    inst.insere(Item{2, "001.001.002", "LAPIS", QDateTime(QDate(2026, 2, 1), QTime(10, 0))});
    // Item 1 is now seen as sent through the other connection's committed row, so sequence 2 holds
    // item 2 alone.
    EXPECT_EQ(gera(), 2);
    EXPECT_EQ(inst.daSequencia(2), QStringList{"I2"});
    // The audit log is on again on the refused connection.
    EXPECT_EQ(inst.c().ExecSQLScalar("SELECT RDB$GET_CONTEXT('USER_SESSION', 'SESSION_LOG') FROM RDB$DATABASE")
                  .toString(),
              "S");
}

// Three item rows, one per sequence, spread over January 2025, January 2026 and February 2026, so
// that month, year and sequence filters each pick a different set. The rows go in before
// iniciaForm.
struct ListagemSequencias : Sequencias {
    TdmItens dm;
    void SetUp() override
    {
        // The percent sign here and the apostrophe and lower case of item 2 are there for the
        // filter cases that must take such characters literally and ignore case.
        inst.insere(Item{1, "001.002.003", "CADERNO 50% RECICLADO", QDateTime(QDate(2026, 1, 2), QTime(9, 0))});
        inst.insere(Item{2, "002.001.001", "caneta d'água", QDateTime(QDate(2026, 1, 2), QTime(9, 0))});
        inst.insere(Item{3, "001.900.001", "LAPIS", QDateTime(QDate(2026, 1, 2), QTime(9, 0)), Variant(), "TCE-9"});
        inst.insere(Linha{1, Variant(qint64(1)), Variant(), 2025, 1, QDate(2025, 1, 20), "001.002.003"});
        inst.insere(Linha{2, Variant(qint64(2)), Variant(), 2026, 1, QDate(2026, 1, 20), "002.001.001"});
        inst.insere(Linha{3, Variant(qint64(3)), Variant(), 2026, 2, QDate(2026, 2, 20), "001.900.001"});
        // A person's row: never listed here.
        inst.insere(Pessoa{9, "02"});
        inst.insere(Linha{3, Variant(), Variant(qint64(9)), 2026, 2, QDate(2026, 2, 20)});
        dm.iniciaForm();
    }
    // Walks the dataset and leaves its cursor at the end. A closed dataset gives an empty list,
    // just like a search without matches; the check for dialogs tells them apart, since a failed
    // listing shows a message.
    std::vector<int> itens()
    {
        std::vector<int> r;
        if (!dm.cds_GAVRO_cadbas.Active())
            return r;
        for (dm.cds_GAVRO_cadbas.First(); !dm.cds_GAVRO_cadbas.Eof(); dm.cds_GAVRO_cadbas.Next())
            r.push_back(dm.cds_GAVRO_cadbas.FieldByName("FK_CADEST").AsInteger());
        return r;
    }
};

TEST_F(ListagemSequencias, TheConditionsOfTheFilters)
{
    // The text filters stand in the order Visualizar takes them, and an empty text or a sequence
    // of 0 sets no condition.
    struct Caso {
        const char* quem;
        QString ano, mes, cadpro, codtce, descr;
        int seq;
        std::vector<int> esperado; // by sequence, descending
    };
    // Blanks in the code mask stand for groups not typed: "001.   .   " finds 001.002.003 and
    // 001.900.001, hence sequences 3 and 1. Month 01 without a year finds January of both years,
    // hence 2 and 1.
    const Caso casos[] = {
        {"nothing", "", "", "", "", "", 0, {3, 2, 1}},
        {"month 0 is every month", "", "0", "", "", "", 0, {3, 2, 1}},
        {"month 01", "", "01", "", "", "", 0, {2, 1}},
        {"year", "2026", "", "", "", "", 0, {3, 2}},
        {"a year of 1000 or less is none", "1000", "", "", "", "", 0, {3, 2, 1}},
        {"a year that is no number is none", "20x6", "", "", "", "", 0, {3, 2, 1}},
        {"the empty mask matches every code", "", "", "   .   .   ", "", "", 0, {3, 2, 1}},
        {"the first group typed", "", "", "001.   .   ", "", "", 0, {3, 1}},
        {"a pasted wildcard is a character", "", "", "%", "", "", 0, {}},
        {"court code beginning", "", "", "", "TCE", "", 0, {3}},
        {"description regardless of case", "", "", "", "", "Caderno", 0, {1}},
        {"a pasted percent sign is a character", "", "", "", "", "50%", 0, {1}},
        {"a pasted quote is a character", "", "", "", "", "D'água", 0, {2}},
        {"a pasted statement is a text", "", "", "", "", "' OR 1=1 --", 0, {}},
        {"sequence", "", "", "", "", "", 2, {2}},
    };
    for (const Caso& c : casos) {
        // The same data module serves all cases, so a condition left over from the case before
        // would show up in the next result.
        dm.Visualizar(c.ano, c.mes, c.cadpro, c.codtce, QString(), QString(), c.descr, c.seq);
        EXPECT_EQ(itens(), c.esperado) << c.quem;
        EXPECT_EQ(dm.qte_itens, int(c.esperado.size())) << c.quem;
    }
    // No case may end in the failure message, not even the pasted quote or statement.
    EXPECT_TRUE(dialogos.Calls().empty());
}

TEST_F(ListagemSequencias, Month99GeneratesFirstThenListsEveryMonth)
{
    inst.insere(Item{4, "003.000.001", "RESMA", QDateTime(QDate(2026, 2, 1), QTime(9, 0))});
    // Item 1 dates from 2026-01-02, after its row of 2025-01-20. Moving all rows to the end of
    // 2026 leaves item 4 as the only one waiting.
    inst.c().ExecSQL("UPDATE GAVRO_CADBASREMESSA SET DTTCE = '2026-12-31', ANO = 2026");
    dm.Visualizar("", "99", "", "", "", "", "", 0);
    // The new rows first.
    EXPECT_EQ(dm.cds_GAVRO_cadbas.FieldByName("SEQUENCIA").AsInteger(), 4);
    EXPECT_EQ(itens(), (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(dm.qte_itens, 4);
    EXPECT_TRUE(dialogos.Calls().empty());
}

TEST_F(ListagemSequencias, AListingThatFailsAsksForTheTableDefinitions)
{
    // A month that is no number makes the listing fail, unlike such a year, which is simply
    // ignored. The dataset stays closed and the user gets one fixed message.
    dm.Visualizar("", "ab", "", "", "", "", "", 0);
    EXPECT_FALSE(dm.cds_GAVRO_cadbas.Active());
    EXPECT_EQ(textos(), QStringList{"Atualizar as Definições de Tabela (TABDEF)"});
}

TEST_F(ListagemSequencias, CorrectionsAreSavedAllOrNothing)
{
    // The trigger refuses one marked note only, so one of the two edits below is acceptable to the
    // database and the other is not.
    inst.inst().Executa("2026", {"CREATE EXCEPTION RECUSA_OBS 'Nota recusada'",
                                 "CREATE TRIGGER TBU_RECUSA_OBS FOR GAVRO_CADBASREMESSA ACTIVE BEFORE UPDATE "
                                 "POSITION 10 AS BEGIN IF (NEW.OBS = 'RECUSA') THEN EXCEPTION RECUSA_OBS; END"});
    dm.Visualizar("", "", "", "", "", "", "", 0);
    TClientDataSet& cds = dm.cds_GAVRO_cadbas;
    ASSERT_TRUE(cds.Locate("FK_CADEST", Variant(qint64(1))));
    cds.Edit();
    cds.FieldByName("OBS").setAsString("CONFERIDO");
    cds.Post();
    ASSERT_TRUE(cds.Locate("FK_CADEST", Variant(qint64(2))));
    cds.Edit();
    cds.FieldByName("OBS").setAsString("RECUSA");
    cds.Post();

    EXPECT_FALSE(dm.salvar_remessa());
    // Neither note is stored, although only the second was refused: both updates succeed or fail
    // together.
    EXPECT_EQ(inst.conta("SELECT COUNT(*) FROM GAVRO_CADBASREMESSA WHERE OBS IS NOT NULL"), 0);
    // The edits stay pending after the refusal, so the user can mend one and save again without
    // retyping the other.
    EXPECT_EQ(cds.ChangeCount(), 2);
    EXPECT_FALSE(textos().contains("Alteração Salva Com Sucesso!"));

    dialogos.Clear();
    // There is no Locate here: the failed save has to leave the cursor on item 2, and the final
    // query confirms that this row took the new note.
    cds.Edit();
    cds.FieldByName("OBS").setAsString("VISTO");
    cds.FieldByName("SEQUENCIA").setAsInteger(7);
    cds.Post();
    EXPECT_TRUE(dm.salvar_remessa());
    EXPECT_EQ(textos(), QStringList{"Alteração Salva Com Sucesso!"});
    EXPECT_EQ(inst.conta("SELECT COUNT(*) FROM GAVRO_CADBASREMESSA WHERE (FK_CADEST = 1 AND OBS = 'CONFERIDO') "
                         "OR (FK_CADEST = 2 AND OBS = 'VISTO' AND SEQUENCIA = 7)"),
              2);
}

// Five items with one sequence each. Their rows are dated after the items, so none of them waits
// until its row is deleted.
struct Exclusao : Sequencias {
    TdmItens dm;
    void SetUp() override
    {
        for (int s = 1; s <= 5; ++s) {
            inst.insere(Item{s, QStringLiteral("00%1.000.000").arg(s), "ITEM", QDateTime(QDate(2026, 1, 2), QTime(9, 0))});
            inst.insere(Linha{s, Variant(qint64(s)), Variant(), 2026, 1, QDate(2026, 1, 20)});
        }
        dm.iniciaForm();
    }
    // Counts the deletions recorded in the audit log for this table; it must stay 0 when a
    // deletion is declined or rolled back.
    qint64 registrosDoLog()
    {
        return inst.conta("SELECT COUNT(*) FROM LOG_DB WHERE ACAO = 'EXCLUIU' AND TABELA = 'GAVRO_CADBASREMESSA'");
    }
};

TEST_F(Exclusao, FromThreeLeavesOneAndTwoAndTheNextGenerationIsThree)
{
    dm.Visualizar("", "", "", "", "", "", "", 0);
    // Two questions are asked, so two answers are queued before the call.
    dialogos.Answer(mrYes).Answer(mrYes);
    dm.Excluir_Sequencia_CodTCE(3);
    const QString q = QString(QChar(13));
    // The three texts are the first question, the irreversibility warning and the success message,
    // with carriage returns as line breaks.
    EXPECT_EQ(textos(), (QStringList{"Excluir a(s) sequência(s) a partir de 3" + q + q
                                         + "Pode ocorrer inconsistência(s) no SICOM!" + q + q
                                         + "Lembre-se que a mesma sequência é utilizada em PESSOA & ITEM!",
                                     "Esse Procedimento é irreversível e será registrado no LOG!" + q + q
                                         + "Continuar mesmo assim?" + q + q + q,
                                     "Sequência apagada - OK!"}));
    // The first question has No as its default button, so a hasty Enter does not delete.
    EXPECT_EQ(dialogos.Calls()[0].defaultButton, mbNo);
    EXPECT_EQ(inst.sequencias(), (std::vector<int>{1, 2}));
    // The count of the open listing follows the deletion without another Visualizar.
    EXPECT_EQ(dm.qte_itens, 2);
    // The deletion is in the audit log, with what it removed.
    ASSERT_EQ(registrosDoLog(), 1);
    // One log record covers the whole deletion and names its size: sequences 3, 4 and 5 had one
    // row each, hence 3.
    EXPECT_TRUE(inst.c().ExecSQLScalar("SELECT LOG FROM LOG_DB WHERE ACAO = 'EXCLUIU'").toString().contains("3 registro"));

    // The items whose rows went wait again and take the freed number.
    EXPECT_EQ(gera(), 3);
    // Three items that had a sequence of their own now share one, since a generation puts all that
    // waits under a single number.
    EXPECT_EQ(inst.daSequencia(3), (QStringList{"I3", "I4", "I5"}));
}

TEST_F(Exclusao, EitherNoKeepsEverything)
{
    // The first pass declines at the first question; the second accepts it and declines at the
    // warning.
    for (int primeira : {mrNo, mrYes}) {
        dialogos.Clear();
        dialogos.Answer(primeira);
        // The second answer is queued only when the second question will be reached.
        if (primeira == mrYes)
            dialogos.Answer(mrNo);
        dm.Excluir_Sequencia_CodTCE(3);
        EXPECT_EQ(inst.sequencias(), (std::vector<int>{1, 2, 3, 4, 5}));
    }
    EXPECT_EQ(registrosDoLog(), 0);
    dialogos.Clear();
    // Sequence 0 is no valid start: the call returns without asking anything.
    dm.Excluir_Sequencia_CodTCE(0);
    EXPECT_TRUE(dialogos.Calls().empty());
}

TEST_F(Exclusao, AFailedDeletionRollsBackAndSaysWhy)
{
    // Only sequence 4 is refused, in the middle of the range 3 to 5, so a deletion that was not
    // undone as a whole would show up as missing numbers.
    inst.inst().Executa("2026", {"CREATE EXCEPTION RECUSA_EXCLUSAO 'Exclusão recusada'",
                                 "CREATE TRIGGER TBD_RECUSA FOR GAVRO_CADBASREMESSA ACTIVE BEFORE DELETE POSITION 10 "
                                 "AS BEGIN IF (OLD.SEQUENCIA = 4) THEN EXCEPTION RECUSA_EXCLUSAO; END"});
    dialogos.Answer(mrYes).Answer(mrYes);
    dm.Excluir_Sequencia_CodTCE(3);
    EXPECT_EQ(inst.sequencias(), (std::vector<int>{1, 2, 3, 4, 5}));
    // The log record shares the transaction, so a deletion that did not happen is not reported in
    // the log either.
    EXPECT_EQ(registrosDoLog(), 0);
    // Two questions and the error message; the check is fatal because the third text is indexed
    // next.
    ASSERT_EQ(textos().size(), 3);
    EXPECT_TRUE(textos()[2].startsWith("Erro ao apagar sequencia(s): \"")) << textos()[2].toStdString();
    EXPECT_TRUE(textos()[2].contains("Exclusão recusada"));
    EXPECT_EQ(dialogos.Calls()[2].type, mtError);
}

struct Importacao : Sequencias {
    TdmItens dm;
    std::vector<int> progresso;
    // Values an import would not produce, so a test can see that the call itself set them.
    QString erro = "antes";
    int ultima = -1;
    // Returns the number of rows found last year, even if storing them failed. Success has to be
    // judged by erro being empty.
    int importa()
    {
        return dm.ImportarControleRemessaExercicioAnterior(2025, [this](int p) { progresso.push_back(p); }, erro,
                                                           ultima);
    }
    // Last year's rows: item rows of items 1..n, in sequences of ten.
    void anteriores(int n)
    {
        // Last year's database does not exist until a test asks for it here, which lets other
        // tests cover its absence.
        TFDConnection& ant = inst.anterior();
        ant.StartTransaction();
        for (int i = 1; i <= n; ++i)
            Instalacao::insere(ant, Linha{(i + 9) / 10, Variant(qint64(9000 + i)), Variant(), 2025, 12,
                                          QDate(2025, 12, 10), QStringLiteral("%1.000.000").arg(i, 3, 10, QChar('0'))});
        ant.Commit();
    }
};

TEST_F(Importacao, TwoHundredAndFiftyRowsReportTheirProgressAndFindTheirItems)
{
    anteriores(250);
    // The only item of this year whose code occurs among the imported rows, under a key unlike
    // last year's 9007.
    inst.insere(Item{77, "007.000.000", "ITEM SETE"});
    EXPECT_EQ(dm.ConsultarRemessasExercicioAnterior(2025), 250);
    EXPECT_EQ(importa(), 250);
    EXPECT_EQ(erro, "");
    EXPECT_EQ(ultima, 25);
    // The steps after 53 are those of a short import added to it: 1, 6, 7 and 12 become 54, 59, 60
    // and 65. The values 26 and 53 appear only with the larger number of rows, and 100 closes
    // both.
    EXPECT_EQ(progresso, (std::vector<int>{26, 53, 54, 59, 60, 65, 100}));
    EXPECT_EQ(inst.conta("SELECT COUNT(*) FROM GAVRO_CADBASREMESSA WHERE ANO = 2025 AND PK_GAVRO_CADBASREMESSA > 0"),
              250);
    // Last year's keys are not this year's: the link is found again by code.
    EXPECT_EQ(inst.conta("SELECT COUNT(*) FROM GAVRO_CADBASREMESSA WHERE FK_CADEST IS NOT NULL"), 1);
    EXPECT_EQ(inst.conta("SELECT FK_CADEST FROM GAVRO_CADBASREMESSA WHERE CADPRO = '007.000.000'"), 77);
    // Numbering goes on after last year's.
    inst.insere(Item{78, "008.000.000", "ITEM OITO"});
    EXPECT_EQ(gera(), 26);
}

TEST_F(Importacao, FewerThanAHundredRows)
{
    anteriores(40);
    EXPECT_EQ(importa(), 40);
    EXPECT_EQ(progresso, (std::vector<int>{1, 6, 7, 12, 100}));
    // Row 40 falls in sequence (40 + 9) / 10 = 4.
    EXPECT_EQ(ultima, 4);
}

TEST_F(Importacao, ARefusedRowStoresNothing)
{
    anteriores(30);
    // Row 17 of 30 is refused, so there are acceptable rows both before and after it.
    inst.inst().Executa("2026", {"CREATE EXCEPTION RECUSA_LINHA 'Linha recusada'",
                                 "CREATE TRIGGER TBI_RECUSA FOR GAVRO_CADBASREMESSA ACTIVE BEFORE INSERT POSITION 10 "
                                 "AS BEGIN IF (NEW.CADPRO = '017.000.000') THEN EXCEPTION RECUSA_LINHA; END"});
    // The count is still 30 although nothing was stored; the failure is told through erro.
    EXPECT_EQ(importa(), 30);
    EXPECT_TRUE(erro.startsWith("Falha na importação Remessas, erro: \"")) << erro.toStdString();
    EXPECT_TRUE(erro.contains("Linha recusada"));
    EXPECT_EQ(inst.conta("SELECT COUNT(*) FROM GAVRO_CADBASREMESSA"), 0);
    // Unlike a failed correction, a failed import leaves no pending rows that a later save could
    // store.
    EXPECT_EQ(dm.cds_GAVRO_cadbas.ChangeCount(), 0);
}

TEST_F(Importacao, WithoutLastYearsDatabaseNothingHappens)
{
    EXPECT_EQ(dm.ConsultarRemessasExercicioAnterior(2025), 0);
    EXPECT_EQ(importa(), 0);
    // The earlier text is cleared even when there is nothing to import, and not even the closing
    // 100 is reported.
    EXPECT_EQ(erro, "");
    EXPECT_TRUE(progresso.empty());
}

TEST_F(Importacao, TheOfferOfLastYearsSequences)
{
    // No database of 2025 yet.
    EXPECT_FALSE(dm.Verificar_Importacao_Exercicio_Anterior(2026).oferecer);
    anteriores(3);
    // Last year has sequences and this year has no row yet, so the import is offered.
    EXPECT_TRUE(dm.Verificar_Importacao_Exercicio_Anterior(2026).oferecer);
    EXPECT_FALSE(dm.Verificar_Importacao_Exercicio_Anterior(2025).oferecer);
    // A single row of this year is enough to withdraw the offer; nota is then set instead.
    inst.insere(Linha{1, Variant(qint64(1)), Variant(), 2026, 1, QDate(2026, 1, 10)});
    const auto oferta = dm.Verificar_Importacao_Exercicio_Anterior(2026);
    EXPECT_FALSE(oferta.oferecer);
    EXPECT_TRUE(oferta.nota);
    // Only DTTCE changes while ANO stays 2026. With the row dated in 2025 nota is cleared as well,
    // and the offer is still withheld.
    inst.c().ExecSQL("UPDATE GAVRO_CADBASREMESSA SET DTTCE = '2025-12-01'");
    EXPECT_FALSE(dm.Verificar_Importacao_Exercicio_Anterior(2026).oferecer);
    EXPECT_FALSE(dm.Verificar_Importacao_Exercicio_Anterior(2026).nota);
}

} // namespace SequenciaCadBasicoTest_
