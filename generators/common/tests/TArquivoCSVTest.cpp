#include "generators/common/motor/TArquivoCSV.h"
#include "core/FuncoesTexto.h"
#include "generators/common/tests/DiscoCheio.h"
#include "platform/base/Exception.h"
#include "platform/text/Codec.h"
#include "platform/testkit/Printers.h"
#include "platform/zip/TCompressaoEmFluxo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>
#include <zlib.h>

namespace TArquivoCSVTest_ {

QByteArray le(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(cannot read)");
}

void grava(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

quint32 crc(const QByteArray& bytes)
{
    return quint32(crc32_z(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(bytes.constData()), size_t(bytes.size())));
}

class ArquivoCSV : public ::testing::Test {
protected:
    void TearDown() override { TCompressaoEmFluxo::Limpar(); }
    QTemporaryDir dir;
    QString caminho = dir.filePath(QStringLiteral("EMP.CSV"));
    TArquivoCSV arq;

    // Writes the lines (text, end-of-line flag), closes and converts.
    QByteArray entrega(std::initializer_list<std::pair<const char*, bool>> linhas)
    {
        arq.Abrir(caminho);
        for (const auto& [texto, fim] : linhas)
            arq.GravarLinha(QString::fromUtf8(texto), fim);
        arq.Fechar();
        TArquivoCSV::Converter_ISO88591(caminho);
        return le(caminho);
    }
};

} // namespace TArquivoCSVTest_

using TArquivoCSVTest_::ArquivoCSV;

TEST_F(ArquivoCSV, EmptyFieldsGetOneBlank)
{
    const struct {
        const char* montada;
        const char* gravada;
    } casos[] = {
        {"10;;X;", "10; ;X;"},
        {";;;", "; ; ;"},
        {"10;X;;", "10;X; ;"},
        {"10;;;X;", "10; ; ;X;"},
        {"", ""},
        {";", ";"},
        {"A\xC7\xC3O;;\xC9;;", "A\xC7\xC3O; ;\xC9; ;"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.montada);
        EXPECT_EQ(TArquivoCSV::AplicarBrancos(QString::fromLatin1(c.montada)), QString::fromLatin1(c.gravada));
        arq.Abrir(caminho);
        arq.GravarLinha(QString::fromLatin1(c.montada), true);
        arq.Fechar();
        EXPECT_EQ(TArquivoCSVTest_::le(caminho), QByteArray(c.gravada) + "\r\n");
    }
}

// Two delimiters in a row at every place of a long line, three in a row, and
// a lone delimiter between letters: the blank goes between each two, in
// both forms, however the line's units fall into the writer's blocks.
TEST_F(ArquivoCSV, EmptyFieldsGetOneBlankAnywhereInALongLine)
{
    for (const bool iso : {false, true}) {
        for (const char* vazios : {";;", ";;;", ";X;"}) {
            for (int antes = 0; antes < 12; ++antes) {
                SCOPED_TRACE(testing::Message() << iso << " " << vazios << " " << antes);
                const QString campos = QString::fromLatin1(vazios);
                QString comBrancos = campos;
                comBrancos.replace(QLatin1String(";;"), QLatin1String("; ;")).replace(QLatin1String(";;"), QLatin1String("; ;"));
                const QString linha = QString(antes, u'A') + campos + QString(11 - antes, u'B');
                arq.Abrir(caminho, iso);
                arq.GravarLinha(linha, true);
                arq.Fechar();
                EXPECT_EQ(TArquivoCSVTest_::le(caminho),
                          (QString(antes, u'A') + comBrancos + QString(11 - antes, u'B')).toLatin1() + "\r\n");
            }
        }
    }
}

TEST_F(ArquivoCSV, FileWithoutRecordsIsExactly99)
{
    arq.Abrir(caminho);
    arq.GravarArquivoVazio();
    arq.Fechar();
    EXPECT_EQ(TArquivoCSVTest_::le(caminho), QByteArray("99;\r\n"));
    TArquivoCSV::Converter_ISO88591(caminho);
    EXPECT_EQ(TArquivoCSVTest_::le(caminho), QByteArray("99;\r\n"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("EMP.tmp"))));
}

