#include "core/Configuracao.h"
#include "core/TTOVEXConfigSingleton.h"
#include "core/TclRep.h"
#include "platform/base/Exception.h"
#include "platform/ini/TIniFile.h"
#include "platform/testkit/Printers.h"
#include "platform/testkit/Scopes.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace TclRepTest_ {

// The key the installation shares with the program; none is built in.
const QString kChave = QStringLiteral("ChaveDeTeste-7");

QString desembaralha(const QString& hex, const QString& chave)
{
    QString out;
    for (qsizetype i = 0; i + 1 < hex.size(); i += 2)
        out += QChar(ushort(hex.mid(i, 2).toUShort(nullptr, 16) ^ chave[out.size() % chave.size()].unicode()));
    return out;
}

QString le(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The external program stood in for by a shell script that carries a fixed
// version record after its last command.
class TclRepTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        pasta = dir.path() + QLatin1Char('/');
        Define_Pasta_Programa(pasta);
    }
    void TearDown() override { Define_Pasta_Programa(QString()); }

    QString programa() const { return pasta + QStringLiteral("TOVEX.exe"); }

    void criaPrograma(const QByteArray& corpo, std::optional<FileVersionNumbers> versao = FileVersionNumbers{1, 2, 3, 45},
                      bool executavel = true, bool configura = true)
    {
        QFile f(programa());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n" + corpo + "\nexit 0\n");
        if (versao)
            f.write(FileVersionRecord(*versao));
        f.close();
        QFileDevice::Permissions p = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        if (executavel)
            p |= QFileDevice::ExeOwner;
        f.setPermissions(p);
        if (configura) {
            configuraAssinatura(sha256(programa()));
            configuraChave(kChave);
        }
    }
    static QString sha256(const QString& arquivo)
    {
        QFile f(arquivo);
        f.open(QIODevice::ReadOnly);
        return QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex());
    }
    void configuraAssinatura(const QString& sha)
    {
        TIniFile ini(pasta + QStringLiteral("GAVRO.INI"));
        ini.WriteString(QStringLiteral("TOVEX"), QStringLiteral("SHA256"), sha.toUpper());
    }
    void configuraChave(const QString& chave)
    {
        TIniFile ini(pasta + QStringLiteral("GAVRO.INI"));
        if (chave.isNull())
            ini.DeleteKey(QStringLiteral("TOVEX"), QStringLiteral("Chave"));
        else
            ini.WriteString(QStringLiteral("TOVEX"), QStringLiteral("Chave"), chave);
    }
    QStringList arquivos() const { return QDir(pasta).entryList(QDir::Files); }

    static TParametrosTOVEX parametros()
    {
        TParametrosTOVEX p;
        p.ArqOrigem = QStringLiteral("C:\\\\KWIM\\\\cache\\\\Contrato nº 12.pdf");
        p.ArqDestino = QStringLiteral("C:\\\\KWIM\\\\cache\\\\assinado.pdf");
        p.ArqPFX = QStringLiteral("C:\\\\certificados\\\\prefeitura.pfx");
        p.SenhaPFX = QStringLiteral("s3nh@ \"Ç\"");
        p.Sistema = QStringLiteral("KWIM8");
        return p;
    }

    QTemporaryDir dir;
    QString pasta;
};


TEST(TTOVEXConfigSingleton, OneInstanceAndDirectConstructionIsRefused)
{
    try {
        TTOVEXConfigSingleton::Create();
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Não use o constructor da classe diretamente, recupere a instância ativa "
                                              "com TTOVEXConfigSingleton.GetInstance"));
    }
    QTemporaryDir programa;
    TTOVEXConfigSingleton* instancia = nullptr;
    {
        Define_Pasta_Programa(programa.path() + QLatin1Char('/'));
        const ScopeExit volta([] { Define_Pasta_Programa(QString()); });
        instancia = &TTOVEXConfigSingleton::GetInstance();
    }
    TTOVEXConfigSingleton& c = *instancia;
    EXPECT_EQ(&c, &TTOVEXConfigSingleton::GetInstance());
    EXPECT_EQ(c.Sistema(), QStringLiteral("KWIM8"));
    EXPECT_TRUE(c.Requerido());
    EXPECT_EQ(c.Instalador(), QStringLiteral("KWIM Auxiliares BPL/DLL (bpl.exe)"));
    EXPECT_TRUE(c.PastaInstalacao().endsWith(QLatin1Char('/')));
    EXPECT_EQ(c.PastaTemporaria(), c.PastaInstalacao() + QStringLiteral("cache"));
    EXPECT_TRUE(QFileInfo(c.PastaTemporaria()).isDir());
}

