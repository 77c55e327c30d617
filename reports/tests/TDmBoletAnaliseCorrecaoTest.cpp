// The printed inconsistencies of the cash bulletin and the correction of a
// failed day's payment orders and cheques.
#include "reports/TDmBoletAnalise.h"

#include "core/TCadCli.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "log/TLogDB.h"
#include "platform/base/Exception.h"
#include "platform/report/TReportDocument.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>

namespace TDmBoletAnaliseCorrecaoTest_ {

// Runs a command line tool and gives back its standard output. The checks do not stop the test:
// when the tool is not installed or takes over a minute they record a failure, and the caller goes
// on with whatever text came out.
QString executa(const QString& programa, const QStringList& args)
{
    QProcess p;
    p.start(programa, args);
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << programa.toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of a PDF, its lines with runs of blanks made one.
QString textoPdf(const QString& pdf)
{
    // With -layout the cells of one printed row stay on one line, so the tests can look for a
    // whole row as a single string. The final "-" sends the text to standard output, where executa
    // reads it.
    QString t = executa(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QStringList linhas;
    for (const QString& l : t.split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty())
            linhas << l.simplified();
    return linhas.join(QLatin1Char('\n'));
}

const QDate kDia(2026, 5, 5);

// Counts the images on the first page only; a comparison adds 1 when it holds and 0 when it does
// not.
int imagens(const TReportDocument& doc)
{
    int n = 0;
    for (const TReportOp& op : doc.pages.at(0).ops)
        n += op.kind == TReportOp::Kind::Image;
    return n;
}

// Payment orders of 05/05/2026:
//   10 (shown as 101): its parcel paid 100, its cheque 90, dated the day
//   before; 20 (102): paid 50 by a cheque of 50, in agreement; 30 (103): a
//   cheque of 40 compensated on the day, nothing paid through it.
struct Correcao : ::testing::Test {
    // The order of these members matters. They are built from the top and destroyed from the
    // bottom, so the installation is there before the others and goes last, and the dialog service
    // outlives the scope that refers to it.
    TestInstalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    // A pointer, because the module is to be created in SetUp after the rows are in place, not
    // together with the fixture.
    std::unique_ptr<TDmBoletAnalise> dm;
    TReport::TPreviewHandler anterior;
    int previas = 0;

    void SetUp() override
    {
        // Order 10 gets its payment of 100 through SUBORD, which links it to parcel 1 of
        // commitment 1, and its cheque of 90 through CHEQORD. Order 30 has a cheque but no SUBORD
        // row, which is why nothing counts as paid through it. COMP is 'S' on its cheque and 'N'
        // on the order itself, a mismatch that the cheque test below relies on.
        inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO CADCLI (CLNT1, MEXER) VALUES ('Prefeitura "
                                                 "Municipal de São Tomé', '2026')"),
                                  QStringLiteral("INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, PK_ORDPAG, COMP, "
                                                 "DTPAG) VALUES "
                                                 "(10, 101, 1010, 'S', '2026-05-04')"),
                                  QStringLiteral("INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, PK_ORDPAG, COMP, "
                                                 "DTPAG) VALUES "
                                                 "(20, 102, 1020, 'S', '2026-05-05')"),
                                  QStringLiteral("INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, PK_ORDPAG, COMP, "
                                                 "DTPAG) VALUES "
                                                 "(30, 103, 1030, 'N', '2026-05-05')"),
                                  QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, SUBEM, NEMPG, TPEM, "
                                                 "VADEM) VALUES (1, 30, 1, 12, 'OR', 300)"),
                                  QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, SUBEM, NEMPG, TPEM, "
                                                 "VADEM) VALUES (2, 30, 0, 15, 'EO', 50)"),
                                  QStringLiteral("INSERT INTO DESSUB (PK_DESSUB, PKEMP, NUMSUB, DTPAG, "
                                                 "VADEM, VAPAG) VALUES "
                                                 "(1, 1, 1, '2026-05-05', 100, 100)"),
                                  QStringLiteral("INSERT INTO DESSUB (PK_DESSUB, PKEMP, NUMSUB, DTPAG, "
                                                 "VADEM, VAPAG) VALUES "
                                                 "(2, 2, 0, '2026-05-05', 50, 50)"),
                                  QStringLiteral("INSERT INTO SUBORD (PK_SUBORD, ORDPG, FK_ORDPAG, "
                                                 "PKEMP, NUMSUB, COMP) VALUES "
                                                 "(1, 10, 1010, 1, 1, 'S')"),
                                  QStringLiteral("INSERT INTO SUBORD (PK_SUBORD, ORDPG, FK_ORDPAG, "
                                                 "PKEMP, NUMSUB, COMP) VALUES "
                                                 "(2, 20, 1020, 2, 0, 'S')"),
                                  QStringLiteral("INSERT INTO CHEQORD (CHEQORD, ORDPG, FK_ORDPAG, "
                                                 "VALOR, COMP, DTLAN) VALUES "
                                                 "(1, 10, 1010, 90, 'S', '2026-05-04')"),
                                  QStringLiteral("INSERT INTO CHEQORD (CHEQORD, ORDPG, FK_ORDPAG, "
                                                 "VALOR, COMP, DTLAN) VALUES "
                                                 "(2, 20, 1020, 50, 'S', '2026-05-05')"),
                                  QStringLiteral("INSERT INTO CHEQORD (CHEQORD, ORDPG, FK_ORDPAG, "
                                                 "VALOR, COMP, DTLAN) VALUES "
                                                 "(3, 30, 1030, 40, 'S', '2026-05-05')"),
                                  // What order 10 pays: a parcel of commitment 12 and commitment 15.
                                  QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (PK_RATEIO_PAGAMENTO, "
                                                 "ORDPG, PKEMP, NUMSUB) VALUES (1, 10, 1, 1)"),
                                  QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (PK_RATEIO_PAGAMENTO, "
                                                 "ORDPG, PKEMP, NUMSUB) VALUES (2, 10, 2, 0)"),
                                  // Stands for the suite's audit of these tables: a row in LOG_DB
                                  // for every change made while the session's audit log is on.
                                  QStringLiteral("CREATE TRIGGER ORDPAG_AUD FOR ORDPAG AFTER UPDATE AS BEGIN "
                                                 "IF (COALESCE(RDB$GET_CONTEXT('USER_SESSION', 'SESSION_LOG'), "
                                                 "'S') <> 'N') THEN "
                                                 "INSERT INTO LOG_DB (ACAO, TABELA, LOG) VALUES ('ALTEROU', "
                                                 "'ORDPAG', "
                                                 "NEW.ORDPG || ' ' || NEW.COMP || ' ' || NEW.DTPAG); END"),
                                  QStringLiteral("CREATE TRIGGER CHEQORD_AUD FOR CHEQORD AFTER UPDATE AS BEGIN "
                                                 "IF (COALESCE(RDB$GET_CONTEXT('USER_SESSION', 'SESSION_LOG'), "
                                                 "'S') <> 'N') THEN "
                                                 "INSERT INTO LOG_DB (ACAO, TABELA, LOG) VALUES ('ALTEROU', "
                                                 "'CHEQORD', "
                                                 "NEW.CHEQORD || ' ' || NEW.COMP || ' ' || NEW.DTLAN); END")});
        dm = std::make_unique<TDmBoletAnalise>();
        // Previews are counted instead of shown. The handler holds a pointer to this fixture, so
        // it must be gone before the fixture is destroyed; TearDown puts the earlier one back.
        anterior = TReport::setPreviewHandler([this](const TReportDocument&, const TReportOutput&) { ++previas; });
    }
    void TearDown() override { TReport::setPreviewHandler(anterior); }

    // Gives each row as its fields joined by bars, with a null written as <null> so that it cannot
    // be taken for an empty text. Dates come out as 05/05/2026 here, whereas those inside the LOG
    // texts were joined by the database and read 2026-05-05.
    QStringList linhas(const QString& sql)
    {
        TFDQuery q(&DM->Conexao);
        q.setSQL(sql);
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList c;
            for (int i = 0; i < q.Fields().Count(); ++i)
                c << (q.Fields()[i].IsNull() ? QStringLiteral("<null>") : q.Fields()[i].AsString());
            r << c.join(QLatin1Char('|'));
        }
        return r;
    }
    QStringList ordens() { return linhas(QStringLiteral("SELECT ORDPG, COMP, DTPAG FROM ORDPAG ORDER BY ORDPG")); }
    QStringList cheques()
    {
        return linhas(QStringLiteral("SELECT CHEQORD, COMP, DTLAN FROM CHEQORD ORDER BY CHEQORD"));
    }
    // The triggers leave PK_LOG_DB to the database; the tests read its ascending order as the
    // order in which the changes were made.
    QStringList auditoria() { return linhas(QStringLiteral("SELECT TABELA, LOG FROM LOG_DB ORDER BY PK_LOG_DB")); }
    // The variable lives in the session of one connection, so it has to be read through
    // DM->Conexao, the connection whose switch is being tested. RDB$DATABASE serves as a table of
    // exactly one row.
    QString sessaoLog()
    {
        return DM->Conexao
            .ExecSQLScalar(QStringLiteral("SELECT RDB$GET_CONTEXT('USER_SESSION', "
                                          "'SESSION_LOG') FROM RDB$DATABASE"))
            .toString();
    }
    // Reads the result set that Abre_Ordens left open, so that call must come first. It walks the
    // module's own cursor and leaves it at the end. Amounts carry the four decimals of the
    // currency type, as in 100.0000.
    QStringList query3()
    {
        QStringList r;
        for (dm->Query3.First(); !dm->Query3.Eof(); dm->Query3.Next())
            r << QStringLiteral("%1 %2 %3 %4")
                     .arg(dm->Query3.FieldByName(QStringLiteral("ORDPGSEQ")).AsString(),
                          dm->Query3.FieldByName(QStringLiteral("PAGO")).AsCurrency().toString(),
                          dm->Query3.FieldByName(QStringLiteral("TOTAL_CHEQUE")).AsCurrency().toString(),
                          dm->Query3.FieldByName(QStringLiteral("DIFERENCA")).AsCurrency().toString());
        return r;
    }
    // The seeded rows in the format of ordens() and cheques(). Tests that expect no change compare
    // against them whole, and the others take single elements, so a change to the seed in SetUp
    // has to be repeated here.
    const QStringList ordensAntes{QStringLiteral("10|S|04/05/2026"), QStringLiteral("20|S|05/05/2026"),
                                  QStringLiteral("30|N|05/05/2026")};
    const QStringList chequesAntes{QStringLiteral("1|S|04/05/2026"), QStringLiteral("2|S|05/05/2026"),
                                   QStringLiteral("3|S|05/05/2026")};
};

