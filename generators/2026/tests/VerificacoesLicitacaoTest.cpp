// The procurement and contract checks: rows that break each rule give the
// exact log rows under the open file, rows that keep it give none, other
// entities' and client bases' rows never count, and the repairs change what
// they should, audited, all or nothing.
#include "generators/2026/TdmGERA2026.h"
#include "generators/2026/tests/LogVerificacao.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TCadCli.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "log/TLogDB.h"
#include "platform/db/TFDConnection.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace VerificacoesLicitacaoTest_ {

// The open file that expected log rows are filed under. The fixture copies it into the base's
// arquivo before a test starts, so a different text here changes the file every test below runs
// with.
const char* const kArquivo = "5.09 CONTRATOS - Contratos";
// The description shared by the checks on the shape of a code, number, year or term. Checks that
// compare values, such as Article 75 or the reserved quota, spell out their own description.
const QString kComum = QStringLiteral("Foram identificados Lançamentos ou Alterações Indevidas!");

// Builds one expected log row as text. The tests compare whole rows for equality, so separators,
// accents and trailing spaces in the arguments all count.
QString Erro(const QString& titulo, const QString& descricao, const QString& resolver)
{
    // With title T, description D and resolver R this gives "ERRO | CONTRATOS | 1 | T | D | R".
    return QStringLiteral("ERRO | CONTRATOS | 1 | ") + titulo + QStringLiteral(" | ") + descricao
           + QStringLiteral(" | ") + resolver;
}
// Has the same layout as Erro with the severity ADVERTENCIA. It serves findings that warn: an
// outdated table definition and a product missing for a contract of the year before.
QString Aviso(const QString& titulo, const QString& descricao, const QString& resolver)
{
    return QStringLiteral("ADVERTENCIA | CONTRATOS | 1 | ") + titulo + QStringLiteral(" | ") + descricao
           + QStringLiteral(" | ") + resolver;
}

// A run of entity 1 for May 2026 with the contracts file open. A test loads
// its rows (and any change of structure) first, then starts the module.
struct VerificacoesLicitacao : LogVerificacao_::Verificacao {
    // Runs when the fixture is built, so the file is already chosen when a test body calls Inicia.
    VerificacoesLicitacao() { arquivo = QString::fromUtf8(kArquivo); }
    // Takes the test's statements, in the order they must run, and always prepares the year 2026.
    // The default base of -1 suits the single-base tests; the client base test passes 7. Tests
    // touch dm and the connection only after this call.
    void Inicia(const QStringList& dados, int db = -1) { Prepara(dados, QStringLiteral("2026"), db); }
    // The rows of the contracts file, with their own description.
    static QString Erro(const QString& titulo, const QString& descricao, const QString& resolver)
    {
        // The namespace is written out because the plain name would find this member again and
        // recurse without end. Test bodies belong to classes derived from this one, so their plain
        // Erro resolves here first.
        return VerificacoesLicitacaoTest_::Erro(titulo, descricao, resolver);
    }
    // Runs a query that yields one value and returns it as text.
    QString Texto(const QString& sql)
    {
        // A null becomes the visible marker "<null>", so a test can tell it from an empty string.
        // The queries below use the same marker in their COALESCE.
        const Variant v = DM->Conexao.ExecSQLScalar(sql);
        return v.isNull() ? QStringLiteral("<null>") : v.toString();
    }
    // Reads one session variable, such as SESSION_LOG or TRAVADIARIO. One that was never set comes
    // back as "<null>".
    QString Contexto(const char* chave)
    {
        // USER_SESSION variables belong to one Firebird connection, so the query must go through
        // the connection the module itself works on. RDB$DATABASE holds exactly one row, which
        // makes it a fit source for a single expression.
        return Texto(QStringLiteral("SELECT RDB$GET_CONTEXT('USER_SESSION', '%1') FROM RDB$DATABASE")
                         .arg(QString::fromLatin1(chave)));
    }
    // Stands for the suite's audit: what each changed row was written with.
    static QStringList Auditoria(const char* tabela, const char* chave, const char* coluna)
    {
        // The table comes before the trigger that writes into it. The trigger fires for every
        // updated row, even when the value stays the same, so a needless update shows up as an
        // extra row; inserts leave no trace. It copies the session values in force at that moment.
        // An unset SESSION_LOG is stored as 'S', while an unset TRAVADIARIO stays null.
        return {QStringLiteral("CREATE TABLE AUDITORIA (TABELA VARCHAR(31), CHAVE VARCHAR(30), VALOR VARCHAR(30), "
                               "SESSION_LOG VARCHAR(1), TRAVADIARIO VARCHAR(1))"),
                QStringLiteral("CREATE TRIGGER %1_AUD FOR %1 AFTER UPDATE AS BEGIN "
                               "INSERT INTO AUDITORIA VALUES ('%1', NEW.%2, NEW.%3, "
                               "COALESCE(RDB$GET_CONTEXT('USER_SESSION', 'SESSION_LOG'), 'S'), "
                               "RDB$GET_CONTEXT('USER_SESSION', 'TRAVADIARIO')); END")
                    .arg(QString::fromLatin1(tabela), QString::fromLatin1(chave), QString::fromLatin1(coluna))};
    }
    // Returns the audit rows as lines such as "10=3 log S trava S": key, new value, audit switch
    // and journal lock at the time of the update.
    QStringList Auditados()
    {
        QStringList r;
        TFDQuery q;
        q.setConnection(&DM->Conexao);
        // Nulls are replaced before joining because concatenating a null in SQL makes the whole
        // line null. The order is that of the finished text, not of the updates, so the result
        // does not depend on which row was repaired first.
        q.setSQL(QStringLiteral("SELECT CHAVE || '=' || COALESCE(VALOR, '<null>') || ' log ' || SESSION_LOG || "
                                "' trava ' || COALESCE(TRAVADIARIO, '-') AS L FROM AUDITORIA ORDER BY 1"));
        q.Open();
        for (; !q.Eof(); q.Next())
            r << q.FieldByName(QStringLiteral("L")).AsString();
        return r;
    }
};

