/*
 * Runs the import of last year's submissions against two test databases: the 2026 one, reached
 * through c(), and a 2025 one that criaAnterior creates and connects to ant. A test seeds both
 * sides with plain SQL, calls ConsultarRemessasExercicioAnterior for the count or
 * ImportarControleRemessaExercicioAnterior for the copy, then reads numbers, keys and links back
 * from the tables. Key ranges tell the sides apart: 500s and 5000s are last year's rows, 800s and
 * 8000s this year's. criaAnterior has to run before anything is inserted through ant.
 */
#include "RemessaFixtura.h"

#include "core/Configuracao.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"
#include "registrations/TdmProcLic.h"

#include <gtest/gtest.h>

#include <set>

namespace RemessaExercicioTest_ {

using namespace RemessaFixtura;

// Both ends are included, so intervalo(1, 3) gives 1, 2, 3; an `ate` below `de` gives an empty
// vector.
std::vector<int> intervalo(int de, int ate)
{
    std::vector<int> r;
    for (int i = de; i <= ate; ++i)
        r.push_back(i);
    return r;
}

struct ImportacaoRemessas : ::testing::Test {
    // Declared first because c() reads DM->Conexao, which needs the constructor of Instalacao to
    // have run. Members are destroyed in reverse order, so the installation outlives dm and ant.
    Instalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    TdmProcLic dm;
    // Not usable until criaAnterior has pointed it at the 2025 base.
    TFDConnection ant;
    TFDConnection& c() { return inst.conexao(); }