// The stand-in of the suite's procedure: the parcels paid in the period
// through each payment order that links them.
TEST_F(Correcao, PaymentsOfThePaymentOrders)
{
    // Adds two parcels of commitment 1: number 2, paid a day later and linked to order 10, and
    // number 3, paid on the day itself but without a SUBORD row.
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO DESSUB (PK_DESSUB, PKEMP, NUMSUB, DTPAG, VADEM, VAPAG) "
                                             "VALUES (3, 1, 2, '2026-05-06', 10, 10)"),
                              QStringLiteral("INSERT INTO SUBORD (PK_SUBORD, ORDPG, FK_ORDPAG, PKEMP, "
                                             "NUMSUB, COMP) "
                                             "VALUES (3, 10, 1010, 1, 2, 'S')"),
                              // Paid, but through no order.
                              QStringLiteral("INSERT INTO DESSUB (PK_DESSUB, PKEMP, NUMSUB, DTPAG, VADEM, VAPAG) "
                                             "VALUES (4, 1, 3, '2026-05-05', 7, 7)")});
    const QString sql = QStringLiteral("SELECT ORDPG, ORDPGSEQ, PKEMP, NUMSUB, DTPAG, VAPAG FROM "
                                       "VIEWVAPAG_ORDPG('%1', '%2') ORDER BY ORDPG, NUMSUB");
    // A period of one day gives the two linked parcels of that day. Parcel 3 is missing although
    // it was paid then, because no order leads to it.
    EXPECT_EQ(linhas(sql.arg(QStringLiteral("2026-05-05"), QStringLiteral("2026-05-05"))),
              (QStringList{QStringLiteral("10|101|1|1|05/05/2026|100"), QStringLiteral("20|102|2|0|05/05/2026|50")}));
    // Moving the end to 6 May brings in the parcel paid on that very day, so the last day belongs
    // to the period: two rows become three.
    EXPECT_EQ(linhas(sql.arg(QStringLiteral("2026-05-05"), QStringLiteral("2026-05-06"))).size(), 3);
    EXPECT_TRUE(linhas(sql.arg(QStringLiteral("2026-05-07"), QStringLiteral("2026-05-31"))).isEmpty());
}