// The accepted shape is six digits, a slash and a two-digit year, as in '000012/26'. The type in
// the message comes from the three flags ENTR, SAID and ENTR_SAID.
TEST_F(VerificacoesLicitacao, RequisitionsOutOfPatternWithTheirType)
{
    // Row 1 keeps the pattern. Rows 2 to 5 break it with too few digits, a four-digit year or
    // both: '00015/26' is one digit short, '0014/2026' fails on both sides. Row 6 is broken too
    // but belongs to entity 2.
    Inicia({QStringLiteral("INSERT INTO REQUI (PK_REQUI, EMPRESA, NUM, ANO, REQUI, ENTR, SAID, ENTR_SAID) VALUES "
                           "(1, 1, 12, 2026, '000012/26', 'S', 'N', 'N')"),
            QStringLiteral("INSERT INTO REQUI (PK_REQUI, DB, EMPRESA, NUM, ANO, REQUI, ENTR, SAID, ENTR_SAID) VALUES "
                           "(2, -1, 1, 13, 2023, '12/26', 'N', 'N', 'S')"),
            QStringLiteral("INSERT INTO REQUI (PK_REQUI, DB, EMPRESA, NUM, ANO, REQUI, ENTR, SAID, ENTR_SAID) VALUES "
                           "(3, -1, 1, 14, 2024, '0014/2026', 'S', 'N', NULL)"),
            QStringLiteral("INSERT INTO REQUI (PK_REQUI, DB, EMPRESA, NUM, ANO, REQUI, ENTR, SAID, ENTR_SAID) VALUES "
                           "(4, -1, 1, 15, 2025, '00015/26', 'N', 'S', 'N')"),
            QStringLiteral("INSERT INTO REQUI (PK_REQUI, DB, EMPRESA, NUM, ANO, REQUI, ENTR, SAID, ENTR_SAID) VALUES "
                           "(5, -1, 1, 16, 2026, '16/2026', 'S', 'N', 'N')"),
            QStringLiteral("INSERT INTO REQUI (PK_REQUI, DB, EMPRESA, NUM, ANO, REQUI, ENTR, SAID, ENTR_SAID) VALUES "
                           "(6, -1, 2, 17, 2026, '17', 'S', 'N', 'N')")});
    dm->Verificar_Codigo_Requisicao();
    const QString t = QStringLiteral("Código da Requisição fora do padrão do sistema!");
    // The two spaces after "COMPRAS!" are part of the message and must stay for the comparison to
    // hold.
    const QString c = QStringLiteral("Verificar a formatação da Requisição no COMPRAS!  Entidade: 1 - Requisição: ");
    // Row 3 has ENTR 'S' but a null ENTR_SAID, and its type is then expected to be blank, not
    // "Entrada". The other rows show the three types that can be told: both ways, out and in.
    EXPECT_EQ(Log(), QStringList({Erro(t, kComum, c + QStringLiteral("12/26 - Tipo: Entrada e Saida")),
                                  Erro(t, kComum, c + QStringLiteral("0014/2026 - Tipo: ")),
                                  Erro(t, kComum, c + QStringLiteral("00015/26 - Tipo: Saida")),
                                  Erro(t, kComum, c + QStringLiteral("16/2026 - Tipo: Entrada"))}));
}

// One call checks three columns of a process separately: the code PROCLIC, the NUMERO and the ANO.
// One process can therefore give several log rows.
TEST_F(VerificacoesLicitacao, ProcessNumberYearAndCode)
{
    // Process 2 is wrong in its code alone, with a four-digit year after the slash. Process 3 has
    // a good code but NUMERO '14' and ANO '26', so it is reported twice. Process 4 breaks all
    // three rules for entity 2 and gives nothing.
    Inicia({QStringLiteral("INSERT INTO CADLIC (PK_CADLIC, NUMLIC, EMPRESA, NUMERO, ANO, PROCLIC, LICIT) VALUES "
                           "(1, 1, 1, '000012', '2026', '000012/26', 'PREGÃO')"),
            QStringLiteral("INSERT INTO CADLIC (PK_CADLIC, NUMLIC, EMPRESA, NUMERO, ANO, PROCLIC, LICIT) VALUES "
                           "(2, 2, 1, '000013', '2026', '000012/2026', 'PREGÃO')"),
            QStringLiteral("INSERT INTO CADLIC (PK_CADLIC, NUMLIC, EMPRESA, NUMERO, ANO, PROCLIC, LICIT) VALUES "
                           "(3, 3, 1, '14', '26', '000014/26', 'CONVITE')"),
            QStringLiteral("INSERT INTO CADLIC (PK_CADLIC, NUMLIC, EMPRESA, NUMERO, ANO, PROCLIC, LICIT) VALUES "
                           "(4, 4, 2, '1', '1', 'X', 'CONVITE')")});
    // This call also looks for missing columns, repairs the court class and checks Article 75 and
    // the sequence of phases. Rows loaded for one of these rules must keep the others, or extra
    // log rows would spoil the exact comparison.
    dm->Verificar_Processo_Licitatorio();
    const QString cauda = QStringLiteral("Entidade: 1 - Proc. Licit.: ");
    // The rows come grouped by check, code first, then number, then year, so both findings on
    // process 3 follow the one on process 2.
    EXPECT_EQ(Log(),
              QStringList({Erro(QStringLiteral("Processo Licitatório fora do padrão do sistema!"), kComum,
                                QStringLiteral("Verificar a formatação do Proc. Licit. -  ") + cauda
                                    + QStringLiteral("000012/2026 - PREGÃO")),
                           Erro(QStringLiteral("Número do Processo Licitatório fora do padrão do sistema!"), kComum,
                                QStringLiteral("Verificar a formatação do nº do Proc. Licit. -  ") + cauda
                                    + QStringLiteral("000014/26 - CONVITE")),
                           Erro(QStringLiteral("Ano do Processo Licitatório fora do padrão do sistema!"), kComum,
                                QStringLiteral("Verificar a formatação do ano do Proc. Licit. -  ") + cauda
                                    + QStringLiteral("000014/26 - CONVITE"))}));
}

// A database whose table definitions lack the newer columns gets a warning
// per missing column, and the check goes on.
struct Sonda {
    // Becomes the last part of the test's name, so it must be unique in the list and hold only
    // letters, digits and underscores.
    const char* nome;
    // The statements that remove columns. Inicia runs them, so the module starts on the reduced
    // structure.
    QStringList estrutura;
    // The minimum script numbers expected in the warnings, in log order. An empty list means that
    // no warning may appear.
    std::vector<const char*> scripts;
};
// Adds GetParam to the fixture. The parameter interface is mixed in because VerificacoesLicitacao
// already brings the googletest base class.
struct Sondas : VerificacoesLicitacao, ::testing::WithParamInterface<Sonda> {};

