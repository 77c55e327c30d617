// The funding-source consistency report on a small set of fichas: its lines,
// and the repairs it writes, all in one transaction of the audited session,
// or none of them when one fails.
#include "checks/tests/FixturaVerificacoes.h"

#include "platform/testkit/Printers.h"

namespace ConsistenciaFontesTest_ {

// The tests write rows that are complete, incomplete or contradictory, run
// VERIFICACOES_DESCON_DETALHE through an object from Cria(1), and then look at both results: the
// lines it returns and the columns it changed. Extra and Ficha build the INSERTs, Partes reads a
// row's four source parts back, and the triggers of Auditoria record the changes made on the way.
class ConsistenciaFontes : public FixturaVerificacoes_::Base {
protected:
    // Columns: code, entity, db, iduso, group, code, detail, link group, link code, STN source, account.
    static QString Extra(int extra, int db, const char* iduso, const char* grupo, const char* codigo, const char* fonro,
                         const char* stn = "'1.500'", const char* balco = "'2188'")
    {
        // The text arguments are pasted in as SQL literals: a caller passes "'500'" with its own
        // quotes, or NULL without any. The link is fixed at 001 and 0001, so extras differ in the
        // source parts, the STN source, the account and the db.
        return QStringLiteral("INSERT INTO EXTRA (EXTRA, EMPRESA, DB, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, "
                              "VINCODIGO, FONTE_STN, BALCO) VALUES (%1, 1, %2, %3, %4, %5, %6, '001', '0001', %7, %8)")
            .arg(extra)
            .arg(db)
            .arg(QString::fromLatin1(iduso), QString::fromLatin1(grupo), QString::fromLatin1(codigo),
                 QString::fromLatin1(fonro), QString::fromLatin1(stn), QString::fromLatin1(balco));
    }
    // A ficha: table, number, extra flag, linked extra code, db, the parts.
    static QString Ficha(const char* tabela, int ficha, const char* extra, const char* fichaExtra, int db,
                         const char* iduso = "'1'", const char* grupo = "'500'", const char* codigo = "'500'",
                         const char* fonro = "'1001'", const char* vincodigo = "'0001'", const char* stn = "'1.500'",
                         const char* vingrupo = "'001'", const char* balco = "'3111'")
    {
        // Here the quotes around the extra flag belong to the statement, so it is passed as a bare
        // S or N, while the other texts bring theirs. The parameters put vincodigo before vingrupo
        // but the columns run the other way round; the last arg call swaps them back, so keep its
        // order. QString reads place markers of two digits, so %10 to %13 are not mistaken for %1.
        return QStringLiteral("INSERT INTO %1 (FICHA, EMPRESA, EXTRA, FICHA_EXTRA, DB, FONINDUSO, FONGRUPO, FONCODIGO, "
                              "FONRO, VINGRUPO, VINCODIGO, FONTE_STN, BALCO) VALUES (%2, 1, '%3', %4, %5, %6, %7, %8, %9, "
                              "%10, %11, %12, %13)")
            .arg(QString::fromLatin1(tabela))
            .arg(ficha)
            .arg(QString::fromLatin1(extra), QString::fromLatin1(fichaExtra))
            .arg(db)
            .arg(QString::fromLatin1(iduso), QString::fromLatin1(grupo), QString::fromLatin1(codigo),
                 QString::fromLatin1(fonro), QString::fromLatin1(vingrupo), QString::fromLatin1(vincodigo),
                 QString::fromLatin1(stn), QString::fromLatin1(balco));
    }
    // Stands for the suite's audit: each changed row with the session's log
    // switch and the transaction that changed it.
    static QStringList Auditoria()
    {
        // The fixture's own INSERTs leave no trace here, because the triggers below fire on UPDATE
        // alone.
        QStringList r{QStringLiteral("CREATE TABLE AUDITORIA_TESTE (TABELA VARCHAR(31), CHAVE INTEGER, VALOR VARCHAR(60), "
                                     "SESSION_LOG VARCHAR(1), TRANSACAO BIGINT)")};
        for (const char* t : {"EXTRA", "RECDIS", "DESDIS"}) {
            const QString tabela = QString::fromLatin1(t);
            // EXTRA rows are known by their extra code, those of the two ficha tables by FICHA.
            const QString chave = tabela == QLatin1String("EXTRA") ? QStringLiteral("EXTRA") : QStringLiteral("FICHA");
            // Runs inside the transaction that makes the change, so a rollback also removes the
            // audit row. The value holds iduso, group and detail with "-" for null; the code is
            // not recorded. A session that never set SESSION_LOG reads as 'S', so the tests would
            // notice a switch turned to another value.
            r << QStringLiteral("CREATE TRIGGER %1_AUD_TESTE FOR %1 AFTER UPDATE AS BEGIN INSERT INTO AUDITORIA_TESTE "
                                "VALUES ('%1', NEW.%2, COALESCE(NEW.FONINDUSO, '-') || '/' || COALESCE(NEW.FONGRUPO, '-') "
                                "|| '/' || COALESCE(NEW.FONRO, '-'), COALESCE(RDB$GET_CONTEXT('USER_SESSION', "
                                "'SESSION_LOG'), 'S'), CURRENT_TRANSACTION); END")
                     .arg(tabela, chave);
        }
        return r;
    }
    QString Auditados()
    {
        // Sorted by table, key and value, not by time, so the text is the same from run to run.
        // The changes of one row therefore stand in text order.
        return Texto(QStringLiteral("SELECT LIST(L, ' ') FROM (SELECT TABELA || ' ' || CHAVE || '=' || VALOR || ' log ' || "
                                    "SESSION_LOG AS L FROM AUDITORIA_TESTE ORDER BY TABELA, CHAVE, VALOR)"));
    }
    QString Partes(const char* tabela, const char* chave, int valor)
    {
        // Gives iduso/group/code/detail with "-" for a null part: "-/-/500/-" is a row that holds
        // just its code.
        return Texto(QStringLiteral("SELECT COALESCE(FONINDUSO, '-') || '/' || COALESCE(FONGRUPO, '-') || '/' || "
                                    "COALESCE(FONCODIGO, '-') || '/' || COALESCE(FONRO, '-') FROM %1 WHERE %2 = %3")
                         .arg(QString::fromLatin1(tabela), QString::fromLatin1(chave))
                         .arg(valor));
    }