TEST_F(Correcao, InconsistentOrdersOfTheDay)
{
    dm->Abre_Ordens(kDia, false);
    // 101: paid 100 against a cheque of 90; 103: a compensated cheque of 40
    // with nothing paid through its order; 102 agrees.
    EXPECT_EQ(query3(), (QStringList{QStringLiteral("101 100.0000 90.0000 10.0000"),
                                     QStringLiteral("103 0.0000 40.0000 -40.0000")}));
    // With true the order that has only a cheque drops out: 103 is gone, and 101, which has a
    // payment to compare, remains.
    dm->Abre_Ordens(kDia, true);
    EXPECT_EQ(query3(), QStringList{QStringLiteral("101 100.0000 90.0000 10.0000")});
    // Differences below a cent are no inconsistency.
    inst.Executa(inst.Ano(), {QStringLiteral("UPDATE CHEQORD SET VALOR = 99.996 WHERE CHEQORD = 1")});
    // Against the payment of 100 the cheque now leaves 100 - 99.996 = 0.004. Order 103 is kept out
    // by the true, so the empty result speaks for order 10 alone.
    dm->Abre_Ordens(kDia, true);
    EXPECT_TRUE(dm->Query3.IsEmpty());
    // The argument is ORDPG, 10, and not the 101 that is printed. Each commitment adds a blank,
    // its number and its type, which explains the leading blank. Commitment 12 has SUBEM and
    // NUMSUB 1 and shows "/1"; commitment 15 has 0 in both and shows no suffix.
    EXPECT_EQ(dm->Empenhos_Ordem(10), QStringLiteral(" 12/1 OR 15 EO"));
    // Order 20 has no row in RATEIO_PAGAMENTO, so there is nothing to list, even though SUBORD
    // links it to a commitment.
    EXPECT_EQ(dm->Empenhos_Ordem(20), QString());
}

