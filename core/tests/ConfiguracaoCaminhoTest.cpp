/*
 * Checks how Retorna_Caminho turns a short code into a path built from the keys of KWIM.INI. Each
 * test writes the INI in a temporary program folder first and then compares the returned text,
 * separators included. A filled Servidor key selects server mode, where database paths carry a
 * server prefix and workstation paths come from Diretorio_Servidor; an empty or absent one selects
 * local mode, where everything hangs below Caminho_Base_Dados. Some codes also create the folder
 * they name, so the last tests look at the disk as well.
 */
#include "ConfiguracaoTestUtil.h"

#include "core/Configuracao.h"
#include "platform/base/Exception.h"
#include "platform/testkit/Printers.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace ConfiguracaoCaminhoTest_ {

struct CasoCaminho {
    const char* codigo;
    const char* esperado;
};

// Writes the INI once and runs all the rows against it. Each call has its own temporary folder, so
// two tables in one test share no keys. EXPECT_EQ lets the remaining rows run after a mismatch,
// and the trace names the code that failed.
void ConfereTabela(const Chaves& ini, const std::vector<CasoCaminho>& casos)
{
    PastaProgramaTemporaria pasta;
    pasta.Kwim(ini);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(Retorna_Caminho(QString::fromUtf8(c.codigo)), QString::fromUtf8(c.esperado));
    }
}

// The two servers and three folders all differ, so a path built from the wrong key cannot match by
// chance. SO_Servidor and the TABDEF keys are left out on purpose of the defaults: backslashes,
// and TB derived from Servidor and Caminho_Base_Dados.
const Chaves kServidorWindows = {
    {"Ano", "2024"},
    {"Servidor", "srv"},
    {"ServidorFOTOS", "fotosrv"},
    {"Caminho_Base_Dados", "C:\\SISTEMA\\KWIM_8\\DADOS\\"},
    {"Caminho_Base_Fotos", "C:\\IMAGENS\\"},
    {"Diretorio_Servidor", "X:\\Kwim_8\\REDE\\"},
};


TEST(RetornaCaminho, ServerModeTable)
{
    // A number after the letters shifts the year and a missing one counts as 1: with 2024, BA3
    // gives 2021, DS gives 2025 and BS3 gives 2027. In B2A to B5A the shift is the digit before
    // the A and whatever follows is ignored, so B5A9 is 2024 - 5 = 2019.
    ConfereTabela(kServidorWindows,
                  {
                      {"D", "X:\\Kwim_8\\REDE\\ARQ2024\\"},
                      {"d", "X:\\Kwim_8\\REDE\\ARQ2024\\"},
                      {"DF", "X:\\Kwim_8\\REDE\\FOTOS\\"},
                      {"B", "srv:C:\\SISTEMA\\KWIM_8\\DADOS\\ARQ2024\\"},
                      {"BF", "fotosrv:C:\\IMAGENS\\FOTOS\\KWIMFOTOS.FDB"},
                      {"DA", "X:\\Kwim_8\\REDE\\ARQ2023\\"},
                      {"DA3", "X:\\Kwim_8\\REDE\\ARQ2021\\"},
                      {"DS", "X:\\Kwim_8\\REDE\\ARQ2025\\"},
                      {"DS2", "X:\\Kwim_8\\REDE\\ARQ2026\\"},
                      {"BA", "srv:C:\\SISTEMA\\KWIM_8\\DADOS\\ARQ2023\\"},
                      {"BA3", "srv:C:\\SISTEMA\\KWIM_8\\DADOS\\ARQ2021\\"},
                      {"ba1", "srv:C:\\SISTEMA\\KWIM_8\\DADOS\\ARQ2023\\"},
                      {"BP", "srv:C:\\SISTEMA\\KWIM_8\\DADOS\\ARQ2025\\"},
                      {"BP2", "srv:C:\\SISTEMA\\KWIM_8\\DADOS\\ARQ2026\\"},
                      {"BS", "srv:C:\\SISTEMA\\KWIM_8\\DADOS\\ARQ2025\\"},
                      {"BS3", "srv:C:\\SISTEMA\\KWIM_8\\DADOS\\ARQ2027\\"},
                      {"B2A", "srv:C:\\SISTEMA\\KWIM_8\\DADOS\\ARQ2022\\"},
                      {"B2AX", "srv:C:\\SISTEMA\\KWIM_8\\DADOS\\ARQ2022\\"},
                      {"B3A", "srv:C:\\SISTEMA\\KWIM_8\\DADOS\\ARQ2021\\"},
                      {"B4A", "srv:C:\\SISTEMA\\KWIM_8\\DADOS\\ARQ2020\\"},
                      {"B5A9", "srv:C:\\SISTEMA\\KWIM_8\\DADOS\\ARQ2019\\"},
                      {"TB", "srv:C:\\SISTEMA\\KWIM_8\\TABDEF\\"},
                      {"BK", "C:\\SISTEMA\\KWIM_8\\DADOS\\ARQ2024\\"},
                      {"BKF", "C:\\IMAGENS\\FOTOS\\KWIMFOTOS.FDB"},
                      {"BKA", "C:\\SISTEMA\\KWIM_8\\DADOS\\ARQ2023\\"},
                      {"BKT", "C:\\SISTEMA\\KWIM_8\\DADOS\\ARQ2024\\TEMP\\"},
                      {"AP", "X:\\Kwim_8\\REDE\\"},
                      {"EXE", "X:\\KWIM_8\\"},
                      {"XYZ", ""},
                      {"", ""},
                  });
}

