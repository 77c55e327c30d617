// The suite's PPA_LISTA_ACOES as the programs file reads it: each action in
// force with its program's name and its resources for the plan's four years.
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDQuery.h"

#include <QDate>
#include <QStringList>
#include <gtest/gtest.h>

namespace PpaListaAcoesProgramasTest_ {

QStringList Lista(const QDate& data)
{
    TFDQuery q;
    q.setConnection(&DM->Conexao);
    q.setSQL(QStringLiteral("SELECT PK_PPA_ACOES, PROGRAMA, NOMEPROGRAMA, ANO1_FINAL, ANO2_FINAL, ANO3_FINAL, "
                            "ANO4_FINAL FROM PPA_LISTA_ACOES('A', :DATA)"));
    q.ParamByName(QStringLiteral("DATA")).setValue(Variant(data));
    q.Open();
    QStringList linhas;
    // Amounts as the regional display shows them.
    for (; !q.Eof(); q.Next()) {
        QStringList campos;
        for (const char* c :
             {"PK_PPA_ACOES", "PROGRAMA", "NOMEPROGRAMA", "ANO1_FINAL", "ANO2_FINAL", "ANO3_FINAL", "ANO4_FINAL"}) {
            const auto& f = q.FieldByName(QString::fromLatin1(c));
            campos << (f.IsNull() ? QStringLiteral("null") : f.AsString());
        }
        linhas << campos.join(QLatin1Char('|'));
    }
    return linhas;
}

TEST(PpaListaAcoes, GivesEachActionItsProgramsNameAndResources)
{
    TestInstalacao inst;
    inst.Executa(
        inst.Ano(),
        {QStringLiteral("INSERT INTO TABPROGRAMA (PK_TABPROGRAMA, PROGRAMA, NOME) VALUES (1, '0010', 'Saude Basica')"),
         QStringLiteral("INSERT INTO PPA_CADASTRO (CODLEI, MODULO, DTINIALT) VALUES (10, 'ALT', '2025-03-01')"),
         // The plan's own action of a program with a name.
         QStringLiteral("INSERT INTO PPA_ACOES (PK_PPA_ACOES, EMPRESA, TIPO_LANC, CODPROG, ANO1, ANO2, ANO3, ANO4) "
                        "VALUES (1, 1, 'NV', '0010', 1000.5, 2000, 3000, 4000.25)"),
         // Of a program without a row, without resources.
         QStringLiteral("INSERT INTO PPA_ACOES (PK_PPA_ACOES, EMPRESA, TIPO_LANC, CODPROG) VALUES (2, 1, 'NV', '0099')"),
         // Included in March.
         QStringLiteral("INSERT INTO PPA_ACOES (PK_PPA_ACOES, EMPRESA, TIPO_LANC, CODLEI, CODPROG, ANO1) "
                        "VALUES (3, 1, 'IN', 10, '0010', 7)")});

    const QStringList antes = {QStringLiteral("1|0010|Saude Basica|1000,5|2000|3000|4000,25"),
                               QStringLiteral("2|0099|null|null|null|null|null")};
    EXPECT_EQ(Lista(QDate(2025, 1, 1)), antes);
    EXPECT_EQ(Lista(QDate(2025, 3, 1)),
              antes + QStringList{QStringLiteral("3|0010|Saude Basica|7|null|null|null")});
}

} // namespace PpaListaAcoesProgramasTest_