TEST_F(Correcao, OrderReportInPdf)
{
    // Opened with false so that both kinds of difference, 101 and 103, are there to be printed.
    dm->Abre_Ordens(kDia, false);
    const QString pdf = inst.Raiz() + QStringLiteral("ordens.pdf");
    dm->Imprime_Ordens(kDia, pdf);
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString texto = textoPdf(pdf);
    // Each string must appear with single blanks, as textoPdf leaves them. The row of 103 goes
    // straight from its number to the amounts, because the order has no commitments to list.
    for (const char* s : {"Prefeitura Municipal de São Tomé", "EMPENHOS COM INCONSISTÊNCIA", "DATA: 05/05/2026",
                          "ORDEM PGTO EMPENHOS/SUB VALOR PAGO TOTAL CHEQUES DIFERENÇA",
                          "101 12/1 OR 15 EO 100,00 90,00 10,00", "103 0,00 40,00 -40,00",
                          "Possível solução: Estornar as ordens de pagamento acima relacionados "
                          "e baixar novamente."})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(s))) << s << "\n" << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("divergencias entre o valor pago no empenho e o total dos cheques")));
    // This looks through the whole text, not just the order column, so no amount or number added
    // to the seed may print with the digits 102 in it.
    EXPECT_FALSE(texto.contains(QStringLiteral("102")));
    // Draws page 1 at 60 dpi. As executa checks the exit code, this also tests that the page can
    // be rendered. The tool adds the page number to the given name, which makes ordens-1.png.
    executa(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                         QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                         QStringLiteral("1"), pdf, inst.Raiz() + QStringLiteral("ordens")});
    // The picture is kept for viewing only when the variable names a directory. QFile::copy does
    // not overwrite, so a picture already there stays as it is.
    if (qEnvironmentVariableIsSet("GAVRO_PNG_DIR"))
        QFile::copy(inst.Raiz() + QStringLiteral("ordens-1.png"),
                    qEnvironmentVariable("GAVRO_PNG_DIR") + QStringLiteral("/ordens-1.png"));
}

// Yes to both questions: the orders with a difference are paid and
// compensated on the day again, their cheques dated on it, in one go and
// audited; the audit switch is left as it was.
TEST_F(Correcao, PaymentOrdersCorrectedAndAudited)
{
    // The log is switched off on purpose. The changes must be audited all the same, and the switch
    // must be back at "N" afterwards, so the correction has to turn it on for its own work and
    // then restore it.
    NewLogDB(&DM->Conexao)->logDesligado();
    dialogos.AnswerBox(IDYES).AnswerBox(IDYES);
    // The two amounts match the seed: 100 + 50 paid on the day, and 90 + 50 in the cheques of the
    // same two orders. Their difference is one of the conditions for the second question.
    EXPECT_TRUE(dm->Corrige_Dia(kDia, Decimal::fromInt(150), Decimal::fromInt(140), true));
    EXPECT_EQ(previas, 1);
    const auto calls = dialogos.Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].title, QStringLiteral("Atenção"));
    EXPECT_EQ(calls[0].text, QStringLiteral("Deseja que o sistema tente corrigir o problema?"));
    EXPECT_EQ(calls[0].boxButtons, MessageBoxButtons::YesNo);
    EXPECT_EQ(calls[1].text, QStringLiteral("Diferença entre pagamentos e retiradas bancárias! "
                                            "Deseja que o sistema "
                                            "tente corrigir automáticamente?"));
    // Only order 10 moves to the day. Order 30 stays at 'N' and its cheque is untouched, although
    // it too differs, by -40: it has no payment to correct.
    EXPECT_EQ(ordens(), (QStringList{QStringLiteral("10|S|05/05/2026"), ordensAntes[1], ordensAntes[2]}));
    EXPECT_EQ(cheques(), (QStringList{QStringLiteral("1|S|05/05/2026"), chequesAntes[1], chequesAntes[2]}));
    // The three changes in their order, each in the audit log.
    EXPECT_EQ(auditoria(),
              (QStringList{QStringLiteral("ORDPAG|10 N 2026-05-04"), QStringLiteral("CHEQORD|1 S 2026-05-05"),
                           QStringLiteral("ORDPAG|10 S 2026-05-05")}));
    EXPECT_EQ(sessaoLog(), QStringLiteral("N"));
    // The correction must end its own transaction and close the query it opened, so that the
    // caller finds the connection and the module as before.
    EXPECT_FALSE(DM->Conexao.InTransaction());
    EXPECT_FALSE(dm->Query3.Active());
}

