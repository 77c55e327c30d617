// The program-inclusion tables are shared with the planning files: their
// script completes a table that another script created first, and can run
// again, without losing a column.
#include "core/Configuracao.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"
#include "platform/db/TFDScript.h"
#include "platform/testkit/GoldenFile.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace EsquemaInclusaoTest_ {

QStringList Colunas(TFDConnection& c, const QString& tabela)
{
    TFDQuery q(&c);
    q.setSQL(QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) AS NOME FROM RDB$RELATION_FIELDS "
                            "WHERE RDB$RELATION_NAME = :TABELA ORDER BY RDB$FIELD_POSITION"));
    q.ParamByName(QStringLiteral("TABELA")).setValue(Variant(tabela));
    q.Open();
    QStringList nomes;
    for (; !q.Eof(); q.Next())
        nomes << q.FieldByName(QStringLiteral("NOME")).AsString();
    q.Close();
    return nomes;
}

TEST(EsquemaInclusao, CompletesATableAnotherScriptCreatedAndRunsTwice)
{
    TestInstalacao inst(QStringLiteral("2026"), false);
    // The table as another script could have left it: its key and a column
    // of its own.
    inst.Executa(QStringLiteral("2026"), QStringList{QStringLiteral("DROP TABLE TABPROGRAMA"),
                                                     QStringLiteral("CREATE TABLE TABPROGRAMA (PK_TABPROGRAMA INTEGER "
                                                                    "NOT NULL PRIMARY KEY, ORGAO VARCHAR(2))")});
    TFDConnection c;
    Configura_Conexao_Suite(c, inst.CaminhoBase(QStringLiteral("2026")));
    const QString arquivo = GoldenFile::SourcePath(QStringLiteral("schema/185_inclusao_programas.sql"));
    TFDScript(c).ExecuteFile(arquivo);
    EXPECT_EQ(Colunas(c, QStringLiteral("TABPROGRAMA")),
              (QStringList{QStringLiteral("PK_TABPROGRAMA"), QStringLiteral("ORGAO"), QStringLiteral("DB"),
                           QStringLiteral("CODPROGRAMA"), QStringLiteral("NOME"), QStringLiteral("OBJETIVO")}));
    const QStringList acoes = Colunas(c, QStringLiteral("PLA_PPAACOES"));
    TFDScript(c).ExecuteFile(arquivo);
    EXPECT_EQ(Colunas(c, QStringLiteral("PLA_PPAACOES")), acoes);
    EXPECT_TRUE(Colunas(c, QStringLiteral("TABEMPRESA")).contains(QStringLiteral("DTLEI_CONTA_UNICA")));
}

} // namespace EsquemaInclusaoTest_
