#include "platform/base/Exception.h"
#include "platform/testkit/Printers.h"
#include "platform/testkit/ZipLido.h"
#include "platform/zip/TCompressaoEmFluxo.h"
#include "platform/zip/TPacoteZip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <tuple>
#include <zlib.h>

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
    void TearDown() override { TCompressaoEmFluxo::Limpar(); }
    QTemporaryDir dir;
    QString p(const QString& relativo) const { return dir.filePath(relativo); }
};

// Court-file-like text: records of a few fields, some long runs and some
// varied numbers, so the deflate both matches and emits literals.
QByteArray texto(qsizetype tamanho)
{
    QByteArray r;
    r.reserve(tamanho + 64);
    quint32 x = 12345;
    while (r.size() < tamanho) {
        x = x * 1103515245u + 12345u;
        r += "10;" + QByteArray::number(x % 100000) + ";EMPENHO ORDINARIO;" + QByteArray::number((x >> 8) % 997)
             + ",00;";
        if (x % 3 == 0)
            r += "\r\n";
    }
    r.truncate(tamanho);
    return r;
}

quint32 crc(const QByteArray& bytes)
{
    return quint32(crc32_z(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(bytes.constData()), size_t(bytes.size())));
}

// zlib's own one-shot raw deflate with the package's parameters and its own
// memory, the reference for what the package stores.
QByteArray deflatePuro(const QByteArray& bytes)
{
    z_stream z{};
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return "(no deflate)";
    QByteArray r(qsizetype(deflateBound(&z, uLong(bytes.size()))), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    z.avail_in = uInt(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(r.data());
    z.avail_out = uInt(r.size());
    const int fim = deflate(&z, Z_FINISH);
    r.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return fim == Z_STREAM_END ? r : QByteArray("(no deflate)");
}

// The file's bytes handed to a stream in pieces of `pedaco`, then concluded.
void fluxo(const QString& caminho, const QByteArray& bytes, qsizetype pedaco)
{
    TCompressaoEmFluxo f(caminho);
    for (qsizetype i = 0; i < bytes.size(); i += pedaco)
        f.Acrescentar(bytes.mid(i, pedaco));
    f.Concluir();
}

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

// A package rebuilt over an older one: the older entries no new one
// replaces and the filter accepts stay with their bytes, CRC and time; the
// rest is the new files, all in name order; the comment goes with it.
TEST_F(PacoteZip, OlderEntriesTakenOverAsStoredBesideTheNewOnes)
{
    const QByteArray grande = PacoteZipTest_::texto(300000);
    PacoteZipTest_::grava(p("AM/CTB.CSV"), grande);
    PacoteZipTest_::grava(p("AM/EMP.CSV"), "10;EMP VELHO;\r\n");
    PacoteZipTest_::grava(p("AM/IDE.CSV"), "10;IDE;\r\n");
    PacoteZipTest_::grava(p("AM/LIXO.CSV"), "de outro tipo");
    ASSERT_EQ(TPacoteZip::Criar(p("AM/P.zip"), p("AM"), {QStringLiteral("*.CSV")}), 4);
    const QByteArray antigo = PacoteZipTest_::le(p("AM/P.zip"));
    QFile::remove(p("AM/CTB.CSV"));
    PacoteZipTest_::grava(p("NOVO/emp.csv"), "10;EMP NOVO;\r\n");

    QStringList mantidas;
    const TPacoteZip::TBase base{p("AM/P.zip"), [](const QString& n) { return n != QLatin1String("LIXO.CSV"); }};
    EXPECT_EQ(TPacoteZip::Criar(p("AM/P.zip"), {{"emp.csv", p("NOVO/emp.csv")}}, base, "Remessa 2", &mantidas), 3);
    EXPECT_EQ(mantidas, (QStringList{"CTB.CSV", "IDE.CSV"}));
    // The older EMP.CSV is replaced by emp.csv, the letter case aside.
    EXPECT_EQ(ZipLido::Nomes(p("AM/P.zip")), (QStringList{"CTB.CSV", "IDE.CSV", "emp.csv"}));
    const QMap<QString, QByteArray> esperado{{"CTB.CSV", grande}, {"IDE.CSV", "10;IDE;\r\n"}, {"emp.csv", "10;EMP NOVO;\r\n"}};
    EXPECT_EQ(PacoteZipTest_::conteudo(p("AM/P.zip")), esperado);
    EXPECT_EQ(TPacoteZip::Comentario(p("AM/P.zip")), std::optional<QByteArray>("Remessa 2"));
    EXPECT_EQ(TPacoteZip::Comentario(p("AM/P.zip.nao")), std::nullopt);
    EXPECT_EQ(PacoteZipTest_::arquivosDaPasta(p("AM")), (QStringList{"EMP.CSV", "IDE.CSV", "LIXO.CSV", "P.zip"}));

    // Stored as they were: the same deflate and time as in the older package.
    const auto armazenado = [](const QString& pacote, const char* nome) {
        int erro = 0;
        zip_t* z = zip_open(QFile::encodeName(pacote).constData(), ZIP_RDONLY, &erro);
        zip_stat_t st;
        zip_stat_init(&st);
        if (z)
            zip_stat(z, nome, 0, &st);
        if (z)
            zip_discard(z);
        return std::make_tuple(st.comp_size, st.crc, st.mtime);
    };
    // The older package, whose entries the new one copied.
    const QString velho = p("velho.zip");
    PacoteZipTest_::grava(velho, antigo);
    EXPECT_EQ(armazenado(p("AM/P.zip"), "CTB.CSV"), armazenado(velho, "CTB.CSV"));
    EXPECT_EQ(TPacoteZip::Comentario(velho), std::optional<QByteArray>(""));
}

// A package of the base's entries alone, where the base says so: those the
// filter accepts, as stored; without one left nothing is written and the
// older package stays. Without the base's word no new entry writes nothing.
TEST_F(PacoteZip, BaseAloneMakesThePackageOnlyWhenAsked)
{
    PacoteZipTest_::grava(p("DOCS/A.PDF"), "%PDF-A");
    PacoteZipTest_::grava(p("DOCS/B.PDF"), "%PDF-B");
    ASSERT_EQ(TPacoteZip::Criar(p("DOCS/D.zip"), p("DOCS"), {QStringLiteral("*.PDF")}), 2);
    const QByteArray antigo = PacoteZipTest_::le(p("DOCS/D.zip"));
    const auto semB = [](const QString& n) { return n.compare(QLatin1String("b.pdf"), Qt::CaseInsensitive) != 0; };

    EXPECT_EQ(TPacoteZip::Criar(p("DOCS/D.zip"), {}, {p("DOCS/D.zip"), semB}, QByteArray()), 0);
    EXPECT_EQ(PacoteZipTest_::le(p("DOCS/D.zip")), antigo);

    QStringList mantidas;
    EXPECT_EQ(TPacoteZip::Criar(p("DOCS/D.zip"), {}, {p("DOCS/D.zip"), semB, true}, "REMESSA 3", &mantidas), 1);
    EXPECT_EQ(mantidas, QStringList{"A.PDF"});
    EXPECT_EQ(PacoteZipTest_::conteudo(p("DOCS/D.zip")), (QMap<QString, QByteArray>{{"A.PDF", "%PDF-A"}}));
    EXPECT_EQ(TPacoteZip::Comentario(p("DOCS/D.zip")), std::optional<QByteArray>("REMESSA 3"));

    const QByteArray soA = PacoteZipTest_::le(p("DOCS/D.zip"));
    const auto nada = [](const QString&) { return false; };
    EXPECT_EQ(TPacoteZip::Criar(p("DOCS/D.zip"), {}, {p("DOCS/D.zip"), nada, true}, QByteArray(), &mantidas), 0);
    EXPECT_TRUE(mantidas.isEmpty());
    EXPECT_EQ(PacoteZipTest_::le(p("DOCS/D.zip")), soA);
    EXPECT_EQ(TPacoteZip::Criar(p("DOCS/N.zip"), {}, {QString(), {}, true}, QByteArray()), 0);
    EXPECT_FALSE(QFileInfo::exists(p("DOCS/N.zip")));
}

// A base that cannot be read fails the package and leaves both files as they were.
TEST_F(PacoteZip, UnreadableBaseKeepsTheOldPackage)
{
    PacoteZipTest_::grava(p("AM/IDE.CSV"), "10;IDE;\r\n");
    PacoteZipTest_::grava(p("AM/P.zip"), "nao e um pacote");
    try {
        TPacoteZip::Criar(p("AM/P.zip"), {{"IDE.CSV", p("AM/IDE.CSV")}}, {p("AM/P.zip"), {}}, QByteArray());
        FAIL() << "no error";
    } catch (const EInOutError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Não foi possível ler o pacote ") + p("AM/P.zip")))
            << e.what();
    }
    EXPECT_EQ(PacoteZipTest_::le(p("AM/P.zip")), QByteArray("nao e um pacote"));
    EXPECT_EQ(PacoteZipTest_::arquivosDaPasta(p("AM")), (QStringList{"IDE.CSV", "P.zip"}));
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

// Fed in pieces without flushes, the deflate gives the bytes of zlib's
// one-shot deflate: a package of files deflated as they were written is the
// package of today. A large file first: the next streams reuse its memory.
TEST_F(PacoteZip, StreamedDeflateIsTheOneShotDeflate)
{
    for (const qsizetype tamanho : {qsizetype(1500000), qsizetype(0), qsizetype(1), qsizetype(70000)})
        for (const qsizetype pedaco : {qsizetype(1), qsizetype(1000), qsizetype(65536), qsizetype(131072),
                                       qsizetype(1 << 20)}) {
            if (pedaco == 1 && tamanho > 70000)
                continue;
            SCOPED_TRACE(testing::Message() << tamanho << " bytes in pieces of " << pedaco);
            const QByteArray bytes = PacoteZipTest_::texto(tamanho);
            PacoteZipTest_::fluxo(p("F.CSV"), bytes, pedaco);
            const std::optional<TCompressaoEmFluxo::TResultado> r = TCompressaoEmFluxo::Tomar(p("F.CSV"));
            ASSERT_TRUE(r.has_value());
            EXPECT_EQ(r->tamanho, quint64(tamanho));
            EXPECT_EQ(r->crc, PacoteZipTest_::crc(bytes));
            const QByteArray referencia = PacoteZipTest_::deflatePuro(bytes);
            EXPECT_TRUE(r->dados == referencia);
            EXPECT_TRUE(TCompressaoEmFluxo::Comprimir(bytes) == referencia);
            EXPECT_FALSE(TCompressaoEmFluxo::Guardado(p("F.CSV"))); // taken
        }
}

// A package takes a kept deflate only for the very bytes on disk: a file
// changed after it was written (at the same size, or another) or removed and
// written anew is deflated afresh; the package of kept deflates is the
// package made without them.
TEST_F(PacoteZip, KeptDeflateServesOnlyTheFileOnDisk)
{
    const QByteArray escrito = PacoteZipTest_::texto(300000);
    QByteArray mesmoTamanho = escrito;
    mesmoTamanho[150000] = mesmoTamanho[150000] == 'X' ? 'Y' : 'X';
    const struct {
        const char* caso;
        QByteArray noDisco;
    } casos[] = {
        {"the written bytes", escrito},
        {"one byte changed", mesmoTamanho},
        {"a line added", escrito + "99;\r\n"},
        {"emptied", QByteArray()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        PacoteZipTest_::grava(p("AM/ITEM.CSV"), c.noDisco);
        PacoteZipTest_::grava(p("AM/IDE.CSV"), "10;IDE;\r\n");
        ASSERT_EQ(TPacoteZip::Criar(p("AM/SEM.zip"), p("AM"), {QStringLiteral("*.CSV")}), 2);
        PacoteZipTest_::fluxo(p("AM/ITEM.CSV"), escrito, 65536);
        PacoteZipTest_::fluxo(p("AM/IDE.CSV"), "10;IDE;\r\n", 65536);
        ASSERT_TRUE(TCompressaoEmFluxo::Guardado(p("AM/ITEM.CSV")));
        ASSERT_EQ(TPacoteZip::Criar(p("AM/COM.zip"), p("AM"), {QStringLiteral("*.CSV")}), 2);
        const QMap<QString, QByteArray> esperado{{"IDE.CSV", "10;IDE;\r\n"}, {"ITEM.CSV", c.noDisco}};
        EXPECT_EQ(PacoteZipTest_::conteudo(p("AM/COM.zip")), esperado);
        EXPECT_TRUE(PacoteZipTest_::le(p("AM/COM.zip")) == PacoteZipTest_::le(p("AM/SEM.zip")));
        // What the package took is no longer kept.
        EXPECT_FALSE(TCompressaoEmFluxo::Guardado(p("AM/ITEM.CSV")));
        QFile::remove(p("AM/SEM.zip"));
        QFile::remove(p("AM/COM.zip"));
    }
}

// A stream not concluded keeps nothing; a new stream of a path, forgetting
// it or clearing drops what was kept; the kept results are bounded.
TEST_F(PacoteZip, KeptDeflatesAreDroppedAndBounded)
{
    { TCompressaoEmFluxo f(p("A.CSV")); f.Acrescentar("10;A;\r\n"); }
    EXPECT_FALSE(TCompressaoEmFluxo::Guardado(p("A.CSV")));
    PacoteZipTest_::fluxo(p("A.CSV"), "10;A;\r\n", 4);
    ASSERT_TRUE(TCompressaoEmFluxo::Guardado(p("A.CSV")));
    { TCompressaoEmFluxo f(p("A.CSV")); }
    EXPECT_FALSE(TCompressaoEmFluxo::Guardado(p("A.CSV")));
    EXPECT_FALSE(TCompressaoEmFluxo::Tomar(p("A.CSV")).has_value());
    PacoteZipTest_::fluxo(p("A.CSV"), "10;A;\r\n", 4);
    // The same file through another spelling of its path.
    TCompressaoEmFluxo::Esquecer(p("X/../A.CSV"));
    EXPECT_FALSE(TCompressaoEmFluxo::Guardado(p("A.CSV")));
    PacoteZipTest_::fluxo(p("A.CSV"), "10;A;\r\n", 4);
    PacoteZipTest_::fluxo(p("B.CSV"), "10;B;\r\n", 4);
    TCompressaoEmFluxo::Limpar();
    EXPECT_FALSE(TCompressaoEmFluxo::Guardado(p("A.CSV")));
    EXPECT_FALSE(TCompressaoEmFluxo::Guardado(p("B.CSV")));
    // Far more files than a package has: the oldest go first.
    for (int i = 0; i < 5000; ++i)
        PacoteZipTest_::fluxo(p(QStringLiteral("%1.CSV").arg(i)), "99;\r\n", 8);
    EXPECT_FALSE(TCompressaoEmFluxo::Guardado(p("0.CSV")));
    EXPECT_TRUE(TCompressaoEmFluxo::Guardado(p("4999.CSV")));
    const auto ultimo = TCompressaoEmFluxo::Tomar(p("4999.CSV"));
    ASSERT_TRUE(ultimo.has_value());
    EXPECT_EQ(ultimo->tamanho, 5u);
}