// A statement that fails in the middle of the correction leaves nothing
// changed, not even in the audit log, and reaches the caller.
TEST_F(Correcao, AFailureMidwayChangesNothing)
{
    // The trigger refuses any update of a cheque. The correction first sets the order to 'N' and
    // only then dates the cheque, as the audit rows of the previous test show, so the error
    // strikes when one change has already been made.
    inst.Executa(inst.Ano(), {QStringLiteral("CREATE EXCEPTION CHEQUE_BLOQUEADO 'Cheque bloqueado'"),
                              QStringLiteral("CREATE TRIGGER CHEQORD_BLOQ FOR CHEQORD BEFORE UPDATE AS BEGIN "
                                             "EXCEPTION CHEQUE_BLOQUEADO; END")});
    dialogos.AnswerBox(IDYES).AnswerBox(IDYES);
    EXPECT_THROW(dm->Corrige_Dia(kDia, Decimal::fromInt(150), Decimal::fromInt(140), true), Exception);
    EXPECT_FALSE(DM->Conexao.InTransaction());
    // Order 10 is back at 'S' and 4 May, so the change made before the error was undone too.
    EXPECT_EQ(ordens(), ordensAntes);
    EXPECT_EQ(cheques(), chequesAntes);
    // The audit rows are written by triggers inside the same transaction, and so they disappear
    // with the changes they describe.
    EXPECT_TRUE(auditoria().isEmpty());
    EXPECT_FALSE(dm->Query3.Active());
}

