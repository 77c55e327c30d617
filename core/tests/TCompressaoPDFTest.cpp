/*
 * Checks how TCompressaoPDF shrinks a PDF through Ghostscript. The argument list is tested on its
 * own, without touching a file. The other tests draw a PDF with Qt in a temporary folder, run
 * Executar, and judge the result by its size and by what the pdfinfo and pdftotext programs
 * report, so both must be installed. Several also list the folder, to show that no working file
 * stays behind after success or failure.
 */
#include "core/TCompressaoPDF.h"
#include "platform/base/Exception.h"
#include "platform/testkit/Printers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace TCompressaoPDFTest_ {

// A scanned-looking document: each page a photograph-like image at 600 dpi
// and a line of text.
void escrevePdf(const QString& caminho, int paginas, int lado, bool pdfa)
{
    QPdfWriter w(caminho);
    // Drawing coordinates are now in 1/300 inch.
    w.setResolution(300);
    w.setPageSize(QPageSize(QPageSize::A4));
    if (pdfa)
        w.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
    w.setTitle(QStringLiteral("Documento da entidade"));
    // Declared after the writer, so it is destroyed first and ends the painting while the writer
    // still exists. The file is complete once the function returns.
    QPainter p(&w);
    // The fixed seed gives the same noise in each run, so file sizes do not vary by chance.
    QRandomGenerator gerador(20260101);
    for (int pagina = 0; pagina < paginas; ++pagina) {
        if (pagina > 0)
            w.newPage();
        QImage img(lado, lado, QImage::Format_RGB32);
        for (int y = 0; y < lado; ++y) {
            QRgb* linha = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < lado; ++x) {
                // Noise from 0 to 47 keeps the image from compressing well without loss, which
                // makes the input large.
                const int ruido = int(gerador.bounded(48));
                // The mask wraps sums above 255: 254 + 47 = 301 becomes 45. The page number shifts
                // the blue channel, so pages differ and cannot be merged as duplicate images.
                linha[x] = qRgb((x * 255 / lado + ruido) & 0xFF, (y * 255 / lado + ruido) & 0xFF,
                                ((x + y + pagina * 97) * 255 / (2 * lado) + ruido) & 0xFF);
            }
        }
        // 300 dpi of the writer: the image covers lado/600 inches, so 600 dpi.
        p.drawImage(QRect(150, 300, lado / 2, lado / 2), img);
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
        p.drawText(QPoint(150, 200), QStringLiteral("Página %1 do relatório da entidade").arg(pagina + 1));
    }
}

QString executa(const QString& programa, const QStringList& args, int* codigo = nullptr)
{
    QProcess p;
    p.start(programa, args);
    p.waitForFinished(120000);
    // A crashed program has no meaningful exit code, so it is reported as -1.
    if (codigo)
        *codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAllStandardOutput());
}

QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    // A file that cannot be opened gives an empty array, which still fails a comparison with known
    // content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void grava(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    // ASSERT_TRUE leaves the function with a plain return, so grava has to be void.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class TCompressaoPDFTest : public ::testing::Test {
protected:
    QString arquivo(const QString& nome) const { return dir.filePath(nome); }
    // Hidden files are included so that leftovers starting with a dot are seen. QDir sorts by name
    // ignoring case, which sets the order of the expected lists.
    QStringList arquivosDaPasta() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }
    QTemporaryDir dir;
};


