/*
 * Runs TCadCli against test databases to pin down which client base it settles on, what it reads
 * from and writes to the CADCLI row, which columns it adds, and how it looks up parameters. Rows
 * go in first, because construction already chooses the base and reads the client row. Some
 * answers are kept from then on and others are queried at each call, so the tests often change a
 * row through plain SQL and ask again. The first fixture builds the object directly on a
 * connection; the second takes it from an installation, since entity overrides follow the session
 * set in the data module.
 */
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/base/Exception.h"
#include "platform/testkit/TestDatabase.h"

#include <gtest/gtest.h>

namespace TCadCliTest_ {

// GoogleTest builds a new fixture object for each test, so rows and dropped columns never carry
// over to the next one.
class TCadCliTest : public ::testing::Test {
protected:
    TFDConnection& con() { return m_db.Connection(); }
    // The number decides the structure: in these tests 15343 still means a single base, 15344
    // means several.
    void versao(int nro) { con().ExecSQL(QStringLiteral("INSERT INTO VERSAO (NROSCRIPT) VALUES (:N)"), {nro}); }
    // Two client bases, 7 and 8.
    void duasBases()
    {
        // Without this row the number handed to TCadCli would not count and rows 7 and 8 could not
        // be told apart.
        versao(15344);
        // The two rows differ in every column, so a getter that reads the wrong row shows up
        // whichever column it uses.
        con().ExecSQL(QStringLiteral("INSERT INTO CADCLI (DB, CLNT1, MEXER, EST, CGC, EMPRESA, ORCAMENTO) VALUES "
                                     "(7, 'SETE', '2026', 'MG', '11.111.111/0001-11', 1, 'IMPLANTADO')"));
        con().ExecSQL(QStringLiteral("INSERT INTO CADCLI (DB, CLNT1, MEXER, EST, CGC, EMPRESA, ORCAMENTO) VALUES "
                                     "(8, 'OITO', '2025', 'SP', '22.222.222/0001-22', 2, 'NAO')"));
    }
    QString texto(const QString& sql) { return con().ExecSQLScalar(sql).toString(); }
    int formato(const QString& tabela)
    {
        // Firebird raises RDB$FORMAT when a table's structure is altered, so equal numbers before
        // and after mean that the table was left alone.
        return int(con().ExecSQLScalar(QStringLiteral("SELECT RDB$FORMAT FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :T"),
                                       {tabela})
                       .toInt64());
    }

