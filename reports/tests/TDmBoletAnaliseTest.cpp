/*
 * Checks the day-by-day comparison of payments with withdrawals, revenue with deposits, and
 * transfer credits with transfer debits. Small builders return INSERT statements, the fixture runs
 * them against the installation's year database, and Analisar then works on those rows. A test
 * reads the outcome in three places that have to agree: the returned flag, _houve_erro, and the
 * "diferente" mark of the day rows in Query1. The accounts are inserted before each test starts,
 * while the movements are replaced whenever a test asks for a new set. Dialogs go to a scripted
 * service, so a refused period can be checked by the message it shows.
 */
#include "reports/TDmBoletAnalise.h"

#include "core/TCadCli.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/base/Exception.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"

#include <gtest/gtest.h>

namespace TDmBoletAnaliseTest_ {

// Movement rows of the fixtures. Accounts: cash-book account 1, revenue
// account 10 and expense account 30 belong to entity 1; 2, 20 and 40 to
// entity 2.
QString caixa(int reg, int conta, const char* dia, const char* debit, const char* credi, const char* ntransf = "NULL")
{
    // Amounts and the transfer number go in without quotes, so they must be valid SQL literals;
    // that is how the default "NULL" becomes a real null and the row counts as an ordinary deposit
    // or withdrawal. A number such as "7" makes it one side of a transfer.
    return QStringLiteral("INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI, NTRANSF) VALUES (%1, %2, '%3', %4, %5, %6)")
        .arg(reg)
        .arg(conta)
        .arg(QLatin1String(dia), QLatin1String(debit), QLatin1String(credi), QLatin1String(ntransf));
}
QString receita(int nlanc, int ficha, const char* dia, const char* valor)
{
    // FICHA decides the entity of the posting: 10 is entity 1 and 20 is entity 2. To balance, the
    // day needs a cash-book row with the same amount in CREDI, as 50 against 50 in the first case
    // of DayRule.
    return QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (%1, %2, '%3', %4)")
        .arg(nlanc)
        .arg(ficha)
        .arg(QLatin1String(dia), QLatin1String(valor));
}
// The defaults describe a plain commitment paid by itself. With subem 1 the row is the head of
// parcels, and its own VAPAG stays out of the paid sum. With tpem "DA" and negative amounts it is
// a return, which lowers what was paid and also expects a deposit.
QString empenho(int pkemp, int ficha, const char* dia, const char* vadem, const char* vapag, int subem = 0,
                const char* tpem = "OR", const char* desco = "0")
{
    // The values are passed in the order of the markers, not of the parameters: desco comes before
    // dia here although dia is the third parameter. All of them are text, so a swap would compile
    // and only show up in the data.
    return QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, SUBEM, VADEM, VAPAG, DESCO, DTPAG, TPEM) "
                          "VALUES (%1, %2, %3, %4, %5, %6, '%7', '%8')")
        .arg(pkemp)
        .arg(ficha)
        .arg(subem)
        .arg(QLatin1String(vadem), QLatin1String(vapag), QLatin1String(desco), QLatin1String(dia),
             QLatin1String(tpem));
}
// A parcel has no FICHA of its own, so its account is reachable only through the commitment named
// by pkemp. Insert that commitment in the same list, with subem 1, or the parcel belongs to no
// entity.
QString parcela(int pk, int pkemp, const char* dia, const char* vadem, const char* vapag, const char* desco = "0")
{
    return QStringLiteral("INSERT INTO DESSUB (PK_DESSUB, PKEMP, DTPAG, VADEM, VAPAG, DESCO) "
                          "VALUES (%1, %2, '%3', %4, %5, %6)")
        .arg(pk)
        .arg(pkemp)
        .arg(QLatin1String(dia), QLatin1String(vadem), QLatin1String(vapag), QLatin1String(desco));
}

// Holds one installation per test, since the framework builds a new fixture object for each test.
// The data modules under test are created inside the tests, after the rows they read.
struct BoletAnalise : ::testing::Test {
    TestInstalacao inst;
    ScriptedDialogService dialogos;
    // Declared after the service it refers to, so it is built later and destroyed earlier.
    // Swapping the two members would hand the scope a service that is not constructed yet.
    DialogServiceScope escopo{dialogos};