TEST(TclRep, ScramblingCombinesEachUnitWithTheKey)
{
    EXPECT_EQ(TclRep::Embaralha(QStringLiteral("AB"), QStringLiteral("K1")), QStringLiteral("0A73"));
    // A unit above 255 takes the digits it needs; the key starts over.
    EXPECT_EQ(TclRep::Embaralha(QStringLiteral("A€A"), QStringLiteral("K1")), QStringLiteral("0A209D0A"));
    const QString texto = TclRep::Texto_Parametros(TParametrosTOVEX{});
    const QString hex = TclRep::Embaralha(texto, kChave);
    EXPECT_GE(hex.size(), 2 * texto.size());
    EXPECT_EQ(desembaralha(hex, kChave), texto);
}

TEST(TclRep, ParameterTextKeepsTheMemberOrder)
{
    TParametrosTOVEX p;
    p.ArqOrigem = QStringLiteral("C:\\\\a \"b\".pdf");
    p.SenhaPFX = QStringLiteral("x");
    EXPECT_EQ(TclRep::Texto_Parametros(p),
              QStringLiteral("[{\"ArqOrigem\":\"C:\\\\\\\\a \\\"b\\\".pdf\",\"ArqDestino\":\"\",\"Tipo\":\"PDF\","
                             "\"ArqPFX\":\"\",\"SenhaPFX\":\"x\",\"Sistema\":\"\",\"Usuario\":\"\",\"Protocolo\":\"\","
                             "\"Nomes\":\"\",\"QRCODE\":\"\",\"ArqBrasao\":\"\"}]"));
}

TEST(TclRep, FolderAndVersionedName)
{
    EXPECT_EQ(TclRep::Pasta_Executavel(QStringLiteral("\"C:\\\\KWIM\\\\\"")), QStringLiteral("C:\\KWIM\\"));
    EXPECT_EQ(TclRep::Pasta_Executavel(QStringLiteral("\\\\\\\\?\\\\C:\\\\KWIM\\\\")), QStringLiteral("C:\\KWIM\\"));
    struct Caso {
        FileVersionNumbers versao;
        const char* digitos;
    };
    const std::vector<Caso> casos = {
        {{1, 2, 3, 45}, "1235"}, {{8, 0, 0, 1}, "8001"},     {{10, 20, 30, 99}, "0009"},
        {{0, 0, 0, 0}, "0000"},  {{900, 1, 2, 3}, "00123"}, {{5, 123, 4, 6}, "5346"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitos);
        EXPECT_EQ(TclRep::Digitos_Versao(c.versao), QLatin1String(c.digitos));
    }
}

TEST_F(TclRepTest, RunsTheVersionedCopyWithTheParametersAndThePasswordOnItsInput)
{
    criaPrograma(R"(read senha
printf '%s' "$1" > args.txt
printf '%s' "$senha" > stdin.txt
printf '%s' "$#" > quantos.txt
pwd > pwd.txt
basename "$0" > nome.txt
echo OK)");
    const TParametrosTOVEX p = parametros();
    const QString r = TclRep::getTOVEX(QLatin1Char('"') + pasta + QLatin1Char('"'), p, false);
    EXPECT_EQ(r.trimmed().toUpper(), QStringLiteral("OK"));

    EXPECT_EQ(le(pasta + QStringLiteral("nome.txt")), QStringLiteral("TOVEX1235.exe\n"));
    EXPECT_EQ(le(pasta + QStringLiteral("quantos.txt")), QStringLiteral("1"));
    EXPECT_EQ(le(pasta + QStringLiteral("pwd.txt")), QFileInfo(pasta).canonicalFilePath() + QLatin1Char('\n'));
    TParametrosTOVEX semSenha = p;
    semSenha.SenhaPFX.clear();
    const QString linha = le(pasta + QStringLiteral("args.txt"));
    EXPECT_EQ(desembaralha(linha, kChave), TclRep::Texto_Parametros(semSenha));
    EXPECT_FALSE(desembaralha(linha, kChave).contains(p.SenhaPFX));
    EXPECT_EQ(desembaralha(le(pasta + QStringLiteral("stdin.txt")), kChave), p.SenhaPFX);
    EXPECT_TRUE(QFileInfo(pasta + QStringLiteral("TOVEX1235.exe")).isExecutable());
}