// What is asked and what changes, answer by answer.
TEST_F(Correcao, AnswersAndTheirEffects)
{
    // One way through Corrige_Dia. The amount withdrawn is 140 in every case, so pago decides
    // whether there is a difference; analisaDeNovo is the value the method must return.
    struct Caso {
        const char* nome;
        bool podeCorrigir;
        int pago;
        std::vector<int> respostas;
        size_t perguntas;
        bool analisaDeNovo;
    };
    // The return value does not say whether something was changed: a no to the second question
    // still gives true, while a no to the first gives false. With 140 paid and 140 withdrawn the
    // second question is not asked at all.
    const Caso casos[] = {
        {"an entity was chosen: only the report", false, 150, {}, 0, false},
        {"no to the first question", true, 150, {IDNO}, 1, false},
        {"no to the second question", true, 150, {IDYES, IDNO}, 2, true},
        // The failure lies in revenue or transfers.
        {"paid equals withdrawn", true, 140, {IDYES}, 1, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share one fixture, so the recorded calls and the preview count start afresh
        // each time. The rows are not seeded again; this works because no case may change them,
        // which the last three checks of the loop make sure of.
        dialogos.Clear();
        previas = 0;
        for (int r : c.respostas)
            dialogos.AnswerBox(r);
        EXPECT_EQ(dm->Corrige_Dia(kDia, Decimal::fromInt(c.pago), Decimal::fromInt(140), c.podeCorrigir),
                  c.analisaDeNovo);
        // The report is shown once in each case, even when no correction is allowed and nothing is
        // asked.
        EXPECT_EQ(previas, 1);
        EXPECT_EQ(dialogos.Calls().size(), c.perguntas);
        EXPECT_EQ(ordens(), ordensAntes);
        EXPECT_EQ(cheques(), chequesAntes);
        EXPECT_TRUE(auditoria().isEmpty());
    }
}

// No order whose payments differ from its cheques: the cheques compensated
// on the day get their order's flag.
TEST_F(Correcao, ChequesTakeTheirOrdersFlag)
{
    // A cheque of 100 matches the payment of order 10 and leaves no difference to correct. This
    // update fires the audit trigger itself, so its row is deleted before the correction runs.
    inst.Executa(inst.Ano(), {QStringLiteral("UPDATE CHEQORD SET VALOR = 100 WHERE CHEQORD = 1"),
                              QStringLiteral("DELETE FROM LOG_DB")});
    // One answer is enough: although 150 and 140 differ, the second question does not come when no
    // order with a payment disagrees with its cheques.
    dialogos.AnswerBox(IDYES);
    EXPECT_TRUE(dm->Corrige_Dia(kDia, Decimal::fromInt(150), Decimal::fromInt(140), true));
    EXPECT_EQ(dialogos.Calls().size(), 1u);
    EXPECT_EQ(ordens(), ordensAntes);
    // Cheque 3 was 'S' while its order 30 is 'N', so it becomes 'N'. Cheque 2 already agrees with
    // order 20 and gets no audit row, and cheque 1 is dated the day before.
    EXPECT_EQ(cheques(), (QStringList{chequesAntes[0], chequesAntes[1], QStringLiteral("3|N|05/05/2026")}));
    EXPECT_EQ(auditoria(), QStringList{QStringLiteral("CHEQORD|3 N 2026-05-05")});
    EXPECT_FALSE(dm->CdsVerifica.Active());
}

// The failed days of the period month by month, with their differences.
struct Inconsistencias : ::testing::Test {
    // There is no module among the members: each test creates its own after the rows, and in one
    // case the logo, are in place.
    TestInstalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};

    void SetUp() override
    {
        // The rows of ORDCAI that carry NTRANSF 7 are the two sides of a transfer and feed the
        // last pair of columns. Those without it count as withdrawals (DEBIT) and deposits
        // (CREDI). The return is a DESPES row with negative amounts and type 'DA'.
        inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO CADCLI (CLNT1, MEXER) VALUES ('Prefeitura "
                                                 "Municipal de São Tomé', '2026')"),
                                  QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA) VALUES (1, 1)"),
                                  QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA) VALUES (10, 1)"),
                                  QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA) VALUES (30, 1)"),
                                  // 05/05: paid 100 and returned 20, withdrawn 90; collected 50,
                                  // deposited 45; transfers credited 30, debited 22.
                                  QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, SUBEM, VADEM, "
                                                 "VAPAG, DTPAG, TPEM) VALUES "
                                                 "(1, 30, 0, 100, 100, '2026-05-05', 'OR')"),
                                  QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, SUBEM, VADEM, "
                                                 "VAPAG, DTPAG, TPEM) VALUES "
                                                 "(2, 30, 0, -20, -20, '2026-05-05', 'DA')"),
                                  QStringLiteral("INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI) "
                                                 "VALUES (1, 1, '2026-05-05', 90, 45)"),
                                  QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) "
                                                 "VALUES (1, 10, '2026-05-05', 50)"),
                                  QStringLiteral("INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI, "
                                                 "NTRANSF) VALUES "
                                                 "(2, 1, '2026-05-05', 0, 30, 7)"),
                                  QStringLiteral("INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI, "
                                                 "NTRANSF) VALUES "
                                                 "(3, 1, '2026-05-05', 22, 0, 7)"),
                                  // 06/05 closes; 02/06 withdrew 1.234,56 without any payment.
                                  QStringLiteral("INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI) "
                                                 "VALUES (4, 1, '2026-05-06', 0, 0)"),
                                  QStringLiteral("INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI) VALUES "
                                                 "(5, 1, '2026-06-02', 1234.56, 0)")});
    }
};

