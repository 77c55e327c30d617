/*
 * Runs the database helpers against an installation built anew for each test, whose 2026 base gets
 * one CADCLI row before the global DM is created. Tests then put rows in through DM->Conexao and
 * check what the functions under test make of them, so DM is the state that both sides share.
 * Dialogs go to a scripted service, which lets a test tell a silent answer from a message box. The
 * previous year's base does not come with the fixture; a test that needs it creates it itself.
 */
#include "core/Configuracao.h"
#include "core/FuncoesBD.h"
#include "core/IFluxoKWIM.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"

#include <gtest/gtest.h>

namespace FuncoesBDTest_ {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

const QString kIni = QStringLiteral("GAVROPARAM.ini");
const QString kSecao = QStringLiteral("ANEXO8");

class FuncoesBD : public ::testing::Test {
protected:
    FuncoesBD() : inst(QStringLiteral("2026"), false)
    {
        // The row is written over a separate connection, closed before CriaDM, so the data module
        // already finds it when it is created. Moving CriaDM up would let DM start on a base
        // without this row.
        TFDConnection c;
        Configura_Conexao_Suite(c, inst.CaminhoBase(QStringLiteral("2026")));
        c.ExecSQL(QStringLiteral("insert into CADCLI (PK_CADCLI, DB, MEXER) values (-1, -1, '2026')"));
        c.Close();
        inst.CriaDM();
    }

    // Writes the row with plain SQL instead of Grava_IniDB, so the reading tests do not depend on
    // the writer. File and section are fixed; rows can differ only in user, key and value.
    void insereIni(int usuario, const QString& chave, const QString& valor)
    {
        DM->Conexao.ExecSQL(QStringLiteral("insert into TAB_INIDB (CODIGO_USER, ARQUIVO, SECAO, CHAVE, VALOR) "
                                           "values (:U, :A, :S, :C, :V)"),
                            {usuario, kIni, kSecao, chave, valor});
    }

    // Permissao_Usuario takes no login argument, so the login has to reach it through the session
    // in DM. The session is replaced as a whole; fields other than Login return to their defaults.
    void defineLogin(const QString& login)
    {
        TDM::TSessao s;
        s.Login = login;
        DM->setSessao(s);
    }