// The workstation's folders in the workstation's separator, whatever system
// the server runs: a Windows workstation's "\\", a Linux one's "/".
TEST(RetornaCaminho, WorkstationFoldersTakeTheWorkstationsSeparator)
{
    PastaProgramaTemporaria pasta;
    // A real folder below the temporary root, because BKAD and TD create the folder they name.
    const QString linux = pasta.Raiz() + "rede/";
    struct Caso {
        const char* soServidor;
        QString estacao;
        const char* codigo;
        QString esperado;
    };
    std::vector<Caso> casos;
    // The expected paths do not use so: the same results under both server systems show that the
    // separator comes from the workstation's path alone.
    for (const char* so : {"LINUX", "WINDOWS"}) {
        casos.push_back({so, "X:\\KWIM\\", "D", "X:\\KWIM\\ARQ2024\\"});
        casos.push_back({so, "X:\\KWIM\\", "DF", "X:\\KWIM\\FOTOS\\"});
        casos.push_back({so, "X:\\KWIM\\", "DA1", "X:\\KWIM\\ARQ2023\\"});
        casos.push_back({so, "X:\\KWIM\\", "DS", "X:\\KWIM\\ARQ2025\\"});
        casos.push_back({so, linux, "D", linux + "ARQ2024/"});
        casos.push_back({so, linux, "DF", linux + "FOTOS/"});
        casos.push_back({so, linux, "DA1", linux + "ARQ2023/"});
        casos.push_back({so, linux, "DS", linux + "ARQ2025/"});
        casos.push_back({so, linux, "BKAD", linux + "ARQ2024/BCK/"});
        casos.push_back({so, linux, "TD", pasta.Raiz() + "rede/TABDEF/"});
    }
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.soServidor) + " " + c.estacao.toStdString() + " " + c.codigo);
        pasta.Kwim({{"Ano", "2024"},
                    {"Servidor", "srv"},
                    {"SO_Servidor", c.soServidor},
                    {"Caminho_Base_Dados", "C:\\DADOS\\"},
                    {"Diretorio_Servidor", c.estacao}});
        EXPECT_EQ(Retorna_Caminho(QString::fromUtf8(c.codigo)), c.esperado);
    }
}

// The system's name decides the separators that are added, while the configured folder is copied
// as written. With "linux" in small letters, /dados/ keeps its own slashes and the year folder
// still ends in a backslash: srv:/dados/ARQ2024\. EXE finds no KWIM_8 in /mnt/kwim/ and returns
// that folder whole.
TEST(RetornaCaminho, LinuxServerAndWorkstationUseSlash)
{
    ConfereTabela({{"Ano", "2024"},
                   {"Servidor", "srv"},
                   {"ServidorFOTOS", "fotosrv"},
                   {"SO_Servidor", "LINUX"},
                   {"Caminho_Base_Dados", "/dados/"},
                   {"Caminho_Base_Fotos", "/fotos/"},
                   {"Diretorio_Servidor", "/mnt/kwim/"}},
                  {
                      {"B", "srv:/dados/ARQ2024/"},
                      {"D", "/mnt/kwim/ARQ2024/"},
                      {"BA2", "srv:/dados/ARQ2022/"},
                      {"BF", "fotosrv:/fotos/FOTOS/KWIMFOTOS.FDB"},
                      {"TB", "srv:/dados/TABDEF/"},
                      {"BKT", "/dados/ARQ2024/TEMP/"},
                      {"EXE", "/mnt/kwim/"},
                  });
    // Anything but exactly LINUX keeps the backslash.
    ConfereTabela({{"Ano", "2024"}, {"Servidor", "srv"}, {"SO_Servidor", "linux"}, {"Caminho_Base_Dados", "/dados/"}},
                  {{"B", "srv:/dados/ARQ2024\\"}});
}