TEST_P(Sondas, WarningPerMissingColumn)
{
    // No processes are loaded, so the warnings about columns are the only rows that can be
    // expected.
    Inicia(GetParam().estrutura);
    dm->Verificar_Processo_Licitatorio();
    QStringList esperado;
    // The warning text ends with two spaces after the script number; they belong to the expected
    // row.
    for (const char* s : GetParam().scripts)
        esperado << Aviso(QStringLiteral("Atualizar as Definições de Tabela (TABDEF)!"),
                          QStringLiteral("TABDEF desatualizado"),
                          QStringLiteral("Atualizar as Definições de Tabela (TABDEF). script mínimo: ")
                              + QString::fromLatin1(s) + QStringLiteral("  "));
    EXPECT_EQ(Log(), esperado);
}

// Covers the four combinations of two columns being there or not. LOTELIC goes with script 19562
// and ORGAORESPLIC_TCE with 20367. The last case shows that the first warning does not stop the
// search for the second column, and fixes their order.
INSTANTIATE_TEST_SUITE_P(
    Definicoes, Sondas,
    ::testing::Values(Sonda{"both", {}, {}},
                      Sonda{"noLot", {QStringLiteral("ALTER TABLE CADOBRA DROP LOTELIC")}, {"19562"}},
                      Sonda{"noOrgan", {QStringLiteral("ALTER TABLE CADLIC DROP ORGAORESPLIC_TCE")}, {"20367"}},
                      Sonda{"neither",
                            {QStringLiteral("ALTER TABLE CADOBRA DROP LOTELIC"),
                             QStringLiteral("ALTER TABLE CADLIC DROP ORGAORESPLIC_TCE")},
                            {"19562", "20367"}}),
    [](const ::testing::TestParamInfo<Sonda>& i) { return std::string(i.param.nome); });

// The rows shared by the successful and the failing repair. Their codes, numbers and years keep
// the pattern, so the repair is the only part of the check with something to do.
QStringList ProcessosParaClassificar()
{
    const char* ins = "INSERT INTO CADLIC (PK_CADLIC, NUMLIC, EMPRESA, NUMERO, ANO, PROCLIC, LICIT, EXECUCAO_OBRA, "
                      "CARONA, REGISTROPRECO) VALUES ";
    QStringList r;
    // From the rule, 10 goes from '2' to '3', with a null CARONA counting as none. 12 goes from
    // null to '4' and 13 from empty to '2'. 14 has carona and 16 is an ordinary tender, so both
    // already hold the right '2'. 15 would need '3' but belongs to entity 2. The values are read
    // as UTF-8 because of names such as PREGÃO.
    for (const char* v : {"(10, 10, 1, '000010', '2026', '000010/26', 'DISPENSA', '2', NULL, NULL)",
                          "(11, 11, 1, '000011', '2026', '000011/26', 'DISPENSA', '2', 'N', NULL)",
                          "(12, 12, 1, '000012', '2026', '000012/26', 'PREGÃO', NULL, 'S', 'S')",
                          "(13, 13, 1, '000013', '2026', '000013/26', 'PREGÃO', '', 'N', NULL)",
                          "(14, 14, 1, '000014', '2026', '000014/26', 'INEXIGIBILIDADE', '2', 'S', 'N')",
                          "(15, 15, 2, '000015', '2026', '000015/26', 'DISPENSA', '2', 'N', NULL)",
                          "(16, 16, 1, '000016', '2026', '000016/26', 'CONCORRÊNCIA', '2', 'N', NULL)"})
        r << QString::fromLatin1(ins) + QString::fromUtf8(v);
    // 11 was already sent to the court.
    r << QStringLiteral("INSERT INTO CADLICITACAO (PK_CADLICITACAO, FK_CADLIC, ENVIOU_TCE) VALUES (1, 11, 'S')");
    // A sending record marked 'N' still counts as unsent, so 10 is repaired. Processes 12 and 13
    // have no such record at all and are repaired as well.
    r << QStringLiteral("INSERT INTO CADLICITACAO (PK_CADLICITACAO, FK_CADLIC, ENVIOU_TCE) VALUES (2, 10, 'N')");
    return r;
}

// The entity's unsent processes get their court class: a waiver or
// unenforceability without carona '3', a price registration with carona '4',
// the rest '2'. The run's audit switch is off; the repair is audited, with
// the journal lock released, and both switches are as before afterwards.
TEST_F(VerificacoesLicitacao, CourtClassOfUnsentProcessesRepairedAndAudited)
{
    // The audit trigger exists before the processes are inserted, but it reacts to updates alone,
    // so loading the rows leaves the audit table empty.
    Inicia(Auditoria("CADLIC", "NUMLIC", "EXECUCAO_OBRA") + ProcessosParaClassificar());
    // Sets SESSION_LOG to 'N' on the module's connection, which is why this comes after Inicia.
    // Without it the audit lines would read "log S" even if the repair never switched the audit
    // on.
    NewLogDB(&DM->Conexao)->logDesligado();
    dm->Verificar_Processo_Licitatorio();
    EXPECT_TRUE(Log().isEmpty());
    // LIST has no order of its own, so the inner query sorts the rows first. The COALESCE keeps
    // processes with a null class in the text, since LIST skips nulls.
    EXPECT_EQ(Texto(QStringLiteral("SELECT LIST(NUMLIC || '=' || COALESCE(EXECUCAO_OBRA, '<null>'), ' ') FROM "
                                   "(SELECT NUMLIC, EXECUCAO_OBRA FROM CADLIC ORDER BY NUMLIC)")),
              QStringLiteral("10=3 11=2 12=4 13=2 14=2 15=2 16=2"));
    // Exactly the three changed processes are written. 14 and 16 already had their class, and an
    // update to the same value would still have fired the trigger and added a line.
    EXPECT_EQ(Auditados(), QStringList({QStringLiteral("10=3 log S trava S"), QStringLiteral("12=4 log S trava S"),
                                        QStringLiteral("13=2 log S trava S")}));
    // Both values are back to what they were before the call: 'N' from logDesligado, and null
    // because TRAVADIARIO was never set in this session.
    EXPECT_EQ(Contexto("SESSION_LOG"), QStringLiteral("N"));
    EXPECT_EQ(Contexto("TRAVADIARIO"), QStringLiteral("<null>"));

    // Nothing left to repair: the second run changes nothing.
    dm->Verificar_Processo_Licitatorio();
    // The audit table keeps the lines of the first run, so a count still at 3 means the second run
    // updated no row.
    EXPECT_EQ(Auditados().size(), 3);
}