    void Fixtura(const char* uf, const char* mexer, const char* habilFonro)
    {
        Cliente(QString::fromLatin1(uf), QString::fromLatin1(mexer), 1, 1);
        QStringList s = Auditoria();
        // Gives three settings: the parameter with a value, such as 'S' or 'N', or, for a null
        // pointer, no parameter row at all.
        if (habilFonro)
            s << QStringLiteral("INSERT INTO CONFIG_KWIM (PK_CONFIG_KWIM, DB, MODULO, PARAMETRO, VALOR) VALUES "
                                "(1, 1, 'CONTAS', 'HABIL_FONRO', '%1')")
                     .arg(QString::fromLatin1(habilFonro));
        // Many rows are there to stay out of the lists. Extra 60 and revenue ficha 4 belong to db
        // 2. Extra 40 and ficha 9400 lack the STN source but have account 3211001. Ficha 8999 has
        // no group, as 9000 has a blank one, yet just 9000 is listed. Group 700 gives fichas 9002
        // and 9200 a known group that differs from their extras' 500. Of account 200's details,
        // 2-1 has P itself, 2-3 has it through account 3115, and 2-2 points to an account that is
        // not in the chart.
        s << QStringLiteral("INSERT INTO VINGRUPO (PK_VINGRUPO, DB, VINGRUPO) VALUES (1, 1, '001')")
          << QStringLiteral("INSERT INTO VINCODIGO (PK_VINCODIGO, DB, FK_VINGRUPO, VINCODIGO) VALUES (1, 1, 1, '0001')")
          << QStringLiteral("INSERT INTO FONINDUSO (FONINDUSO) VALUES ('1')")
          << QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO) VALUES ('500')")
          << QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO) VALUES ('700')")
          << QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO) VALUES ('500')")
          << QStringLiteral("INSERT INTO FONTE_STN (FONTE_STN) VALUES ('1.500')")
          << QStringLiteral("INSERT INTO FONRO (FONRO) VALUES ('1001')")
          // 10 misses parts its revenue ficha holds; 70 misses the detail its expense ficha holds.
          << Extra(10, 1, "NULL", "NULL", "'500'", "NULL") << Extra(20, 1, "'1'", "'500'", "'500'", "'1001'")
          << Extra(30, 1, "'1'", "'500'", "'500'", "'1001'")
          << Extra(40, 1, "'1'", "'500'", "'500'", "'1001'", "NULL", "'3211001'")
          << Extra(50, 1, "'1'", "'500'", "'500'", "'1001'", "NULL")
          << Extra(60, 2, "'1'", "'500'", "'500'", "'1001'", "NULL") << Extra(70, 1, "'1'", "'500'", "'500'", "NULL")
          << Extra(80, 1, "'1'", "'500'", "'500'", "'1001'")
          // Revenue fichas.
          << Ficha("RECDIS", 1, "N", "NULL", 1, "NULL") << Ficha("RECDIS", 2, "N", "NULL", 1, "'1'", "'500'", "'500'",
                                                                 "'1001'", "'0001'", "NULL")
          << Ficha("RECDIS", 3, "N", "NULL", 1, "'1'", "'500'", "'500'", "'1001'", "'001'")
          << Ficha("RECDIS", 4, "N", "NULL", 2, "NULL") << Ficha("RECDIS", 8999, "S", "NULL", 1, "'1'", "NULL")
          << Ficha("RECDIS", 9000, "S", "NULL", 1, "'1'", "'  '") << Ficha("RECDIS", 9001, "S", "10", 1)
          << Ficha("RECDIS", 9002, "S", "20", 1, "'1'", "'700'")
          << Ficha("RECDIS", 9003, "S", "30", 1, "'1'", "'500'", "'500'", "NULL")
          << Ficha("RECDIS", 9004, "S", "20", 1, "'1'", "'500'", "'600'")
          // Expense fichas.
          << Ficha("DESDIS", 5, "N", "NULL", 1, "'1'", "'500'", "'500'", "'1001'", "NULL")
          << Ficha("DESDIS", 9100, "S", "20", 1)
          << Ficha("DESDIS", 9200, "S", "80", 1, "'1'", "'700'", "'500'", "'1001'", "'0001'", "NULL")
          << Ficha("DESDIS", 9300, "S", "70", 1)
          << Ficha("DESDIS", 9400, "S", "NULL", 1, "'1'", "'500'", "'500'", "'1001'", "'0001'", "NULL", "'001'",
                   "'3211001'")
          // Bank accounts: 100 without STN source in two details; 200 with the surplus identifier P.
          << QStringLiteral("INSERT INTO DESCON (CONTA, PK_DESCON, EMPRESA, DB) VALUES (100, 100, 1, 1)")
          << QStringLiteral("INSERT INTO DESCON (CONTA, PK_DESCON, EMPRESA, DB) VALUES (200, 200, 1, 1)")
          << QStringLiteral("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, FK_DESCON, DB, CONTADNUM, BALCO_KWIM) VALUES "
                            "(100, 1, 100, 1, '1-1', '1111')")
          << QStringLiteral("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, FK_DESCON, DB, CONTADNUM, BALCO_KWIM) VALUES "
                            "(100, 2, 100, 1, '1-2', '1111')")
          << QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, DB, IDENTIFICADOR_SUP_FINAN) VALUES ('3114', 1, 'N')")
          << QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, DB, IDENTIFICADOR_SUP_FINAN) VALUES ('3115', 1, 'P')")
          << QStringLiteral("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, FK_DESCON, DB, CONTADNUM, FONTE_STN, BALCO_KWIM, "
                            "ISF, BALCO_TCE) VALUES (200, 1, 200, 1, '2-1', '1.500', '31140001', 'P', '3114')")
          << QStringLiteral("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, FK_DESCON, DB, CONTADNUM, FONTE_STN, BALCO_KWIM, "
                            "ISF, BALCO_TCE) VALUES (200, 2, 200, 1, '2-2', '1.500', '31140002', 'P', '9999')")
          << QStringLiteral("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, FK_DESCON, DB, CONTADNUM, FONTE_STN, BALCO_KWIM, "
                            "ISF, BALCO_TCE) VALUES (200, 3, 200, 1, '2-3', '1.500', '31140003', NULL, '3115')");
        Executa(s);
    }
};