    TestDatabase m_db;
};


// The first two cases sit on either side of the limit. All are given 7, but it only stands with
// 15344; with 15343 or no row, DB() gives -1.
TEST_F(TCadCliTest, StructureVersionDecidesWhetherTheNumberGivenCounts)
{
    struct Caso {
        const char* nome;
        int versao; // -1: VERSAO without rows
        bool estrutura;
        int db;
    };
    const Caso casos[] = {
        {"single base", 15343, false, -1},
        {"several bases", 15344, true, 7},
        {"no version row", -1, false, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A database per case keeps VERSAO at one row or none; in a shared one the rows of earlier
        // cases would remain.
        TestDatabase base;
        if (c.versao >= 0)
            base.Connection().ExecSQL(QStringLiteral("INSERT INTO VERSAO (NROSCRIPT) VALUES (:N)"), {c.versao});
        TCadCli cli(&base.Connection(), 7);
        EXPECT_EQ(cli.EstruturaDB(), c.estrutura);
        EXPECT_EQ(cli.DB(), c.db);
        // For the case without a row, the -1 of the table is also the answer expected from
        // NROSCRIPT.
        EXPECT_EQ(cli.NROSCRIPT(), c.versao);
        EXPECT_EQ(cli.FiltraDB(QStringLiteral("CC"), QStringLiteral("WHERE")).isEmpty(), !c.estrutura);
    }
}

TEST_F(TCadCliTest, FiltraDBTexts)
{
    versao(15344);
    TCadCli cli(&con(), 7);
    struct Caso {
        QString alias, tipo, esperado;
    };
    // The spacing is part of the result, so the text can be appended to a statement as it is.
    // Alias and keyword are trimmed but keep their case: " A " with " and " gives "  and A.DB = 7
    // ". A blank alias drops the dot, and a blank keyword leaves a single leading space.
    const Caso casos[] = {
        {QStringLiteral("CC"), QStringLiteral("WHERE"), QStringLiteral("  WHERE CC.DB = 7 ")},
        {QString(), QStringLiteral("AND"), QStringLiteral("  AND DB = 7 ")},
        {QStringLiteral(" A "), QStringLiteral(" and "), QStringLiteral("  and A.DB = 7 ")},
        {QStringLiteral("  "), QStringLiteral("  "), QStringLiteral(" DB = 7 ")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.alias.toStdString() + "/" + c.tipo.toStdString());
        EXPECT_EQ(cli.FiltraDB(c.alias, c.tipo), c.esperado);
    }
    // The structure still has several bases, but with -1 there is nothing to filter on, so the
    // text must be empty rather than "DB = -1".
    cli.refreshConnection(-1);
    EXPECT_EQ(cli.FiltraDB(QStringLiteral("CC"), QStringLiteral("WHERE")), QString());
}

// The script number is read once per base chosen, also when VERSAO has no
// row: every statement of a package asks for the base.
TEST_F(TCadCliTest, AMissingVersionIsReadOncePerBaseChosen)
{
    TCadCli cli(&con(), 7);
    EXPECT_EQ(cli.DB(), -1);
    // The row arrives after the first answer. The second DB() must still give -1, which shows that
    // a missing version is remembered too.
    versao(15344);
    EXPECT_EQ(cli.DB(), -1);
    // The constructor was also given 7, yet this call reads VERSAO again, finds 15344 and lets the
    // number count.
    cli.refreshConnection(7);
    EXPECT_EQ(cli.DB(), 7);
}

TEST_F(TCadCliTest, MissingColumnsAreAddedAndTheRowStillReads)
{
    // These four columns are the ones construction is expected to put back, three in CADCLI and
    // one in TABEMPRESA.
    for (const char* sql : {"ALTER TABLE CADCLI DROP CIDADE_IBGE", "ALTER TABLE CADCLI DROP EMPRESA",
                            "ALTER TABLE CADCLI DROP SEMXML", "ALTER TABLE TABEMPRESA DROP TIPO"})
        con().ExecSQL(QLatin1String(sql));
    con().ExecSQL(QStringLiteral("INSERT INTO CADCLI (CLNT1, ORDCRE) VALUES ('CLIENTE', 'S')"));

    TCadCli cli(&con(), -1);

    // Gives type and length as one text. In Firebird's catalog 37 is VARCHAR and 8 is INTEGER, so
    // "37/7" is a VARCHAR of 7 characters. An integer has no character length, and COALESCE turns
    // that NULL into 0, hence "8/0"; without it the whole text would be NULL.
    const QString tipos = QStringLiteral(
        "SELECT F.RDB$FIELD_TYPE || '/' || COALESCE(F.RDB$CHARACTER_LENGTH, 0) FROM RDB$RELATION_FIELDS RF "
        "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = :T AND "
        "RF.RDB$FIELD_NAME = :C");
    EXPECT_EQ(con().ExecSQLScalar(tipos, {"CADCLI", "CIDADE_IBGE"}).toString(), QStringLiteral("37/7"));
    EXPECT_EQ(con().ExecSQLScalar(tipos, {"CADCLI", "EMPRESA"}).toString(), QStringLiteral("8/0"));
    EXPECT_EQ(con().ExecSQLScalar(tipos, {"CADCLI", "SEMXML"}).toString(), QStringLiteral("37/1"));
    EXPECT_EQ(con().ExecSQLScalar(tipos, {"TABEMPRESA", "TIPO"}).toString(), QStringLiteral("8/0"));
    // A column added to an existing row holds NULL, which reads as empty text, while the values
    // stored before stay readable.
    EXPECT_EQ(cli.Cidade_IBGE(), QString());
    EXPECT_EQ(cli.CLNT1(), QStringLiteral("CLIENTE"));
    EXPECT_TRUE(cli.GeraOrdemCreditoAutomatico());
}

TEST_F(TCadCliTest, CompleteTablesAreLeftAlone)
{
    // Taken before the object is built, because construction is the step that may alter the
    // tables.
    const int cadcli = formato(QStringLiteral("CADCLI"));
    const int tabempresa = formato(QStringLiteral("TABEMPRESA"));
    TCadCli cli(&con(), -1);
    EXPECT_EQ(formato(QStringLiteral("CADCLI")), cadcli);
    EXPECT_EQ(formato(QStringLiteral("TABEMPRESA")), tabempresa);
}

TEST_F(TCadCliTest, ReadsTheClientRowOfItsBase)
{
    duasBases();
    TCadCli cli(&con(), 8);
    EXPECT_EQ(cli.CLNT1(), QStringLiteral("OITO"));
    EXPECT_EQ(cli.Exercicio(), QStringLiteral("2025"));
    EXPECT_EQ(cli.Estado(), QStringLiteral("SP"));
    EXPECT_EQ(cli.CNPJ(), QStringLiteral("22.222.222/0001-22"));
    EXPECT_EQ(cli.Empresa(), QStringLiteral("2"));
    // Changing the base must replace the whole row; name and entity are both checked so that a
    // half-renewed one is noticed.
    cli.refreshConnection(7);
    EXPECT_EQ(cli.CLNT1(), QStringLiteral("SETE"));
    EXPECT_EQ(cli.Empresa(), QStringLiteral("1"));
}

TEST_F(TCadCliTest, TheSameNumberDoesNotReadTheRowAgain)
{
    duasBases();
    TCadCli cli(&con(), 7);
    // The change goes around the object, so only a new read of the row can reveal it.
    con().ExecSQL(QStringLiteral("UPDATE CADCLI SET CLNT1 = 'MUDOU' WHERE DB = 7"));
    cli.refreshConnection(7);
    EXPECT_EQ(cli.CLNT1(), QStringLiteral("SETE"));
    // Asking for 7 while on 7 keeps the row in hand. Going to 8 and back makes 7 a change of base
    // again, and only then does MUDOU appear.
    cli.refreshConnection(8);
    cli.refreshConnection(7);
    EXPECT_EQ(cli.CLNT1(), QStringLiteral("MUDOU"));
}

TEST_F(TCadCliTest, FlagsAreTrueOnlyForAnUpperCaseS)
{
    struct Caso {
        const char* valor; // null: NULL
        bool esperado;
    };
    const Caso casos[] = {{"S", true}, {"s", false}, {"N", false}, {nullptr, false}};
    con().ExecSQL(QStringLiteral("INSERT INTO CADCLI (CLNT1) VALUES ('X')"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor ? c.valor : "NULL");
        // A default Variant is bound as NULL, which must count as false like any text other than
        // "S".
        const Variant v = c.valor ? Variant(c.valor) : Variant();
        // One value fills every :V, so the five flags are tested together.
        con().ExecSQL(QStringLiteral("UPDATE CADCLI SET SEMXML = :V, CARREGA_XML = :V, CONTROLE_RESERVA = :V, "
                                     "PCASP = :V, ORDCRE = :V"),
                      {v});
        // Built anew in each pass, after the update, so no flag can come from a row read in the
        // pass before.
        TCadCli cli(&con(), -1);
        EXPECT_EQ(cli.SEMXML(), c.esperado);
        EXPECT_EQ(cli.CARREGAXML(), c.esperado);
        EXPECT_EQ(cli.CONTROLE_RESERVA(), c.esperado);
        EXPECT_EQ(cli.PCASP(), c.esperado);
        EXPECT_EQ(cli.GeraOrdemCreditoAutomatico(), c.esperado);
    }
}

TEST_F(TCadCliTest, ImplantadoUnlessTheBudgetStatusSaysOtherwise)
{
    struct Caso {
        const char* orcamento; // null: NULL
        bool esperado;
    };
    const Caso casos[] = {{nullptr, true}, {"", true}, {"IMPLANTADO", true}, {"EM ELABORACAO", false}};
    con().ExecSQL(QStringLiteral("INSERT INTO CADCLI (CLNT1) VALUES ('X')"));
    // Built once, ahead of the updates, so Implantado has to query the status at each call. The
    // first three cases all expect true; an answer kept from construction would fail at EM
    // ELABORACAO.
    TCadCli cli(&con(), -1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.orcamento ? c.orcamento : "NULL");
        con().ExecSQL(QStringLiteral("UPDATE CADCLI SET ORCAMENTO = :V"),
                      {c.orcamento ? Variant(c.orcamento) : Variant()});
        EXPECT_EQ(cli.Implantado(), c.esperado);
    }
}

TEST_F(TCadCliTest, DatabaseNumberGoesToTheSessionContext)
{
    versao(15344);
    // USER_SESSION variables belong to one connection, so this must run on the same connection
    // that TCadCli was given.
    const QString contexto = QStringLiteral("SELECT RDB$GET_CONTEXT('USER_SESSION', '_DB') FROM RDB$DATABASE");
    TCadCli cli(&con(), 7);
    EXPECT_EQ(texto(contexto), QStringLiteral("7"));
    // The variable is set to "-1", not cleared; a cleared one would read as empty text.
    cli.refreshConnection(-1);
    EXPECT_EQ(texto(contexto), QStringLiteral("-1"));
}

TEST_F(TCadCliTest, ADatabaseWithoutTheContextProcedureStillWorks)
{
    con().ExecSQL(QStringLiteral("DROP PROCEDURE SET_CONTEXTO"));
    // VERSAO has no row here, so the 3 given below does not count and this row without a DB value
    // is the one read.
    con().ExecSQL(QStringLiteral("INSERT INTO CADCLI (CLNT1) VALUES ('X')"));
    TCadCli cli(&con(), 3);
    EXPECT_EQ(cli.CLNT1(), QStringLiteral("X"));
}

TEST_F(TCadCliTest, GetCampoReadsRealColumnsOnly)
{
    duasBases();
    TCadCli cli(&con(), 7);
    // The column name is accepted in lower case.
    EXPECT_EQ(cli.GetCampo(QStringLiteral("clnt1")), QStringLiteral("SETE"));
    // The second text begins with a real column and would run if pasted into a SELECT. The error
    // shows that the whole text has to be a column name.
    for (const char* campo : {"NAOEXISTE", "CLNT1 FROM CADCLI --"}) {
        SCOPED_TRACE(campo);
        try {
            cli.GetCampo(QLatin1String(campo));
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            // The message is compared in full, line break included, and repeats the name exactly
            // as the caller gave it.
            EXPECT_EQ(e.Message(), QStringLiteral("Campo: ") + QLatin1String(campo)
                                       + QStringLiteral(" não encontrado na tabela cadcli.\r\nPor favor atualizar o "
                                                        "sistema ou entra em contato com o nosso suporte"));
        }
    }
    // Pasted into an UPDATE, this name would set two columns; it must be refused before anything
    // is written.
    EXPECT_THROW(cli.SetCampo(QStringLiteral("CLNT1 = 'X', CGC"), QStringLiteral("Y")), Exception);
    EXPECT_EQ(texto(QStringLiteral("SELECT CLNT1 FROM CADCLI WHERE DB = 8")), QStringLiteral("OITO"));
}

TEST_F(TCadCliTest, SetCampoWritesTheValueAsGivenOnTheClientRowOnly)
{
    duasBases();
    TCadCli cli(&con(), 7);
    // The quote and the semicolon have to come back unchanged, as plain characters of the value.
    cli.SetCampo(QStringLiteral("CLNT1"), QStringLiteral("D'AVILA; DELETE FROM CADCLI"));
    EXPECT_EQ(cli.GetCampo(QStringLiteral("CLNT1")), QStringLiteral("D'AVILA; DELETE FROM CADCLI"));
    // Empty text is stored as NULL, not as an empty string.
    cli.SetCampo(QStringLiteral("CID"), QString());
    EXPECT_TRUE(con().ExecSQLScalar(QStringLiteral("SELECT CID FROM CADCLI WHERE DB = 7")).isNull());
    cli.SetCampo(QStringLiteral("HABITANTES"), QStringLiteral("8214"));
    EXPECT_EQ(cli.GetCampo(QStringLiteral("HABITANTES")), QStringLiteral("8214"));
    EXPECT_EQ(texto(QStringLiteral("SELECT CLNT1 FROM CADCLI WHERE DB = 8")), QStringLiteral("OITO"));
}

TEST_F(TCadCliTest, LockDatesAreReadOnceAndRenewedByTheirSetters)
{
    duasBases();
    // Dates go in as year-month-day and come out of the getters as day/month/year.
    con().ExecSQL(QStringLiteral("UPDATE CADCLI SET TRAVA = '2026-01-31', TRAVADIARIO = '2026-02-10' WHERE DB = 7"));
    TCadCli cli(&con(), 7);
    EXPECT_EQ(cli.TRAVA(), QStringLiteral("31/01/2026"));
    EXPECT_EQ(cli.TRAVADIARIO(), QStringLiteral("10/02/2026"));
    // TRAVA was already asked for above, so the kept 31/01/2026 is still the answer after this
    // update.
    con().ExecSQL(QStringLiteral("UPDATE CADCLI SET TRAVA = '2026-03-31' WHERE DB = 7"));
    EXPECT_EQ(cli.TRAVA(), QStringLiteral("31/01/2026"));

    // The setter renews both the kept text and the row. 05/04/2026 is read day first, so the
    // column must hold 5 April.
    cli.setTRAVA(QStringLiteral("05/04/2026"));
    // Empty text removes the date, and the getter answers with empty text as well.
    cli.setTRAVADIARIO(QString());
    EXPECT_EQ(cli.TRAVA(), QStringLiteral("05/04/2026"));
    EXPECT_EQ(cli.TRAVADIARIO(), QString());
    EXPECT_EQ(con().ExecSQLScalar(QStringLiteral("SELECT TRAVA FROM CADCLI WHERE DB = 7")).toDate(), QDate(2026, 4, 5));
    EXPECT_TRUE(con().ExecSQLScalar(QStringLiteral("SELECT TRAVA FROM CADCLI WHERE DB = 8")).isNull());
}

TEST_F(TCadCliTest, InitialLawsOfTheClientBase)
{
    duasBases();
    con().ExecSQL(QStringLiteral("INSERT INTO AUTORCAM (PK_AUTORCAM, DB, LEI, TIPOLEI) VALUES "
                                 "(11, 8, '100/2025', 'PPA')"));
    con().ExecSQL(QStringLiteral("INSERT INTO AUTORCAM (PK_AUTORCAM, DB, LEI, TIPOLEI) VALUES "
                                 "(21, 7, '200/2025', 'PPA')"));
    con().ExecSQL(QStringLiteral("INSERT INTO AUTORCAM (PK_AUTORCAM, DB, LEI, TIPOLEI) VALUES "
                                 "(22, 7, '300/2025', 'LDO')"));
    TCadCli cli(&con(), 7);
    EXPECT_EQ(cli.LeiPPAInicial(), QStringLiteral("200/2025"));
    EXPECT_EQ(cli.PKLeiPPAInicial(), QStringLiteral("21"));
    EXPECT_EQ(cli.LeiLDOInicial(), QStringLiteral("300/2025"));
    EXPECT_EQ(cli.PKLeiLDOInicial(), QStringLiteral("22"));
    // No LOA law is inserted; the number expected is that of the LDO law.
    EXPECT_EQ(cli.LeiLOAInicial(), QStringLiteral("300/2025"));
    cli.refreshConnection(8);
    EXPECT_EQ(cli.LeiPPAInicial(), QStringLiteral("100/2025"));
    // Base 8 has no LDO law. Anything but empty text would be left over from base 7.
    EXPECT_EQ(cli.LeiLDOInicial(), QString());
}

TEST_F(TCadCliTest, EntityTypeOfTheClientsOwnEntity)
{
    duasBases();
    con().ExecSQL(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, DB, NOME, TIPO) VALUES (1, 7, 'PREF', 1)"));
    con().ExecSQL(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, DB, NOME, TIPO) VALUES (2, 7, 'CAM', 2)"));
    // Entity 2 exists in both bases with different types, so the lookup needs base and entity
    // together: the client of base 8 must get 3, not the 2 of base 7.
    con().ExecSQL(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, DB, NOME, TIPO) VALUES (2, 8, 'CAM8', 3)"));
    TCadCli cli(&con(), 7);
    EXPECT_EQ(cli.EmpresaTipo(), QStringLiteral("1"));
    cli.refreshConnection(8);
    EXPECT_EQ(cli.EmpresaTipo(), QStringLiteral("3"));
}

TEST_F(TCadCliTest, AClosedConnectionReadsNothing)
{
    // The data goes in through the open connection, so the empty answers below come from the
    // closed one and not from missing rows.
    con().ExecSQL(QStringLiteral("INSERT INTO CADCLI (CLNT1, TRAVA) VALUES ('X', '2026-01-31')"));
    con().ExecSQL(QStringLiteral("INSERT INTO CONFIG_KWIM (MODULO, PARAMETRO, VALOR) VALUES ('CONTAS', 'P', 'V')"));
    TFDConnection fechada;
    // Hands over the connection settings without opening it.
    m_db.Configure(fechada);
    TCadCli cli(&fechada, -1);
    EXPECT_FALSE(fechada.Connected());
    EXPECT_EQ(cli.CLNT1(), QString());
    EXPECT_EQ(cli.GetCampo(QStringLiteral("CLNT1")), QString());
    EXPECT_EQ(cli.TRAVA(), QString());
    EXPECT_EQ(cli.Empresa(), QString());
    EXPECT_EQ(cli.RETORNA_PARAMETRO(QStringLiteral("CONTAS"), QStringLiteral("P")), QString());
    // An open connection with no budget status answers true, so false here comes from the
    // connection being closed.
    EXPECT_FALSE(cli.Implantado());
    EXPECT_FALSE(cli.EstruturaDB());
    // Checked again at the end because none of the getters may open the connection on its own.
    EXPECT_FALSE(fechada.Connected());
}

// ---------------------------------------------------------------- parameter cache


class TCadCliParametroTest : public ::testing::Test {
protected:
    TCadCliParametroTest() : m_inst(QStringLiteral("2026"), false) {}
    void prepara(const QStringList& comandos) { m_inst.Executa(m_inst.Ano(), comandos); }
    TCadCli& cli() { return *m_inst.dm().CadCli; }
    QString param(const char* modulo, const char* parametro)
    {
        return cli().RETORNA_PARAMETRO(QLatin1String(modulo), QLatin1String(parametro));
    }

