// The suite's PPA_LISTA_ACOES as the physical goals file reads it: the
// actions in force at a date, one row each with its entity, unit,
// classification, program, action code and expense category.
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDQuery.h"

#include <QDate>
#include <QStringList>
#include <gtest/gtest.h>

namespace PpaListaAcoesTest_ {

// Gives one string per row, in the order the procedure returns them: the query has no ORDER BY, so
// the expected lists below fix the row order too. It reads through the global DM's connection, so
// a test needs its TestInstalacao alive before calling it.
QStringList Lista(const QString& tipo, const QDate& data)
{
    TFDQuery q;
    q.setConnection(&DM->Conexao);
    q.setSQL(QStringLiteral("SELECT PK_PPA_ACOES, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, "
                            "CATEGORIA FROM PPA_LISTA_ACOES(:TIPO, :DATA)"));
    q.ParamByName(QStringLiteral("TIPO")).setValue(Variant(tipo));
    q.ParamByName(QStringLiteral("DATA")).setValue(Variant(data));
    q.Open();
    QStringList linhas;
    for (; !q.Eof(); q.Next()) {
        QStringList campos;
        // The order of these names sets each value's place in the joined row; a column added or
        // moved here changes every expected string of the test.
        for (const char* c : {"PK_PPA_ACOES", "EMPRESA", "PODER", "ORGAO", "UNIDADE", "FUNCAO", "SUBFUNCAO", "PROGRAMA",
                              "PROJATIV", "CATEGORIA"}) {
            const auto& f = q.FieldByName(QString::fromLatin1(c));
            // A null is spelled out so that each row keeps its ten fields and a null can't pass
            // for an empty text.
            campos << (f.IsNull() ? QStringLiteral("null") : f.AsString());
        }
        linhas << campos.join(QLatin1Char(' '));
    }
    return linhas;
}

TEST(PpaListaAcoes, ListsTheActionsInForceAtTheDate)
{
    TestInstalacao inst;
    inst.Executa(
        inst.Ano(),
        {QStringLiteral("INSERT INTO TABPROJATIV (PK_TABPROJATIV, PROJATIV, NOME) VALUES (1, '2005', 'A')"),
         QStringLiteral("INSERT INTO TABPROJATIV (PK_TABPROJATIV, PROJATIV, NOME) VALUES (2, '1040', 'B')"),
         // Laws in force from March and from July.
         QStringLiteral("INSERT INTO PPA_CADASTRO (CODLEI, MODULO, DTINIALT) VALUES (10, 'ALT', '2025-03-01')"),
         QStringLiteral("INSERT INTO PPA_CADASTRO (CODLEI, MODULO, DTINIALT) VALUES (11, 'ALT', '2025-07-01')"),
         // The plan's own action, with everything.
         QStringLiteral("INSERT INTO PPA_ACOES (PK_PPA_ACOES, EMPRESA, FK_TABPROJATIV, TIPO_LANC, PODER, ORGAO, UNIDADE, "
                        "FUNCAO, SUBFUNCAO, CODPROG, CATEGORIA) VALUES (1, 1, 1, 'NV', '02', '05', '01', '08', '244', "
                        "'0010', '3')"),
         // Included by the March law; by the July law; without a law.
         QStringLiteral("INSERT INTO PPA_ACOES (PK_PPA_ACOES, EMPRESA, FK_TABPROJATIV, TIPO_LANC, CODLEI, CODPROG, "
                        "CATEGORIA) VALUES (2, 2, 2, 'IN', 10, '0020', '4')"),
         QStringLiteral("INSERT INTO PPA_ACOES (PK_PPA_ACOES, EMPRESA, FK_TABPROJATIV, TIPO_LANC, CODLEI) "
                        "VALUES (3, 1, 2, 'IN', 11)"),
         QStringLiteral("INSERT INTO PPA_ACOES (PK_PPA_ACOES, EMPRESA, FK_TABPROJATIV, TIPO_LANC) VALUES (4, 1, 2, 'IN')"),
         // The plan's own, excluded by the March law; excluded by the July law.
         QStringLiteral("INSERT INTO PPA_ACOES (PK_PPA_ACOES, EMPRESA, FK_TABPROJATIV, TIPO_LANC) VALUES (5, 1, 1, 'NV')"),
         QStringLiteral("INSERT INTO PPA_ACOES (PK_PPA_ACOES, EMPRESA, TIPO_LANC) VALUES (6, 1, 'NV')"),
         QStringLiteral("INSERT INTO PPA_ACAOALT (PK_PPA_ACAOALT, FK_PPA_ACOES, CODLEI, SITUACAO) VALUES (1, 5, 10, 'EX')"),
         QStringLiteral("INSERT INTO PPA_ACAOALT (PK_PPA_ACAOALT, FK_PPA_ACOES, CODLEI, SITUACAO) VALUES (2, 6, 11, 'EX')"),
         // An alteration that excludes nothing.
         QStringLiteral("INSERT INTO PPA_ACAOALT (PK_PPA_ACAOALT, FK_PPA_ACOES, CODLEI, SITUACAO) VALUES (3, 1, 10, 'AL')")});

    // Action 1 in full: 2005 isn't in its own row but comes from TABPROJATIV through key 1. The
    // line stays the same at all three dates, as its March alteration is of situation 'AL', not
    // 'EX'.
    const QString primeira = QStringLiteral("1 1 02 05 01 08 244 0010 2005 3");
    // Action 2 belongs to entity 2, so the list isn't limited to one entity.
    const QString incluida = QStringLiteral("2 2 null null null null null 0020 1040 4");
    // The day before the March law: action 5 is still listed and action 2 isn't yet. Action 6 has
    // no TABPROJATIV key and still gets its row, with a null code.
    EXPECT_EQ(Lista(QStringLiteral("A"), QDate(2025, 2, 28)),
              (QStringList{primeira, QStringLiteral("5 1 null null null null null null 2005 null"),
                           QStringLiteral("6 1 null null null null null null null null")}));
    // The March law has brought in 2 and taken out 5; the July law doesn't count yet, so 6 stays
    // and 3 is absent.
    EXPECT_EQ(Lista(QStringLiteral("A"), QDate(2025, 6, 30)),
              (QStringList{primeira, incluida, QStringLiteral("6 1 null null null null null null null null")}));
    // After July, 3 has come in and 6 has gone. Action 4, an 'IN' without a law, appears at none
    // of the dates.
    EXPECT_EQ(Lista(QStringLiteral("A"), QDate(2025, 12, 31)),
              (QStringList{primeira, incluida, QStringLiteral("3 1 null null null null null null 1040 null")}));
    // The same date gives three rows for 'A', so the empty list here is due to the type argument
    // alone.
    EXPECT_EQ(Lista(QStringLiteral("P"), QDate(2025, 12, 31)), QStringList());
}

} // namespace PpaListaAcoesTest_