TEST_F(ConsistenciaFontes, ListsAndRepairsInOneAuditedTransaction)
{
    Fixtura("SP", "2026", "S");
    TVerificacoesCadastro& v = Cria(1);
    // One call does both jobs, writing the repairs and returning the lines.
    const QStringList lista = v.VERIFICACOES_DESCON_DETALHE();
    // Shows the state after the repairs: fichas 9001, 9003 and 9300 begin out of step with their
    // extras but are not listed as divergent, since the missing parts have been filled by then.
    // Account 100 appears once although two of its details lack the STN source, while account 200
    // gets a line for each detail found. Ficha 9200 has two faults, the group and the STN source,
    // and its solution joins both texts.
    const QStringList esperada = {
        QStringLiteral("As seguintes fichas de receita estão com a fonte iduso vazio !!!"),
        QStringLiteral("Ficha n.º 1 --- Entidade: 1"),
        QStringLiteral("As seguintes fichas de receita estão com a fonte grupo vazio !!!"),
        QStringLiteral("Ficha n.º 9000 --- Entidade: 1"),
        QStringLiteral("As seguintes fichas de receita estão com a vínculo 001 001. Este vínculo é inválido para o AUDESP !!!"),
        QStringLiteral("Ficha n.º 3 --- Entidade: 1"),
        QStringLiteral("Existe(m) divergência(s) entre vínculo ou fonte de recurso para as seguintes fichas de receita !!!"),
        // Both lines of the list, each with its solution.
        QStringLiteral("Ficha Rec. n.º 9002 --- Ficha Extra: 20 --- Entidade: 1  \r\nSolução Ficha Desp. n° 9002 - "),
        QStringLiteral("Ficha Rec. n.º 9004 --- Ficha Extra: 20 --- Entidade: 1  \r\nSolução Ficha Desp. n° 9004 - "),
        QStringLiteral("As seguintes fichas de despesa estão com a vínculo código vazio !!!"),
        QStringLiteral("Ficha n.º 5 --- Entidade: 1"),
        QStringLiteral("Existe(m) divergência(s) entre vínculo ou fonte de recurso para as seguintes fichas de despesa !!!"),
        QStringLiteral("Ficha Desp. n.º 9200 --- Ficha Extra: 80 --- Entidade: 1  \r\n"
                       "Solução Ficha Desp. n° 9200 - "
                       "Verrifique, os dados do FONGRUPO da Ficha e da Ficha Extra, os mesmo estão em desacordo. "
                       "FONGRUPO Ficha: 700, Ficha Extra: 500\r\n"
                       "Informe o FONTE_STN nos dados da Ficha, em: menu Despesa -> 5 - Fichas de Despesa -> 1 - "
                       "Manutenção de Ficha \r\n"),
        QStringLiteral("As seguintes Fichas Extras estão com a Fonte STN vazia!!! "),
        QStringLiteral("Extra n.º 50 --- Entidade: 1"),
        QStringLiteral("As seguintes Fichas Extras de Receitas estão com a Fonte STN vazia!!! "),
        QStringLiteral("Ficha n.º 2 --- Entidade: 1"),
        QStringLiteral("As seguintes Fichas Extras de Despesas estão com a Fonte STN vazia!!! "),
        QStringLiteral("Ficha n.º 9200 --- Entidade: 1"),
        QStringLiteral("Detalhamentos de Contas Bancárias estão com a Fonte STN vazia!!! "),
        QStringLiteral("Solução: Informe a Fonte STN para o Detalhamento da Conta através do cadastro de Conta Bancária."),
        QStringLiteral("Conta n.º 100 --- Entidade: 1"),
        QStringLiteral("ERRO: Existe Detalhamento de Aplicação Financeira (Conta Bancária) ou sua Conta Contábil com "
                       "\"Identificador Superávit Financeiro\" igual a \"P\" "),
        QStringLiteral("A partir de 2023 não é mais permitido!"),
        QStringLiteral("Conta Bancária n.º 200 --- Detalhamento Número: 2-1"),
        QStringLiteral("Conta Bancária n.º 200 --- Detalhamento Número: 2-3"),
    };
    // Joined into one text, so a single comparison covers the wording, the order and the absence
    // of further lines.
    EXPECT_EQ(lista.join(QStringLiteral("\n")), esperada.join(QStringLiteral("\n")));

    // The repairs: extra 10 takes its revenue ficha's parts, ficha 9003 its
    // extra's detail, extra 70 its expense ficha's; extra 20, whose parts are
    // all filled, is never changed.
    EXPECT_EQ(Partes("EXTRA", "EXTRA", 10), QStringLiteral("1/500/500/1001"));
    EXPECT_EQ(Partes("RECDIS", "FICHA", 9003), QStringLiteral("1/500/500/1001"));
    EXPECT_EQ(Partes("EXTRA", "EXTRA", 70), QStringLiteral("1/500/500/1001"));
    EXPECT_EQ(Partes("EXTRA", "EXTRA", 20), QStringLiteral("1/500/500/1001"));
    // Extra 10 is filled one part at a time, by three updates: iduso, then group, then detail.
    // Extra 70 and ficha 9003 lack just the detail and take one each. An update of another row, or
    // a needless one of these, would lengthen this text and fail the test.
    EXPECT_EQ(Auditados(), QStringLiteral("EXTRA 10=1/-/- log S EXTRA 10=1/500/- log S EXTRA 10=1/500/1001 log S "
                                          "EXTRA 70=1/500/1001 log S RECDIS 9003=1/500/1001 log S"));
    // The five audit rows must carry the same transaction number; a commit between two repairs
    // would give a second one.
    EXPECT_EQ(Texto(QStringLiteral("SELECT COUNT(DISTINCT TRANSACAO) FROM AUDITORIA_TESTE")), QStringLiteral("1"));
    // Together with the changed rows read back above, this shows that the transaction was
    // committed and not left open.
    EXPECT_FALSE(v.ConexaoPrincipal().InTransaction());
    EXPECT_FALSE(v.ConexaoPrincipal().Connected());
}