    void SetUp() override
    {
        // Two entities get one account of each kind, so a test puts a movement into the other
        // entity just by using account 2, 20 or 40. These rows stay in place when movimentos runs.
        inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA) VALUES (1, 1)"),
                                  QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA) VALUES (2, 2)"),
                                  QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA) VALUES (10, 1)"),
                                  QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA) VALUES (20, 2)"),
                                  QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA) VALUES (30, 1)"),
                                  QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA) VALUES (40, 2)")});
    }
    // Replaces the movements, it does not add to them. A test that wants to keep the earlier rows
    // has to call inst.Executa itself, as the end of OnlyTheClientBasesOwnRows does.
    void movimentos(const QStringList& linhas)
    {
        // The deletes come first in the same batch, which lets the cases of a table use the same
        // keys (1, 2, 3) again and again.
        QStringList c{QStringLiteral("DELETE FROM ORDCAI"), QStringLiteral("DELETE FROM RECEIT"),
                      QStringLiteral("DELETE FROM DESPES"), QStringLiteral("DELETE FROM DESSUB")};
        inst.Executa(inst.Ano(), c + linhas);
    }
    // The mark of each listed day, "dd/mm=X" or "dd/mm= ".
    static QStringList marcas(TDmBoletAnalise& dm)
    {
        // The list keeps the order of Query1, so comparing it also checks that the days come in
        // ascending order. The walk leaves the cursor past the last row; position it again before
        // reading a field.
        QStringList r;
        for (dm.Query1.First(); !dm.Query1.Eof(); dm.Query1.Next())
            r << dm.Query1.FieldByName(QStringLiteral("DATA")).AsDate().toString(QStringLiteral("dd/MM"))
                     + QLatin1Char('=') + dm.Query1.FieldByName(QStringLiteral("diferente")).AsString();
        return r;
    }
    // Reads the current row of Query1, so a Locate or a loop over the rows has to come first. The
    // text has four decimals, for example "80.0000", which shows fractions of a cent that the
    // display format would hide.
    static QString valor(TDmBoletAnalise& dm, const char* campo)
    {
        return dm.Query1.FieldByName(QLatin1String(campo)).AsCurrency().toString();
    }
};

