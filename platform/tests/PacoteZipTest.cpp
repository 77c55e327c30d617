#include "platform/base/Exception.h"
#include "platform/testkit/Printers.h"
#include "platform/testkit/ZipLido.h"
#include "platform/zip/TPacoteZip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

namespace PacoteZipTest_ {

void grava(const QString& caminho, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << caminho.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray le(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every entry of the package read back with libzip: name -> bytes.
QMap<QString, QByteArray> conteudo(const QString& pacote)
{
    const auto c = ZipLido::Conteudo(pacote);
    if (!c) {
        ADD_FAILURE() << "cannot open " << pacote.toStdString();
        return {};
    }
    return QMap<QString, QByteArray>(*c);
}

QStringList arquivosDaPasta(const QString& pasta)
{
    return QDir(pasta).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

class PacoteZip : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString p(const QString& relativo) const { return dir.filePath(relativo); }
};

} // namespace PacoteZipTest_

using PacoteZipTest_::PacoteZip;

TEST_F(PacoteZip, CsvFilesOfEverySubfolderAtTheRootWithTheirBytes)
{
    PacoteZipTest_::grava(p("AM/IDE.CSV"), "10;IDE;\r\n");
    PacoteZipTest_::grava(p("AM/emp.csv"), QByteArray("10;S\xe3o;\r\n"));
    PacoteZipTest_::grava(p("AM/sub/LIQ.Csv"), "99;\r\n");
    PacoteZipTest_::grava(p("AM/sub/mais/fundo/PAG.CSV"), "99;\r\n");
    PacoteZipTest_::grava(p("AM/notas.txt"), "nao");
    PacoteZipTest_::grava(p("AM/IDE.CSV.bak"), "nao");
    EXPECT_EQ(TPacoteZip::Criar(p("AM/AM_05_2026.zip"), p("AM"), {QStringLiteral("*.CSV")}), 4);
    const QMap<QString, QByteArray> esperado{{"IDE.CSV", "10;IDE;\r\n"},
                                             {"emp.csv", QByteArray("10;S\xe3o;\r\n")},
                                             {"LIQ.Csv", "99;\r\n"},
                                             {"PAG.CSV", "99;\r\n"}};
    EXPECT_EQ(PacoteZipTest_::conteudo(p("AM/AM_05_2026.zip")), esperado);
}

TEST_F(PacoteZip, DocumentsPackageTakesBothMasks)
{
    PacoteZipTest_::grava(p("DOCS/a.pdf"), "%PDF-a");
    PacoteZipTest_::grava(p("DOCS/x/B.XLSX"), "PK-b");
    PacoteZipTest_::grava(p("DOCS/c.CSV"), "nao");
    EXPECT_EQ(TPacoteZip::Criar(p("DOCS/DOCS.zip"), p("DOCS"), {QStringLiteral("*.PDF"), QStringLiteral("*.XLSX")}), 2);
    const QMap<QString, QByteArray> esperado{{"a.pdf", "%PDF-a"}, {"B.XLSX", "PK-b"}};
    EXPECT_EQ(PacoteZipTest_::conteudo(p("DOCS/DOCS.zip")), esperado);
}

TEST_F(PacoteZip, OlderPackageIsReplacedByTheNewOne)
{
    PacoteZipTest_::grava(p("AM/IDE.CSV"), "velho");
    TPacoteZip::Criar(p("AM/P.zip"), p("AM"), {QStringLiteral("*.CSV")});
    PacoteZipTest_::grava(p("AM/IDE.CSV"), "novo");
    PacoteZipTest_::grava(p("AM/EMP.CSV"), "99;\r\n");
    TPacoteZip::Criar(p("AM/P.zip"), p("AM"), {QStringLiteral("*.CSV")});
    const QMap<QString, QByteArray> esperado{{"EMP.CSV", "99;\r\n"}, {"IDE.CSV", "novo"}};
    EXPECT_EQ(PacoteZipTest_::conteudo(p("AM/P.zip")), esperado);
    EXPECT_EQ(PacoteZipTest_::arquivosDaPasta(p("AM")), (QStringList{"EMP.CSV", "IDE.CSV", "P.zip"})); // no temporary left
}

TEST_F(PacoteZip, FailureMidwayKeepsTheOldPackage)
{
    PacoteZipTest_::grava(p("AM/IDE.CSV"), "10;IDE;\r\n");
    TPacoteZip::Criar(p("AM/P.zip"), p("AM"), {QStringLiteral("*.CSV")});
    const QByteArray antigo = PacoteZipTest_::le(p("AM/P.zip"));
    ASSERT_FALSE(antigo.isEmpty());
    QDir().mkpath(p("AM/EMP.CSV.d"));
    const struct {
        const char* caso;
        QString origem;
        int erro; // libzip's words are the system's for this error, in the user's language
    } casos[] = {
        {"a folder where a file should be", p("AM/EMP.CSV.d"), EISDIR},
        {"a file gone before the package is written", p("AM/SUMIU.CSV"), ENOENT},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        try {
            TPacoteZip::Criar(p("AM/P.zip"), {{"IDE.CSV", p("AM/IDE.CSV")}, {"EMP.CSV", c.origem}});
            ADD_FAILURE() << "no error";
        } catch (const EInOutError& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromLocal8Bit(std::strerror(c.erro)))) << e.what();
            EXPECT_TRUE(e.Message().contains(p("AM/P.zip"))) << e.what();
        }
        EXPECT_EQ(PacoteZipTest_::le(p("AM/P.zip")), antigo);
        EXPECT_EQ(PacoteZipTest_::arquivosDaPasta(p("AM")), (QStringList{"IDE.CSV", "P.zip"}));
    }
}

