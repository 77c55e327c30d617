/*
 * Checks where Pasta_Configuracao says a settings file lives: in the program folder, or in a
 * private copy per user below APPDATA when TERMINAL_SERVICES is S. The other tests cover the
 * values read from settings files, the connection parameters made from them, and the reading of
 * environment variables. The folder tests set the process-wide program folder and APPDATA through
 * guard objects, so the user's real profile stays out of play.
 */
#include "ConfiguracaoTestUtil.h"

#include "core/Configuracao.h"
#include "platform/db/TFDConnection.h"
#include "platform/testkit/Printers.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace ConfiguracaoPastaTest_ {

// A file that cannot be opened reads as empty.
QByteArray Conteudo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}


TEST(PastaConfiguracao, TerminalServicesGiveEachUserAPrivateCopy)
{
    // Two levels are needed because the folder above the program folder, "Quelvani Cidade",
    // becomes part of the private path in the second case.
    PastaProgramaTemporaria pasta(QStringLiteral("Quelvani Cidade/KWIM"));
    const QString appdata = pasta.Raiz() + "appdata";
    VariavelDeTeste env("APPDATA", appdata);
    struct Caso {
        const char* porInstalacao;
        QString privada;
    };
    const std::vector<Caso> casos = {
        {"N", appdata + "/Quelvani/KWIM_8/"},
        // The folder above the program folder, blanks as "_", keeps installations apart.
        {"S", appdata + "/Quelvani/Quelvani_Cidade/KWIM_8/"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.porInstalacao);
        // Rewrites the program's own file for each case. The two cases have different private
        // folders, so the copy left by the first does not stand in the way of the second.
        pasta.Kwim({{"TERMINAL_SERVICES", " S "},
                    {"TERMINAL_SERVICES_INSTALL_QUELVANI_CIDADE_KWIM_EXES", c.porInstalacao},
                    {"Ano", "2026"},
                    {"SO_Servidor", "LINUX"},
                    {"Caminho_Base_Dados", "/programa/"}});
        EXPECT_EQ(Pasta_Configuracao("KWIM.INI"), c.privada);
        // The first call has created the copy, byte for byte the same as the program's file.
        EXPECT_EQ(Conteudo(c.privada + "KWIM.INI"), Conteudo(pasta.Programa() + "KWIM.INI"));
        // From now on the user's copy is the one read, and it is not replaced.
        GravaArquivo(c.privada + "KWIM.INI",
                     TextoIni({{"TERMINAL_SERVICES", "S"}, {"Ano", "2030"}, {"SO_Servidor", "LINUX"}, {"Caminho_Base_Dados", "/meu/"}}));
        EXPECT_EQ(Pasta_Configuracao("KWIM.INI"), c.privada);
        // Year 2030 and folder /meu/ stand only in the user's copy. The program's file would give
        // 2026 and /programa/.
        EXPECT_EQ(Retorna_Caminho("B"), "/meu/ARQ2030/");
    }
}

// Passing true overwrites a private copy that already exists. The old copy is given different
// content first, so that the replacement can be seen.
TEST(PastaConfiguracao, ForcedCopyReplacesThePrivateOne)
{
    PastaProgramaTemporaria pasta;
    VariavelDeTeste env("APPDATA", pasta.Raiz() + "appdata");
    pasta.Kwim({{"TERMINAL_SERVICES", "S"}, {"Ano", "2026"}});
    const QString privada = Pasta_Configuracao("KWIM.INI");
    ASSERT_EQ(privada, pasta.Raiz() + "appdata/Quelvani/KWIM_8/");
    GravaArquivo(privada + "KWIM.INI", "[KWIM]\r\nAno=1999\r\n");
    EXPECT_EQ(Pasta_Configuracao("KWIM.INI", true), privada);
    EXPECT_EQ(Conteudo(privada + "KWIM.INI"), Conteudo(pasta.Programa() + "KWIM.INI"));
}