TEST_F(ArquivoCSV, LastLineWithoutEndOfLineEndsWithCrLfWhenDelivered)
{
    EXPECT_EQ(entrega({{"10;A;", true}, {"20;;B;", false}}), QByteArray("10;A;\r\n20; ;B;\r\n"));
}

TEST_F(ArquivoCSV, EnDashAndEuroWrittenInWin1252AndDeliveredThroughTheFixedTable)
{
    arq.Abrir(caminho);
    arq.GravarLinha(QString::fromUtf8("10;Ação – 5 €;"), true);
    arq.Fechar();
    EXPECT_EQ(TArquivoCSVTest_::le(caminho), QByteArray("10;A\xe7\xe3o \x96 5 \x80;\r\n"));
    TArquivoCSV::Converter_ISO88591(caminho);
    EXPECT_EQ(TArquivoCSVTest_::le(caminho), QByteArray("10;A\xe7\xe3o - 5 E;\r\n"));
}

// The lines reach the disk in blocks while the file is written, and all of
// them when the writer stops without closing (a run that failed or was
// cancelled): in both forms, every line written so far is in the file.
TEST_F(ArquivoCSV, AWriterThatStopsLeavesEveryLineWrittenSoFarInTheFile)
{
    for (const bool iso : {false, true}) {
        SCOPED_TRACE(iso ? "ISO-8859-1" : "plain");
        QByteArray esperado;
        {
            TArquivoCSV a;
            a.Abrir(caminho, iso);
            // More than one piece of the deflate and one block of the buffer.
            for (int i = 0; i < 80000; ++i) {
                a.GravarLinha(QStringLiteral("10;%1;;EMPENHO;").arg(i), true);
                esperado += "10;" + QByteArray::number(i) + "; ;EMPENHO;\r\n";
            }
            const QByteArray parte = TArquivoCSVTest_::le(caminho);
            EXPECT_GT(parte.size(), 0);
            EXPECT_TRUE(esperado.startsWith(parte));
            a.GravarLinha(QString::fromUtf8("20;Ação;"), true);
            a.GravarLinha(u"30;B;", false);
            esperado += "20;A\xe7\xe3o;\r\n30;B;";
            EXPECT_TRUE(a.Aberto());
        }
        EXPECT_EQ(TArquivoCSVTest_::le(caminho), esperado);
    }
}

TEST_F(ArquivoCSV, OpenedForIso88591TheFileIsWhatTheConversionDelivers)
{
    const struct {
        std::vector<std::pair<const char*, bool>> linhas;
        QByteArray entregue;
    } casos[] = {
        {{{"10;A;", true}, {"20;;B;", false}}, "10;A;\r\n20; ;B;\r\n"},
        {{{"10;Ação – 5 €;", true}}, "10;A\xe7\xe3o - 5 E;\r\n"},
        {{{"10;A;\n20;B;\r30;C;\r\n\r\n40;D;", false}}, "10;A;\r\n20;B;\r\n30;C;\r\n\r\n40;D;\r\n"},
        // A CR at the end of one call and its LF at the start of the next are one line end.
        {{{"10;Obs\r", false}, {"\nmais;", true}}, "10;Obs\r\nmais;\r\n"},
        {{{"10;\r\r\n", false}}, "10;\r\n\r\n"},
        {{{"99;", true}}, "99;\r\n"},
        {{}, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.entregue.toStdString());
        arq.Abrir(caminho, true);
        for (const auto& [texto, fim] : c.linhas)
            arq.GravarLinha(QString::fromUtf8(texto), fim);
        EXPECT_EQ(arq.TemConteudo(), !c.linhas.empty());
        arq.Fechar();
        EXPECT_EQ(TArquivoCSVTest_::le(caminho), c.entregue);
    }
}