// One day of May against the day rule, for entity 1 unless said otherwise.
TEST_F(BoletAnalise, DayRule)
{
    // falha is one expectation for three results: the returned value, the flag left in the module
    // and the mark on 5 May.
    struct Caso {
        const char* nome;
        QStringList linhas;
        const char* entidade;
        bool falha;
    };
    // In the first case 100 paid meets 100 withdrawn, 50 collected meets 50 deposited and the
    // transfer has 30 on both sides; its 30 must not raise the deposits to 80. With a return of 20
    // against a payment of 100, paid is 80 and 80 + 20 equals the 100 withdrawn, while the
    // deposits must equal revenue plus 20. Sides are compared in cents: 100.004 and 100.001 both
    // become 100.00, but 100.005 becomes 100.01 and differs from 100.00.
    const Caso casos[] = {
        {"every pair agrees",
         {empenho(1, 30, "2026-05-05", "100", "100"), caixa(1, 1, "2026-05-05", "100", "0"),
          receita(1, 10, "2026-05-05", "50"), caixa(2, 1, "2026-05-05", "0", "50"),
          caixa(3, 1, "2026-05-05", "0", "30", "7"), caixa(4, 1, "2026-05-05", "30", "0", "7")},
         "1", false},
        {"paid differs from the withdrawals",
         {empenho(1, 30, "2026-05-05", "100", "100"), caixa(1, 1, "2026-05-05", "90", "0")}, "1", true},
        {"revenue differs from the deposits",
         {receita(1, 10, "2026-05-05", "50"), caixa(1, 1, "2026-05-05", "0", "40")}, "1", true},
        {"transfer credits differ from its debits",
         {caixa(1, 1, "2026-05-05", "0", "30", "7"), caixa(2, 1, "2026-05-05", "25", "0", "7")}, "1", true},
        // A transfer's movements are no deposit and no withdrawal.
        {"a transfer does not balance a payment",
         {empenho(1, 30, "2026-05-05", "100", "100"), caixa(1, 1, "2026-05-05", "100", "0", "7"),
          caixa(2, 1, "2026-05-05", "0", "100", "7")},
         "1", true},
        {"a withdrawal without any payment (no payment counts as zero)",
         {caixa(1, 1, "2026-05-05", "10", "0")}, "1", true},
        {"a parcel's payment counts as paid",
         {empenho(1, 30, "2026-05-01", "300", "0", 1), parcela(1, 1, "2026-05-05", "100", "100"),
          caixa(1, 1, "2026-05-05", "100", "0")},
         "1", false},
        {"a paid parcel without its withdrawal",
         {empenho(1, 30, "2026-05-01", "300", "0", 1), parcela(1, 1, "2026-05-05", "100", "100")}, "1", true},
        // The head of the parcels is paid through them, not by itself.
        {"the payment of a commitment with parcels does not count",
         {empenho(1, 30, "2026-05-05", "100", "100", 1), caixa(1, 1, "2026-05-05", "100", "0")}, "1", true},
        {"a returned amount balances against the deposit it brought back",
         {empenho(1, 30, "2026-05-05", "-20", "-20", 0, "DA"), caixa(1, 1, "2026-05-05", "0", "20")}, "1", false},
        // A return lowers what was paid; the withdrawals were the full payment.
        {"paid plus returned equals the withdrawals",
         {empenho(1, 30, "2026-05-05", "100", "100"), empenho(2, 30, "2026-05-05", "-20", "-20", 0, "DA"),
          caixa(1, 1, "2026-05-05", "100", "20")},
         "1", false},
        {"paid plus returned differs from the withdrawals",
         {empenho(1, 30, "2026-05-05", "100", "100"), empenho(2, 30, "2026-05-05", "-20", "-20", 0, "DA"),
          caixa(1, 1, "2026-05-05", "80", "20")},
         "1", true},
        {"a returned amount that never reached the bank",
         {empenho(1, 30, "2026-05-05", "-20", "-20", 0, "DA")}, "1", true},
        {"differences below a cent",
         {empenho(1, 30, "2026-05-05", "100.004", "100.004"), caixa(1, 1, "2026-05-05", "100.001", "0"),
          receita(1, 10, "2026-05-05", "50.0049"), caixa(2, 1, "2026-05-05", "0", "50")},
         "1", false},
        {"half a cent rounds up", {empenho(1, 30, "2026-05-05", "100.005", "100.005"), caixa(1, 1, "2026-05-05", "100", "0")},
         "1", true},
        {"another entity's difference", {caixa(1, 2, "2026-05-05", "10", "0")}, "1", false},
        {"another entity's difference, all entities", {caixa(1, 2, "2026-05-05", "10", "0")}, "", true},
        {"only other entities' revenue", {receita(1, 20, "2026-05-05", "80")}, "1", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        movimentos(c.linhas);
        // A new module per case, so a flag or an open query of the previous case cannot influence
        // this one. Reuse of one module has its own test further down.
        TDmBoletAnalise dm;
        const bool r = dm.Analisar(QStringLiteral("01/05/2026"), QStringLiteral("31/05/2026"),
                                   QString::fromLatin1(c.entidade));
        EXPECT_EQ(r, c.falha);
        EXPECT_EQ(dm._houve_erro, c.falha);
        // Must stop the test when the day is not found, because the next check would read the mark
        // of some other row. The day is listed even where just another entity moved.
        ASSERT_TRUE(dm.Query1.Locate(QStringLiteral("DATA"), Variant(QDate(2026, 5, 5))));
        // A day that passes carries one blank, not an empty text.
        EXPECT_EQ(dm.Query1.FieldByName(QStringLiteral("diferente")).AsString(),
                  c.falha ? QStringLiteral("X") : QStringLiteral(" "));
    }
    // A difference is reported by the result and the marks alone; none of the cases above may have
    // opened a dialog.
    EXPECT_TRUE(dialogos.Calls().empty());
}

TEST_F(BoletAnalise, TheDaysSumsAsTheGridShowsThem)
{
    // The day combines a plain payment, a parcel, a return, a revenue and a transfer, so that each
    // sum has something it must leave out. Commitment 2 is only the head of the parcel and lies on
    // 1 May.
    movimentos({empenho(1, 30, "2026-05-05", "100", "100", 0, "OR", "3"), empenho(2, 30, "2026-05-01", "300", "0", 1),
                parcela(1, 2, "2026-05-05", "60", "60", "1.5"), empenho(3, 30, "2026-05-05", "-20", "-20", 0, "DA"),
                caixa(1, 1, "2026-05-05", "160", "0"), receita(1, 10, "2026-05-05", "50.25"),
                caixa(2, 1, "2026-05-05", "0", "70.25"), caixa(3, 1, "2026-05-05", "0", "30", "7"),
                caixa(4, 1, "2026-05-05", "30", "0", "7")});
    TDmBoletAnalise dm;
    EXPECT_FALSE(dm.Analisar(QStringLiteral("01/05/2026"), QStringLiteral("31/05/2026"), QStringLiteral("1")));
    ASSERT_TRUE(dm.Query1.Locate(QStringLiteral("DATA"), Variant(QDate(2026, 5, 5))));
    // Paid: 100 of the commitment, 60 of the parcel, -20 returned; the
    // withdrawals are what was paid before the return.
    EXPECT_EQ(valor(dm, "emp"), QStringLiteral("80.0000"));
    // The parcel's share is kept apart from "emp" and then added to it: 80 + 60 gives the 140 of
    // "Pago".
    EXPECT_EQ(valor(dm, "Sub"), QStringLiteral("60.0000"));
    EXPECT_EQ(valor(dm, "Pago"), QStringLiteral("140.0000"));
    // Stored as -20 but shown as a positive amount. The rule for the day then reads 140 + 20 =
    // 160, the withdrawals.
    EXPECT_EQ(valor(dm, "DEVOLVIDO"), QStringLiteral("20.0000"));
    EXPECT_EQ(valor(dm, "debit"), QStringLiteral("160.0000"));
    EXPECT_EQ(valor(dm, "receita"), QStringLiteral("50.2500"));
    // Equals the revenue plus the return, 50.25 + 20. The 30 credited by the transfer is not in it
    // and appears under "transfCred" instead.
    EXPECT_EQ(valor(dm, "credi"), QStringLiteral("70.2500"));
    EXPECT_EQ(valor(dm, "transfCred"), QStringLiteral("30.0000"));
    EXPECT_EQ(valor(dm, "transfDebit"), QStringLiteral("30.0000"));
    EXPECT_EQ(valor(dm, "DESCOEMP"), QStringLiteral("3.0000"));
    EXPECT_EQ(valor(dm, "DESCOSUB"), QStringLiteral("1.5000"));
    // The discount of the commitment and that of the parcel together, 3 + 1.5. They do not enter
    // the comparison, since the day agrees without them.
    EXPECT_EQ(valor(dm, "DESCONTO"), QStringLiteral("4.5000"));
    // The month is spelled out in Portuguese and in lower case.
    EXPECT_EQ(dm.Query1.FieldByName(QStringLiteral("mes")).AsString(), QStringLiteral("maio"));
    // The grid text has two decimals and a comma, while the value itself was compared with four
    // decimals above.
    EXPECT_EQ(dm.Query1.FieldByName(QStringLiteral("Pago")).DisplayText(), QStringLiteral("140,00"));
}

TEST_F(BoletAnalise, FirstOfJanuaryNeverFails)
{
    // On 1 January 500 is withdrawn without a payment and 75 collected without a deposit, yet the
    // day has to pass. The zero row of 2 January moves nothing and is there to have an ordinary
    // day listed beside it.
    movimentos({caixa(1, 1, "2026-01-01", "500", "0"), receita(1, 10, "2026-01-01", "75"),
                caixa(2, 1, "2026-01-02", "0", "0")});
    TDmBoletAnalise dm;
    EXPECT_FALSE(dm.Analisar(QStringLiteral("01/01/2026"), QStringLiteral("31/01/2026"), QStringLiteral("1")));
    EXPECT_EQ(marcas(dm), (QStringList{QStringLiteral("01/01= "), QStringLiteral("02/01= ")}));
    // The same difference on the next day fails.
    movimentos({caixa(1, 1, "2026-01-02", "500", "0")});
    // The same module runs again on the new rows. The 1st is gone from the result because its
    // movements were deleted.
    EXPECT_TRUE(dm.Analisar(QStringLiteral("01/01/2026"), QStringLiteral("31/01/2026"), QStringLiteral("1")));
    EXPECT_EQ(marcas(dm), QStringList{QStringLiteral("02/01=X")});
}

TEST_F(BoletAnalise, DaysOfThePeriodOnly)
{
    // The rows of 30 April and 1 June would fail if they were looked at. The three inside the
    // period list a day each, one from every kind of table, and even a zero amount is enough for
    // that. On 15 May there is a commitment of 5 with nothing paid, so the paid sum is zero and
    // the day passes.
    movimentos({caixa(1, 1, "2026-04-30", "10", "0"), caixa(2, 1, "2026-06-01", "10", "0"),
                caixa(3, 1, "2026-05-31", "0", "0"), receita(1, 10, "2026-05-01", "0"),
                empenho(1, 30, "2026-05-15", "5", "0")});
    TDmBoletAnalise dm;
    // The bounds are days of the period; the failures outside it do not count.
    EXPECT_FALSE(dm.Analisar(QStringLiteral("01/05/2026"), QStringLiteral("31/05/2026"), QStringLiteral("1")));
    EXPECT_EQ(marcas(dm),
              (QStringList{QStringLiteral("01/05= "), QStringLiteral("15/05= "), QStringLiteral("31/05= ")}));
    // Where nothing moved there is no day at all.
    EXPECT_FALSE(dm.Analisar(QStringLiteral("01/07/2026"), QStringLiteral("31/07/2026"), QStringLiteral("1")));
    // A false result therefore means that no day failed; it does not tell whether there was any
    // day to check.
    EXPECT_TRUE(dm.Query1.IsEmpty());
}

// A day on which only another entity moved is listed with zero sums.
TEST_F(BoletAnalise, AMonthWithoutTheEntitysMovementsPasses)
{
    // One movement of entity 2 in the cash book, one in the revenue and one in the commitments.
    // The list of days is built without regard to the entity, the sums with it.
    movimentos({caixa(1, 2, "2026-05-07", "10", "0"), receita(1, 20, "2026-05-08", "5"),
                empenho(1, 40, "2026-05-09", "7", "7")});
    TDmBoletAnalise dm;
    EXPECT_FALSE(dm.Analisar(QStringLiteral("01/05/2026"), QStringLiteral("31/05/2026"), QStringLiteral("1")));
    EXPECT_EQ(marcas(dm),
              (QStringList{QStringLiteral("07/05= "), QStringLiteral("08/05= "), QStringLiteral("09/05= ")}));
    // The loop checks each listed day, as a stray amount of entity 2 would show up in just one of
    // the columns.
    for (dm.Query1.First(); !dm.Query1.Eof(); dm.Query1.Next())
        for (const char* campo : {"Pago", "debit", "receita", "credi", "transfCred", "transfDebit", "DEVOLVIDO"})
            EXPECT_EQ(valor(dm, campo), QStringLiteral("0.0000")) << campo;
    // For entity 2 the same month fails.
    EXPECT_TRUE(dm.Analisar(QStringLiteral("01/05/2026"), QStringLiteral("31/05/2026"), QStringLiteral("2")));
}

TEST_F(BoletAnalise, TwoRunsInARowEachRebuildEverything)
{
    // The 10 withdrawn on 7 May belongs to entity 2. The zero row of 8 May gives entity 1 a day of
    // its own.
    movimentos({caixa(1, 2, "2026-05-07", "10", "0"), caixa(2, 1, "2026-05-08", "0", "0")});
    TDmBoletAnalise dm;
    EXPECT_TRUE(dm.Analisar(QStringLiteral("01/05/2026"), QStringLiteral("31/05/2026"), QStringLiteral("2")));
    // The run before this one set the error flag and marked 7 May. Both have to be gone now, or
    // entity 1 would inherit the failure of entity 2.
    EXPECT_FALSE(dm.Analisar(QStringLiteral("01/05/2026"), QStringLiteral("31/05/2026"), QStringLiteral("1")));
    EXPECT_EQ(marcas(dm), (QStringList{QStringLiteral("07/05= "), QStringLiteral("08/05= ")}));
    // Without an entity code the sums cover both entities, so the withdrawal of entity 2 counts
    // again.
    EXPECT_TRUE(dm.Analisar(QStringLiteral("01/05/2026"), QStringLiteral("31/05/2026"), QString()));
    EXPECT_EQ(marcas(dm), (QStringList{QStringLiteral("07/05=X"), QStringLiteral("08/05= ")}));
}

TEST_F(BoletAnalise, AnEmptyPeriodIsRefused)
{
    movimentos({caixa(1, 1, "2026-05-07", "10", "0")});
    TDmBoletAnalise dm;
    // This run must fail first: it leaves _houve_erro true, and only then does the check in the
    // loop prove that a refused call clears it.
    ASSERT_TRUE(dm.Analisar(QStringLiteral("01/05/2026"), QStringLiteral("31/05/2026"), QStringLiteral("1")));
    // Each pair has one bound that counts as not given: no text, the blank input mask, or
    // 30/12/1899, the day whose TDateTime value is zero.
    const std::pair<const char*, const char*> periodos[] = {
        {"", "31/05/2026"}, {"01/05/2026", ""}, {"  /  /    ", "31/05/2026"}, {"01/05/2026", "30/12/1899"}};
    for (const auto& [ini, fim] : periodos) {
        SCOPED_TRACE(std::string(ini) + " - " + fim);
        // Drops the messages of the previous pair, so the count below is the number of dialogs of
        // this call alone.
        dialogos.Clear();
        EXPECT_FALSE(dm.Analisar(QLatin1String(ini), QLatin1String(fim), QStringLiteral("1")));
        EXPECT_FALSE(dm._houve_erro);
        const auto calls = dialogos.Calls();
        // Stops here if there is no message, because calls[0] is read next.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].text, QStringLiteral("Especifique o periodo!"));
        EXPECT_EQ(calls[0].type, mtInformation);
    }
}

TEST_F(BoletAnalise, AnEntityThatIsNoNumberIsRefusedBeforeAnyStatement)
{
    movimentos({caixa(1, 1, "2026-05-07", "10", "0")});
    TDmBoletAnalise dm;
    for (const char* texto : {"1 or 1=1", "1; DELETE FROM ORDCAI", "abc"}) {
        SCOPED_TRACE(texto);
        // The period is valid, so the exception can come only from the entity text. The whole text
        // has to be a number; the leading 1 of "1 or 1=1" is not enough.
        EXPECT_THROW(dm.Analisar(QStringLiteral("01/05/2026"), QStringLiteral("31/05/2026"), QLatin1String(texto)),
                     EConvertError);
        // The query was never opened, so the code is converted before the first statement runs.
        EXPECT_FALSE(dm.QueryTransf.Active());
        EXPECT_FALSE(dm._houve_erro);
    }
    // The row is still there, so the DELETE inside one of the texts did not reach the database.
    EXPECT_EQ(inst.dm().Conexao.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM ORDCAI")).toInt64(), 1);
    // Blanks around the number are dropped, and a text of blanks gives no code at all, which is
    // different from an error.
    EXPECT_EQ(TDmBoletAnalise::Codigo_Entidade(QStringLiteral(" 12 ")), std::optional<qint64>(12));
    EXPECT_EQ(TDmBoletAnalise::Codigo_Entidade(QStringLiteral("  ")), std::nullopt);
}

TEST_F(BoletAnalise, ADateThatIsNoDateRaises)
{
    TDmBoletAnalise dm;
    // Unlike a blank bound, which gives a message and a false result, a text that is filled in but
    // is no date raises. Here the month is 13.
    EXPECT_THROW(dm.Analisar(QStringLiteral("31/13/2026"), QStringLiteral("31/05/2026"), QStringLiteral("1")),
                 EConvertError);
    EXPECT_FALSE(dm._houve_erro);
}

// In a database of several client bases only this base's accounts count,
// for one entity and for all of them.
TEST_F(BoletAnalise, OnlyTheClientBasesOwnRows)
{
    // The accounts of the fixture are moved to base 7. Accounts 3 and 11 belong to base 8 but
    // carry entity 1, so a filter on the entity alone would let their movements in.
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO VERSAO (NROSCRIPT) VALUES (15344)"),
                              QStringLiteral("UPDATE DESCON SET DB = 7"), QStringLiteral("UPDATE RECDIS SET DB = 7"),
                              QStringLiteral("UPDATE DESDIS SET DB = 7"),
                              QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, DB) VALUES (3, 1, 8)"),
                              QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, DB) VALUES (11, 1, 8)")});
    DM->CadCli->refreshConnection(7);
    // Stops the test when the structure with several bases is not recognised, because the checks
    // that follow would then say nothing about keeping the bases apart.
    ASSERT_TRUE(DM->CadCli->EstruturaDB());
    // The other base's withdrawal and revenue, each with nothing to match it.
    QStringList linhas{caixa(1, 3, "2026-05-07", "10", "0"), receita(1, 11, "2026-05-08", "5")};
    // Puts DB in front of the columns and 8 in front of the values, turning "(REG, CONTA" and
    // "VALUES (1, 3" into "(DB, REG, CONTA" and "VALUES (8, 1, 3". Both must go to the first
    // position or the values shift against their columns. The pattern of the other table finds
    // nothing and leaves the text alone.
    for (QString& l : linhas)
        l.replace(QStringLiteral("INSERT INTO ORDCAI (REG,"), QStringLiteral("INSERT INTO ORDCAI (DB, REG,"))
            .replace(QStringLiteral("INSERT INTO RECEIT (NLANC,"), QStringLiteral("INSERT INTO RECEIT (DB, NLANC,"))
            .replace(QStringLiteral("VALUES ("), QStringLiteral("VALUES (8, "));
    movimentos(linhas);
    TDmBoletAnalise dm;
    EXPECT_FALSE(dm.Analisar(QStringLiteral("01/05/2026"), QStringLiteral("31/05/2026"), QStringLiteral("1")));
    EXPECT_FALSE(dm.Analisar(QStringLiteral("01/05/2026"), QStringLiteral("31/05/2026"), QString()));
    // The days of the other base are still listed, with nothing in their sums. This is the result
    // of the run for all entities.
    EXPECT_EQ(marcas(dm), (QStringList{QStringLiteral("07/05= "), QStringLiteral("08/05= ")}));
    // This base's own difference still fails.
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO ORDCAI (DB, REG, CONTA, DTLAN, DEBIT, CREDI) "
                                             "VALUES (7, 5, 1, '2026-05-09', 10, 0)")});
    // The new row was added through Executa, so the rows of base 8 are still present and the
    // failure comes from base 7 alone.
    EXPECT_TRUE(dm.Analisar(QStringLiteral("01/05/2026"), QStringLiteral("31/05/2026"), QStringLiteral("1")));
    EXPECT_TRUE(dm.Analisar(QStringLiteral("01/05/2026"), QStringLiteral("31/05/2026"), QString()));
}

} // namespace TDmBoletAnaliseTest_