// A repair refused midway undoes those before it; the error reaches the
// caller and no transaction stays open.
TEST_F(ConsistenciaFontes, FailedRepairChangesNothing)
{
    Fixtura("SP", "2026", "S");
    // Refuses updates of RECDIS alone. The repair of ficha 9003 therefore fails, while changes to
    // EXTRA are still accepted and have to be undone.
    Executa({QStringLiteral("CREATE EXCEPTION RECUSADO 'recusado'"),
             QStringLiteral("CREATE TRIGGER RECDIS_RECUSA FOR RECDIS BEFORE UPDATE AS BEGIN EXCEPTION RECUSADO; END")});
    TVerificacoesCadastro& v = Cria(1);
    // Any exception will do: the test asks that the error is not swallowed, not which type carries
    // it.
    EXPECT_ANY_THROW(v.VERIFICACOES_DESCON_DETALHE());
    EXPECT_FALSE(v.ConexaoPrincipal().InTransaction());
    // These are the parts the fixture wrote; a repair that had been kept would show iduso 1 here.
    EXPECT_EQ(Partes("EXTRA", "EXTRA", 10), QStringLiteral("-/-/500/-"));
    // The audit rows share the fate of the changes, so none may remain. One row would mean that a
    // repair had been committed by itself before the failure.
    EXPECT_EQ(Texto(QStringLiteral("SELECT COUNT(*) FROM AUDITORIA_TESTE")), QStringLiteral("0"));
}