// A statement failing midway undoes the whole repair and leaves both
// session values as they were; the failure reaches the caller.
TEST_F(VerificacoesLicitacao, FailedRepairLeavesDataAndContextsAsTheyWere)
{
    // The exception must exist before the trigger that raises it. The trigger refuses any process
    // about to get class '4', which is process 12 alone, while the changes to '3' and '2' are let
    // through and have to be undone.
    Inicia(Auditoria("CADLIC", "NUMLIC", "EXECUCAO_OBRA") + ProcessosParaClassificar()
           + QStringList{QStringLiteral("CREATE EXCEPTION RECUSADO 'recusado'"),
                         QStringLiteral("CREATE TRIGGER CADLIC_RECUSA FOR CADLIC BEFORE UPDATE AS BEGIN "
                                        "IF (NEW.EXECUCAO_OBRA = '4') THEN EXCEPTION RECUSADO; END")});
    NewLogDB(&DM->Conexao)->logDesligado();
    // 'X' is neither null nor the 'S' used during the repair. Afterwards it tells a restored value
    // apart from one that was merely cleared or left released.
    DM->Conexao.ExecSQL(QStringLiteral("EXECUTE PROCEDURE SET_CONTEXTO('TRAVADIARIO', 'X')"));
    EXPECT_ANY_THROW(dm->Verificar_Processo_Licitatorio());
    // The rollback must also end the transaction, or later work on this connection would run
    // inside the failed one.
    EXPECT_FALSE(DM->Conexao.InTransaction());
    // These are the values as loaded: 12 is null again and 13 is empty, shown as "13=" with
    // nothing after it.
    EXPECT_EQ(Texto(QStringLiteral("SELECT LIST(NUMLIC || '=' || COALESCE(EXECUCAO_OBRA, '<null>'), ' ') FROM "
                                   "(SELECT NUMLIC, EXECUCAO_OBRA FROM CADLIC ORDER BY NUMLIC)")),
              QStringLiteral("10=2 11=2 12=<null> 13= 14=2 15=2 16=2"));
    // The trigger writes inside the repair's own transaction, so the rollback takes the audit
    // lines away together with the changes.
    EXPECT_TRUE(Auditados().isEmpty());
    EXPECT_EQ(Contexto("SESSION_LOG"), QStringLiteral("N"));
    EXPECT_EQ(Contexto("TRAVADIARIO"), QStringLiteral("X"));
}

// A process of the month under Article 75 must not carry a court class that disagrees with it. The
// article is read from the free text in ARTIGO_INCISO.
TEST_F(VerificacoesLicitacao, Article75ProcessesOfTheMonth)
{
    const char* ins = "INSERT INTO CADLIC (PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, NUMERO, ANO, LICIT, EXECUCAO_OBRA, "
                      "ARTIGO_INCISO, DATAE) VALUES ";
    QStringList dados;
    // Process 20 breaks the rule: Article 75 with class '3', dated in May 2026. 21 has class '1'
    // and is accepted. 22 is dated one day before the month, 23 cites Article 74, 24 belongs to
    // entity 2, and 25 falls in May of the year before, which shows that the year counts as well
    // as the month.
    for (const char* v : {"(20, 20, 1, '000020/26', '000020', '2026', 'DISPENSA', '3', "
                          "'Art. 75, II, da Lei 14.133/2021', '2026-05-10')",
                          "(21, 21, 1, '000021/26', '000021', '2026', 'DISPENSA', '1', "
                          "'Art. 75, I, da Lei 14.133/2021', '2026-05-11')",
                          "(22, 22, 1, '000022/26', '000022', '2026', 'DISPENSA', '3', "
                          "'Art. 75, I, da Lei 14.133/2021', '2026-04-30')",
                          "(23, 23, 1, '000023/26', '000023', '2026', 'DISPENSA', '3', "
                          "'Art. 74, I, da Lei 14.133/2021', '2026-05-12')",
                          "(24, 24, 2, '000024/26', '000024', '2026', 'DISPENSA', '3', "
                          "'Art. 75, I, da Lei 14.133/2021', '2026-05-12')",
                          "(25, 25, 1, '000025/26', '000025', '2026', 'DISPENSA', '3', "
                          "'Art. 75, I, da Lei 14.133/2021', '2025-05-12')"})
        dados << QString::fromLatin1(ins) + QString::fromUtf8(v);
    Inicia(dados);
    dm->Verificar_Processo_Licitatorio();
    // The title is made of the process code and modality, and the description opens with the
    // process's own article text. The resolver ends with a space that is part of the message.
    EXPECT_EQ(Log(), QStringList({Erro(QStringLiteral("Proc. Licit: 000020/26 - DISPENSA"),
                                       QStringLiteral("Art. 75, II, da Lei 14.133/2021 < > Tipo Modalidade da Licitação "
                                                      "diferente informado na aba Tribunal de Contas"),
                                       QStringLiteral("Verificar a divergência no COMPRAS >> LICITAÇÃO >> CAD.LICITAÇÃO "
                                                      ">> TRIBUNAL DE CONTAS >> TIPO MODALIDADE DA LICITAÇÃO "))}));
}