// The lines the writer counts are those a reader of the closed file counts,
// in both forms, and none once the file is emptied.
TEST_F(ArquivoCSV, CountedLinesAreThoseOfTheClosedFile)
{
    const struct {
        std::vector<std::pair<const char*, bool>> linhas;
        qint64 contadas;
    } casos[] = {
        {{}, 0},
        {{{"", false}}, 0},
        {{{"99;", true}}, 1},
        {{{"10;A;", true}, {"20;;B;", false}}, 2},
        {{{"10;Ação – 5 €;", true}, {"", true}}, 2},
        {{{"10;A;\n20;B;\r30;C;\r\n\r\n40;D;", false}}, 5},
        {{{"10;Obs\r", false}, {"\nmais;", true}}, 2},
        {{{"10;Obs\r", false}, {"\rmais;", false}}, 3},
        {{{"10;\r\r\n", false}}, 2},
        {{{"10;A", false}, {";B;", true}}, 1},
    };
    for (const bool iso : {false, true}) {
        for (const auto& c : casos) {
            SCOPED_TRACE(testing::Message() << iso << " " << c.contadas);
            arq.Abrir(caminho, iso);
            for (const auto& [texto, fim] : c.linhas)
                arq.GravarLinha(QString::fromUtf8(texto), fim);
            arq.Fechar();
            EXPECT_EQ(arq.Linhas(), c.contadas);
            EXPECT_EQ(Conta_Linhas(caminho), c.contadas);
        }
        arq.Abrir(caminho, iso);
        arq.GravarLinha(u"10;A;", true);
        arq.GravarLinha(u"11;B;", false);
        EXPECT_EQ(arq.Linhas(), 2);
        arq.Esvaziar();
        EXPECT_EQ(arq.Linhas(), 0);
        arq.Fechar();
        EXPECT_EQ(arq.Linhas(), 0);
    }
}

// Line ends at every place of a long line, and a pair split between two
// writes at every place, are counted as a reader of the file counts them.
TEST_F(ArquivoCSV, LineEndsAnywhereInLongLinesAreCountedAsTheFileReads)
{
    for (const bool iso : {false, true}) {
        for (const char* fim : {"\r", "\n", "\r\n", "\r\r", "\n\n", "\n\r"}) {
            for (int antes = 0; antes < 20; ++antes) {
                SCOPED_TRACE(testing::Message() << iso << " " << antes << " " << QByteArray(fim).toHex().constData());
                const QString linha = QString(antes, u'A') + QLatin1String(fim) + QString(19 - antes, u'B');
                arq.Abrir(caminho, iso);
                arq.GravarLinha(linha, false);
                arq.GravarLinha(linha + QLatin1Char('\r'), false);
                arq.GravarLinha(QLatin1Char('\n') + linha, true);
                arq.Fechar();
                EXPECT_EQ(arq.Linhas(), Conta_Linhas(caminho));
                // Each line's end or two ends, the pair between the last two
                // writes, the end of the last.
                const int dela = QByteArray(fim).size() == 1 || QByteArray(fim) == "\r\n" ? 1 : 2;
                EXPECT_EQ(arq.Linhas(), 3 * dela + 2);
            }
        }
    }
}

TEST_F(ArquivoCSV, OpenedForIso88591EmptyingDropsWhatWasBuffered)
{
    arq.Abrir(caminho, true);
    arq.GravarLinha(u"10;A;", true);
    arq.Esvaziar();
    EXPECT_FALSE(arq.TemConteudo());
    arq.Fechar();
    EXPECT_TRUE(QFileInfo::exists(caminho));
    EXPECT_EQ(QFileInfo(caminho).size(), 0);

    arq.Abrir(caminho, true);
    EXPECT_THROW(arq.GravarLinha(QString::fromUtf8("10;Ω;"), true), EEncodingError);
}