// RO synchronises the detail code without the parameter and lists the fichas
// without it; before 2019 the STN source is not asked, and MG never sees the
// surplus identifier list.
TEST_F(ConsistenciaFontes, StateAndYearChooseTheLists)
{
    // A null pointer leaves the parameter row out, so the detail codes repaired below are due to
    // the state and not to the setting.
    Fixtura("RO", "2018", nullptr);
    // Ficha 6 is needed because 9003, the other revenue ficha without a detail, is filled from
    // extra 30 before it can be listed. Ficha 6 has no linked extra to take one from, so it stays
    // empty.
    Executa({Ficha("RECDIS", 6, "N", "NULL", 1, "'1'", "'500'", "'500'", "NULL")});
    const QStringList lista = Cria(1).VERIFICACOES_DESCON_DETALHE();
    EXPECT_EQ(Partes("RECDIS", "FICHA", 9003), QStringLiteral("1/500/500/1001"));
    EXPECT_EQ(Partes("EXTRA", "EXTRA", 70), QStringLiteral("1/500/500/1001"));
    const int i = int(lista.indexOf(QStringLiteral("As seguintes fichas de receita estão com a fonte detalhada vazia !!!")));
    ASSERT_GE(i, 0);
    // value() gives an empty string past the end of the list, so a heading without a line under it
    // fails here instead of reading out of range.
    EXPECT_EQ(lista.value(i + 1), QStringLiteral("Ficha n.º 6 --- Entidade: 1"));
    // The fixture's expense fichas all hold detail 1001, and a heading without fichas must not
    // appear.
    EXPECT_FALSE(lista.contains(QStringLiteral("As seguintes fichas de despesa estão com a fonte detalhada vazia !!!")));
    // Looks for parts of the text, because the STN headings differ in wording. The rows that bring
    // them out for SP 2026 are still there, ficha 3 with its link 001 001 among them, so state and
    // year alone must keep them out.
    for (const QString& l : lista) {
        EXPECT_FALSE(l.contains(QStringLiteral("Fonte STN vazia"))) << l.toStdString();
        EXPECT_FALSE(l.contains(QStringLiteral("AUDESP"))) << l.toStdString();
    }
    EXPECT_FALSE(lista.contains(QStringLiteral("A partir de 2023 não é mais permitido!")));
}