// A process with a notice published in the month must have its sequence of phases filled in. The
// case depends on the process, its modality by way of MODLICANO, and its notices in PUBLICLIC.
TEST_F(VerificacoesLicitacao, MissingSequenceOfPhases)
{
    QStringList dados{
        QStringLiteral("INSERT INTO MODLIC (PK_MODLIC, DESCMOD, DESCMODLEI) VALUES (1, 'PREGÃO ELETRÔNICO', 'PREGÃO')"),
        QStringLiteral("INSERT INTO MODLIC (PK_MODLIC, DESCMOD, DESCMODLEI) VALUES (2, 'DISPENSA', 'DISPENSA')"),
        QStringLiteral("INSERT INTO MODLICANO (PK_MODLICANO, EMPRESA, FK_MODLIC, ANOMOD, ULTNUMPRO) VALUES "
                       "(1, 1, 1, 2026, 9)"),
        QStringLiteral("INSERT INTO MODLICANO (PK_MODLICANO, EMPRESA, FK_MODLIC, ANOMOD, ULTNUMPRO) VALUES "
                       "(2, 1, 2, 2026, 9)")};
    const char* ins = "INSERT INTO CADLIC (PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, NUMERO, ANO, LICIT, FK_MODLICANO, "
                      "EXECUCAO_OBRA, SEQUENCIAFASES_TCE) VALUES ";
    // Process 30 is the one to report: an electronic auction of class '2' with no sequence. 31 has
    // a sequence, 32 has no class as loaded, 33 is a waiver of class '3', 34 has an empty sequence
    // but its notice is of April, and 35 belongs to entity 2.
    for (const char* v : {"(30, 30, 1, '000030/26', '000030', '2026', 'PREGÃO', 1, '2', NULL)",
                          "(31, 31, 1, '000031/26', '000031', '2026', 'PREGÃO', 1, '2', '1')",
                          "(32, 32, 1, '000032/26', '000032', '2026', 'PREGÃO', 1, NULL, NULL)",
                          "(33, 33, 1, '000033/26', '000033', '2026', 'DISPENSA', 2, '3', NULL)",
                          "(34, 34, 1, '000034/26', '000034', '2026', 'PREGÃO', 1, '2', '')",
                          "(35, 35, 2, '000035/26', '000035', '2026', 'PREGÃO', 1, '2', NULL)"})
        dados << QString::fromLatin1(ins) + QString::fromUtf8(v);
    // 30 has two notices in the month (one row), 34 only one of April.
    for (const char* v : {"(1, 30, 1, 'S', '2026-05-02')", "(2, 30, 2, 'S', '2026-05-20')",
                          "(3, 30, 3, 'N', '2026-05-21')", "(4, 31, 1, 'S', '2026-05-02')",
                          "(5, 32, 1, 'S', '2026-05-02')", "(6, 33, 1, 'S', '2026-05-02')",
                          "(7, 34, 1, 'S', '2026-04-02')", "(8, 35, 1, 'S', '2026-05-02')"})
        dados << QStringLiteral("INSERT INTO PUBLICLIC (PK_PUBLICLIC, NUMLIC, CODPUBL, EDITAL, DATA) VALUES ")
                     + QString::fromLatin1(v);
    Inicia(dados);
    dm->Verificar_Processo_Licitatorio();
    // Process 30 has two notices marked 'S' in May, on the 2nd and the 20th, yet one row is
    // expected: findings count per process, not per notice.
    EXPECT_EQ(Log(), QStringList({Erro(QStringLiteral("Proc. Licit: 000030/26 - PREGÃO"),
                                       QStringLiteral("Sequencia de fases não informada(Inversão de fases)"),
                                       QStringLiteral("Informe em COMPRAS >> LICITAÇÃO >> CAD.LICITAÇÃO >> TRIBUNAL DE "
                                                      "CONTAS >> SEQUÊNCIA DE FASES "))}));
}

// An item under a reserved quota may not be priced at two unit values in the same process. Besides
// the prices, the finding needs a quota mark on the item and a homologation date within the month.
TEST_F(VerificacoesLicitacao, ReservedQuotaWithDifferentUnitValues)
{
    // These rows supply the names that the message puts after the codes of product, supplier and
    // cost centre.
    QStringList dados{
        QStringLiteral("INSERT INTO CADEST (CADPRO, DISC1) VALUES ('001.001.001', 'CANETA')"),
        QStringLiteral("INSERT INTO DESFOR (CODIF, NOME) VALUES (5, 'PAPELARIA X')"),
        QStringLiteral("INSERT INTO CENTROCUSTO (CODCCUSTO, DESCR) VALUES (9, 'SAUDE')")};
    // 40: a quota item with two prices; 41: one price; 42: two prices, no
    // quota; 43: homologated in April; 44: another entity.
    const char* lic = "INSERT INTO CADLIC (PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, NUMERO, ANO, LICIT, COMP, DTHOM) VALUES ";
    for (const char* v : {"(40, 40, 1, '000040/26', '000040', '2026', 'PREGÃO', '3', '2026-05-12')",
                          "(41, 41, 1, '000041/26', '000041', '2026', 'PREGÃO', '3', '2026-05-12')",
                          "(42, 42, 1, '000042/26', '000042', '2026', 'PREGÃO', '3', '2026-05-12')",
                          "(43, 43, 1, '000043/26', '000043', '2026', 'PREGÃO', '3', '2026-04-12')",
                          "(44, 44, 2, '000044/26', '000044', '2026', 'PREGÃO', '3', '2026-05-12')"})
        dados << QString::fromLatin1(lic) + QString::fromUtf8(v);
    int pk = 0;
    // The pairs are process number and unit value, two items for each process. Prices stay as text
    // so that they enter the SQL exactly as written, without passing through a floating-point
    // number.
    for (const auto& [numlic, valor] : std::vector<std::pair<int, const char*>>{
             {40, "1.50"}, {40, "1.20"}, {41, "1.50"}, {41, "1.50"}, {42, "1.50"}, {42, "1.20"}, {43, "1.50"},
             {43, "1.20"}, {44, "1.50"}, {44, "1.20"}})
        dados << QStringLiteral("INSERT INTO CADPRO (PK_CADPRO, NUMLIC, CADPRO, CODIF, SUBEM, STATUS, CODCCUSTO, VAUN1) "
                                "VALUES (%1, %2, '001.001.001', 5, 1, 'C', 9, %3)")
                     .arg(++pk)
                     .arg(numlic)
                     .arg(QString::fromLatin1(valor));
    // 42 is absent on purpose: its prices differ as in 40, but no quota mark exists for it. The
    // process number also serves as the key of the detail row, so it must stay unique in this
    // list.
    for (int numlic : {40, 41, 43, 44})
        dados << QStringLiteral("INSERT INTO CADPROLIC_DETALHE (PK_CADPROLIC_DETALHE, NUMLIC, CADPRO, ITEM_LC147) "
                                "VALUES (%1, %1, '001.001.001', 1)")
                     .arg(numlic);
    Inicia(dados);
    dm->Verificar_Cota_Reservada();
    // The two items of process 40 share product, supplier and cost centre, and are expected as a
    // single row.
    EXPECT_EQ(Log(), QStringList({Erro(QStringLiteral("Processo Licitatório com Cota Reservada e valores distintos!"),
                                       QStringLiteral("Cota Reservada não está previsto no Layout do TCE - MG - SICOM!"),
                                       QStringLiteral("Verificar os itens do Proc. Licit. - 000040/26 - Entidade: 1 - "
                                                      "Fornec.: 5 - PAPELARIA X - Produto: 001.001.001 - CANETA - "
                                                      "Centro Custo: 9 - SAUDE"))}));
}