// Each case takes away one condition for a private copy: the setting, the source file, a usable
// APPDATA, or a place where the folder can be created.
TEST(PastaConfiguracao, ProgramFolderWheneverThereIsNoPrivateCopy)
{
    PastaProgramaTemporaria pasta;
    const QString appdata = pasta.Raiz() + "appdata";
    // A plain file by this name makes it impossible to create folders below that path.
    GravaArquivo(pasta.Raiz() + "ocupado", "um arquivo no lugar da pasta");
    struct Caso {
        const char* nome;
        Chaves ini;
        std::optional<QString> appdata;
        const char* arquivo;
    };
    const std::vector<Caso> casos = {
        {"sem terminal services", {{"TERMINAL_SERVICES", "N"}}, appdata, "KWIM.INI"},
        {"chave ausente", {{"Ano", "2026"}}, appdata, "KWIM.INI"},
        {"arquivo ausente na pasta do programa", {{"TERMINAL_SERVICES", "S"}}, appdata, "GAVRO.INI"},
        {"APPDATA ausente", {{"TERMINAL_SERVICES", "S"}}, std::nullopt, "KWIM.INI"},
        {"APPDATA em branco", {{"TERMINAL_SERVICES", "S"}}, QStringLiteral("  "), "KWIM.INI"},
        {"pasta privada impossível", {{"TERMINAL_SERVICES", "S"}}, pasta.Raiz() + "ocupado", "KWIM.INI"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Lives for one pass of the loop, so the earlier value of APPDATA is back before the next
        // case sets its own.
        VariavelDeTeste env("APPDATA", c.appdata);
        pasta.Kwim(c.ini);
        EXPECT_EQ(Pasta_Configuracao(QString::fromUtf8(c.arquivo)), pasta.Programa());
        // Looks below the usual folder even where APPDATA is something else, to show that no copy
        // was made on the side.
        EXPECT_FALSE(QFileInfo::exists(appdata + "/Quelvani/KWIM_8/" + c.arquivo));
    }
}

TEST(PastaConfiguracao, EachCallRunsTheRegisteredErrorHandlerInstaller)
{
    PastaProgramaTemporaria pasta;
    int instalacoes = 0;
    Define_Instalador_Tratamento_Excecao([&] { ++instalacoes; });
    Pasta_Configuracao("KWIM.INI");
    Pasta_Configuracao("KWIM.INI");
    EXPECT_EQ(instalacoes, 2);
    // An empty function takes the registration back. This has to happen before the test ends,
    // because the registered lambda refers to the local counter.
    Define_Instalador_Tratamento_Excecao({});
    Instala_Tratamento_Excecao();
    EXPECT_EQ(instalacoes, 2);
}

TEST(ConfiguracaoModulo, SuiteValuesComeFromTheSettingsFileWithTheirDefaults)
{
    PastaProgramaTemporaria pasta;
    // There is no settings file yet, so these are the built-in defaults. The second read below
    // sees the new file, so the values are not kept from the first.
    TConfiguracaoModulo m = Le_Configuracao_Modulo();
    EXPECT_EQ(m.UsuarioBanco, "MUQHTTT3");
    EXPECT_EQ(m.SenhaBanco, "wolk");
    EXPECT_EQ(m.ChaveCripto, "%#@&");
    EXPECT_EQ(m.AutorRelatorios, "KWIM Sistemas");

    GravaArquivo(pasta.Programa() + "gavro.ini",
                 "[BANCO]\r\nUsuario=OUTRO\r\nSenha=segredo\r\n[CRIPTO]\r\nChave=abcd\r\n[RELATORIOS]\r\nAutor=Fulano\r\n");
    m = Le_Configuracao_Modulo();
    EXPECT_EQ(m.UsuarioBanco, "OUTRO");
    EXPECT_EQ(m.SenhaBanco, "segredo");
    EXPECT_EQ(m.ChaveCripto, "abcd");
    EXPECT_EQ(m.AutorRelatorios, "Fulano");
}

TEST(ConfiguracaoModulo, SuiteConnectionParametersNeverShowThePassword)
{
    PastaProgramaTemporaria pasta;
    GravaArquivo(pasta.Programa() + "GAVRO.INI", "[BANCO]\r\nUsuario=OUTRO\r\nSenha=segredo\r\n");
    TFDConnection c;
    Configura_Conexao_Suite(c, "srv:/dados/KWIM2026.FDB");
    EXPECT_EQ(c.Params().Database(), "srv:/dados/KWIM2026.FDB");
    EXPECT_EQ(c.Params().UserName(), "OUTRO");
    EXPECT_EQ(c.Params().Password(), "segredo");
    EXPECT_EQ(c.Params().RoleName(), "RoleName");
    EXPECT_EQ(c.Params().Value(u"CharacterSet"), "WIN1252");
    EXPECT_EQ(c.Params().Value(u"SQLDialect"), "3");
    // The password is held for connecting, as checked above, but the masked text must leave it
    // out.
    EXPECT_FALSE(c.Params().MaskedText().contains("segredo"));
}

TEST(VariavelAmbiente, ValueOrEmpty)
{
    VariavelDeTeste a("GAVRO_TESTE_VAR", QStringLiteral("valor ção"));
    EXPECT_EQ(Variavel_Ambiente("GAVRO_TESTE_VAR"), QString::fromUtf8("valor ção"));
    // Guards nest: this one unsets the variable and, being destroyed first, puts back the value
    // set by the one before it.
    VariavelDeTeste b("GAVRO_TESTE_VAR", std::nullopt);
    EXPECT_EQ(Variavel_Ambiente("GAVRO_TESTE_VAR"), "");
}

} // namespace ConfiguracaoPastaTest_