TEST_F(TclRepTest, ReadsTheWholeOutputInTheConsoleCodePage)
{
    struct Caso {
        const char* nome;
        QByteArray corpo;
        QString saida;
    };
    const std::vector<Caso> casos = {
        {"exactly one chunk", "head -c 2400 /dev/zero | tr '\\0' 'x'", QString(2400, QLatin1Char('x'))},
        {"more than one chunk", "head -c 5000 /dev/zero | tr '\\0' 'y'", QString(5000, QLatin1Char('y'))},
        {"error output", "echo 'Senha do certificado incorreta' >&2", QStringLiteral("Senha do certificado incorreta\n")},
        {"accents", "printf 'Assinatura inv\\240lida: certificado n\\306o confere\\n'",
         QStringLiteral("Assinatura inválida: certificado não confere\n")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QFile::remove(pasta + QStringLiteral("TOVEX1235.exe"));
        criaPrograma(c.corpo);
        EXPECT_EQ(TclRep::getTOVEX(pasta, parametros(), true), c.saida);
    }
}

TEST_F(TclRepTest, AnUncheckedProgramIsNeverRun)
{
    const QByteArray marca = "touch executou.txt\necho OK";
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        QString motivo;
    };
    const std::vector<Caso> casos = {
        {"no program", [] {}, QStringLiteral("arquivo não encontrado")},
        {"no signature configured", [&] { criaPrograma(marca, FileVersionNumbers{1, 2, 3, 45}, true, false); },
         QStringLiteral("a assinatura SHA-256 do programa não está configurada")},
        {"another program", [&] {
             criaPrograma(marca);
             configuraAssinatura(QString(64, QLatin1Char('0')));
         },
         QStringLiteral("o arquivo não confere com a assinatura SHA-256 configurada")},
        {"a changed versioned copy", [&] {
             criaPrograma(marca);
             QFile copia(pasta + QStringLiteral("TOVEX1235.exe"));
             ASSERT_TRUE(copia.open(QIODevice::WriteOnly));
             copia.write("#!/bin/sh\ntouch executou.txt\necho OK\n");
             copia.setPermissions(copia.permissions() | QFileDevice::ExeOwner);
         },
         QStringLiteral("o arquivo não confere com a assinatura SHA-256 configurada")},
        {"no version", [&] { criaPrograma(marca, std::nullopt); }, QStringLiteral("não tem informação de versão")},
        {"no scrambling key", [&] {
             criaPrograma(marca);
             configuraChave(QString());
         },
         QStringLiteral("a chave de embaralhamento dos parâmetros não está configurada "
                        "(GAVRO.INI, seção TOVEX, chave Chave).")},
        {"an empty scrambling key", [&] {
             criaPrograma(marca);
             configuraChave(QStringLiteral(""));
         },
         QStringLiteral("a chave de embaralhamento dos parâmetros não está configurada")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        for (const QString& f : arquivos())
            QFile::remove(pasta + f);
        c.prepara();
        const QString r = TclRep::getTOVEX(pasta, parametros(), false);
        EXPECT_TRUE(r.startsWith(QStringLiteral("O programa "))) << r.toStdString();
        EXPECT_TRUE(r.contains(c.motivo)) << r.toStdString();
        EXPECT_NE(r.trimmed().toUpper(), QStringLiteral("OK"));
        EXPECT_FALSE(QFileInfo::exists(pasta + QStringLiteral("executou.txt")));
    }
}

TEST_F(TclRepTest, AProgramThatCannotStartGivesAnEmptyResult)
{
    criaPrograma("echo OK", FileVersionNumbers{1, 2, 3, 45}, false);
    EXPECT_EQ(TclRep::getTOVEX(pasta, parametros(), false), QString());
}

} // namespace TclRepTest_
