// The suite's CALCULA_APAGAR as the payables files read it: per commitment
// made up to the date, what remains to pay, split into processed
// (liquidated, unpaid) and not processed (committed, not liquidated).
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDQuery.h"

#include <QDate>
#include <QStringList>
#include <gtest/gtest.h>

namespace CalculaApagarTest_ {

struct Caso {
    const char* nome;
    QDate data;
    // PKEMP VADEM VALIQ VAPAG APAGAR PROCESSADO NPROCESSADO, one per row.
    QStringList esperado;
};

class CalculaApagar : public ::testing::TestWithParam<Caso> {
protected:
    void SetUp() override
    {
        inst.Executa(
            inst.Ano(),
            {// 1: committed 1000, 100 annulled in March and 50 in July, 600 liquidated
             // (100 of it in July), 300 paid (100 of it in July).
             QStringLiteral("INSERT INTO DESPES (PKEMP, DB, FICHA, NEMPG, VADEM, DATAE) VALUES (1, 1, 10, 1, 1000, '2026-01-10')"),
             QStringLiteral("INSERT INTO DESPES (PKEMP, DB, FICHA, NEMPG, VADEM, DATAE, PKEMPA) "
                            "VALUES (2, 1, 10, 1, -100, '2026-03-01', 1)"),
             QStringLiteral("INSERT INTO DESPES (PKEMP, DB, FICHA, NEMPG, VADEM, DATAE, PKEMPA) "
                            "VALUES (3, 1, 10, 1, -50, '2026-07-01', 1)"),
             QStringLiteral("INSERT INTO VIEWLIQ (PKEMP, VADEM, DATAE) VALUES (1, 500, '2026-02-01')"),
             QStringLiteral("INSERT INTO VIEWLIQ (PKEMP, VADEM, DATAE) VALUES (1, 100, '2026-07-01')"),
             QStringLiteral("INSERT INTO VIEWVAPAG (EMPRESA, PKEMP, FICHA, DTPAG, VAPAG) VALUES (1, 1, 10, '2026-02-10', 200)"),
             QStringLiteral("INSERT INTO VIEWVAPAG (EMPRESA, PKEMP, FICHA, DTPAG, VAPAG) VALUES (1, 1, 10, '2026-07-10', 100)"),
             // 4: paid in full in April.
             QStringLiteral("INSERT INTO DESPES (PKEMP, DB, FICHA, NEMPG, VADEM, DATAE) VALUES (4, 1, 10, 2, 80, '2026-02-01')"),
             QStringLiteral("INSERT INTO VIEWLIQ (PKEMP, VADEM, DATAE) VALUES (4, 80, '2026-03-01')"),
             QStringLiteral("INSERT INTO VIEWVAPAG (EMPRESA, PKEMP, FICHA, DTPAG, VAPAG) VALUES (1, 4, 10, '2026-04-01', 80)"),
             // 5: committed in August, nothing else.
             QStringLiteral("INSERT INTO DESPES (PKEMP, DB, FICHA, NEMPG, VADEM, DATAE) VALUES (5, 1, 11, 3, 40, '2026-08-01')")});
    }

    QStringList linhas(const QDate& data)
    {
        TFDQuery q;
        q.setConnection(&DM->Conexao);
        q.setSQL(QStringLiteral("SELECT PKEMP, VADEM, VALIQ, VAPAG, APAGAR, PROCESSADO, NPROCESSADO "
                                "FROM CALCULA_APAGAR(:DATA) ORDER BY PKEMP"));
        q.ParamByName(QStringLiteral("DATA")).setValue(Variant(data));
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next()) {
            QStringList campos;
            for (const char* c : {"PKEMP", "VADEM", "VALIQ", "VAPAG", "APAGAR", "PROCESSADO", "NPROCESSADO"})
                campos << QString::number(q.FieldByName(QString::fromLatin1(c)).AsFloat());
            r << campos.join(QLatin1Char(' '));
        }
        return r;
    }

    TestInstalacao inst;
};

TEST_P(CalculaApagar, WhatRemainsToPayAtTheDate)
{
    EXPECT_EQ(linhas(GetParam().data), GetParam().esperado);
}

const Caso kCasos[] = {
    {"before_any_commitment", QDate(2026, 1, 9), {}},
    {"end_of_march", QDate(2026, 3, 31), {QStringLiteral("1 900 500 200 700 300 400"), QStringLiteral("4 80 80 0 80 80 0")}},
    {"end_of_june", QDate(2026, 6, 30), {QStringLiteral("1 900 500 200 700 300 400")}},
    {"end_of_exercise", QDate(2026, 12, 31),
     {QStringLiteral("1 850 600 300 550 300 250"), QStringLiteral("5 40 0 0 40 0 40")}},
};

INSTANTIATE_TEST_SUITE_P(Datas, CalculaApagar, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace CalculaApagarTest_