TEST_F(ArquivoCSV, OpeningReplacesAnOlderFileWithAnEmptyOne)
{
    TArquivoCSVTest_::grava(caminho, "arquivo da remessa anterior\r\n");
    arq.Abrir(caminho);
    EXPECT_TRUE(QFileInfo::exists(caminho));
    EXPECT_EQ(QFileInfo(caminho).size(), 0);
    EXPECT_EQ(arq.Caminho(), caminho);
}

TEST_F(ArquivoCSV, EmptiedFileStaysEmptyWhenDelivered)
{
    arq.Abrir(caminho);
    arq.GravarLinha(u"10;A;", true);
    arq.GravarLinha(u"10;B;", true);
    arq.Esvaziar();
    arq.Fechar();
    EXPECT_EQ(QFileInfo(caminho).size(), 0);
    TArquivoCSV::Converter_ISO88591(caminho);
    EXPECT_TRUE(QFileInfo::exists(caminho));
    EXPECT_EQ(QFileInfo(caminho).size(), 0);
}

TEST_F(ArquivoCSV, ConversionThatCannotDeleteTheOriginalKeepsTheTemporaryFile)
{
    TArquivoCSVTest_::grava(caminho, "10;\x96;\r\n");
    try {
        TArquivoCSV::Converter_ISO88591(caminho, [](const QString&) { return false; });
        FAIL() << "no error";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Não foi possível substituir o arquivo original."));
    }
    EXPECT_EQ(TArquivoCSVTest_::le(caminho), QByteArray("10;\x96;\r\n"));
    EXPECT_EQ(TArquivoCSVTest_::le(dir.filePath(QStringLiteral("EMP.tmp"))), QByteArray("10;-;\r\n"));
}

TEST_F(ArquivoCSV, LineEndsOfTheSourceBecomeCrLf)
{
    TArquivoCSVTest_::grava(caminho, "10;A;\n20;B;\r30;C;\r\n\r\n40;D;");
    TArquivoCSV::Converter_ISO88591(caminho);
    EXPECT_EQ(TArquivoCSVTest_::le(caminho), QByteArray("10;A;\r\n20;B;\r\n30;C;\r\n\r\n40;D;\r\n"));
}

TEST_F(ArquivoCSV, SourceWithByteOrderMark)
{
    TArquivoCSVTest_::grava(caminho, "\xEF\xBB\xBF" "10;S\xC3\xA3o \xE2\x80\x94 \xE2\x82\xAC;\r\n");
    TArquivoCSV::Converter_ISO88591(caminho);
    EXPECT_EQ(TArquivoCSVTest_::le(caminho), QByteArray("10;S\xe3o - E;\r\n"));

    TArquivoCSVTest_::grava(caminho, QByteArray("\xFF\xFE" "1\0;\0\x13\x20;\0\r\0\n\0", 14));
    TArquivoCSV::Converter_ISO88591(caminho);
    EXPECT_EQ(TArquivoCSVTest_::le(caminho), QByteArray("1;-;\r\n"));
}

TEST_F(ArquivoCSV, CharacterNeitherCodePageHoldsLeavesTheOriginalUntouched)
{
    const QByteArray original("\xEF\xBB\xBF" "10;A;\r\n20;\xCE\xA9;\r\n");
    TArquivoCSVTest_::grava(caminho, original);
    try {
        TArquivoCSV::Converter_ISO88591(caminho);
        FAIL() << "no error";
    } catch (const EEncodingError& e) {
        EXPECT_TRUE(e.Message().contains(QString::fromUtf8("\"Ω\""))) << e.what();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("linha 2"))) << e.what();
        EXPECT_TRUE(e.Message().contains(QDir::toNativeSeparators(caminho))) << e.what();
    }
    EXPECT_EQ(TArquivoCSVTest_::le(caminho), original);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("EMP.tmp"))));

    arq.Abrir(caminho);
    EXPECT_THROW(arq.GravarLinha(QString::fromUtf8("10;Ω;"), true), EEncodingError);
}