TEST(TCompressaoPDF, ArgumentListInTheLibrarysOrder)
{
    TCompressaoPDF c;
    c.Input = QStringLiteral("/docs/entrada.pdf");
    c.Output = QStringLiteral("/docs/PDFCompactado.PDF");
    const QStringList padrao = c.Argumentos();
    // An assertion that stops the test, since the positions used further down rely on this length.
    ASSERT_EQ(padrao.size(), 17); // the skipped program name, then the options
    // Position 0 stands for the program name and is left out. Ghostscript works through its
    // arguments in order, so the options must come before the input file.
    EXPECT_EQ(padrao.mid(1), (QStringList{
                                 QStringLiteral("-dSAFER"),
                                 QStringLiteral("-dBATCH"),
                                 QStringLiteral("-dNOPAUSE"),
                                 QStringLiteral("-sDEVICE=pdfwrite"),
                                 QStringLiteral("-dCompressFonts=true"),
                                 QStringLiteral("-dPDFSETTINGS=/ebook"),
                                 QStringLiteral("-dDetectDuplicateImages=true"),
                                 QStringLiteral("-dDownsampleColorImages=true"),
                                 QStringLiteral("-dDownsampleGrayImages=true"),
                                 QStringLiteral("-dDownsampleMonoImages=true"),
                                 QStringLiteral("-dColorImageResolution=200"),
                                 QStringLiteral("-dGrayImageResolution=200"),
                                 QStringLiteral("-dMonoImageResolution=200"),
                                 QStringLiteral("-sOutputFile=/docs/PDFCompactado.PDF"),
                                 QStringLiteral("-f"),
                                 QStringLiteral("/docs/entrada.pdf"),
                             }));

    c.DetectDuplicateImages = QStringLiteral("false");
    // Three different numbers, so that swapped resolutions would be noticed.
    c.ResolutionColor = 80;
    c.ResolutionGray = 81;
    c.ResolutionMono = 82;
    c.Output = QStringLiteral("/docs/100%d.pdf");
    const QStringList a = c.Argumentos();
    EXPECT_EQ(a[7], QStringLiteral("-dDetectDuplicateImages=false"));
    EXPECT_EQ(a.mid(11, 3), (QStringList{QStringLiteral("-dColorImageResolution=80"),
                                         QStringLiteral("-dGrayImageResolution=81"),
                                         QStringLiteral("-dMonoImageResolution=82")}));
    // "%d" in a name would be read as a page number.
    EXPECT_EQ(a[14], QStringLiteral("-sOutputFile=/docs/100%%d.pdf"));
}

TEST_F(TCompressaoPDFTest, ALargeScannedPdfComesOutSmallerAndValid)
{
    const QString entrada = arquivo(QStringLiteral("digitalizado.pdf"));
    escrevePdf(entrada, 3, 2000, false);
    const qint64 antes = QFileInfo(entrada).size();
    // With a small input, the size comparison below would prove little.
    ASSERT_GT(antes, 3 * 1024 * 1024);

    TCompressaoPDF c;
    c.Input = entrada;
    c.Output = arquivo(QStringLiteral("PDFCompactado.PDF"));
    // Images go from 600 to 80 dpi, so a side of 2000 pixels shrinks to about 267 and the pixel
    // count to roughly 1/56. A quarter of the input size is therefore a generous limit.
    c.ResolutionColor = c.ResolutionGray = c.ResolutionMono = 80;
    EXPECT_TRUE(c.Executar());

    const qint64 depois = QFileInfo(c.Output).size();
    EXPECT_GT(depois, 0);
    EXPECT_LT(depois, antes / 4);
    int codigo = -1;
    const QString info = executa(QStringLiteral("pdfinfo"), {c.Output}, &codigo);
    EXPECT_EQ(codigo, 0) << info.toStdString();
    // The line break after the 3 keeps 30 or 31 pages from matching.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n")))) << info.toStdString();
    // Finding the sentence shows that text stays text and is not turned into an image; "-" sends
    // it to standard output.
    const QString texto = executa(QStringLiteral("pdftotext"), {c.Output, QStringLiteral("-")});
    EXPECT_TRUE(texto.contains(QStringLiteral("Página 3 do relatório da entidade"))) << texto.toStdString();
    EXPECT_EQ(QFileInfo(entrada).size(), antes);
    EXPECT_EQ(arquivosDaPasta(), (QStringList{QStringLiteral("digitalizado.pdf"), QStringLiteral("PDFCompactado.PDF")}));
}