namespace TDmBoletAnaliseTest_ {

// A day on which every pair agrees, for entity 1: a payment and its
// withdrawal, a posting and its deposit, a transfer's two sides.
QStringList diaFechado(int n, const QString& dia)
{
    // The builders take const char*, so the bytes are kept in a named variable that lives until
    // the last of the calls has returned.
    const QByteArray d = dia.toLatin1();
    // Four cash-book keys per day, 4n to 4n + 3, never meet those of another day: n = 1 uses 4 to
    // 7 and n = 2 uses 8 to 11. Transfer number 7 is the same on all the days, which works because
    // the two sides are compared within a day.
    return {empenho(n, 30, d.constData(), "100", "100"), caixa(4 * n, 1, d.constData(), "100", "0"),
            receita(n, 10, d.constData(), "50"), caixa(4 * n + 1, 1, d.constData(), "0", "50"),
            caixa(4 * n + 2, 1, d.constData(), "0", "30", "7"), caixa(4 * n + 3, 1, d.constData(), "30", "0", "7")};
}

// A whole year whose days all close (the 5th, the 20th and the last of each
// month), then one day's difference inside the period analysed or outside it,
// the same flags and marks for one entity and for all.
TEST_F(BoletAnalise, AMonthOfACompleteYear)
{
    // Becomes 36 days of six rows. n ends at 36, so the keys stay below 148 and leave 9001 free
    // for the extra rows of the cases.
    QStringList ano;
    int n = 1;
    for (int mes = 1; mes <= 12; ++mes)
        for (int dia : {5, 20, QDate(2026, mes, 1).daysInMonth()})
            ano += diaFechado(n++, QDate(2026, mes, dia).toString(QStringLiteral("yyyy-MM-dd")));
    struct Caso {
        const char* nome;
        QStringList linhas;
        const char* ini;
        const char* fim;
        bool falha;
        // Left empty where the list of days is not compared, as for the period of a whole year.
        QStringList marcas;
    };
    const QStringList dezembro{QStringLiteral("05/12= "), QStringLiteral("20/12= "), QStringLiteral("31/12= ")};
    // Each case adds one difference to a year that otherwise agrees. The extra row also adds its
    // day to the list if that day had none, which is why 01/12 appears in some of the lists and
    // not in dezembro.
    const Caso casos[] = {
        {"the year closes", {}, "01/12/2026", "31/12/2026", false, dezembro},
        {"a withdrawal too many on a day of the period",
         {caixa(9001, 1, "2026-12-20", "10", "0")}, "01/12/2026", "31/12/2026", true,
         {QStringLiteral("05/12= "), QStringLiteral("20/12=X"), QStringLiteral("31/12= ")}},
        {"a deposit missing on the period's first day",
         {receita(9001, 10, "2026-12-01", "10")}, "01/12/2026", "31/12/2026", true,
         {QStringLiteral("01/12=X"), QStringLiteral("05/12= "), QStringLiteral("20/12= "), QStringLiteral("31/12= ")}},
        {"a transfer's side missing on the period's last day",
         {caixa(9001, 1, "2026-12-31", "0", "5", "8")}, "01/12/2026", "31/12/2026", true,
         {QStringLiteral("05/12= "), QStringLiteral("20/12= "), QStringLiteral("31/12=X")}},
        {"a difference on the day before the period",
         {caixa(9001, 1, "2026-11-30", "10", "0")}, "01/12/2026", "31/12/2026", false, dezembro},
        {"a difference in January",
         {empenho(9001, 30, "2026-01-05", "10", "10")}, "01/12/2026", "31/12/2026", false, dezembro},
        // A payment on the period's eve and its withdrawal on its first day:
        // the first day fails, the eve is not looked at.
        {"a withdrawal whose payment was the day before",
         {empenho(9001, 30, "2026-11-30", "10", "10"), caixa(9001, 1, "2026-12-01", "10", "0")}, "01/12/2026",
         "31/12/2026", true,
         {QStringLiteral("01/12=X"), QStringLiteral("05/12= "), QStringLiteral("20/12= "), QStringLiteral("31/12= ")}},
        {"a difference in December, May analysed",
         {caixa(9001, 1, "2026-12-20", "10", "0")}, "01/05/2026", "31/05/2026", false,
         {QStringLiteral("05/05= "), QStringLiteral("20/05= "), QStringLiteral("31/05= ")}},
        {"a difference in May, the whole year analysed",
         {caixa(9001, 1, "2026-05-20", "10", "0")}, "01/01/2026", "31/12/2026", true, {}},
        {"a parcel paid in December without its withdrawal",
         {empenho(9001, 30, "2026-03-01", "300", "0", 1), parcela(9001, 9001, "2026-12-05", "100", "100")},
         "01/12/2026", "31/12/2026", true,
         {QStringLiteral("05/12=X"), QStringLiteral("20/12= "), QStringLiteral("31/12= ")}},
        {"a return in December that never reached the bank",
         {empenho(9001, 30, "2026-12-20", "-20", "-20", 0, "DA")}, "01/12/2026", "31/12/2026", true,
         {QStringLiteral("05/12= "), QStringLiteral("20/12=X"), QStringLiteral("31/12= ")}},
    };
    // The movements all belong to entity 1, so choosing it or choosing none has to give the same
    // result.
    for (const Caso& c : casos)
        for (const char* entidade : {"1", ""}) {
            SCOPED_TRACE(std::string(c.nome) + " / entity '" + entidade + "'");
            // The year is loaded again for each run, as movimentos first removes the rows of the
            // case before.
            movimentos(ano + c.linhas);
            TDmBoletAnalise dm;
            EXPECT_EQ(dm.Analisar(QLatin1String(c.ini), QLatin1String(c.fim), QLatin1String(entidade)), c.falha);
            if (!c.marcas.isEmpty()) {
                EXPECT_EQ(marcas(dm), c.marcas);
            }
        }
}

} // namespace TDmBoletAnaliseTest_
