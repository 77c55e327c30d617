// The balances of the extra-budget accounts over a period, as the
// extra-budget writers read them: what stood before, the plain and the
// independent movements within it, and what stands at its end.
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"

#include <QDate>
#include <gtest/gtest.h>

namespace SaldoExtraDataTest_ {

TEST(SaldoExtraData, OpeningMovementsOfThePeriodAndClosingPerAccount)
{
    TestInstalacao inst;
    const char* const linhas[] = {
        "INSERT INTO EXTRA (EXTRA, EMPRESA, DB) VALUES (1, 1, 1)",
        "INSERT INTO EXTRA (EXTRA, EMPRESA, DB) VALUES (2, 1, 1)",
        "INSERT INTO EXTRA (EXTRA, EMPRESA, DB) VALUES (1, 2, 1)",
        // Account 1 of entity 1: 1000 before May, four entries in it, one after.
        "INSERT INTO EXTRA_LANCAMENTO (PK_EXTRA_LANCAMENTO, DB, EXTRA, EMPRESA, DTLAN, DEBIT, CREDI) "
        "VALUES (1, 1, 1, 1, '2026-04-30', 0, 1000)",
        "INSERT INTO EXTRA_LANCAMENTO (PK_EXTRA_LANCAMENTO, DB, EXTRA, EMPRESA, DTLAN, DEBIT, CREDI) "
        "VALUES (2, 1, 1, 1, '2026-05-01', 200, 0)",
        "INSERT INTO EXTRA_LANCAMENTO (PK_EXTRA_LANCAMENTO, DB, EXTRA, EMPRESA, DTLAN, DEBIT, CREDI) "
        "VALUES (3, 1, 1, 1, '2026-05-31', 0, 50)",
        "INSERT INTO EXTRA_LANCAMENTO (PK_EXTRA_LANCAMENTO, DB, EXTRA, EMPRESA, DTLAN, DEBIT, CREDI, INDEPENDENTE) "
        "VALUES (4, 1, 1, 1, '2026-05-10', 30, 0, 'S')",
        "INSERT INTO EXTRA_LANCAMENTO (PK_EXTRA_LANCAMENTO, DB, EXTRA, EMPRESA, DTLAN, DEBIT, CREDI, INDEPENDENTE) "
        "VALUES (5, 1, 1, 1, '2026-05-10', 0, 7, 'S')",
        "INSERT INTO EXTRA_LANCAMENTO (PK_EXTRA_LANCAMENTO, DB, EXTRA, EMPRESA, DTLAN, DEBIT, CREDI) "
        "VALUES (6, 1, 1, 1, '2026-06-01', 9999, 0)",
        // The same number in entity 2: its own row.
        "INSERT INTO EXTRA_LANCAMENTO (PK_EXTRA_LANCAMENTO, DB, EXTRA, EMPRESA, DTLAN, DEBIT, CREDI) "
        "VALUES (7, 1, 1, 2, '2026-05-02', 40, 0)",
    };
    QStringList comandos;
    for (const char* l : linhas)
        comandos << QString::fromUtf8(l);
    inst.Executa(inst.Ano(), comandos);

    TFDQuery q;
    q.setConnection(&DM->Conexao);
    q.setSQL(QStringLiteral("SELECT EXTRA, EMPRESA, SALDO_INICIAL, DEBIT, DEBIT_INDEPENDENTE, CREDI, CREDI_INDEPENDENTE, "
                            "SALDO FROM SALDO_EXTRA_DATA(:A, :B) ORDER BY EMPRESA, EXTRA"));
    q.ParamByName(QStringLiteral("A")).setValue(Variant(QDate(2026, 5, 1)));
    q.ParamByName(QStringLiteral("B")).setValue(Variant(QDate(2026, 5, 31)));
    q.Open();
    QStringList obtido;
    for (; !q.Eof(); q.Next()) {
        QStringList campos;
        for (const char* c : {"EXTRA", "EMPRESA", "SALDO_INICIAL", "DEBIT", "DEBIT_INDEPENDENTE", "CREDI",
                              "CREDI_INDEPENDENTE", "SALDO"})
            campos << QString::number(q.FieldByName(QString::fromLatin1(c)).AsFloat());
        obtido << campos.join(QLatin1Char(' '));
    }
    // Credits minus debits: 1000 - 200 + 50 - 30 + 7 = 827 at the end of May.
    EXPECT_EQ(obtido, (QStringList{QStringLiteral("1 1 1000 200 30 50 7 827"), QStringLiteral("2 1 0 0 0 0 0 0"),
                                   QStringLiteral("1 2 0 40 0 0 0 -40")}));
}

} // namespace SaldoExtraDataTest_