    void criaAnterior()
    {
        inst.inst().CriaBase("2025");
        Configura_Conexao_Suite(ant, inst.inst().CaminhoBase("2025"));
    }
    // Last year's submissions `de` to `ate` of entity 1, database 0, production, each with one process row.
    void anteriores(int de, int ate)
    {
        for (int n = de; n <= ate; ++n) {
            // n is also the month of the reference date, so it must stay within 1 to 12. For n = 4
            // the row has key 504, inclusion 2025-01-05 and reference 2025-04-01, and its process
            // row is 5004 with "000004/25".
            insere(ant, Remessa{500 + n, n, 1, "PRODUCAO", QDate(2025, 1, 1).addDays(n), QDate(2025, n, 1), Variant(),
                                Variant(), 0});
            insere(ant, Processo{5000 + n, 500 + n, QStringLiteral("%1/25").arg(n, 6, 10, QLatin1Char('0'))});
        }
    }
    // This year's own submissions 1 to `ate` of the same numbering.
    void atuais(int ate)
    {
        // n is the day in January here, and the keys are 801, 802 and so on. DB is 0, as in the
        // rows of anteriores, so that both years share one numbering.
        for (int n = 1; n <= ate; ++n)
            insere(c(), Remessa{800 + n, n, 1, "PRODUCAO", QDate(2026, 1, n), QDate(2026, 1, 1), Variant(), Variant(), 0});
    }
    int numeroDe(qint64 pk)
    {
        return int(c().ExecSQLScalar("SELECT NUMERO FROM GAVRO_CTRL_REMESSA WHERE PK_GAVRO_CTRL_REMESSA = :P",
                                     {Variant(pk)})
                       .toInt64());
    }
    // The copy keeps its inclusion date, so a date before 2026 marks an imported row; the rows of
    // atuais start at 2026-01-01 and are not counted.
    qint64 importadas() { return conta(c(), "SELECT COUNT(*) FROM GAVRO_CTRL_REMESSA WHERE DT_INCLUSAO < '2026-01-01'"); }
};

TEST_F(ImportacaoRemessas, LastYearsSubmissionsComeOverAndThisYearsFollowTheirNumbers)
{
    criaAnterior();
    anteriores(1, 12);
    // Submission 4 gets both links to 6: its key, 506, and its number. The key means nothing in
    // this year's database, so the copy is expected to keep the number and have a null key link.
    ant.ExecSQL("UPDATE GAVRO_CTRL_REMESSA SET FK_GAVRO_CTRL_REMESSA = 506, REMESSA_REF = 6 WHERE NUMERO = 4");
    // What last year's database had itself taken over from 2024.
    insere(ant, Remessa{601, 1, 1, "TESTE", QDate(2024, 3, 1), QDate(2024, 3, 1), Variant(), Variant(), 0});
    // Rows included in 2024 must not be taken over again: they are left out of the expected 12,
    // though they lie in the same table.
    insere(ant, Remessa{602, 2, 1, "TESTE", QDate(2024, 4, 1), QDate(2024, 4, 1), Variant(), Variant(), 0});

    atuais(3);
    // Submission 3 rectified 2: the links by number follow the new numbers.
    c().ExecSQL("UPDATE GAVRO_CTRL_REMESSA SET FK_GAVRO_CTRL_REMESSA = 803, REMESSA_REF = 3 "
                "WHERE PK_GAVRO_CTRL_REMESSA = 802");
    // REMESSA_RETIFICADA holds a number, not a key, so renumbering submission 2 has to change this
    // row as well.
    insere(c(), Processo{8030, 803, "000001/26", Variant(2)});
    // Numberings last year does not have.
    insere(c(), Remessa{811, 1, 2, "PRODUCAO", QDate(2026, 1, 2), QDate(2026, 1, 1), Variant(), Variant(), 0});
    insere(c(), Remessa{812, 1, 1, "TESTE", QDate(2026, 1, 2), QDate(2026, 1, 1), Variant(), Variant(), 0});

    EXPECT_EQ(dm.ConsultarRemessasExercicioAnterior(2025), 12);
    // Starts with a text, so the empty string expected afterwards shows that a successful import
    // clears it.
    QString erro = "antes";
    EXPECT_EQ(dm.ImportarControleRemessaExercicioAnterior(2025, erro), 12);
    EXPECT_EQ(erro, "");
    EXPECT_FALSE(c().InTransaction());

    // The 12 copies keep 1 to 12 and this year's own three move up by 12: 1 becomes 13, 2 becomes
    // 14 and 3 becomes 15.
    EXPECT_EQ(numeros(c()), intervalo(1, 15));
    EXPECT_EQ(numeroDe(801), 13);
    EXPECT_EQ(numeroDe(802), 14);
    EXPECT_EQ(numeroDe(803), 15);
    // The links by number move by the same 12: REMESSA_REF goes from 3 to 15, and
    // REMESSA_RETIFICADA below from 2 to 14.
    EXPECT_EQ(c().ExecSQLScalar("SELECT REMESSA_REF FROM GAVRO_CTRL_REMESSA WHERE PK_GAVRO_CTRL_REMESSA = 802").toInt64(),
              15);
    EXPECT_EQ(c().ExecSQLScalar("SELECT REMESSA_RETIFICADA FROM GAVRO_CTRL_PROCESSO WHERE PK_GAVRO_CTRL_PROCESSO = 8030")
                  .toInt64(),
              14);
    // Entity 2 and the TESTE environment got no copies, so their number 1 stays where it was.
    EXPECT_EQ(numeros(c(), 2), std::vector<int>{1});
    EXPECT_EQ(numeros(c(), 1, "TESTE"), std::vector<int>{1});

    TFDQuery q(&c());
    // The alias is needed because r.* already brings a column FK_GAVRO_CTRL_REMESSA. The LEFT JOIN
    // keeps a copy that lost its process row, which then fails the FK_PROCESSO check instead of
    // vanishing from the result.
    q.setSQL("SELECT r.*, p.CADLIC_PROCLIC, p.PK_GAVRO_CTRL_PROCESSO, p.FK_GAVRO_CTRL_REMESSA AS FK_PROCESSO "
             "FROM GAVRO_CTRL_REMESSA r LEFT JOIN GAVRO_CTRL_PROCESSO p "
             "ON p.FK_GAVRO_CTRL_REMESSA = r.PK_GAVRO_CTRL_REMESSA "
             "WHERE r.DT_INCLUSAO < '2026-01-01' ORDER BY r.NUMERO");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 12);
    std::set<qint64> chaves;
    for (q.First(); !q.Eof(); q.Next()) {
        const int n = q.FieldByName("NUMERO").AsInteger();
        SCOPED_TRACE(n);
        const qint64 pk = q.FieldByName("PK_GAVRO_CTRL_REMESSA").AsLargeInt();
        chaves.insert(pk);
        // Copies take new keys in this year's database, and the process row must point at the new
        // key, not at 500 + n.
        EXPECT_NE(pk, 500 + n);
        EXPECT_EQ(q.FieldByName("EMPRESA").AsInteger(), 1);
        EXPECT_EQ(q.FieldByName("DB").AsInteger(), 0);
        EXPECT_EQ(q.FieldByName("AMBIENTE").AsString(), "PRODUCAO");
        EXPECT_EQ(q.FieldByName("DT_INCLUSAO").AsDate(), QDate(2025, 1, 1).addDays(n));
        EXPECT_EQ(q.FieldByName("DT_REFERENCIA").AsDate(), QDate(2025, n, 1));
        EXPECT_TRUE(q.FieldByName("FK_GAVRO_CTRL_REMESSA").IsNull());
        EXPECT_EQ(q.FieldByName("REMESSA_REF").Value(), n == 4 ? Variant(6) : Variant());
        EXPECT_EQ(q.FieldByName("CADLIC_PROCLIC").AsString(), QStringLiteral("%1/25").arg(n, 6, 10, QLatin1Char('0')));
        EXPECT_NE(q.FieldByName("PK_GAVRO_CTRL_PROCESSO").AsLargeInt(), 5000 + n);
        EXPECT_EQ(q.FieldByName("FK_PROCESSO").AsLargeInt(), pk);
    }
    // Twelve joined rows with twelve different keys mean that no copy has two process rows.
    EXPECT_EQ(chaves.size(), 12u);
    EXPECT_EQ(conta(ant, "SELECT COUNT(*) FROM GAVRO_CTRL_REMESSA"), 14) << "last year's database is only read";
}

