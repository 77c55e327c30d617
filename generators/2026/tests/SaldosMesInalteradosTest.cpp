// The balances rebuilt from January again over two months of the city hall
// (fixtures/BALANCETE/SALDOS): a month whose stored rows are already the ones
// computed keeps its rows as they are (the same records, not deleted and
// written again); a month whose stored rows differ in any way is written
// anew with the computed rows.
#include "generators/2026/TdmGERA2026.h"
#include "generators/2026/tests/FixturaAM.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "pcasp/InstalaPCASP.h"
#include "platform/db/TFDQuery.h"
#include "platform/ui/ScriptedDialogService.h"

#include <gtest/gtest.h>

namespace SaldosMesInalteradosTest_ {

// One month of the city hall: each row as account | type | key | opening |
// debits | credits | final | CODIGO, in key order, and the records' keys.
struct TMes {
    // The four amounts are opening, debits, credits and final. Tests compare the whole list, so an
    // extra, missing or repeated row fails as surely as a wrong amount.
    QStringList linhas;
    // Held apart from the text because a row deleted and inserted again can read exactly the same;
    // only the record key tells the two apart. An update in place keeps the key, so unchanged keys
    // alone don't prove unchanged amounts, and the tests look at both lists.
    QStringList registros;
};

// Reads through the global DM's connection, so it works only after SetUp has called CriaDM. A
// month with no rows gives two empty lists, not an error.
TMes Mes(int mes)
{
    TFDQuery q;
    q.setConnection(&DM->Conexao);
    // RDB$DB_KEY is Firebird's own identifier of the stored record. The ORDER BY matters because
    // linhas is compared by position and is not sorted afterwards.
    q.setSQL(QStringLiteral("SELECT RDB$DB_KEY AS REGISTRO, CONTACONTABIL, CONTACORRENTE, DETALHE, SALDOINICIAL, DEBIT, "
                            "CREDIT, SALDOFINAL, CODIGO FROM SICOM_MG_SALDOS WHERE EMPRESA = 1 AND MES = :MES "
                            "AND EXERCICIO = 2026 ORDER BY CONTACONTABIL, CONTACORRENTE, DETALHE"));
    q.ParamByName(QStringLiteral("MES")).setValue(mes);
    q.Open();
    TMes r;
    for (; !q.Eof(); q.Next()) {
        QStringList campos;
        for (const char* n : {"CONTACONTABIL", "CONTACORRENTE", "DETALHE"})
            campos << q.FieldByName(QString::fromLatin1(n)).AsString();
        for (const char* n : {"SALDOINICIAL", "DEBIT", "CREDIT", "SALDOFINAL"}) {
            const TField& f = q.FieldByName(QString::fromLatin1(n));
            // A null amount prints as "-" and a zero as "0.00", so the two count as different
            // rows. Rescaling to two decimals gives 1000 the same text as the expected "1000.00".
            campos << (f.IsNull() ? QStringLiteral("-") : f.AsCurrency().rescaled(2).toString());
        }
        campos << q.FieldByName(QStringLiteral("CODIGO")).AsString();
        r.linhas << campos.join(QStringLiteral(" | "));
        // The key is binary, so it is taken as bytes and turned into hex to be comparable as text.
        r.registros << QString::fromLatin1(q.FieldByName(QStringLiteral("REGISTRO")).AsBytes().toHex());
    }
    // Sorted so that the comparison depends on which records exist, not on the order the rows were
    // read in.
    r.registros.sort();
    return r;
}

// January as the fixture's movements give it (see SaldosBalanceteTest).
const QStringList kJaneiro = {
    QStringLiteral("111110100 | 00 | 111110100;00000000; | 1000.00 | 500.00 | 200.00 | 1300.00 | 0"),
    QStringLiteral("111110100 | 15 | 111110100;00000000;F; | 1000.00 | 300.00 | 200.00 | 1100.00 | 0"),
    QStringLiteral("111110100 | 15 | 111110100;00000000;P; | - | 200.00 | 0.00 | 200.00 | 0"),
    QStringLiteral("211110100 | 00 | 211110100;00000000; | -300.00 | 0.00 | 100.00 | -400.00 | 0"),
    QStringLiteral("237110100 | 00 | 237110100;00000000; | 0.00 | 10.00 | 0.00 | 10.00 | 0"),
    QStringLiteral("821110000 | 00 | 821110000;00000000; | 0.00 | 50.00 | 0.00 | 50.00 | 0"),
};

// Members are destroyed in reverse order: the dialog scope ends before the dialog service it was
// given, and the installation, declared first, goes last.
struct SaldosInalterados : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2026"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    TelaGravador g;
    std::unique_ptr<TdmGERA2026> dm;