TEST_F(ConsistenciaFontes, WithoutTheParameterOtherStatesLeaveTheDetailCode)
{
    // The parameter is present but 'N', so neither the setting nor the state calls for the detail
    // code to be filled.
    Fixtura("MG", "2026", "N");
    const QStringList lista = Cria(1).VERIFICACOES_DESCON_DETALHE();
    // Ficha 9003 and extra 70 keep their null detail although the rows they are linked with hold
    // 1001.
    EXPECT_EQ(Partes("RECDIS", "FICHA", 9003), QStringLiteral("1/500/500/-"));
    EXPECT_EQ(Partes("EXTRA", "EXTRA", 70), QStringLiteral("1/500/500/-"));
    // 9003 now differs from its extra in the detail code (empty counts as -1);
    // no expense ficha answers for it, so no solution follows.
    EXPECT_TRUE(lista.contains(QStringLiteral("Ficha Rec. n.º 9003 --- Ficha Extra: 30 --- Entidade: 1  \r\n")));
    // Account 200 still has its details with P and the year is past 2023, so it is the state that
    // leaves this list out.
    EXPECT_FALSE(lista.contains(QStringLiteral("A partir de 2023 não é mais permitido!")));
    // The check of the STN source still runs for MG; just the list of identifiers is dropped.
    EXPECT_TRUE(lista.contains(QStringLiteral("Conta n.º 100 --- Entidade: 1")));
}

// The expense fichas fill extra codes only after some revenue ficha did.
TEST_F(ConsistenciaFontes, ExpenseFichasFillOnlyAfterRevenueFichas)
{
    // Without Fixtura the database holds no other fichas, so which one fills which extra can be
    // followed exactly. There are no audit triggers here either.
    Cliente(QStringLiteral("SP"), QStringLiteral("2018"), 1, 1);
    Executa({Extra(10, 1, "NULL", "NULL", "'500'", "NULL"), Ficha("DESDIS", 9100, "S", "10", 1)});
    // The returned lines are ignored; what counts is what the call writes.
    Cria(1).VERIFICACOES_DESCON_DETALHE();
    // Ficha 9100 holds all four parts that extra 10 would need, yet with no revenue ficha present
    // nothing is copied.
    EXPECT_EQ(Partes("EXTRA", "EXTRA", 10), QStringLiteral("-/-/500/-"));

    // Extra 20 misses just its group, and revenue ficha 9001 can supply it.
    Executa({Extra(20, 1, "'1'", "NULL", "'500'", "'1001'"), Ficha("RECDIS", 9001, "S", "20", 1)});
    Cria(1).VERIFICACOES_DESCON_DETALHE();
    EXPECT_EQ(Partes("EXTRA", "EXTRA", 20), QStringLiteral("1/500/500/1001"));
    // The revenue ficha filled a different extra, yet that is enough: in the same run expense
    // ficha 9100 now fills extra 10, which the first run left alone.
    EXPECT_EQ(Partes("EXTRA", "EXTRA", 10), QStringLiteral("1/500/500/1001"));
}

} // namespace ConsistenciaFontesTest_