    TestInstalacao m_inst;
};

// Three parameters and two overrides for entity 2. FK_CONFIG_KWIM ties an override to its
// parameter: the first belongs to POR_ENTIDADE, marked 'E' and so open to overrides, the second to
// SEM_ENTIDADE, which has no mark, so 'ignorado' must never be returned. OUTRA_BASE belongs to
// base 8 and must stay unseen from base 7.
const QStringList kParametros = {
    QStringLiteral("INSERT INTO VERSAO (NROSCRIPT) VALUES (15344)"),
    QStringLiteral("INSERT INTO CADCLI (DB, CLNT1) VALUES (7, 'SETE')"),
    QStringLiteral("INSERT INTO CONFIG_KWIM (PK_CONFIG_KWIM, DB, MODULO, PARAMETRO, VALOR, PARAMETROPOR) VALUES "
                   "(1, 7, 'CONTAS', 'POR_ENTIDADE', '  geral  ', 'E')"),
    QStringLiteral("INSERT INTO CONFIG_KWIM (PK_CONFIG_KWIM, DB, MODULO, PARAMETRO, VALOR) VALUES "
                   "(2, 7, 'CONTAS', 'SEM_ENTIDADE', 'unico')"),
    QStringLiteral("INSERT INTO CONFIG_KWIM (PK_CONFIG_KWIM, DB, MODULO, PARAMETRO, VALOR) VALUES "
                   "(3, 8, 'CONTAS', 'OUTRA_BASE', 'oito')"),
    QStringLiteral("INSERT INTO CONFIG_KWIM_EMPRESA (FK_CONFIG_KWIM, EMPRESA, VALOR, DB) VALUES (1, 2, ' da camara ', 7)"),
    QStringLiteral("INSERT INTO CONFIG_KWIM_EMPRESA (FK_CONFIG_KWIM, EMPRESA, VALOR, DB) VALUES (2, 2, 'ignorado', 7)"),
};


TEST_F(TCadCliParametroTest, ReadsTrimmedValuesOfTheClientBaseWithEntityOverrides)
{
    prepara(kParametros);
    // Comes after the inserts, so that the base is chosen with the version row in place.
    cli().refreshConnection(7);
    EXPECT_EQ(param("CONTAS", "POR_ENTIDADE"), QStringLiteral("geral"));
    // The module name is matched with its case, and a parameter that is not found gives empty
    // text, not an error.
    EXPECT_EQ(param("contas", "POR_ENTIDADE"), QString());
    EXPECT_EQ(param("CONTAS", "NAO_HA"), QString());
    EXPECT_EQ(param("CONTAS", "OUTRA_BASE"), QString());

    TDM::TSessao s;
    s.Empresa = QStringLiteral("2");
    // A new session is enough to change the answer; the parameter cache need not be closed.
    m_inst.dm().setSessao(s);
    EXPECT_EQ(param("CONTAS", "POR_ENTIDADE"), QStringLiteral("da camara"));
    // Only parameters kept per entity take the entity's value.
    EXPECT_EQ(param("CONTAS", "SEM_ENTIDADE"), QStringLiteral("unico"));
    // Entity 3 has no override, so the general value applies again.
    s.Empresa = QStringLiteral("3");
    m_inst.dm().setSessao(s);
    EXPECT_EQ(param("CONTAS", "POR_ENTIDADE"), QStringLiteral("geral"));
}

TEST_F(TCadCliParametroTest, ValuesAreKeptUntilTheCacheCloses)
{
    prepara(kParametros);
    cli().refreshConnection(7);
    EXPECT_EQ(param("CONTAS", "SEM_ENTIDADE"), QStringLiteral("unico"));
    // Written behind the cache: the old value must hold until FECHA_CDS_PARAMETRO, after which the
    // next lookup reads the table again.
    m_inst.dm().Conexao.ExecSQL(QStringLiteral("UPDATE CONFIG_KWIM SET VALOR = 'novo' WHERE PK_CONFIG_KWIM = 2"));
    EXPECT_EQ(param("CONTAS", "SEM_ENTIDADE"), QStringLiteral("unico"));
    cli().FECHA_CDS_PARAMETRO();
    EXPECT_EQ(param("CONTAS", "SEM_ENTIDADE"), QStringLiteral("novo"));
}

TEST_F(TCadCliParametroTest, AnOlderTableWithoutKeyColumnStillAnswers)
{
    QStringList comandos = kParametros;
    // The order matters, as Firebird refuses to drop what something else depends on: the foreign
    // key goes before the primary key it refers to, and the column goes last. All of it follows
    // the inserts, which still fill that column.
    comandos << QStringLiteral("ALTER TABLE CONFIG_KWIM_EMPRESA DROP CONSTRAINT FK_CONFIG_KWIM_EMPRESA")
             << QStringLiteral("DROP TRIGGER CONFIG_KWIM_BI")
             << QStringLiteral("ALTER TABLE CONFIG_KWIM DROP CONSTRAINT PK_CONFIG_KWIM")
             << QStringLiteral("ALTER TABLE CONFIG_KWIM DROP PK_CONFIG_KWIM");
    prepara(comandos);
    TDM::TSessao s;
    s.Empresa = QStringLiteral("2");
    m_inst.dm().setSessao(s);
    cli().refreshConnection(7);
    // Without the key column an override cannot be tied to its parameter, so entity 2 gets the
    // general value instead of "da camara".
    EXPECT_EQ(param("CONTAS", "POR_ENTIDADE"), QStringLiteral("geral"));
}

} // namespace TCadCliTest_