    void SetUp() override
    {
        inst.CriaBasePCASP();
        Instala_PCASP();
        FixturaAM::Carrega(inst, QStringLiteral("base.sql"));
        FixturaAM::Carrega(inst, QStringLiteral("SALDOS/dois_meses.sql"), QString(), QStringLiteral("BALANCETE"));
        inst.CriaDM();
        // A failure here ends SetUp and skips the test body. TearDown still runs, and resetting
        // the empty dm is harmless.
        ASSERT_TRUE(DM->PCASP_OBJ);
        dm = std::make_unique<TdmGERA2026>();
        dm->tela = g.tela();
        dm->CodEntidade = 1;
        dm->tipoOrgao = QStringLiteral("02");
        dm->AnoAtu = QStringLiteral("2026");
        dm->Iniciar_Log_Execucao();
        dm->NomeARQ = QStringLiteral("BALANCETE");
    }
    void TearDown() override
    {
        dm.reset();
        // The factory is static state of TDM and would otherwise stay in place for later tests in
        // the same process.
        TDM::DefineFabricaPCASP({});
    }
    // Runs the balances for February with the earlier months included, so one call covers both
    // months. The inputs are set again on each call, so a repeated run starts from the same month
    // and flag.
    void FevereiroDesdeJaneiro()
    {
        dm->mesAtu = QStringLiteral("02");
        dm->AtualizarSaldosAntes = true;
        dm->Atualizar_Saldos_Balancete();
    }
};

TEST_F(SaldosInalterados, RebuildingUnchangedMonthsKeepsTheirRecords)
{
    FevereiroDesdeJaneiro();
    const TMes janeiro = Mes(1), fevereiro = Mes(2);
    EXPECT_EQ(janeiro.linhas, kJaneiro);
    // Stops the test if February came out empty or incomplete; two empty lists would compare equal
    // below and prove nothing.
    ASSERT_EQ(fevereiro.linhas.size(), 6);
    FevereiroDesdeJaneiro();
    EXPECT_EQ(Mes(1).linhas, janeiro.linhas);
    EXPECT_EQ(Mes(1).registros, janeiro.registros);
    EXPECT_EQ(Mes(2).linhas, fevereiro.linhas);
    EXPECT_EQ(Mes(2).registros, fevereiro.registros);
    EXPECT_EQ(dm->CdsLog.RecordCount(), 0);
}