// A C1 control is a character of neither code page the court reads (CP1252
// leaves 81 8D 8F 90 9D undefined, ISO-8859-1 holds controls there): written
// by anything but the engine, which leaves such characters out, it is
// refused in both forms and nothing of its line reaches the file.
TEST_F(ArquivoCSV, AC1ControlIsRefusedInBothForms)
{
    for (const bool iso : {false, true}) {
        for (const char16_t c : {u'\u0081', u'\u008D', u'\u008F', u'\u0090', u'\u009D', u'\u0080', u'\u0085'}) {
            SCOPED_TRACE(std::to_string(iso) + " " + std::to_string(int(c)));
            arq.Abrir(caminho, iso);
            arq.GravarLinha(u"10;A;", true);
            try {
                arq.GravarLinha(QStringLiteral("11;x") + QChar(c) + QStringLiteral(";"), true);
                FAIL() << "no error";
            } catch (const EEncodingError& e) {
                EXPECT_TRUE(e.Message().contains(QStringLiteral("U+00%1").arg(int(c), 2, 16).toUpper())) << e.what();
                EXPECT_TRUE(e.Message().contains(QDir::toNativeSeparators(caminho))) << e.what();
            }
            arq.Fechar();
            EXPECT_EQ(TArquivoCSVTest_::le(caminho), QByteArray("10;A;\r\n"));
        }
    }
    // The characters both code pages take are no such controls.
    for (const char16_t c : {u'€', u'–', u'“', u'…', u'\u00A0', u'ÿ', u'A'})
        EXPECT_TRUE(TArquivoCSV::Caractere_Gravavel(c)) << int(c);
    for (const char16_t c : {u'\u0080', u'\u009F', u'Ω', u'≥', u'ő', u'\xD83D'})
        EXPECT_FALSE(TArquivoCSV::Caractere_Gravavel(c)) << int(c);
}

TEST_F(ArquivoCSV, InputOutputFailuresNameThePath)
{
    const QString semPasta = dir.filePath(QStringLiteral("NAO_EXISTE/EMP.CSV"));
    try {
        arq.Abrir(semPasta);
        FAIL() << "no error";
    } catch (const EInOutError& e) {
        EXPECT_TRUE(e.Message().contains(QDir::toNativeSeparators(semPasta))) << e.what();
    }
    try {
        TArquivoCSV::Converter_ISO88591(semPasta);
        FAIL() << "no error";
    } catch (const EInOutError& e) {
        EXPECT_TRUE(e.Message().contains(QDir::toNativeSeparators(semPasta))) << e.what();
    }
    EXPECT_THROW(arq.GravarLinha(u"10;", true), EInOutError); // nothing open
}

TEST(ArquivoCSVNomes, TemporaryFileAndSizeText)
{
    EXPECT_EQ(TArquivoCSV::CaminhoTemporario(QStringLiteral("/r/AM/EMP.CSV")), QStringLiteral("/r/AM/EMP.tmp"));
    EXPECT_EQ(TArquivoCSV::CaminhoTemporario(QStringLiteral("/r/A.M/EMP")), QStringLiteral("/r/A.M/EMP.tmp"));

    QTemporaryDir dir;
    const struct {
        qint64 bytes;
        const char* texto;
    } casos[] = {{0, "0,000"}, {5, "0,005"}, {4, "0,004"}, {2048, "2,000"}, {1536000, "1500,000"}, {1535, "1,499"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.bytes);
        const QString p = dir.filePath(QStringLiteral("X.CSV"));
        TArquivoCSVTest_::grava(p, QByteArray(qsizetype(c.bytes), 'x'));
        EXPECT_EQ(TArquivoCSV::TextoTamanho(p), QString::fromLatin1(c.texto));
    }
    EXPECT_EQ(TArquivoCSV::TextoTamanho(dir.filePath(QStringLiteral("NAO_HA.CSV"))), QStringLiteral("1"));
}