TEST_F(Inconsistencias, ReportInPdf)
{
    TDmBoletAnalise dm;
    ASSERT_TRUE(dm.Analisar(QStringLiteral("01/05/2026"), QStringLiteral("30/06/2026"), QString()));
    const QString pdf = inst.Raiz() + QStringLiteral("inconsistencias.pdf");
    // Given a file name, the method writes the PDF there; called without one, as in the tests
    // below, it follows the report's own output settings.
    dm.bBtnImprimir_Click(pdf);
    ASSERT_TRUE(QFileInfo::exists(pdf));
    // The first differences of 5 May are 80 - 90 = -10, 50 - 45 = 5 and 30 - 22 = 8. The 20
    // returned is then taken from the first two: -10 - 20 = -30 and 5 - 20 = -15. For 2 June
    // nothing was paid, so the difference is 0 - 1234.56.
    const QString texto = textoPdf(pdf);
    // Paid 80 (the return lowers it) against 90; 50 against 45; 30 against 22.
    for (const char* s :
         {"Prefeitura Municipal de São Tomé", "RELATÓRIO DE INCONSISTÊNCIA", "PERIODO DE 01/05/2026 ATÉ 30/06/2026",
          "DESPESA RECEITA TRANSFERENCIA", "DATA PAGA RETIRADA DIGITADA DEPOSITADA CREDITADA DEBITADA", "maio",
          "05/05/2026 80,00 90,00 50,00 45,00 30,00 22,00", "Diferenças encontradas -10,00 5,00 8,00",
          "Devolvido (-) 20,00 20,00", "Diferenças encontradas # Descontos em: -30,00 -15,00", "junho",
          "02/06/2026 0,00 1.234,56 0,00 0,00 0,00 0,00", "Diferenças encontradas -1.234,56 0,00 0,00"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(s))) << s << "\n" << texto.toStdString();
    // The day that closes is not printed.
    EXPECT_FALSE(texto.contains(QStringLiteral("06/05/2026")));
    executa(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                         QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                         QStringLiteral("1"), pdf, inst.Raiz() + QStringLiteral("inconsistencias")});
    if (qEnvironmentVariableIsSet("GAVRO_PNG_DIR"))
        QFile::copy(inst.Raiz() + QStringLiteral("inconsistencias-1.png"),
                    qEnvironmentVariable("GAVRO_PNG_DIR") + QStringLiteral("/inconsistencias-1.png"));
}

// The logo prints only when the table says "S".
TEST_F(Inconsistencias, LogoOnlyWhenShown)
{
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::blue);
    // The picture is encoded in memory. The inner block ends the buffer's life before the bytes
    // are used, since it writes straight into png.
    QByteArray png;
    {
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        img.save(&b, "PNG");
    }
    // The lower-case "s" is there to show that the comparison respects case: it hides the logo
    // just as "N" does.
    for (const char* mostra : {"S", "N", "s"}) {
        SCOPED_TRACE(mostra);
        // Removes the row of the previous round, so that the table holds a single logo with the
        // value under test.
        inst.Executa(inst.Ano(), {QStringLiteral("DELETE FROM LOGO")});
        inst.Executa(inst.Ano(), QStringLiteral("INSERT INTO LOGO (LOGO, MOSTRA) VALUES (:L, :M)"),
                     {Variant(png), Variant(QString::fromLatin1(mostra))});
        // DM lives through all rounds, and an open qrLogo would still hold the row of the round
        // before.
        DM->qrLogo.Close();
        TDmBoletAnalise dm;
        std::vector<TReportDocument> docs;
        auto anterior =
            TReport::setPreviewHandler([&docs](const TReportDocument& d, const TReportOutput&) { docs.push_back(d); });
        dm.Analisar(QStringLiteral("01/05/2026"), QStringLiteral("30/06/2026"), QString());
        dm.bBtnImprimir_Click();
        // The handler refers to docs, which ends with this round, so it is replaced first. It also
        // comes before the ASSERT, which leaves the test at once when it fails.
        TReport::setPreviewHandler(anterior);
        ASSERT_EQ(docs.size(), 1u);
        EXPECT_EQ(imagens(docs[0]) > 0, QLatin1String(mostra) == QLatin1String("S"));
    }
}

// The preview's spreadsheet: the printed lines, amounts as numbers.
TEST_F(Inconsistencias, ReportAsSpreadsheet)
{
    TDmBoletAnalise dm;
    ASSERT_TRUE(dm.Analisar(QStringLiteral("01/05/2026"), QStringLiteral("30/06/2026"), QString()));
    const QString xlsx = inst.Raiz() + QStringLiteral("inconsistencias.xlsx");
    // The call without a file name below takes its device, name and dialog setting from here; the
    // print dialog is off because nobody is there to answer it.
    dm.relatorio.output.device = TReportDevice::Xlsx;
    dm.relatorio.output.fileName = xlsx;
    dm.relatorio.output.showPrintDialog = false;
    QStringList abertos;
    auto anterior = TReport::setFileOpener([&abertos](const QString& f) { abertos << f; });
    dm.bBtnImprimir_Click();
    TReport::setFileOpener(anterior);
    EXPECT_EQ(abertos, QStringList{xlsx});
    // An xlsx file is a zip archive that keeps its texts in a part of their own, apart from the
    // cells; unzip -p prints that part without unpacking anything to disk.
    const QString textos =
        executa(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, QStringLiteral("xl/sharedStrings.xml")});
    for (const char* s : {"RELATÓRIO DE INCONSISTÊNCIA", "PERIODO DE 01/05/2026 ATÉ 30/06/2026", "maio", "junho",
                          "Diferenças encontradas", "Devolvido (-)"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(s))) << s;
    // Amounts must be stored as numbers: a point for decimals and no thousands mark, so the
    // 1.234,56 of the PDF is 1234.56 here. The -30 shows that the differences after the returns
    // are numbers too.
    const QString folha =
        executa(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, QStringLiteral("xl/worksheets/sheet1.xml")});
    for (const char* v : {"<v>80</v>", "<v>90</v>", "<v>-10</v>", "<v>-30</v>", "<v>1234.56</v>"})
        EXPECT_TRUE(folha.contains(QLatin1String(v))) << v;
}