// January's stored rows changed behind the rebuild: January is written anew
// with the computed rows; February, whose computed rows are the stored ones
// again, keeps its records.
TEST_F(SaldosInalterados, AMonthWhoseStoredRowsDifferIsWrittenAnew)
{
    const QString janeiro = QStringLiteral(" WHERE EMPRESA = 1 AND EXERCICIO = 2026 AND MES = 1");
    const QString contaF = janeiro + QStringLiteral(" AND CONTACORRENTE = '15' AND DETALHE = '111110100;00000000;F;'");
    const QString contaP = janeiro + QStringLiteral(" AND CONTACORRENTE = '15' AND DETALHE = '111110100;00000000;P;'");
    const QString colunas = QStringLiteral("CODIGO, EMPRESA, MES, EXERCICIO, CONTACONTABIL, CONTACORRENTE, DETALHE, "
                                           "SALDOINICIAL, DEBIT, CREDIT, SALDOFINAL");
    // Each command spoils the stored January in one way. The cases can follow one another because
    // each rebuild is checked to restore kJaneiro before the next command runs.
    const struct {
        const char* caso;
        QString comando;
    } casos[] = {
        {"a debit changed", QStringLiteral("UPDATE SICOM_MG_SALDOS SET DEBIT = 301") + contaF},
        {"a final changed by a cent", QStringLiteral("UPDATE SICOM_MG_SALDOS SET SALDOFINAL = 1100.01") + contaF},
        {"an opening where none is computed", QStringLiteral("UPDATE SICOM_MG_SALDOS SET SALDOINICIAL = 0") + contaP},
        {"no opening where one is computed", QStringLiteral("UPDATE SICOM_MG_SALDOS SET SALDOINICIAL = NULL") + contaF},
        {"another CODIGO", QStringLiteral("UPDATE SICOM_MG_SALDOS SET CODIGO = 7") + contaF},
        {"a row missing", QStringLiteral("DELETE FROM SICOM_MG_SALDOS") + contaP},
        {"a row twice", QStringLiteral("INSERT INTO SICOM_MG_SALDOS (") + colunas + QStringLiteral(") SELECT ")
                            + colunas + QStringLiteral(" FROM SICOM_MG_SALDOS") + contaF},
        {"a row of an account not computed",
         QStringLiteral("INSERT INTO SICOM_MG_SALDOS (") + colunas
             + QStringLiteral(") VALUES (0, 1, 1, 2026, '999999999', '00', '999999999;00000000;', 0, 0, 0, 0)")},
        {"a row without a key", QStringLiteral("UPDATE SICOM_MG_SALDOS SET DETALHE = NULL") + contaP},
    };
    FevereiroDesdeJaneiro();
    const TMes fevereiro = Mes(2);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Taken before the row is spoiled, so the keys compared below are those of the correct
        // January.
        const TMes antes = Mes(1);
        inst.Executa(inst.Ano(), {c.comando});
        FevereiroDesdeJaneiro();
        const TMes depois = Mes(1);
        EXPECT_EQ(depois.linhas, kJaneiro);
        // Holds as soon as one key differs. Repairing a changed row by an update in place would
        // leave the list equal and fail here.
        EXPECT_NE(depois.registros, antes.registros);
        // February opens from January's computed finals, not the spoiled ones: with 1100.01 stored
        // for the "F" detail, it still opens at 1100.00, so its rows match and its records stay.
        EXPECT_EQ(Mes(2).linhas, fevereiro.linhas);
        EXPECT_EQ(Mes(2).registros, fevereiro.registros);
    }
}

// A new movement of February in the journal: February gets the new amounts,
// January keeps its records.
TEST_F(SaldosInalterados, ANewMovementRewritesOnlyItsMonth)
{
    FevereiroDesdeJaneiro();
    const TMes janeiro = Mes(1);
    // The same 40 goes into the journal, under "F", and into the account's monthly debits, which
    // become 140.
    inst.Executa(inst.Ano(),
                 {QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, ISF) VALUES "
                                 "(1, '111110100', '2026-02-12', '10', 40, 0, 'F')"),
                  QStringLiteral("UPDATE CONPLA_TCE_MES SET DEBIT = 140, SALDO_FINAL = 1390 WHERE UG = 1 "
                                 "AND BALCO = '111110100' AND MES = '02'")});
    FevereiroDesdeJaneiro();
    EXPECT_EQ(Mes(1).registros, janeiro.registros);
    const QStringList fevereiro = Mes(2).linhas;
    // The account: January's final 1300 carried, 100 + 40 of debits.
    EXPECT_TRUE(fevereiro.contains(
        QStringLiteral("111110100 | 00 | 111110100;00000000; | 1300.00 | 140.00 | 0.00 | 1440.00 | 0")))
        << fevereiro.join(QLatin1Char('\n')).toStdString();
    // Its "F" detail: January's final 1100, 100 + 40 of debits.
    EXPECT_TRUE(fevereiro.contains(
        QStringLiteral("111110100 | 15 | 111110100;00000000;F; | 1100.00 | 140.00 | 0.00 | 1240.00 | 0")))
        << fevereiro.join(QLatin1Char('\n')).toStdString();
}

} // namespace SaldosMesInalteradosTest_