// The deflate kept at closing is the deflate of the very bytes on disk, in
// both forms, for a file of many blocks, an emptied file and a last line
// without its end.
TEST_F(ArquivoCSV, DeflateKeptAtClosingIsTheFileOnDisk)
{
    const auto muitas = [](TArquivoCSV& a) {
        for (int i = 0; i < 40000; ++i)
            a.GravarLinha(QStringLiteral("10;%1;;EMPENHO %2;Ação;").arg(i).arg(i % 97), true);
    };
    const struct {
        const char* caso;
        std::function<void(TArquivoCSV&)> escreve;
    } casos[] = {
        {"a few lines", [](TArquivoCSV& a) { a.GravarLinha(u"10;A;;B;", true); a.GravarLinha(u"99;", true); }},
        {"accents", [](TArquivoCSV& a) { a.GravarLinha(QString::fromUtf8("10;São João;"), true); }},
        {"last line without its end", [](TArquivoCSV& a) { a.GravarLinha(u"10;A;", false); }},
        {"many blocks", muitas},
        {"emptied, then written", [&](TArquivoCSV& a) { muitas(a); a.Esvaziar(); a.GravarLinha(u"99;", true); }},
        {"emptied", [&](TArquivoCSV& a) { muitas(a); a.Esvaziar(); }},
    };
    for (const bool iso : {true, false})
        for (const auto& c : casos) {
            SCOPED_TRACE(testing::Message() << c.caso << (iso ? " (ISO-8859-1)" : " (plain)"));
            arq.Abrir(caminho, iso);
            c.escreve(arq);
            arq.Fechar();
            const QByteArray disco = TArquivoCSVTest_::le(caminho);
            const std::optional<TCompressaoEmFluxo::TResultado> r = TCompressaoEmFluxo::Tomar(caminho);
            ASSERT_TRUE(r.has_value());
            EXPECT_EQ(r->tamanho, quint64(disco.size()));
            EXPECT_EQ(r->crc, TArquivoCSVTest_::crc(disco));
            EXPECT_TRUE(r->dados == TCompressaoEmFluxo::Comprimir(disco));
        }
}

// Nothing is kept of a file still open when its writer goes (a run that
// stopped), nor of an older file once its path is opened again or converted.
TEST_F(ArquivoCSV, NoDeflateKeptForAFileNotClosedOrWrittenAgain)
{
    {
        TArquivoCSV outro;
        outro.Abrir(caminho, true);
        outro.GravarLinha(u"10;A;", true);
    }
    EXPECT_FALSE(TCompressaoEmFluxo::Guardado(caminho));
    arq.Abrir(caminho, true);
    arq.GravarLinha(u"10;A;", true);
    arq.Fechar();
    ASSERT_TRUE(TCompressaoEmFluxo::Guardado(caminho));
    arq.Abrir(caminho, true);
    EXPECT_FALSE(TCompressaoEmFluxo::Guardado(caminho));
    arq.GravarLinha(u"10;A;", true);
    arq.Fechar();
    arq.Abrir(caminho);
    arq.GravarLinha(u"10;A;", true);
    arq.Fechar();
    ASSERT_TRUE(TCompressaoEmFluxo::Guardado(caminho));
    TArquivoCSV::Converter_ISO88591(caminho);
    EXPECT_FALSE(TCompressaoEmFluxo::Guardado(caminho));
}

