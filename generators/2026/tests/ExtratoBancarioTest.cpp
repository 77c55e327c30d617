// The suite's reader of an account's bank statement over a period.
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"

#include <QDate>
#include <QStringList>
#include <gtest/gtest.h>

namespace ExtratoBancarioTest_ {

// Booked in the period, or reconciled in it whatever the booking date
// (blank included); the account's own entries only, in key order.
TEST(ProcedureOrdcaiBanco, EntriesBookedOrReconciledInThePeriod)
{
    TestInstalacao inst;
    const char* const linhas[] = {
        "(1, 1, 10, 7, '2026-04-30', NULL, 1, 0, 'ANTES')",
        "(2, 1, 11, 7, '2026-05-01', NULL, 2, 0, 'PRIMEIRO DIA')",
        "(3, 1, 12, 7, NULL, '2026-05-31', 0, 3, 'CONCILIADO SEM DATA')",
        "(4, 1, 13, 7, '2026-06-01', '2026-05-20', 4, 0, 'CONTABILIZADO DEPOIS')",
        "(5, 1, 14, 7, '2026-06-01', '2026-06-02', 5, 0, 'DEPOIS')",
        "(6, 1, 15, 8, '2026-05-10', NULL, 6, 0, 'OUTRA CONTA')",
        "(7, 1, 16, 7, '2025-12-30', '2026-05-01', 0, 7, 'DO ANO ANTERIOR')",
    };
    QStringList comandos;
    for (const char* l : linhas)
        comandos << QStringLiteral("INSERT INTO ORDCAIBANCO (PK_ORDCAIBANCO, DB, NLANC, CONTA, DTCONTABILIZADO, "
                                   "DTCONCILIA, CREDI, DEBIT, NOME) VALUES ")
                        + QString::fromLatin1(l);
    inst.Executa(inst.Ano(), comandos);
    TFDQuery q;
    q.setConnection(&DM->Conexao);
    q.setSQL(QStringLiteral("SELECT NLANC, CREDI, DEBIT, DTCONCILIA, DTCONTABILIZADO, NOME "
                            "FROM PROCEDURE_ORDCAIBANCO(:CONTA, :A, :B)"));
    q.ParamByName(QStringLiteral("CONTA")).setValue(Variant(qint64(7)));
    q.ParamByName(QStringLiteral("A")).setValue(Variant(QDate(2026, 5, 1)));
    q.ParamByName(QStringLiteral("B")).setValue(Variant(QDate(2026, 5, 31)));
    q.Open();
    QStringList vistas;
    for (; !q.Eof(); q.Next())
        vistas << q.FieldByName(QStringLiteral("NLANC")).AsString() + QLatin1Char(' ')
                      + q.FieldByName(QStringLiteral("CREDI")).AsString() + QLatin1Char('/')
                      + q.FieldByName(QStringLiteral("DEBIT")).AsString() + QLatin1Char(' ')
                      + q.FieldByName(QStringLiteral("DTCONTABILIZADO")).AsDate().toString(Qt::ISODate)
                      + QLatin1Char(' ') + q.FieldByName(QStringLiteral("DTCONCILIA")).AsDate().toString(Qt::ISODate)
                      + QLatin1Char(' ') + q.FieldByName(QStringLiteral("NOME")).AsString();
    EXPECT_EQ(vistas, (QStringList{QStringLiteral("11 2/0 2026-05-01  PRIMEIRO DIA"),
                                   QStringLiteral("12 0/3  2026-05-31 CONCILIADO SEM DATA"),
                                   QStringLiteral("13 4/0 2026-06-01 2026-05-20 CONTABILIZADO DEPOIS"),
                                   QStringLiteral("16 0/7 2025-12-30 2026-05-01 DO ANO ANTERIOR")}));
}

} // namespace ExtratoBancarioTest_
