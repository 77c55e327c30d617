// The suite's PLA_PPA_LISTA_ACOES as the programs file reads it: one row per
// goal row of the plan with its entity, program, action and final resources
// per plan year (the altered value where an alteration set one).
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDQuery.h"

#include <QDate>
#include <QStringList>
#include <gtest/gtest.h>

namespace PlaPpaListaAcoesTest_ {

TEST(PlaPpaListaAcoes, ListsThePlanActionsWithTheirFinalResources)
{
    TestInstalacao inst;
    inst.Executa(
        inst.Ano(),
        {QStringLiteral("INSERT INTO TABPROGRAMA (PK_TABPROGRAMA, PROGRAMA, NOME) VALUES (1, '0002', 'GESTÃO')"),
         QStringLiteral("INSERT INTO TABPROGRAMA (PK_TABPROGRAMA, PROGRAMA, NOME) VALUES (2, '0010', 'SAÚDE')"),
         QStringLiteral("INSERT INTO PLA_PPAPROG (PK_PLA_PPAPROG, FK_TABPROGRAMA) VALUES (1, 1)"),
         QStringLiteral("INSERT INTO PLA_PPAPROG (PK_PLA_PPAPROG, FK_TABPROGRAMA) VALUES (2, 2)"),
         QStringLiteral("INSERT INTO TABPROJATIV (PK_TABPROJATIV, PROJATIV, NOME) VALUES (1, '2005', 'A')"),
         QStringLiteral("INSERT INTO TABPROJATIV (PK_TABPROJATIV, PROJATIV, NOME) VALUES (2, '2040', 'B')"),
         // The plan's values only.
         QStringLiteral("INSERT INTO PLA_PPAACOES (PK_PLA_PPAACOES, EMPRESA, FK_PLA_PPAPROG, FK_TABPROJATIV, "
                        "VLR1_INI, VLR2_INI, VLR3_INI, VLR4_INI) VALUES (1, 1, 1, 1, 10, 20, 30, 40)"),
         // Years 2 and 4 altered; year 3 never set.
         QStringLiteral("INSERT INTO PLA_PPAACOES (PK_PLA_PPAACOES, EMPRESA, FK_PLA_PPAPROG, FK_TABPROJATIV, "
                        "VLR1_INI, VLR2_INI, VLR4_INI, VLR2_ATU, VLR4_ATU) VALUES (2, 2, 2, 2, 5, 6, 8, 60, 0)"),
         // Without a program the row is no action of the plan.
         QStringLiteral("INSERT INTO PLA_PPAACOES (PK_PLA_PPAACOES, EMPRESA, FK_PLA_PPAPROG, FK_TABPROJATIV, "
                        "VLR1_INI) VALUES (3, 1, 9, 1, 99)"),
         // Set by a budget-alteration law: in the plan from the law's date on.
         QStringLiteral("INSERT INTO AUTORCAM (PK_AUTORCAM, LEI, DTLEI, TIPOLEI) VALUES (7, '1280', '2026-04-08', 'LAO')"),
         QStringLiteral("INSERT INTO AUTORCAM (PK_AUTORCAM, LEI, DTLEI, TIPOLEI) VALUES (8, '1200', '2025-12-20', 'LAO')"),
         QStringLiteral("INSERT INTO PLA_PPAACOES (PK_PLA_PPAACOES, EMPRESA, FK_PLA_PPAPROG, FK_TABPROJATIV, "
                        "FK_AUTORCAM, VLR1_INI) VALUES (4, 2, 2, 2, 7, 120)"),
         QStringLiteral("INSERT INTO PLA_PPAACOES (PK_PLA_PPAACOES, EMPRESA, FK_PLA_PPAPROG, FK_TABPROJATIV, "
                        "FK_AUTORCAM, VLR1_INI) VALUES (5, 2, 2, 2, 8, 7)")});
    TFDQuery q;
    q.setConnection(&DM->Conexao);
    q.setSQL(QStringLiteral("SELECT EMPRESA, CODPROGRAMA, NOMEPROGRAMA, PROJATIV, ANO1_FINAL, ANO2_FINAL, ANO3_FINAL, "
                            "ANO4_FINAL FROM PLA_PPA_LISTA_ACOES('A', :DATA)"));
    q.ParamByName(QStringLiteral("DATA")).setValue(Variant(QDate(2026, 1, 1)));
    q.Open();
    QStringList linhas;
    for (; !q.Eof(); q.Next()) {
        QStringList campos;
        for (const char* c : {"EMPRESA", "CODPROGRAMA", "NOMEPROGRAMA", "PROJATIV"})
            campos << q.FieldByName(QString::fromLatin1(c)).AsString();
        for (const char* c : {"ANO1_FINAL", "ANO2_FINAL", "ANO3_FINAL", "ANO4_FINAL"}) {
            const auto& f = q.FieldByName(QString::fromLatin1(c));
            campos << (f.IsNull() ? QStringLiteral("null") : QString::number(f.AsFloat()));
        }
        linhas << campos.join(QLatin1Char(' '));
    }
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("1 0002 GESTÃO 2005 10 20 30 40"),
                                   QStringLiteral("2 0010 SAÚDE 2040 5 60 null 0"),
                                   QStringLiteral("2 0010 SAÚDE 2040 7 null null null")}));
}

} // namespace PlaPpaListaAcoesTest_
