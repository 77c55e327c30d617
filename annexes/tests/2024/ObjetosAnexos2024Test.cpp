// What the 2024 annexes read of the suite's database, over a 2024 year
// database: the allocation key and category of the period's expense, the
// payments per commitment up to a date, the commitment's key and the
// payment's link to it, and the RREO annex VIII figures by month and by
// bimester.
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/dataset/FieldTypes.h"
#include "platform/db/TFDQuery.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace ObjetosAnexos2024Test_ {

struct ObjetosAnexos2024 : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2024")};

    // The rows of `sql`, each its columns as text joined by blanks.
    QStringList linhas(const QString& sql, const std::vector<std::pair<QString, Variant>>& valores = {})
    {
        TFDQuery q;
        q.setConnection(&DM->Conexao);
        q.setSQL(sql);
        for (const auto& [nome, v] : valores)
            q.ParamByName(nome).setValue(v);
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList campos;
            for (int i = 0; i < q.Fields().Count(); ++i) {
                const TField& f = q.Fields()[i];
                // Amounts in cents, whatever the locale.
                campos << (f.IsNull()                        ? QStringLiteral("-")
                           : isDecimalType(f.DataType()) ? f.AsBCD().rescaled(2).toString()
                                                         : f.AsString().trimmed());
            }
            r << campos.join(QLatin1Char(' '));
        }
        return r;
    }
};

// 20: nature 3.3.90.39, 500 committed and 120 paid in March; 21: capital
// nature 4.4.90.51, nothing moved; 22: no nature.
TEST_F(ObjetosAnexos2024, ExpenseOfThePeriodCarriesAllocationAndCategory)
{
    inst.Executa(inst.Ano(),
                 {QStringLiteral("INSERT INTO DESDIS (FICHA, PK_DESDIS, CATEC, DOTAC) VALUES (20, 920, '3.3.90.39', 1000)"),
                  QStringLiteral("INSERT INTO DESDIS (FICHA, PK_DESDIS, CATEC, DOTAC) VALUES (21, 921, '4.4.90.51', 50)"),
                  QStringLiteral("INSERT INTO DESDIS (FICHA, PK_DESDIS, DOTAC) VALUES (22, 922, 10)"),
                  QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, VADEM, DATAE) VALUES (1, 20, 500, '2024-03-02')"),
                  QStringLiteral("INSERT INTO VIEWVAPAG (EMPRESA, PKEMP, FICHA, DTPAG, VAPAG) "
                                 "VALUES (1, 1, 20, '2024-03-20', 120)")});
    EXPECT_EQ(linhas(QStringLiteral("SELECT FICHA, DB, FK_DESDIS, CATEC, CATEGORIA, DOTAC, EMPMES, PAGOMES "
                                    "FROM DESPESA_NIVEL(:I, :F) ORDER BY FICHA"),
                     {{QStringLiteral("I"), Variant(QDate(2024, 3, 1))}, {QStringLiteral("F"), Variant(QDate(2024, 3, 31))}}),
              (QStringList{QStringLiteral("20 -1 920 3.3.90.39 3 1000.00 500.00 120.00"),
                           QStringLiteral("21 -1 921 4.4.90.51 4 50.00 0.00 0.00"), QStringLiteral("22 -1 922 - - 10.00 0.00 0.00")}));
}

// Commitment 1: 1.000 paid 300 on 10/02 and 200 on 10/05, 50 of the first
// payment annulled on 15/03; commitment 2 (database 7): nothing paid.
TEST_F(ObjetosAnexos2024, PaidPerCommitmentUpToADate)
{
    inst.Executa(inst.Ano(),
                 {QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, VADEM, DATAE) VALUES (1, 20, 1000, '2024-01-05')"),
                  QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, VADEM, DATAE, DB) VALUES (2, 20, 80, '2024-01-05', 7)"),
                  QStringLiteral("INSERT INTO VIEWVAPAG (EMPRESA, PKEMP, FICHA, DTPAG, VAPAG) VALUES (1, 1, 20, '2024-02-10', 300)"),
                  QStringLiteral("INSERT INTO VIEWVAPAG (EMPRESA, PKEMP, FICHA, DTPAG, VAPAG) VALUES (1, 1, 20, '2024-03-15', -50)"),
                  QStringLiteral("INSERT INTO VIEWVAPAG (EMPRESA, PKEMP, FICHA, DTPAG, VAPAG) VALUES (1, 1, 20, '2024-05-10', 200)")});
    const struct {
        QDate ate;
        QStringList esperado;
    } casos[] = {{QDate(2024, 1, 31), {QStringLiteral("1 -1 0.00"), QStringLiteral("2 7 0.00")}},
                 {QDate(2024, 2, 10), {QStringLiteral("1 -1 300.00"), QStringLiteral("2 7 0.00")}},
                 {QDate(2024, 3, 31), {QStringLiteral("1 -1 250.00"), QStringLiteral("2 7 0.00")}},
                 {QDate(2024, 12, 31), {QStringLiteral("1 -1 450.00"), QStringLiteral("2 7 0.00")}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ate.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(linhas(QStringLiteral("SELECT PKEMP, DB, VAPAG FROM CALCULA_SITUACAO_COM_ANULACAO(:D) ORDER BY PKEMP"),
                         {{QStringLiteral("D"), Variant(c.ate)}}),
                  c.esperado);
    }
}