TEST_F(PacoteZip, SameNameInTwoSubfoldersIsRefused)
{
    PacoteZipTest_::grava(p("AM/IDE.CSV"), "raiz");
    PacoteZipTest_::grava(p("AM/velhos/ide.csv"), "sub");
    PacoteZipTest_::grava(p("AM/P.zip"), "pacote anterior");
    try {
        TPacoteZip::Criar(p("AM/P.zip"), p("AM"), {QStringLiteral("*.CSV")});
        FAIL() << "no error";
    } catch (const EInOutError& e) {
        EXPECT_TRUE(e.Message().contains(QDir::toNativeSeparators(p("AM/IDE.CSV")))) << e.what();
        EXPECT_TRUE(e.Message().contains(QDir::toNativeSeparators(p("AM/velhos/ide.csv")))) << e.what();
        EXPECT_TRUE(e.Message().contains(QString::fromUtf8("mesmo nome"))) << e.what();
    }
    EXPECT_EQ(PacoteZipTest_::le(p("AM/P.zip")), QByteArray("pacote anterior"));
}

// A package without files replaces nothing: the older one stays as it was.
TEST_F(PacoteZip, NothingMatchingMakesNoPackageAndKeepsTheOlderOne)
{
    PacoteZipTest_::grava(p("AM/notas.txt"), "x");
    PacoteZipTest_::grava(p("AM/P.zip"), "pacote anterior");
    EXPECT_EQ(TPacoteZip::Criar(p("AM/P.zip"), p("AM"), {QStringLiteral("*.CSV")}), 0);
    EXPECT_EQ(TPacoteZip::Criar(p("AM/P.zip"), QList<TPacoteZip::TEntrada>{}), 0);
    EXPECT_EQ(TPacoteZip::Criar(p("AM/P.zip"), TPacoteZip::Entradas({p("AM/notas.txt")}, {QStringLiteral("*.CSV")})), 0);
    EXPECT_EQ(PacoteZipTest_::le(p("AM/P.zip")), QByteArray("pacote anterior"));
    EXPECT_EQ(PacoteZipTest_::arquivosDaPasta(p("AM")), (QStringList{"P.zip", "notas.txt"}));
}

// Named files only: the others of their folders stay out, whatever their names.
TEST_F(PacoteZip, NamedFilesAreTheOnlyEntries)
{
    PacoteZipTest_::grava(p("AM/IDE.CSV"), "10;IDE;\r\n");
    PacoteZipTest_::grava(p("AM/ORGAO.CSV"), "de outra execucao");
    PacoteZipTest_::grava(p("DOCS/a.pdf"), "%PDF-a");
    PacoteZipTest_::grava(p("DOCS/b.zip"), "nao");
    const QList<TPacoteZip::TEntrada> entradas = TPacoteZip::Entradas(
        {p("DOCS/b.zip"), p("DOCS/a.pdf"), p("AM/IDE.CSV")}, {QStringLiteral("*.CSV"), QStringLiteral("*.PDF")});
    ASSERT_EQ(entradas.size(), 2);
    EXPECT_EQ(entradas[0].Nome, QStringLiteral("IDE.CSV"));
    EXPECT_EQ(entradas[0].Origem, p("AM/IDE.CSV"));
    EXPECT_EQ(entradas[1].Nome, QStringLiteral("a.pdf"));
    EXPECT_EQ(TPacoteZip::Criar(p("AM/P.zip"), entradas), 2);
    const QMap<QString, QByteArray> esperado{{"IDE.CSV", "10;IDE;\r\n"}, {"a.pdf", "%PDF-a"}};
    EXPECT_EQ(PacoteZipTest_::conteudo(p("AM/P.zip")), esperado);
    EXPECT_THROW(TPacoteZip::Entradas({p("AM/IDE.CSV"), p("AM/velhos/ide.csv")}, {QStringLiteral("*.CSV")}),
                 EInOutError);
}

TEST_F(PacoteZip, MissingFolderOrPackageFolderIsAnError)
{
    EXPECT_THROW(TPacoteZip::Listar(p("NAO_EXISTE"), {QStringLiteral("*.CSV")}), EInOutError);
    PacoteZipTest_::grava(p("AM/IDE.CSV"), "x");
    try {
        TPacoteZip::Criar(p("SEM_PASTA/P.zip"), p("AM"), {QStringLiteral("*.CSV")});
        FAIL() << "no error";
    } catch (const EInOutError& e) {
        EXPECT_TRUE(e.Message().contains(p("SEM_PASTA/P.zip"))) << e.what();
    }
}