// In a database of several client bases the correction sees and changes only
// this base's orders and cheques, even where another base uses the same
// numbers.
TEST_F(Correcao, OnlyTheClientBasesOwnOrders)
{
    // All that SetUp seeded for the orders becomes base 7. Base 8 then repeats order 10, cheque 1
    // and parcel 1 of commitment 1 with different amounts, so a join or an update that leaves out
    // DB would mix the two. The updates fire the audit triggers, hence the clearing of LOG_DB at
    // the end.
    inst.Executa(inst.Ano(),
                 {QStringLiteral("INSERT INTO VERSAO (NROSCRIPT) VALUES (15344)"),
                  QStringLiteral("UPDATE ORDPAG SET DB = 7"), QStringLiteral("UPDATE CHEQORD SET DB = 7"),
                  QStringLiteral("UPDATE SUBORD SET DB = 7"), QStringLiteral("UPDATE DESSUB SET DB = 7"),
                  QStringLiteral("UPDATE DESPES SET DB = 7"), QStringLiteral("UPDATE RATEIO_PAGAMENTO SET DB = 7"),
                  // Base 8: its own order 10, paid 70 against a cheque of 60.
                  QStringLiteral("INSERT INTO ORDPAG (DB, ORDPG, ORDPGSEQ, PK_ORDPAG, COMP, DTPAG) VALUES "
                                 "(8, 10, 801, 8010, 'S', '2026-05-04')"),
                  QStringLiteral("INSERT INTO DESSUB (DB, PK_DESSUB, PKEMP, NUMSUB, DTPAG, VADEM, VAPAG) VALUES "
                                 "(8, 81, 1, 1, '2026-05-05', 70, 70)"),
                  QStringLiteral("INSERT INTO SUBORD (DB, PK_SUBORD, ORDPG, FK_ORDPAG, PKEMP, NUMSUB, COMP) VALUES "
                                 "(8, 81, 10, 8010, 1, 1, 'S')"),
                  QStringLiteral("INSERT INTO CHEQORD (DB, CHEQORD, ORDPG, FK_ORDPAG, VALOR, COMP, DTLAN) VALUES "
                                 "(8, 1, 10, 8010, 60, 'S', '2026-05-04')"),
                  QStringLiteral("DELETE FROM LOG_DB")});
    // The base is chosen only now, after SetUp has created dm, so the module has to take it into
    // account when it opens its statements and not when it is built.
    DM->CadCli->refreshConnection(7);
    ASSERT_TRUE(DM->CadCli->EstruturaDB());
    // The result must be the same as with a single base. Order 801 of base 8 has a difference of
    // its own, 70 - 60 = 10, and would appear here if the base were ignored.
    dm->Abre_Ordens(kDia, false);
    EXPECT_EQ(query3(), (QStringList{QStringLiteral("101 100.0000 90.0000 10.0000"),
                                     QStringLiteral("103 0.0000 40.0000 -40.0000")}));
    dialogos.AnswerBox(IDYES).AnswerBox(IDYES);
    EXPECT_TRUE(dm->Corrige_Dia(kDia, Decimal::fromInt(150), Decimal::fromInt(140), true));
    // Both rows have the number 10, yet only that of base 7 moves to 5 May; the next check says
    // the same of cheque 1.
    EXPECT_EQ(linhas(QStringLiteral("SELECT DB, ORDPG, COMP, DTPAG FROM ORDPAG WHERE ORDPG = 10 ORDER BY DB")),
              (QStringList{QStringLiteral("7|10|S|05/05/2026"), QStringLiteral("8|10|S|04/05/2026")}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT DB, CHEQORD, DTLAN FROM CHEQORD WHERE CHEQORD = 1 ORDER BY DB")),
              (QStringList{QStringLiteral("7|1|05/05/2026"), QStringLiteral("8|1|04/05/2026")}));
    // Three rows are the order, its cheque and the order again, as in the correction with one
    // base. A change to a row of base 8 would have added to them.
    EXPECT_EQ(auditoria().size(), 3);
}

} // namespace TDmBoletAnaliseCorrecaoTest_