// A commitment without its own key takes its number; a payment without its
// link points at the commitment it pays; keys given are kept.
TEST_F(ObjetosAnexos2024, CommitmentKeyAndPaymentLink)
{
    inst.Executa(inst.Ano(),
                 {QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, VADEM, DATAE) VALUES (5, 20, 10, '2024-01-05')"),
                  QStringLiteral("INSERT INTO DESPES (PKEMP, PK_DESPES, FICHA, VADEM, DATAE) VALUES (6, 60, 20, 10, '2024-01-05')"),
                  QStringLiteral("INSERT INTO VIEWVAPAG (EMPRESA, PKEMP, FICHA, DTPAG, VAPAG) VALUES (1, 5, 20, '2024-02-10', 1)"),
                  QStringLiteral("INSERT INTO VIEWVAPAG (EMPRESA, PKEMP, FK_DESPES, FICHA, DTPAG, VAPAG) "
                                 "VALUES (1, 6, 60, 20, '2024-02-10', 2)")});
    EXPECT_EQ(linhas(QStringLiteral("SELECT PKEMP, PK_DESPES FROM DESPES ORDER BY PKEMP")),
              (QStringList{QStringLiteral("5 5"), QStringLiteral("6 60")}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT V.VAPAG, D.PKEMP FROM VIEWVAPAG V "
                                    "INNER JOIN DESPES D ON D.PK_DESPES = V.FK_DESPES ORDER BY V.VAPAG")),
              (QStringList{QStringLiteral("1.00 5"), QStringLiteral("2.00 6")}));
}

// The RREO figures as the annexes ask for them: a month's rows of the
// current layout by code, the line number the description begins with, and
// a bimester's.
TEST_F(ObjetosAnexos2024, RreoFiguresByMonthAndBimester)
{
    inst.Executa(inst.Ano(),
                 {QStringLiteral("INSERT INTO ANEXO_RREO_08_MENSAL (CODIGO, MES, LAYOUT_STN, DESCRICAO, VALOR, ACUMULADA, "
                                 "PERC1) VALUES (51, '06', 'S', '19 - MINIMO DE 70%', 700.5, 710.25, 71.03)"),
                  QStringLiteral("INSERT INTO ANEXO_RREO_08_MENSAL (CODIGO, MES, LAYOUT_STN, DESCRICAO, VALOR) "
                                 "VALUES (51, '06', 'N', '19 - LEIAUTE ANTERIOR', 1)"),
                  QStringLiteral("INSERT INTO ANEXO_RREO_08_MENSAL (CODIGO, MES, LAYOUT_STN, DESCRICAO, VALOR) "
                                 "VALUES (52, '05', 'S', '20 - OUTRO MES', 2)"),
                  QStringLiteral("INSERT INTO ANEXO_RREO_08 (CODIGO, BIMESTRE, LAYOUT_STN, DEMP_ACUMULADA, DLIQ_ACUMULADA) "
                                 "VALUES (56, 1, 'S', 100.1, 90.2)")});
    EXPECT_EQ(linhas(QStringLiteral("select codigo, cast((select numero from pega_numero(substring(descricao from 1 for 5))) "
                                    "as integer) as linha, COALESCE(valor,0) as valor_exigido, COALESCE(acumulada,0) as valor_aplicado, "
                                    "COALESCE(perc1,0) as perc_aplicado "
                                    "from ANEXO_RREO_08_mensal where codigo in (51,52,53) and layout_stn = 'S' "
                                    "and mes = :M order by 1"),
                     {{QStringLiteral("M"), Variant(QStringLiteral("06"))}}),
              QStringList{QStringLiteral("51 19 700.50 710.25 71.03")});
    EXPECT_EQ(linhas(QStringLiteral("select codigo, DEMP_ACUMULADA, DLIQ_ACUMULADA from ANEXO_RREO_08 "
                                    "WHERE BIMESTRE = :B AND LAYOUT_STN = 'S' AND CODIGO IN (56)"),
                     {{QStringLiteral("B"), Variant(1)}}),
              QStringList{QStringLiteral("56 100.10 90.20")});
}

} // namespace ObjetosAnexos2024Test_