// A full disk while a court file is written or closed: the message names the
// file and the system's reason (closing must not leave "Unknown error" in its
// place), nothing stays under the file's name, no deflate is kept for it, and
// the writer can open its next file.
TEST_F(ArquivoCSV, FullDiskRemovesTheFileAndNamesTheReason)
{
    // More than one block of the ISO-8859-1 form's buffer: a part reaches the disk.
    const auto blocos = [](TArquivoCSV& a, int n) {
        for (int i = 0; i < n; ++i)
            a.GravarLinha(QStringLiteral("10;%1;;EMPENHO DO M\u00caS;").arg(i), true);
    };
    const QString gravar = QString::fromUtf8("Não foi possível gravar o arquivo ");
    const QString fechar = QString::fromUtf8("Não foi possível fechar o arquivo ");
    const struct {
        const char* caso;
        bool iso;
        std::function<void(TArquivoCSV&)> antes;
        std::function<void(TArquivoCSV&)> falha;
        QString mensagem;
    } casos[] = {
        {"plain, a line", false, [](TArquivoCSV& a) { a.GravarLinha(u"10;A;", true); },
         [](TArquivoCSV& a) { a.GravarLinha(QString::fromUtf8("20;Ação;"), true); }, gravar},
        {"plain, the empty-file record", false, [](TArquivoCSV&) {}, [](TArquivoCSV& a) { a.GravarArquivoVazio(); },
         gravar},
        {"ISO-8859-1, a block", true, [&](TArquivoCSV& a) { blocos(a, 40000); },
         [&](TArquivoCSV& a) { blocos(a, 40000); }, gravar},
        {"ISO-8859-1, the last flush", true, [](TArquivoCSV& a) { a.GravarLinha(u"10;A;", true); },
         [](TArquivoCSV& a) { a.Fechar(); }, fechar},
        {"ISO-8859-1, the last flush after a block", true, [&](TArquivoCSV& a) { blocos(a, 40000); },
         [](TArquivoCSV& a) { a.Fechar(); }, fechar},
        {"ISO-8859-1, the last line without its end", true, [](TArquivoCSV& a) { a.GravarLinha(u"10;A;", false); },
         [](TArquivoCSV& a) { a.Fechar(); }, fechar},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        arq.Abrir(caminho, c.iso);
        c.antes(arq);
        ASSERT_TRUE(DiscoCheio::Encher(caminho));
        try {
            c.falha(arq);
            arq.Fechar();
            ADD_FAILURE() << "no error";
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.Message(), c.mensagem + QDir::toNativeSeparators(caminho) + QStringLiteral(": Não há mais espaço no dispositivo"));
        }
        EXPECT_FALSE(arq.Aberto());
        EXPECT_FALSE(QFileInfo::exists(caminho));
        EXPECT_FALSE(TCompressaoEmFluxo::Guardado(caminho));
        EXPECT_NO_THROW(arq.Fechar());
        arq.Abrir(caminho, c.iso);
        arq.GravarLinha(u"99;", true);
        arq.Fechar();
        EXPECT_EQ(TArquivoCSVTest_::le(caminho), QByteArray("99;\r\n"));
    }
}

// A file its user may not send with errors that cannot be emptied does not
// stay with its lines either.
TEST_F(ArquivoCSV, FileThatCannotBeEmptiedIsRemoved)
{
    for (const bool iso : {false, true}) {
        SCOPED_TRACE(iso ? "ISO-8859-1" : "plain");
        arq.Abrir(caminho, iso);
        arq.GravarLinha(u"10;A;", true);
        ASSERT_TRUE(DiscoCheio::Encher(caminho));
        try {
            arq.Esvaziar();
            ADD_FAILURE() << "no error";
        } catch (const EInOutError& e) {
            const QString inicio = QString::fromUtf8("Não foi possível esvaziar o arquivo %1: ").arg(QDir::toNativeSeparators(caminho));
            EXPECT_TRUE(e.Message().startsWith(inicio)) << e.what();
            EXPECT_GT(e.Message().size(), inicio.size()) << e.what();
            EXPECT_FALSE(e.Message().contains(QStringLiteral("Unknown error"))) << e.what();
        }
        EXPECT_FALSE(arq.Aberto());
        EXPECT_FALSE(QFileInfo::exists(caminho));
        EXPECT_FALSE(TCompressaoEmFluxo::Guardado(caminho));
    }
}