// The request number takes five digits before the slash, so '00012/26' is accepted here, whereas a
// requisition with five digits is reported. '13/26' breaks the rule, and '14/26' does too but
// belongs to entity 2.
TEST_F(VerificacoesLicitacao, PurchaseRequestShowsItsDescription)
{
    Inicia({QStringLiteral("INSERT INTO CADORC (PK_CADORC, EMPRESA, NUM, ANO, NUMORC, DESCR) VALUES "
                           "(1, 1, 12, 2026, '00012/26', 'CANETAS')"),
            QStringLiteral("INSERT INTO CADORC (PK_CADORC, EMPRESA, NUM, ANO, NUMORC, DESCR) VALUES "
                           "(2, 1, 13, 2026, '13/26', 'MATERIAL DE LIMPEZA')"),
            QStringLiteral("INSERT INTO CADORC (PK_CADORC, EMPRESA, NUM, ANO, NUMORC, DESCR) VALUES "
                           "(3, 2, 14, 2026, '14/26', 'OUTRA ENTIDADE')")});
    dm->Verificar_Solicitacao();
    EXPECT_EQ(Log(), QStringList({Erro(QStringLiteral("Número da Solicitação fora do padrão do sistema!"), kComum,
                                       QStringLiteral("Verificar a formatação da Solicitação no COMPRAS!  Entidade: 1 - "
                                                      "Solicitação: 13/26 - Descrição: MATERIAL DE LIMPEZA"))}));
}

// Product codes of the register; products of contract items missing from
// it, a warning for last year's contracts and an error for this year's; the
// units of measure's court codes cut to three characters, audited.
TEST_F(VerificacoesLicitacao, ProductsContractItemsAndUnitsOfMeasure)
{
    QStringList dados = Auditoria("CADUNIMEDIDA", "CODIGO", "SIGLA_TCE");
    // Both products belong to the same registered group and subgroup, so the shape of the code is
    // all that separates them: '001.001.001' fits and '1.001.001' has a first part of one digit.
    dados << QStringLiteral("INSERT INTO CADGRUPO (GRUPO, NOMEGRUPO) VALUES ('001', 'EXPEDIENTE')")
          << QStringLiteral("INSERT INTO CADSUBGR (GRUPO, SUBGRUPO, NOMESUBGRUPO) VALUES ('001', '001', 'ESCRITA')")
          << QStringLiteral("INSERT INTO CADEST (CADPRO, GRUPO, SUBGRUPO, DISC1) VALUES "
                            "('001.001.001', '001', '001', 'CANETA')")
          << QStringLiteral("INSERT INTO CADEST (CADPRO, GRUPO, SUBGRUPO, DISC1) VALUES "
                            "('1.001.001', '001', '001', 'LAPIS')");
    // For the run of 2026, contract 1 is of last year, 2 of this year and 4 is too old to count. 3
    // belongs to entity 2. 5 has a code that is itself out of pattern.
    for (const char* v : {"(1, 1, '0001/25', 2025)", "(2, 1, '0002/26', 2026)", "(3, 2, '0003/26', 2026)",
                          "(4, 1, '0004/24', 2024)", "(5, 1, '12/26', 2026)"})
        dados << QStringLiteral("INSERT INTO CONTRATOS (PK_CONTRATOS, EMPRESA, CODIGO, ANO) VALUES ")
                     + QString::fromLatin1(v);
    // Items 1 and 2 use unregistered products and are reported. Item 3 uses a registered one.
    // Items 4 and 5 hang on contracts of entity 2 and of 2024. Item 6 also has an unregistered
    // product, but its contract code '12/26' is out of pattern and no row is expected for it here.
    for (const char* v : {"(1, '0001/25', '009.009.009', 'PAPEL A4')", "(2, '0002/26', '009.009.008', 'TONER')",
                          "(3, '0002/26', '001.001.001', 'CANETA')", "(4, '0003/26', '009.009.007', 'GRAMPO')",
                          "(5, '0004/24', '009.009.006', 'CLIPE')", "(6, '12/26', '009.009.005', 'COLA')"})
        dados << QStringLiteral("INSERT INTO CONTRATOSITEMLICIT (PK_CONTRATOSITEMLICIT, CONTRATO, CADPRO, DESCR) VALUES ")
                     + QString::fromLatin1(v);
    // One code is longer than three characters, one shorter, one exactly three and one null, so
    // both sides of the limit are covered.
    for (const char* v : {"(1, 'UNIDADE', '5678')", "(2, 'CAIXA', 'CX')", "(3, 'QUILO', '123')", "(4, 'PACOTE', NULL)"})
        dados << QStringLiteral("INSERT INTO CADUNIMEDIDA (CODIGO, DESCR, SIGLA_TCE) VALUES ") + QString::fromLatin1(v);
    Inicia(dados);
    NewLogDB(&DM->Conexao)->logDesligado();
    dm->Verificar_Codigo_Produto();
    const QString t = QStringLiteral("Produto nos itens de contratos não cadastrado no Compras");
    const QString d = QStringLiteral("Produto não cadastrado no Compras!");
    // The same finding appears at both severities: a warning for contract 0001/25 and an error for
    // 0002/26. The product code row comes before them.
    EXPECT_EQ(Log(),
              QStringList({Erro(QStringLiteral("Código do Produto fora do padrão do sistema!"), kComum,
                                QStringLiteral("Verificar a formatação do Código do Produto no COMPRAS!  Cod. Produto: "
                                               "1.001.001 - Descrição: LAPIS")),
                           Aviso(t, d,
                                 QStringLiteral("Verificar o Cadastro do Produto no COMPRAS!  Cod. Produto: 009.009.009 - "
                                                "Descrição: PAPEL A4 - Utilizado no Contrato : 0001/25")),
                           Erro(t, d,
                                QStringLiteral("Verificar o Cadastro do Produto no COMPRAS!  Cod. Produto: 009.009.008 - "
                                               "Descrição: TONER - Utilizado no Contrato : 0002/26"))}));
    // The cut keeps the last three characters, not the first: '5678' becomes '678'. Shorter codes
    // and nulls are left as they are.
    EXPECT_EQ(Texto(QStringLiteral("SELECT LIST(CODIGO || '=' || COALESCE(SIGLA_TCE, '<null>'), ' ') FROM "
                                   "(SELECT CODIGO, SIGLA_TCE FROM CADUNIMEDIDA ORDER BY CODIGO)")),
              QStringLiteral("1=678 2=CX 3=123 4=<null>"));
    // Only the unit that was too long is updated. The "trava -" shows that TRAVADIARIO was unset
    // during this repair, unlike the repair of the court class, which runs with it at 'S'.
    EXPECT_EQ(Auditados(), QStringList({QStringLiteral("1=678 log S trava -")}));
    EXPECT_EQ(Contexto("SESSION_LOG"), QStringLiteral("N"));
}