// When the last part of Caminho_Base_Fotos has an extension it is taken as the database file
// itself; otherwise FOTOS and KWIMFOTOS.FDB are added below it. BKF is the same file as BF without
// the server's name.
TEST(RetornaCaminho, PhotosDatabaseNamedByItsFile)
{
    ConfereTabela({{"Ano", "2024"},
                   {"Servidor", "srv"},
                   {"ServidorFOTOS", "fotosrv"},
                   {"SO_Servidor", "LINUX"},
                   {"Caminho_Base_Fotos", "/fotos/Imagens.fdb"}},
                  {{"BF", "fotosrv:/fotos/Imagens.fdb"}, {"BKF", "/fotos/Imagens.fdb"}});
    // A dot in a folder name is no extension.
    ConfereTabela({{"Ano", "2024"}, {"Servidor", "srv"}, {"ServidorFOTOS", "f"}, {"Caminho_Base_Fotos", "C:\\A.FDB\\B\\"}},
                  {{"BF", "f:C:\\A.FDB\\B\\FOTOS\\KWIMFOTOS.FDB"}});
}

TEST(RetornaCaminho, TableDefinitionKeysAndTheirDefaults)
{
    // Without the TABDEF keys: the database folder cut after KWIM_8, in any case.
    ConfereTabela({{"Ano", "2024"}, {"Servidor", "srv"}, {"Caminho_Base_Dados", "c:\\sistema\\kwim_8\\dados\\"}},
                  {{"TB", "srv:c:\\sistema\\KWIM_8\\TABDEF\\"}});
    // A path without KWIM_8 is used whole.
    ConfereTabela({{"Ano", "2024"}, {"Servidor", "srv"}, {"Caminho_Base_Dados", "D:\\BASES"}},
                  {{"TB", "srv:D:\\BASES\\TABDEF\\"}});
    // The TABDEF keys win over Servidor and Caminho_Base_Dados, and their folder is not cut.
    ConfereTabela({{"Ano", "2024"},
                   {"Servidor", "srv"},
                   {"ServidorTABDEF", "tabsrv"},
                   {"Caminho_Base_Dados", "C:\\KWIM_8\\DADOS\\"},
                   {"Caminho_Base_Dados_TABDEF", "E:\\DEFINICOES"}},
                  {{"TB", "tabsrv:E:\\DEFINICOES\\TABDEF\\"}});
}

// With no server, B, D and BK all name the same folder. Fewer codes are known than in server mode:
// B4A still gives 2026 - 4 = 2022, but B5A, DS and BP do not shift the year.
TEST(RetornaCaminho, LocalModeTable)
{
    // The answer for every code that local mode does not know. BSX lands here as well, with no
    // conversion error, because its year part is never read.
    const char* tabdef = "C:\\SISTEMA\\KWIM_8\\TABDEF\\";
    ConfereTabela({{"Ano", "2026"}, {"Servidor", ""}, {"Caminho_Base_Dados", "C:\\SISTEMA\\KWIM_8\\DADOS\\"}},
                  {
                      {"B", "C:\\SISTEMA\\KWIM_8\\DADOS\\ARQ2026\\"},
                      {"D", "C:\\SISTEMA\\KWIM_8\\DADOS\\ARQ2026\\"},
                      {"BK", "C:\\SISTEMA\\KWIM_8\\DADOS\\ARQ2026\\"},
                      {"BA", "C:\\SISTEMA\\KWIM_8\\DADOS\\ARQ2025\\"},
                      {"DA2", "C:\\SISTEMA\\KWIM_8\\DADOS\\ARQ2024\\"},
                      {"B2A", "C:\\SISTEMA\\KWIM_8\\DADOS\\ARQ2024\\"},
                      {"B4A", "C:\\SISTEMA\\KWIM_8\\DADOS\\ARQ2022\\"},
                      {"AP", "C:\\SISTEMA\\KWIM_8\\DADOS\\"},
                      {"EXE", "C:\\SISTEMA\\KWIM_8\\"},
                      {"B5A", tabdef},
                      {"DF", tabdef},
                      {"BF", tabdef},
                      {"DS", tabdef},
                      {"BP", tabdef},
                      {"BSX", tabdef},
                      {"TD", tabdef},
                      {"TB", tabdef},
                      {"BKF", tabdef},
                      {"BKA", tabdef},
                      {"BKT", tabdef},
                      {"XYZ", tabdef},
                  });
    // Servidor is absent here and not just empty, and the result is still local mode.
    ConfereTabela({{"Ano", "2026"}, {"SO_Servidor", "LINUX"}, {"Caminho_Base_Dados", "/dados/"}},
                  {{"B", "/dados/ARQ2026/"}, {"DA1", "/dados/ARQ2025/"}, {"TB", "/dados/TABDEF/"}, {"EXE", "/dados/"}});
}

