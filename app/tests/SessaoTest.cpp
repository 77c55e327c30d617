#include "AppTestUtil.h"

#include "app/Sessao.h"
#include "core/TCadCli.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDScript.h"
#include "platform/testkit/Printers.h"
#include "platform/testkit/Scopes.h"

#include <QCommandLineParser>
#include <QDir>
#include <gtest/gtest.h>

namespace SessaoTest_ {

QString recusa(TDM& dm, const TSessaoInformada& s)
{
    try {
        VerificaSessao(dm, s);
    } catch (const Exception& e) {
        return e.Message();
    }
    return QString();
}


TEST(Sessao, OptionsAndPasswordFromTheEnvironment)
{
    const EnvironmentScope senha(kVariavelSenha, QByteArray("s3nh@"));
    QCommandLineParser parser;
    AdicionaOpcoesSessao(parser);
    ASSERT_TRUE(parser.parse({QStringLiteral("gavro"), QStringLiteral("--codigo"), QStringLiteral("12"),
                              QStringLiteral("--login"), QStringLiteral("MARIA"), QStringLiteral("--usuario"),
                              QStringLiteral("MARIA DA SILVA"), QStringLiteral("--db"), QStringLiteral("3")}));
    const TSessaoInformada s = LeSessaoInformada(parser);
    EXPECT_EQ(s.Codigo, "12");
    EXPECT_EQ(s.Login, "MARIA");
    EXPECT_EQ(s.Usuario, "MARIA DA SILVA");
    EXPECT_EQ(s.DB, "3");
    EXPECT_EQ(s.Senha, "s3nh@");
    // Programs the module starts later do not inherit the password.
    EXPECT_FALSE(qEnvironmentVariableIsSet(kVariavelSenha));
}

TEST(Sessao, SessionsThatDoNotMatchTheUserAreRefused)
{
    AppInstalacao app;
    app.usuario("12", "MARIA", "MARIA DA SILVA", "SSSSSSSSSS");
    app.usuario("7", "MASTER", "ADMINISTRADOR", "SSSSSSSSSS");
    struct Caso {
        const char* nome;
        TSessaoInformada sessao;
        const char* inicio; // empty: accepted
    };
    const std::vector<Caso> casos = {
        {"aceita", AppInstalacao::sessao("12", "MARIA", "MARIA DA SILVA"), ""},
        {"login em outra caixa", AppInstalacao::sessao("12", " maria ", "MARIA DA SILVA", "3"), ""},
        {"nome em outra caixa e com brancos", AppInstalacao::sessao("12", "MARIA", " maria da silva "), ""},
        {"master com o seu nome", AppInstalacao::sessao("7", "MASTER", "ADMINISTRADOR"), ""},
        {"usuário desconhecido", AppInstalacao::sessao("99", "MARIA", "MARIA DA SILVA"),
         "O usuário informado (código 99) não está cadastrado nesta base de dados."},
        {"código longo demais", AppInstalacao::sessao("1234567", "MARIA", "X"),
         "O usuário informado (código 1234567) não está cadastrado nesta base de dados."},
        {"login de outro usuário", AppInstalacao::sessao("12", "MASTER", "MARIA DA SILVA"),
         "O login informado (MASTER) não é o do usuário de código 12."},
        {"nome MASTER emprestado", AppInstalacao::sessao("12", "MARIA", "MASTER"),
         "O nome de usuário informado (MASTER) não é o do usuário de código 12."},
        {"nome de outro usuário", AppInstalacao::sessao("12", "MARIA", "ADMINISTRADOR"),
         "O nome de usuário informado (ADMINISTRADOR) não é o do usuário de código 12."},
        {"nome que não é o do cadastro", AppInstalacao::sessao("12", "MARIA", "MARIA"),
         "O nome de usuário informado (MARIA) não é o do usuário de código 12."},
        {"master sem o seu nome", AppInstalacao::sessao("7", "MASTER", "MASTER"),
         "O nome de usuário informado (MASTER) não é o do usuário de código 7."},
        {"sem código", AppInstalacao::sessao("", "MARIA", "MARIA DA SILVA"),
         "O módulo deve ser iniciado pelo sistema KWIM"},
        {"sem login", AppInstalacao::sessao("12", "", "MARIA DA SILVA"),
         "O módulo deve ser iniciado pelo sistema KWIM"},
        {"base não numérica", AppInstalacao::sessao("12", "MARIA", "MARIA DA SILVA", "três"),
         "O número da base de dados informado não é válido: três"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString msg = recusa(app.dm(), c.sessao);
        if (*c.inicio == 0) {
            EXPECT_EQ(msg, QString());
        } else {
            EXPECT_TRUE(msg.startsWith(QString::fromUtf8(c.inicio))) << msg.toStdString();
            EXPECT_TRUE(msg.endsWith(QString::fromUtf8("\rO módulo será finalizado."))) << msg.toStdString();
        }
    }
}

TEST(Sessao, TheWindowTakesTheSessionTheUserNumberAndTheDatabaseNumber)
{
    AppInstalacao app;
    app.dm().Conexao.ExecSQL("INSERT INTO VERSAO (NROSCRIPT) VALUES (15344)");
    app.dm().Conexao.ExecSQL("INSERT INTO CADCLI (PK_CADCLI, DB, CLNT1, MEXER) VALUES (2, 3, 'BASE TRÊS', '2026')");
    app.usuario("12", "MARIA", "MARIA DA SILVA", "S", 41);

    AssumeSessao(app.dm(), AppInstalacao::sessao("12", "MARIA", "MARIA DA SILVA", " 3 "));
    EXPECT_EQ(app.dm().getKWIM_Codigo(), "12");
    EXPECT_EQ(app.dm().getKWIM_Login(), "MARIA");
    EXPECT_EQ(app.dm().getKWIM_Usuario(), "MARIA DA SILVA");
    EXPECT_EQ(app.dm().Sessao().Senha, "segredo");
    EXPECT_EQ(app.dm().getKWIM_NumeroUsuario(), "41");
    EXPECT_EQ(app.dm().CadCli->DB(), 3);

    AssumeSessao(app.dm(), AppInstalacao::sessao("12", "MARIA", "MARIA DA SILVA"));
    EXPECT_EQ(app.dm().CadCli->DB(), -1);
}

TEST(Sessao, TheDemoUserIsAccepted)
{
    AppInstalacao app;
    TFDScript script(app.dm().Conexao);
    script.ExecuteFile(QDir(QStringLiteral(GAVRO_SCHEMA_DIR)).filePath(QStringLiteral("demo/070_senha.sql")));
    const TSessaoInformada demo = AppInstalacao::sessao("1", "CONTADOR", "HELENA MARQUES COSTA");
    EXPECT_EQ(recusa(app.dm(), demo), QString());
    const QString permissao = app.dm().EvCrip().CriptoBinToText(
        app.dm().Conexao.ExecSQLScalar("SELECT PERMISSAO FROM SENHA WHERE LOGIN = 'CONTADOR'").toString());
    EXPECT_EQ(permissao, "SSSSSSSSSS");
}

} // namespace SessaoTest_