TEST_F(ImportacaoRemessas, ARepeatedImportCopiesOnlyWhatIsNew)
{
    criaAnterior();
    anteriores(1, 3);
    atuais(2);
    QString erro;
    ASSERT_EQ(dm.ImportarControleRemessaExercicioAnterior(2025, erro), 3);
    EXPECT_EQ(numeros(c()), intervalo(1, 5));

    // Nothing new was found, so the own submissions must not be shifted a second time: 801 stays
    // at 4, which is 1 + 3.
    EXPECT_EQ(dm.ImportarControleRemessaExercicioAnterior(2025, erro), 0);
    EXPECT_EQ(erro, "");
    EXPECT_EQ(numeros(c()), intervalo(1, 5));
    EXPECT_EQ(numeroDe(801), 4);
    EXPECT_EQ(numeroDe(802), 5);
    EXPECT_EQ(conta(c(), "SELECT COUNT(*) FROM GAVRO_CTRL_PROCESSO"), 3);

    // A submission last year's database got since: it alone comes over.
    anteriores(4, 4);
    // Number 4 is held by this year's 801 at this point, so the own submissions move up by one to
    // make room: 801 goes to 5 and 802 to 6.
    EXPECT_EQ(dm.ImportarControleRemessaExercicioAnterior(2025, erro), 1);
    EXPECT_EQ(numeros(c()), intervalo(1, 6));
    EXPECT_EQ(numeroDe(801), 5);
    EXPECT_EQ(numeroDe(802), 6);
    EXPECT_EQ(importadas(), 4);
    EXPECT_EQ(conta(c(), "SELECT COUNT(*) FROM GAVRO_CTRL_PROCESSO"), 4);
}