// After BA, DA, BP, BS and DS the whole remainder must be a number: DA1X raises the error and is
// not read as DA1. This differs from B2AX, where the tail is ignored. BA and DA behave the same in
// both modes.
TEST(RetornaCaminho, YearPartThatIsNoNumberRaisesTheConversionError)
{
    struct Caso {
        Chaves ini;
        const char* codigo;
    };
    const Chaves local = {{"Ano", "2026"}, {"Caminho_Base_Dados", "C:\\DADOS\\"}};
    const std::vector<Caso> casos = {
        {kServidorWindows, "BAX"}, {kServidorWindows, "DA1X"}, {kServidorWindows, "BPX"},
        {kServidorWindows, "BS-"}, {kServidorWindows, "DSX"},  {local, "BAX"},
        {local, "DAX"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        PastaProgramaTemporaria pasta;
        pasta.Kwim(c.ini);
        EXPECT_THROW(Retorna_Caminho(QString::fromUtf8(c.codigo)), EConvertError);
    }
}

TEST(RetornaCaminho, WithoutYearTheFolderAndFileHaveNone)
{
    PastaProgramaTemporaria pasta;
    pasta.Kwim({{"Caminho_Base_Dados", "/dados/"}, {"SO_Servidor", "LINUX"}});
    EXPECT_EQ(Retorna_Caminho("B"), "/dados/ARQ/");
    EXPECT_EQ(Caminho_Base_Ano(), "/dados/ARQ/KWIM.FDB");
    EXPECT_THROW(Retorna_Caminho("BA1"), EConvertError);
}

TEST(RetornaCaminho, EveryCallReadsTheFileAgain)
{
    PastaProgramaTemporaria pasta;
    pasta.Kwim({{"Ano", "2025"}, {"Caminho_Base_Dados", "/a/"}, {"SO_Servidor", "LINUX"}});
    EXPECT_EQ(Retorna_Caminho("B"), "/a/ARQ2025/");
    // Replaces the same file while the program folder stays as it is; a value kept from the first
    // call would still give /a/ARQ2025/.
    pasta.Kwim({{"Ano", "2026"}, {"Caminho_Base_Dados", "/b/"}, {"SO_Servidor", "LINUX"}});
    EXPECT_EQ(Retorna_Caminho("B"), "/b/ARQ2026/");
}

TEST(RetornaCaminho, ConfigurationFileFoundWhateverItsLetterCase)
{
    PastaProgramaTemporaria pasta;
    pasta.Kwim({{"Ano", "2026"}, {"Caminho_Base_Dados", "/dados/"}, {"SO_Servidor", "LINUX"}}, "Kwim.ini");
    EXPECT_EQ(Retorna_Caminho("B"), "/dados/ARQ2026/");
    // The result carries the name as it is on disk, not as it was asked for.
    EXPECT_EQ(Arquivo_Configuracao("KWIM.INI"), pasta.Programa() + "Kwim.ini");
    // A file that is not found is no error: the folder and the requested name come back joined, so
    // a returned path does not prove that the file exists.
    EXPECT_EQ(Localiza_Arquivo(pasta.Programa(), "OUTRO.INI"), pasta.Programa() + "OUTRO.INI");
}

// For these codes the call has a side effect on the disk. In server mode BKAB and TPB return a
// path below base, the server's view, while the folder is created below rede, where the
// workstation reaches it. In local mode the returned path and the new folder are both below base.
TEST(RetornaCaminho, CreatesTheFoldersItNames)
{
    PastaProgramaTemporaria pasta;
    const QString rede = pasta.Raiz() + "rede/";
    const QString base = pasta.Raiz() + "base/";
    struct Caso {
        bool servidor;
        const char* codigo;
        QString esperado;
        // Kept apart from esperado because the folder to look for on disk can differ from the
        // returned text.
        QString criada;
    };
    const std::vector<Caso> casos = {
        // The workstation's folders in its own separator, the server's view
        // (BKAB, TPB) as the server is named.
        {true, "BKAD", rede + "ARQ2026/BCK/", rede + "ARQ2026/BCK"},
        {true, "BKAB", base + "ARQ2026\\BCK\\", rede + "ARQ2026/BCK"},
        {true, "TPD", rede + "ARQ2026/TEMP/", rede + "ARQ2026/TEMP"},
        {true, "TPB", base + "ARQ2026\\TEMP\\", rede + "ARQ2026/TEMP"},
        {true, "DE", rede + "ARQ2026/EXPORTA/", rede + "ARQ2026/EXPORTA"},
        {true, "DI", rede + "ARQ2026/IMPORTA/", rede + "ARQ2026/IMPORTA"},
        {true, "RTM", rede + "RTM/", rede + "RTM"},
        {true, "TD", rede + "TABDEF/", rede + "TABDEF"},
        {false, "BKAB", base + "ARQ2026/BCK/", base + "ARQ2026/BCK"},
        {false, "TPD", base + "ARQ2026/TEMP/", base + "ARQ2026/TEMP"},
        {false, "DE", base + "ARQ2026/EXPORTA/", base + "ARQ2026/EXPORTA"},
        {false, "DI", base + "ARQ2026/IMPORTA/", base + "ARQ2026/IMPORTA"},
        {false, "RTM", base + "RTM/", base + "RTM"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.servidor ? "servidor " : "local ") + c.codigo);
        // Both trees go before each case, since codes share folders: BKAD and BKAB both create
        // rede/ARQ2026/BCK, and one left from the row before would hide a call that creates
        // nothing. The call also has to make the parent folders again.
        QDir(pasta.Raiz() + "rede").removeRecursively();
        QDir(pasta.Raiz() + "base").removeRecursively();
        pasta.Kwim({{"Ano", "2026"},
                    {"Servidor", c.servidor ? "srv" : ""},
                    {"SO_Servidor", "LINUX"},
                    {"Caminho_Base_Dados", base},
                    {"Diretorio_Servidor", rede}});
        EXPECT_EQ(Retorna_Caminho(QString::fromUtf8(c.codigo)), c.esperado);
        // Has to follow the first call, which is what creates the folder.
        EXPECT_TRUE(QFileInfo(c.criada).isDir());
        // A second call finds the folder there.
        EXPECT_EQ(Retorna_Caminho(QString::fromUtf8(c.codigo)), c.esperado);
    }
}