TEST_F(TCompressaoPDFTest, APdfAInputStaysPdfA)
{
    // What the archive format asks to find: the identification in the XMP
    // metadata and an sRGB output intent.
    const auto pdfa = [](const QString& arquivo) {
        const QString meta = executa(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), arquivo});
        // XMP may hold the value as an attribute, part="1", or as an element, part>1; the pattern
        // accepts both.
        static const QRegularExpression parte(QStringLiteral("pdfaid:part(=['\"]|>)1"));
        static const QRegularExpression conformidade(QStringLiteral("pdfaid:conformance(=['\"]|>)B"));
        // PDF/A-1 builds on PDF 1.4, which has no compressed object streams, so these names can be
        // found in the raw bytes.
        const QByteArray bytes = conteudo(arquivo);
        return meta.contains(parte) && meta.contains(conformidade) && bytes.contains("/OutputIntents") &&
               bytes.contains("GTS_PDFA1");
    };
    const QString entrada = arquivo(QStringLiteral("arquivo.pdf"));
    escrevePdf(entrada, 1, 1200, true);
    // Proves that the input carries the marks and that the check recognises them, before the
    // output is judged by it.
    ASSERT_TRUE(pdfa(entrada));

    TCompressaoPDF c;
    c.Input = entrada;
    c.Output = arquivo(QStringLiteral("compactado.pdf"));
    EXPECT_TRUE(c.Executar());
    EXPECT_TRUE(pdfa(c.Output));
    EXPECT_LT(QFileInfo(c.Output).size(), QFileInfo(entrada).size());
    int codigo = -1;
    executa(QStringLiteral("pdfinfo"), {c.Output}, &codigo);
    EXPECT_EQ(codigo, 0);

    // Without the archive claim in the input none is added.
    TCompressaoPDF simples;
    simples.Input = arquivo(QStringLiteral("simples.pdf"));
    simples.Output = arquivo(QStringLiteral("simples_compactado.pdf"));
    escrevePdf(simples.Input, 1, 400, false);
    EXPECT_TRUE(simples.Executar());
    EXPECT_FALSE(executa(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), simples.Output})
                     .contains(QStringLiteral("pdfaid")));
}

TEST_F(TCompressaoPDFTest, TheInputMayBeReplacedByItsCompressedForm)
{
    const QString entrada = arquivo(QStringLiteral("documento.pdf"));
    escrevePdf(entrada, 1, 1600, false);
    const qint64 antes = QFileInfo(entrada).size();
    TCompressaoPDF c;
    c.Input = entrada;
    // With one path for both, the source must stay readable until the result is finished, and only
    // then be replaced.
    c.Output = entrada;
    EXPECT_TRUE(c.Executar());
    EXPECT_LT(QFileInfo(entrada).size(), antes);
    EXPECT_TRUE(executa(QStringLiteral("pdftotext"), {entrada, QStringLiteral("-")}).contains(QStringLiteral("Página 1")));
    // One file under the same name: neither a working copy nor a backup is left.
    EXPECT_EQ(arquivosDaPasta(), QStringList{QStringLiteral("documento.pdf")});
}

TEST_F(TCompressaoPDFTest, FailuresLeaveTheOutputAsItWas)
{
    const QString saida = arquivo(QStringLiteral("PDFCompactado.PDF"));
    // Need not be a valid PDF, as it is only compared byte by byte after each failure.
    const QByteArray anterior("%PDF-1.4 versão anterior que deve ficar");
    grava(saida, anterior);
    grava(arquivo(QStringLiteral("texto.pdf")), "isto não é um PDF\n");

    struct Caso {
        const char* nome;
        QString entrada;
        QString mensagem; // the start of the text raised
    };
    // The first two cases fail over the input path itself. The third has a readable file with the
    // wrong content and must report a negative code, whose digits are left open by comparing only
    // the start.
    const std::vector<Caso> casos = {
        {"missing input", arquivo(QStringLiteral("nao_existe.pdf")),
         QStringLiteral("Arquivo PDF não encontrado: ") + arquivo(QStringLiteral("nao_existe.pdf"))},
        {"no input given", QString(), QStringLiteral("Arquivo PDF a compactar não informado.")},
        {"not a PDF", arquivo(QStringLiteral("texto.pdf")), QStringLiteral("Erro converter. Código:-")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TCompressaoPDF c;
        c.Input = caso.entrada;
        c.Output = saida;
        try {
            c.Executar();
            // Reached only when Executar returns without raising an error.
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().startsWith(caso.mensagem)) << e.Message().toStdString();
        }
        EXPECT_EQ(conteudo(saida), anterior);
        EXPECT_EQ(arquivosDaPasta(), (QStringList{QStringLiteral("PDFCompactado.PDF"), QStringLiteral("texto.pdf")}));
    }
}

} // namespace TCompressaoPDFTest_