TEST(RemessaExercicio, NothingToTakeOverWritesNothing)
{
    struct Caso {
        const char* nome;
        bool comBase;
        bool comRemessaDe2024;
    };
    for (const Caso& k : {Caso{"no previous year's database", false, false}, Caso{"no submission", true, false},
                          Caso{"only 2024's", true, true}}) {
        SCOPED_TRACE(k.nome);
        Instalacao inst;
        ScriptedDialogService dialogos;
        DialogServiceScope escopo{dialogos};
        TdmProcLic dm;
        for (int n = 1; n <= 3; ++n)
            insere(inst.conexao(), Remessa{800 + n, n});
        if (k.comBase) {
            inst.inst().CriaBase("2025");
            // The base has a submission here, but with a 2024 inclusion date, so the count for
            // 2025 is still 0 and its number 9 shifts nothing.
            if (k.comRemessaDe2024)
                inst.inst().Executa("2025",
                                    "INSERT INTO GAVRO_CTRL_REMESSA (PK_GAVRO_CTRL_REMESSA, EMPRESA, DB, AMBIENTE, "
                                    "NUMERO, DT_INCLUSAO) VALUES (1, 1, -1, 'PRODUCAO', 9, '2024-05-01')",
                                    {});
        }
        EXPECT_EQ(dm.ConsultarRemessasExercicioAnterior(2025), 0);
        QString erro = "antes";
        EXPECT_EQ(dm.ImportarControleRemessaExercicioAnterior(2025, erro), 0);
        EXPECT_EQ(erro, "");
        EXPECT_EQ(numeros(inst.conexao()), intervalo(1, 3));
        EXPECT_EQ(conta(inst.conexao(), "SELECT COUNT(*) FROM GAVRO_CTRL_REMESSA"), 3);
        EXPECT_EQ(conta(inst.conexao(), "SELECT COUNT(*) FROM GAVRO_CTRL_PROCESSO"), 0);
        // Having nothing to import is reported by the return value alone, without a message.
        EXPECT_TRUE(dialogos.Calls().empty());
    }
}

TEST_F(ImportacaoRemessas, AFailureHalfwayChangesNothingNotEvenTheNumbers)
{
    criaAnterior();
    anteriores(1, 12);
    atuais(3);
    // One process out of twelve is refused, so a failure in the middle of the copy has to undo the
    // renumbering and the rows already written.
    inst.inst().Executa("2026", recusaProcesso("000007/25"));
    QString erro;
    EXPECT_EQ(dm.ImportarControleRemessaExercicioAnterior(2025, erro), 0);
    // The quotation mark is a plain one here: this text is returned to the caller and not escaped
    // for a dialog.
    EXPECT_TRUE(erro.startsWith("Falha na importação do(s) processo(s) da Remessa, erro: \"")) << erro.toStdString();
    EXPECT_TRUE(erro.contains("Processo recusado pelo banco")) << erro.toStdString();
    EXPECT_FALSE(c().InTransaction());
    EXPECT_EQ(numeros(c()), intervalo(1, 3));
    EXPECT_EQ(numeroDe(801), 1);
    EXPECT_EQ(importadas(), 0);
    EXPECT_EQ(conta(c(), "SELECT COUNT(*) FROM GAVRO_CTRL_PROCESSO"), 0);
    // Changes left pending in the client datasets could be sent again with the next import, so
    // both must be empty before the retry below, which uses the same dm.
    EXPECT_EQ(dm.cdsCtrl_Remessa.ChangeCount(), 0);
    EXPECT_EQ(dm.cdsCtrl_Processo.ChangeCount(), 0);

    inst.inst().Executa("2026", aceitaProcessos());
    EXPECT_EQ(dm.ImportarControleRemessaExercicioAnterior(2025, erro), 12);
    EXPECT_EQ(erro, "");
    EXPECT_EQ(numeros(c()), intervalo(1, 15));
    EXPECT_EQ(conta(c(), "SELECT COUNT(*) FROM GAVRO_CTRL_PROCESSO"), 12);
}

} // namespace RemessaExercicioTest_