// One call checks the shape of contract codes, amendment terms and apostille terms, then fills two
// kinds of links. The audit here watches CPFCONTRATOS alone, so changes to CONTRATOS_ITENSADIT are
// seen only in the final values.
TEST_F(VerificacoesLicitacao, ContractCodesTermsAndLinks)
{
    QStringList dados = Auditoria("CPFCONTRATOS", "PK_CPFCONTRATOS", "FK_CONTRATOS");
    // Contract 2 breaks the pattern of four digits, a slash and a two-digit year; 5 does too but
    // belongs to entity 2. Contracts 3 and 4 share the code '0005/26' across two entities, which
    // sets up the ambiguous link below.
    for (const char* v : {"(1, 1, '0012/26', 2026)", "(2, 1, '12/26', 2026)", "(3, 1, '0005/26', 2026)",
                          "(4, 2, '0005/26', 2026)", "(5, 2, '7/26', 2026)"})
        dados << QStringLiteral("INSERT INTO CONTRATOS (PK_CONTRATOS, EMPRESA, CODIGO, ANO) VALUES ")
                     + QString::fromLatin1(v);
    // The third value is the amendment's CODIGO, kept different from its key so the test can tell
    // which one the link receives. The term '1/26' lacks the leading zeros of '00001/26'; the
    // third amendment is also short but its contract is of entity 2.
    for (const char* v : {"(1, 1, 7, '0012/26', '00001/26', '2026-02-01')", "(2, 1, 8, '0012/26', '1/26', '2026-03-01')",
                          "(3, 5, 9, '7/26', '2/26', '2026-03-01')"})
        dados << QStringLiteral("INSERT INTO CONTRATOSADITAMENTO (PK_CONTRATOSADITAMENTO, FK_CONTRATOS, CODIGO, CONTRATO, "
                                "TERMO, DTLAN) VALUES ")
                     + QString::fromLatin1(v);
    for (const char* v : {"(1, 1, '0012/26', '00001/26', '2026-02-01')", "(2, 1, '0012/26', '2/2026', '2026-04-01')"})
        dados << QStringLiteral("INSERT INTO CONTRATOSAPOSTILAMENTO (PK_CONTRATOSAPOSTILAMENTO, FK_CONTRATOS, CONTRATO, "
                                "TERMO, DTLAN) VALUES ")
                     + QString::fromLatin1(v);
    // 1 gets amendment 7; 2 has no such amendment and keeps its marker;
    // 3 is linked already.
    for (const char* v : {"(1, NULL, -1, '0012/26', '00001/26')", "(2, NULL, -1, '0012/26', '00009/26')",
                          "(3, 1, -1, '0012/26', '00001/26')"})
        dados << QStringLiteral("INSERT INTO CONTRATOS_ITENSADIT (PK_CONTRATOS_ITENSADIT, FK_CONTRATOSADITAMENTO, "
                                "CODADIT, CONTRATO, TERMO) VALUES ")
                     + QString::fromLatin1(v);
    // 1 finds its contract; 2 none; 3 two contracts of that code.
    for (const char* v : {"(1, NULL, '0012/26')", "(2, NULL, '0099/26')", "(3, NULL, '0005/26')"})
        dados << QStringLiteral("INSERT INTO CPFCONTRATOS (PK_CPFCONTRATOS, FK_CONTRATOS, CONTRATO) VALUES ")
                     + QString::fromLatin1(v);
    Inicia(dados);
    NewLogDB(&DM->Conexao)->logDesligado();
    dm->Verificar_Codigo_Contrato();
    EXPECT_EQ(Log(),
              QStringList({Erro(QStringLiteral("Código do Contrato fora do padrão do sistema!"), kComum,
                                QStringLiteral(" Verificar a formatação do contrato -  Entidade: 1 - Contrato: 12/26 - "
                                               "Ano Contrato: 2026")),
                           Erro(QStringLiteral("Termo de Aditivo de Contrato fora do padrão do sistema!"), kComum,
                                QStringLiteral("Verificar a formatação do Termo de Contrato -  Entidade: 1 - Contrato: "
                                               "0012/26 - Termo Contrato: 1/26")),
                           Erro(QStringLiteral("Termo de Apostilamento de Contrato fora do padrão do sistema!"), kComum,
                                QStringLiteral("Verificar a formatação do Termo de Apostilamento do Contrato -  "
                                               "Entidade: 1 - Contrato: 0012/26 - Termo de Apostilamento de Contrato: "
                                               "2/2026"))}));
    // Item 1 matches on contract '0012/26' and term '00001/26', and receives the amendment's
    // CODIGO 7, not its key 1. Item 3 matches the same amendment but is already linked, so its -1
    // stays.
    EXPECT_EQ(Texto(QStringLiteral("SELECT LIST(PK_CONTRATOS_ITENSADIT || '=' || CODADIT, ' ') FROM "
                                   "(SELECT * FROM CONTRATOS_ITENSADIT ORDER BY 1)")),
              QStringLiteral("1=7 2=-1 3=-1"));
    // The 0 stands for a null link. Row 3 keeps its null because '0005/26' fits two contracts, and
    // the repair does not pick one of them.
    EXPECT_EQ(Texto(QStringLiteral("SELECT LIST(PK_CPFCONTRATOS || '=' || COALESCE(FK_CONTRATOS, 0), ' ') FROM "
                                   "(SELECT * FROM CPFCONTRATOS ORDER BY 1)")),
              QStringLiteral("1=1 2=0 3=0"));
    // Only the link that was filled is written, so rows 2 and 3 must not be touched even with an
    // unchanged value.
    EXPECT_EQ(Auditados(), QStringList({QStringLiteral("1=1 log S trava -")}));
    EXPECT_EQ(Contexto("SESSION_LOG"), QStringLiteral("N"));
}

// The amendment rows name no entity; it is found through the agreement they point to. Amendment 2
// breaks the five-digit pattern, and amendment 3 does as well but its agreement belongs to entity
// 2.
TEST_F(VerificacoesLicitacao, AgreementAmendmentTerms)
{
    Inicia({QStringLiteral("INSERT INTO CADCONV (PK_CADCONV, EMPRESA, CONVENIO, NUMCONV) VALUES (1, 1, '10', '123/2026')"),
            QStringLiteral("INSERT INTO CADCONV (PK_CADCONV, EMPRESA, CONVENIO, NUMCONV) VALUES (2, 2, '11', '124/2026')"),
            QStringLiteral("INSERT INTO CADCONVADITAMENTO (PK_CADCONVADITAMENTO, FK_CADCONV, TERMO, DTLAN) VALUES "
                           "(1, 1, '00001/26', '2026-01-10')"),
            QStringLiteral("INSERT INTO CADCONVADITAMENTO (PK_CADCONVADITAMENTO, FK_CADCONV, TERMO, DTLAN) VALUES "
                           "(2, 1, '1/26', '2026-02-10')"),
            QStringLiteral("INSERT INTO CADCONVADITAMENTO (PK_CADCONVADITAMENTO, FK_CADCONV, TERMO, DTLAN) VALUES "
                           "(3, 2, '2/26', '2026-02-10')")});
    dm->Verificar_Termo_Convenio();
    // The carriage return after the agreement number is part of the expected message, and dropping
    // it would break the comparison.
    EXPECT_EQ(Log(), QStringList({Erro(QStringLiteral("Termo de Aditamento de Convênio fora do padrão do sistema!"), kComum,
                                       QStringLiteral("Verificar a formatação do Termo de Convênio -  Entidade: 1 - "
                                                      "Convenio cod: 10 - Nº: 123/2026\r - Termo Convênio: 1/26"))}));
}