TEST(RetornaCaminho, FolderThatCannotBeCreatedIsNamedInTheError)
{
    PastaProgramaTemporaria pasta;
    // A regular file stands where a folder is needed, so creation below it fails whatever rights
    // the user has.
    GravaArquivo(pasta.Raiz() + "arquivo", "não é pasta");
    const QString bloqueada = pasta.Raiz() + "arquivo/";
    struct Caso {
        Chaves ini;
        const char* codigo;
        // The folder the message has to name, with its final separator. For BKAB that is the one
        // below Diretorio_Servidor, not the /base/ path the code would return.
        QString pasta;
    };
    const std::vector<Caso> casos = {
        {{{"Ano", "2026"}, {"Servidor", "srv"}, {"Diretorio_Servidor", bloqueada}}, "DE", bloqueada + "ARQ2026/EXPORTA/"},
        // The server-view code names the workstation folder that failed.
        {{{"Ano", "2026"}, {"Servidor", "srv"}, {"Caminho_Base_Dados", "/base/"}, {"Diretorio_Servidor", bloqueada}},
         "BKAB",
         bloqueada + "ARQ2026/BCK/"},
        {{{"Ano", "2026"}, {"SO_Servidor", "LINUX"}, {"Caminho_Base_Dados", bloqueada}}, "RTM", bloqueada + "RTM/"},
        // Neither a drive of another system nor a network share is a folder here.
        {{{"Ano", "2026"}, {"Servidor", "srv"}, {"Diretorio_Servidor", "C:\\KWIM\\"}}, "TPD", "C:\\KWIM\\ARQ2026\\TEMP\\"},
        {{{"Ano", "2026"}, {"Servidor", "srv"}, {"Diretorio_Servidor", "\\\\srv\\kwim\\"}}, "DI",
         "\\\\srv\\kwim\\ARQ2026\\IMPORTA\\"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        pasta.Kwim(c.ini);
        // EXPECT_THROW would check the type alone; catching the exception here lets the message be
        // compared too. A call that returns normally reaches ADD_FAILURE.
        try {
            Retorna_Caminho(QString::fromUtf8(c.codigo));
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8("Não é possível criar o diretório: ") + c.pasta);
        }
    }
    // Outside Windows C: is an ordinary relative name, so an attempt to create C:/KWIM would leave
    // a folder called C: in the current directory.
    EXPECT_FALSE(QFileInfo::exists("C:"));
}

} // namespace ConfiguracaoCaminhoTest_