// The conversion's temporary file on a full disk: the original stays whole,
// the ".tmp" goes and the message gives the reason; in a small file the
// failure comes at the last flush, in a large one at a write.
TEST_F(ArquivoCSV, ConversionOnAFullDiskKeepsTheOriginal)
{
    const QString temporario = dir.filePath(QStringLiteral("EMP.tmp"));
    for (const int linhas : {1, 5000}) {
        SCOPED_TRACE(linhas);
        QByteArray original;
        for (int i = 0; i < linhas; ++i)
            original += "10;A\xe7\xe3o \x96 " + QByteArray::number(i) + ";\r\n";
        TArquivoCSVTest_::grava(caminho, original);
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), temporario));
        try {
            TArquivoCSV::Converter_ISO88591(caminho);
            ADD_FAILURE() << "no error";
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8("Não foi possível gravar o arquivo %1: Não há mais espaço no dispositivo")
                                       .arg(QDir::toNativeSeparators(temporario)));
        }
        EXPECT_EQ(TArquivoCSVTest_::le(caminho), original);
        EXPECT_FALSE(QFileInfo(temporario).isSymLink());
        EXPECT_FALSE(QFileInfo::exists(temporario));
    }
}

// Lines of Latin-1 letters, of the code page's characters above U+00FF and
// of one the code page does not hold (left to the general conversion, which
// raises for it), one after the other in one file: the file and its deflate
// are the code page's bytes of each line written, with its blanks and end,
// and its lines are those a reader counts.
TEST_F(ArquivoCSV, PlainFormWritesTheCodePageBytesOfEveryLine)
{
    QString latin1 = QStringLiteral("10;");
    for (char16_t c = 0xA0; c <= 0xFF; ++c)
        latin1 += QChar(c) + QStringLiteral(";;");
    // Every character above U+00FF the code page holds.
    QString altos = QStringLiteral("11;");
    for (int b = 0x80; b <= 0x9F; ++b) {
        const char c = char(b);
        const QString u = Codec::fromCp1252(QByteArrayView(&c, 1));
        if (u[0].unicode() > 0xFF)
            altos += u + QStringLiteral(";;");
    }
    ASSERT_EQ(altos.size(), 3 + 27 * 3);
    const std::pair<QString, bool> linhas[] = {
        {latin1, true},
        {altos, true},
        {QString::fromUtf8("12;ő;"), true},
        {QString::fromUtf8("10;São João;;Ação;"), true},
        {QString::fromUtf8("20;;–;€;;"), true},
        {QString::fromUtf8(";;ÿ;\r\n;;é\r"), false},
        {QString::fromUtf8("\nà;;…"), true},
        {QString(), false},
        {QString::fromUtf8("30;ñ;"), false},
        {QStringLiteral("40;plain;;"), true},
    };
    arq.Abrir(caminho);
    QByteArray esperado;
    for (const auto& [linha, fim] : linhas) {
        const QString texto = TArquivoCSV::AplicarBrancos(linha) + (fim ? QStringLiteral("\r\n") : QString());
        if (!Codec::tryToCp1252(texto)) {
            EXPECT_THROW(arq.GravarLinha(linha, fim), EEncodingError);
            continue;
        }
        arq.GravarLinha(linha, fim);
        esperado += Codec::toCp1252(texto);
    }
    arq.Fechar();
    const QByteArray disco = TArquivoCSVTest_::le(caminho);
    EXPECT_EQ(disco, esperado);
    EXPECT_EQ(arq.Linhas(), Conta_Linhas(caminho));
    const std::optional<TCompressaoEmFluxo::TResultado> r = TCompressaoEmFluxo::Tomar(caminho);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->crc, TArquivoCSVTest_::crc(disco));
    for (char16_t c = 0xA0; c <= 0xFF; ++c)
        EXPECT_EQ(Codec::toCp1252(QString(QChar(c))), QByteArray(1, char(c))) << int(c);
}