// The year of a modality must have four digits. 26 is reported, and 25 is equally short but
// belongs to entity 2. The number in the message is ULTNUMPRO, here 3, not the row's key, which is
// 2.
TEST_F(VerificacoesLicitacao, ModalityYear)
{
    Inicia({QStringLiteral("INSERT INTO MODLIC (PK_MODLIC, DESCMOD) VALUES (1, 'PREGÃO PRESENCIAL')"),
            QStringLiteral("INSERT INTO MODLICANO (PK_MODLICANO, EMPRESA, FK_MODLIC, ANOMOD, ULTNUMPRO) VALUES "
                           "(1, 1, 1, 2026, 5)"),
            QStringLiteral("INSERT INTO MODLICANO (PK_MODLICANO, EMPRESA, FK_MODLIC, ANOMOD, ULTNUMPRO) VALUES "
                           "(2, 1, 1, 26, 3)"),
            QStringLiteral("INSERT INTO MODLICANO (PK_MODLICANO, EMPRESA, FK_MODLIC, ANOMOD, ULTNUMPRO) VALUES "
                           "(3, 2, 1, 25, 4)")});
    dm->Verificar_Ano_Modalidade();
    EXPECT_EQ(Log(), QStringList({Erro(QStringLiteral("Ano da Modalidade da Licitação fora do padrão do sistema!"),
                                       kComum,
                                       QStringLiteral("Verificar a formatação do ano da modalidade no COMPRAS!  Entidade: "
                                                      "1 - Nº: 3 - Ano: 26 - Modalidade: PREGÃO PRESENCIAL"))}));
}

// On a database of several client bases only the run's base counts, in the
// checks and in the repairs; the shared units of measure are repaired whole.
TEST_F(VerificacoesLicitacao, OnlyTheRunsClientBase)
{
    QStringList dados;
    // Both contracts are of entity 1 and both codes are out of pattern, so the base, 7 or 8, is
    // the only thing that can keep the second out of the log. The links and products that follow
    // are paired in the same way.
    for (const char* v : {"(1, 7, 1, '12/26', 2026)", "(2, 8, 1, '13/26', 2026)"})
        dados << QStringLiteral("INSERT INTO CONTRATOS (PK_CONTRATOS, DB, EMPRESA, CODIGO, ANO) VALUES ")
                     + QString::fromLatin1(v);
    for (const char* v : {"(1, 7, NULL, '12/26')", "(2, 8, NULL, '13/26')"})
        dados << QStringLiteral("INSERT INTO CPFCONTRATOS (PK_CPFCONTRATOS, DB, FK_CONTRATOS, CONTRATO) VALUES ")
                     + QString::fromLatin1(v);
    for (const char* v : {"('1.1', 7, 'SETE')", "('1.2', 8, 'OITO')"})
        dados << QStringLiteral("INSERT INTO CADEST (CADPRO, DB, DISC1) VALUES ") + QString::fromLatin1(v);
    // Each base gets its own group and subgroup row, and the update then places both products
    // under them. It has to follow the product inserts. The product of base 8 is thus as complete
    // as that of base 7 and is left out for its base alone.
    dados << QStringLiteral("INSERT INTO CADGRUPO (GRUPO, DB) VALUES ('', 7)")
          << QStringLiteral("INSERT INTO CADSUBGR (GRUPO, SUBGRUPO, DB) VALUES ('', '', 7)")
          << QStringLiteral("INSERT INTO CADGRUPO (GRUPO, DB) VALUES ('', 8)")
          << QStringLiteral("INSERT INTO CADSUBGR (GRUPO, SUBGRUPO, DB) VALUES ('', '', 8)")
          << QStringLiteral("UPDATE CADEST SET GRUPO = '', SUBGRUPO = ''")
          << QStringLiteral("INSERT INTO CADUNIMEDIDA (CODIGO, DESCR, SIGLA_TCE) VALUES (1, 'UNIDADE', '5678')");
    Inicia(dados, 7);
    // Stops the test here if the run is not bound to base 7, since none of the results below would
    // then mean anything.
    ASSERT_EQ(DM->CadCli->DB(), 7);
    dm->Verificar_Codigo_Contrato();
    dm->Verificar_Codigo_Produto();
    // The rows follow the order of the two calls, contract first and product second, and nothing
    // of '13/26' or '1.2' appears.
    EXPECT_EQ(Log(),
              QStringList({Erro(QStringLiteral("Código do Contrato fora do padrão do sistema!"), kComum,
                                QStringLiteral(" Verificar a formatação do contrato -  Entidade: 1 - Contrato: 12/26 - "
                                               "Ano Contrato: 2026")),
                           Erro(QStringLiteral("Código do Produto fora do padrão do sistema!"), kComum,
                                QStringLiteral("Verificar a formatação do Código do Produto no COMPRAS!  Cod. Produto: "
                                               "1.1 - Descrição: SETE"))}));
    // Link 2 stays empty although contract '13/26' exists in base 8. Link 1 is filled even though
    // the code '12/26' is out of pattern, so the repair does not depend on the check of the shape.
    EXPECT_EQ(Texto(QStringLiteral("SELECT LIST(PK_CPFCONTRATOS || '=' || COALESCE(FK_CONTRATOS, 0), ' ') FROM "
                                   "(SELECT * FROM CPFCONTRATOS ORDER BY 1)")),
              QStringLiteral("1=1 2=0"));
    // The unit was inserted without a base and is still cut from '5678' to '678' in a run for base
    // 7.
    EXPECT_EQ(Texto(QStringLiteral("SELECT SIGLA_TCE FROM CADUNIMEDIDA")), QStringLiteral("678"));
}

} // namespace VerificacoesLicitacaoTest_
