// The suite's cash book that the bank checks read.
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"
#include "platform/testkit/Printers.h"

#include <QDate>
#include <gtest/gtest.h>

namespace VerificacoesBancoTest_ {

// The cash book of a period, one row per movement within it.
TEST(LivroCaixa, MovementsOfThePeriodWithTheirPaymentOrder)
{
    TestInstalacao inst;
    inst.Executa(inst.Ano(),
                 {QStringLiteral("INSERT INTO CHEQORD (CHEQORD, DB, ORDPG, CONTA, CONTAD, VALOR) VALUES (8, 1, 80, 1, 1, 5)"),
                  QStringLiteral("INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, CHEQORD, NOME) "
                                 "VALUES (1, 1, 1, 1, '2026-04-30', 0, 5, NULL, 'ANTES')"),
                  QStringLiteral("INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, CHEQORD, NOME) "
                                 "VALUES (2, 1, 1, 1, '2026-05-01', 7, 0, NULL, 'PRIMEIRO DIA')"),
                  QStringLiteral("INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, CHEQORD, NOME) "
                                 "VALUES (3, 1, 1, 1, '2026-05-31', 0, 5, 8, 'ÚLTIMO DIA')"),
                  QStringLiteral("INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, CHEQORD, NOME) "
                                 "VALUES (4, 1, 1, 1, '2026-06-01', 0, 5, NULL, 'DEPOIS')")});
    TFDQuery q;
    q.setConnection(&DM->Conexao);
    q.setSQL(QStringLiteral("SELECT REG, HISTO, CREDIT, DEBIT, ORDPG FROM LIVRO_CAIXA(:A, :B)"));
    q.ParamByName(QStringLiteral("A")).setValue(Variant(QDate(2026, 5, 1)));
    q.ParamByName(QStringLiteral("B")).setValue(Variant(QDate(2026, 5, 31)));
    q.Open();
    QStringList linhas;
    for (; !q.Eof(); q.Next())
        linhas << q.FieldByName(QStringLiteral("REG")).AsString() + QLatin1Char(' ')
                      + q.FieldByName(QStringLiteral("HISTO")).AsString() + QLatin1Char(' ')
                      + q.FieldByName(QStringLiteral("CREDIT")).AsString() + QLatin1Char('/')
                      + q.FieldByName(QStringLiteral("DEBIT")).AsString() + QLatin1Char(' ')
                      + q.FieldByName(QStringLiteral("ORDPG")).AsString();
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("2 PRIMEIRO DIA 7/0 "), QStringLiteral("3 ÚLTIMO DIA 0/5 80")}));
}

} // namespace VerificacoesBancoTest_