    TestInstalacao inst;
    ScriptedDialogService dialogs;
    // Takes dialogs by reference, so it must stay declared after it: members are destroyed in
    // reverse order, and the scope then ends while the service still exists.
    DialogServiceScope scope{dialogs};
};


TEST_F(FuncoesBD, ASettingIsTheUsersElseAnyUsersElseEmpty)
{
    insereIni(1, QStringLiteral("PROPRIA"), QStringLiteral("do usuário 1"));
    insereIni(2, QStringLiteral("PROPRIA"), QStringLiteral("do usuário 2"));
    insereIni(2, QStringLiteral("COMUM"), QStringLiteral("1234,56"));

    // PROPRIA has a row for both users and each gets his own. COMUM exists for user 2 alone, so
    // user 1 is answered with "1234,56". The key "propria" finds nothing, because keys are matched
    // with their case.
    struct Caso {
        const char* chave;
        int usuario;
        const char* valor;
    } casos[] = {
        {"PROPRIA", 1, "do usuário 1"},
        {"PROPRIA", 2, "do usuário 2"},
        {"COMUM", 1, "1234,56"},
        {"NENHUMA", 1, ""},
        {"propria", 1, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        EXPECT_EQ(Le_IniDB(c.usuario, kIni, kSecao, QString::fromUtf8(c.chave), false), u(c.valor));
    }
    // The fallback to other users stays within one file: PROPRIA has two rows under kIni, yet
    // under OUTRO.ini the answer is empty.
    EXPECT_EQ(Le_IniDB(1, QStringLiteral("OUTRO.ini"), kSecao, QStringLiteral("PROPRIA"), false), QString());
}

// Of several other users' values, the one of the lowest user number,
// whatever order the rows were written in.
TEST_F(FuncoesBD, AnotherUsersSettingIsTheLowestUserNumbers)
{
    // User 3 is neither the first nor the last row written, so an answer that followed the writing
    // order would show "7,00" or "12,00" instead of "3,00".
    insereIni(7, QStringLiteral("RECEITA_FUNDEB"), QStringLiteral("7,00"));
    insereIni(3, QStringLiteral("RECEITA_FUNDEB"), QStringLiteral("3,00"));
    insereIni(12, QStringLiteral("RECEITA_FUNDEB"), QStringLiteral("12,00"));
    insereIni(3, QStringLiteral("OUTRA"), QStringLiteral("x"));
    // Users 1, 5 and 99 have no row and get user 3's value, whether their own number is below or
    // above 3. Users 7 and 12 keep their own, although 3 is lower.
    struct Caso {
        int usuario;
        const char* valor;
    } casos[] = {{1, "3,00"}, {5, "3,00"}, {99, "3,00"}, {7, "7,00"}, {12, "12,00"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.usuario);
        EXPECT_EQ(Le_IniDB(c.usuario, kIni, kSecao, QStringLiteral("RECEITA_FUNDEB"), false), u(c.valor));
    }
}

TEST_F(FuncoesBD, WritingASettingUpdatesOrInsertsTheUsersOwnRow)
{
    insereIni(2, QStringLiteral("APLICACAO_FUNDEB"), QStringLiteral("10,00"));
    // User 1 sees "10,00" here through the fallback, without owning a row. The writes below must
    // therefore look for his own row and not trust what a read returns, or they would change user
    // 2's.
    ASSERT_EQ(Le_IniDB(1, kIni, kSecao, QStringLiteral("APLICACAO_FUNDEB"), false), QStringLiteral("10,00"));

    EXPECT_TRUE(Grava_IniDB(1, kIni, kSecao, QStringLiteral("APLICACAO_FUNDEB"), QStringLiteral("20,00")));
    // The second write finds the row made by the first and updates it. The apostrophe would end a
    // quoted SQL literal, so reading the value back whole shows that it travels as data.
    EXPECT_TRUE(Grava_IniDB(1, kIni, kSecao, QStringLiteral("APLICACAO_FUNDEB"), u("30,00 d'água")));
    EXPECT_EQ(Le_IniDB(1, kIni, kSecao, QStringLiteral("APLICACAO_FUNDEB"), false), u("30,00 d'água"));
    EXPECT_EQ(Le_IniDB(2, kIni, kSecao, QStringLiteral("APLICACAO_FUNDEB"), false), QStringLiteral("10,00"));
    // One row of user 2 plus one of user 1. Three would mean that the second write inserted again
    // instead of updating.
    EXPECT_EQ(DM->Conexao.ExecSQLScalar(QStringLiteral("select count(*) from TAB_INIDB")).toInt64(), 2);

    // A failure is answered, not raised.
    EXPECT_FALSE(Grava_IniDB(1, kIni, kSecao, QString(201, QLatin1Char('X')), QStringLiteral("1")));
    // The 201-character key makes the write fail, and the false result is the whole report;
    // Executa_Comando, by contrast, shows a message box when its statement fails.
    EXPECT_TRUE(dialogs.Calls().empty());
}

TEST_F(FuncoesBD, WithoutThePreviousYearsDatabaseASettingIsEmptyAndSilent)
{
    // The current year does hold a value, so the empty answer below also shows that a read of the
    // previous year does not fall back to this one.
    insereIni(1, QStringLiteral("RECEITA_FUNDEB"), QStringLiteral("5,00"));
    EXPECT_EQ(Le_IniDB(1, kIni, kSecao, QStringLiteral("RECEITA_FUNDEB"), true), QString());
    EXPECT_TRUE(dialogs.Calls().empty());
}

TEST_F(FuncoesBD, ThePreviousYearsSettingIsReadFromItsDatabase)
{
    // The earlier year is the one before the client record's exercise.
    ASSERT_EQ(DM->CadCli->Exercicio(), QStringLiteral("2026"));
    // The base must exist before the connection below is configured for it. The row cannot go in
    // through insereIni, which writes over DM->Conexao and so into the current year.
    inst.CriaBase(QStringLiteral("2025"));
    TFDConnection c;
    Configura_Conexao_Suite(c, inst.CaminhoBase(QStringLiteral("2025")));
    c.ExecSQL(QStringLiteral("insert into TAB_INIDB (CODIGO_USER, ARQUIVO, SECAO, CHAVE, VALOR) "
                             "values (1, :A, :S, 'RECEITA_FUNDEB', '7,00')"),
              {kIni, kSecao});
    insereIni(1, QStringLiteral("RECEITA_FUNDEB"), QStringLiteral("5,00"));

    // Both years hold the same user, file, section and key, so the last argument alone decides
    // between "7,00" from 2025 and "5,00" from 2026.
    EXPECT_EQ(Le_IniDB(1, kIni, kSecao, QStringLiteral("RECEITA_FUNDEB"), true), QStringLiteral("7,00"));
    EXPECT_EQ(Le_IniDB(1, kIni, kSecao, QStringLiteral("RECEITA_FUNDEB"), false), QStringLiteral("5,00"));
}

TEST_F(FuncoesBD, PermissionsComeFromTheRowElseFromTheLoginRule)
{
    // The null INC must read as "N", which turns S, null, N, S into "SNNS". Module and option are
    // stored in mixed case and asked for in other cases, so both are compared without case.
    DM->Conexao.ExecSQL(QStringLiteral("insert into PERMISSAO (CODIGO, MODULO, OPCAO, CAD, INC, ALT, EXC) "
                                       "values ('A''1', 'Contas', 'AnexosKX', 'S', null, 'N', 'S')"));
    // A row wins even over a login that would otherwise have full access: "@suporte" gets "SNNS"
    // for the stored option and "SSSS" for ACTARQERRO, which has no row. Without a row, "master"
    // in either case or a leading "@" grants all four rights; an "@" inside the login, as in
    // "joao@x", grants none.
    struct Caso {
        const char* codigo;
        const char* login;
        const char* opcao;
        const char* esperado; // CAD INC ALT EXC
    } casos[] = {
        {"A'1", "joao", "ANEXOSKX", "SNNS"},
        {"A'1", "@suporte", "anexoskx", "SNNS"},
        {"A'1", "@suporte", "ACTARQERRO", "SSSS"},
        {"B2", "master", "ANEXOSKX", "SSSS"},
        {"B2", "MASTER", "ANEXOSKX", "SSSS"},
        {"B2", "joao", "ANEXOSKX", "NNNN"},
        {"B2", "joao@x", "ANEXOSKX", "NNNN"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + " " + c.login + " " + c.opcao);
        defineLogin(QString::fromUtf8(c.login));
        const TPermissaoUsuarioKWIM p =
            Permissao_Usuario(QString::fromUtf8(c.codigo), QStringLiteral("contas"), QString::fromUtf8(c.opcao));
        // Joining the four flags in the order CAD, INC, ALT, EXC checks them in one comparison,
        // and a failure shows which of them differs.
        EXPECT_EQ(p.AcessaCadastro + p.Inclui + p.Altera + p.Exclui, QString::fromUtf8(c.esperado));
    }
}

TEST_F(FuncoesBD, TheNameSearchConditionHoldsTheTypedTextOnlyInItsParameters)
{
    // The text is split at ";" and upper-cased to suit Upper(NOME). The first part is anchored to
    // the start of the name, "JOAO%", while the second may stand anywhere, "%SILVA%".
    const TFiltroLike f = Filtro_Like(QStringLiteral("NOME"), QStringLiteral("joao;silva"));
    EXPECT_EQ(f.condicao, QStringLiteral(" (Upper(NOME) like :FILTRO_LIKE1) AND  (Upper(NOME) like :FILTRO_LIKE2)"));
    EXPECT_EQ(f.nomes, (std::vector<QString>{QStringLiteral("FILTRO_LIKE1"), QStringLiteral("FILTRO_LIKE2")}));
    EXPECT_EQ(f.valores, (std::vector<Variant>{QStringLiteral("JOAO%"), QStringLiteral("%SILVA%")}));

    // Blanks around the first part are dropped, giving "D'ÁVILA%", but the blank before the second
    // stays, giving "% X'...". Quotes stay in the values and do not reach the condition.
    const TFiltroLike q = Filtro_Like(QStringLiteral("S.NOME"), u(" d'ávila ; x' or '1'='1"));
    EXPECT_EQ(q.condicao, QStringLiteral(" (Upper(S.NOME) like :FILTRO_LIKE1) AND  (Upper(S.NOME) like :FILTRO_LIKE2)"));
    EXPECT_EQ(q.valores, (std::vector<Variant>{u("D'ÁVILA%"), QStringLiteral("% X' OR '1'='1%")}));

    // Run against the users' names.
    const char* nomes[] = {"JOAO DA SILVA", "JOAO D'AVILA", "MARIA SILVA", "D'AVILA NETO"};
    int n = 0;
    for (const char* nome : nomes)
        DM->Conexao.ExecSQL(QStringLiteral("insert into SENHA (CODIGO, NOME) values (:C, :N)"),
                            {QString::number(++n), QString::fromUtf8(nome)});
    // "d'avila" finds D'AVILA NETO but not JOAO D'AVILA, because the first part is anchored. In
    // ";silva" the empty first part excludes nobody and the second finds both SILVA names. The
    // text with quotes matches no name; read as SQL, its true comparison would have brought rows
    // back.
    struct Caso {
        const char* texto;
        int linhas;
    } casos[] = {{"joao;silva", 1}, {"joao", 2}, {"d'avila", 1}, {"x' or '1'='1", 0}, {";silva", 2}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const TFiltroLike cond = Filtro_Like(QStringLiteral("NOME"), QString::fromUtf8(c.texto));
        // The condition begins with a blank, so it can be joined directly to "where".
        EXPECT_EQ(DM->Conexao.ExecSQLScalar(QStringLiteral("select count(*) from SENHA where") + cond.condicao,
                                            cond.valores)
                      .toInt64(),
                  c.linhas);
    }
}

TEST_F(FuncoesBD, AStatementThatFailsIsReportedInAMessageBox)
{
    Executa_Comando(QStringLiteral("insert into SENHA (CODIGO, NOME) values ('1', 'JOAO')"));
    Executa_Comando(QStringLiteral("update SENHA set NOME = :NOME where CODIGO = :CODIGO"), {u("JOÃO D'ÁVILA"), "1"});
    EXPECT_EQ(DM->Conexao.ExecSQLScalar(QStringLiteral("select NOME from SENHA")).toString(), u("JOÃO D'ÁVILA"));
    EXPECT_TRUE(dialogs.Calls().empty());

    // Code '1' is already taken and the next table does not exist. Neither failure may raise, or
    // the second statement would not run and the count of two boxes would not be reached.
    Executa_Comando(QStringLiteral("insert into SENHA (CODIGO, NOME) values ('1', 'REPETIDO')"));
    Executa_Comando(QStringLiteral("update TABELA_NENHUMA set X = 1"));
    const auto calls = dialogs.Calls();
    ASSERT_EQ(calls.size(), 2u);
    // Two different database errors give the same fixed text, so callers cannot learn the cause
    // from the box.
    for (const auto& call : calls) {
        EXPECT_EQ(call.kind, ScriptedDialogService::Kind::MessageBox);
        EXPECT_EQ(call.text, u("Erro no processo de gravação do registro.\rTente Novamente!"));
        EXPECT_EQ(call.title, u("Atenção"));
        EXPECT_EQ(call.icon, MessageBoxIcon::Error);
        EXPECT_EQ(call.boxButtons, MessageBoxButtons::OK);
    }
}

// A facade whose integration state the test sets.
class FluxoFixo : public IFluxoKWIM {
public:
    explicit FluxoFixo(bool integrado) : m_integrado(integrado) {}
    bool Integrado() const override { return m_integrado; }
    bool LoginEfetuado() const override { return false; }
    bool HabilitaServidorArquivos() const override { return false; }
    std::optional<QByteArray> DownloadArquivo(QString&, qint64) override { return std::nullopt; }

private:
    bool m_integrado;
};

TEST_F(FuncoesBD, TheAttachmentStoreServesWhereItsParameterSaysSoAndTheDocumentFlowIsOff)
{
    enum class Fluxo { Nenhum, NaoIntegrado, Integrado };
    // Only "S" together with a facade that is absent or not integrated gives true. An integrated
    // facade overrides "S", and a missing row counts like "N".
    struct Caso {
        const char* parametro; // nullptr: no row
        Fluxo fluxo;
        bool esperado;
    } casos[] = {
        {nullptr, Fluxo::Nenhum, false},  {"N", Fluxo::Nenhum, false},       {"S", Fluxo::Nenhum, true},
        {"S", Fluxo::NaoIntegrado, true}, {"S", Fluxo::Integrado, false},    {"N", Fluxo::NaoIntegrado, false},
        {"N", Fluxo::Integrado, false},   {nullptr, Fluxo::Integrado, false},
    };
    for (const Caso& c : casos) {
        // Each case starts without a row: the nullptr cases need none, and the others insert the
        // same key -1 again.
        DM->Conexao.ExecSQL(QStringLiteral("delete from CONFIG_KWIM"));
        if (c.parametro)
            DM->Conexao.ExecSQL(QStringLiteral("insert into CONFIG_KWIM (PK_CONFIG_KWIM, MODULO, PARAMETRO, VALOR) "
                                               "values (-1, 'ANEXOS', 'USA_FILESERVER', :V)"),
                                {QString::fromLatin1(c.parametro)});
        // Nenhum sets a null pointer explicitly, so the facade of the case before does not linger.
        DM->setFluxoKWIM(c.fluxo == Fluxo::Nenhum ? nullptr : std::make_shared<FluxoFixo>(c.fluxo == Fluxo::Integrado));
        EXPECT_EQ(Usa_FileServer(), c.esperado)
            << (c.parametro ? c.parametro : "sem linha") << " fluxo " << static_cast<int>(c.fluxo);
    }
}

TEST_F(FuncoesBD, TheFacadeMadeByTheStartTaskIsKeptAndAFailedOneLeavesNone)
{
    // Creation is started and awaited in two steps, so FluxoKWIM is read only after the wait. The
    // exception thrown by the task does not come out of the wait; it shows only as a null facade.
    DM->IniciaCriacaoFluxoKWIM([]() -> std::shared_ptr<IFluxoKWIM> { throw Exception(QStringLiteral("sem banco")); });
    DM->AguardaCriacaoFluxoKWIM();
    EXPECT_EQ(DM->FluxoKWIM(), nullptr);

    // A failed start does not block a later one: the second task's facade is stored and keeps its
    // state.
    DM->IniciaCriacaoFluxoKWIM([] { return std::make_shared<FluxoFixo>(true); });
    DM->AguardaCriacaoFluxoKWIM();
    ASSERT_NE(DM->FluxoKWIM(), nullptr);
    EXPECT_TRUE(DM->FluxoKWIM()->Integrado());
}

} // namespace FuncoesBDTest_
