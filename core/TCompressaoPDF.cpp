/*
 * Drives one Ghostscript run that turns Input into a smaller Output. Executar checks the names,
 * creates a temporary file beside the output, adds options when the input is PDF/A, runs the
 * library and renames the result over Output. Both it and the public Argumentos take their list
 * from argumentos, which differs between them only in the output name. Executar inserts by
 * distance from the end of that list, so its last three elements must keep their places.
 */
#include "core/TCompressaoPDF.h"

#include "platform/base/Exception.h"
#include "platform/pdf/Ghostscript.h"
#include "platform/pdf/PdfA.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>

namespace TCompressaoPDF_ {
// The library reads "%d" and the like in the output name as a page number.
QString nomeSaidaGhostscript(QString caminho)
{
    // The copy taken by value is edited: "50%.pdf" becomes "50%%.pdf", which the library reads
    // back as one percent sign.
    return caminho.replace(QLatin1Char('%'), QStringLiteral("%%"));
}
} // namespace TCompressaoPDF_

QStringList TCompressaoPDF::argumentos(const QString& arquivoSaida) const
{
    return {
        QStringLiteral("gs"),
        QStringLiteral("-dSAFER"),
        QStringLiteral("-dBATCH"),
        QStringLiteral("-dNOPAUSE"),
        QStringLiteral("-sDEVICE=pdfwrite"),
        QStringLiteral("-dCompressFonts=true"),
        QStringLiteral("-dPDFSETTINGS=/ebook"),
        QStringLiteral("-dDetectDuplicateImages=") + DetectDuplicateImages,
        QStringLiteral("-dDownsampleColorImages=true"),
        QStringLiteral("-dDownsampleGrayImages=true"),
        QStringLiteral("-dDownsampleMonoImages=true"),
        QStringLiteral("-dColorImageResolution=") + QString::number(ResolutionColor),
        QStringLiteral("-dGrayImageResolution=") + QString::number(ResolutionGray),
        QStringLiteral("-dMonoImageResolution=") + QString::number(ResolutionMono),
        QStringLiteral("-sOutputFile=") + TCompressaoPDF_::nomeSaidaGhostscript(arquivoSaida),
        QStringLiteral("-f"),
        Input,
    };
}

QStringList TCompressaoPDF::Argumentos() const
{
    return argumentos(Output);
}

bool TCompressaoPDF::Executar()
{
    if (Input.trimmed().isEmpty())
        throw Exception(QStringLiteral("Arquivo PDF a compactar não informado."));
    if (!QFileInfo(Input).isFile())
        throw Exception(QStringLiteral("Arquivo PDF não encontrado: ") + Input);
    if (Output.trimmed().isEmpty())
        throw Exception(QStringLiteral("Arquivo do PDF compactado não informado."));

    // The conversion goes to a file of its own beside the output, which
    // replaces the output only once it is complete.
    const QFileInfo destino(Output);
    // The same folder keeps the later rename within one file system. For "/a/b.pdf" the template
    // is "/a/.b.pdf.XXXXXX", whose X's Qt replaces to make a unique name.
    QTemporaryFile temporario(destino.absolutePath() + QStringLiteral("/.") + destino.fileName() +
                              QStringLiteral(".XXXXXX"));
    if (!temporario.open())
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + Output + QStringLiteral(": ") +
                        temporario.errorString());
    temporario.close();
    // QTemporaryFile creates its file for the owner alone, and the rename would carry that over to
    // the output.
    temporario.setPermissions(destino.exists() ? destino.permissions()
                                               : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                     QFileDevice::ReadGroup | QFileDevice::ReadOther);

    QStringList args = argumentos(temporario.fileName());
    // Declared outside the PDF/A branch because the file is deleted with this object and the
    // library still has to read it during the run.
    QTemporaryFile intencaoSaida(QDir::tempPath() + QStringLiteral("/gavro-pdfa-XXXXXX.ps"));
    if (const auto pdfa = PdfA::DetectFile(Input)) {
        const QString perfil = PdfA::SrgbProfile();
        if (perfil.isEmpty())
            throw Exception(QStringLiteral("Perfil de cores sRGB do Ghostscript não encontrado: o arquivo ") + Input +
                            QStringLiteral(" é PDF/A e não pode ser compactado sem perder esse formato."));
        if (!intencaoSaida.open() || intencaoSaida.write(PdfA::OutputIntentProgram(perfil)) < 0 ||
            !intencaoSaida.flush())
            throw Exception(QStringLiteral("Não foi possível gravar o arquivo temporário ") +
                            intencaoSaida.fileName());
        intencaoSaida.close();
        // The plain list has 17 elements, so this is 14, the index of "-sOutputFile=".
        // Incrementing after each insert keeps the options in their given order, ahead of the
        // output name.
        qsizetype antes = args.size() - 3; // "-sOutputFile=", "-f", input
        for (const QString& opcao : PdfA::WriterOptions(pdfa->part, perfil))
            args.insert(antes++, opcao);
        // Two from the end is the place of "-f", so the program file is run after the output is
        // named and before the input PDF.
        args.insert(args.size() - 2, intencaoSaida.fileName());
    }

    int codigo = 0;
    {
        Ghostscript gs;
        codigo = gs.New();
        if (codigo != 0)
            throw Exception(QStringLiteral("Erro instanciar. Código: ") + QString::number(codigo));
        codigo = gs.InitWithArgs(args);
        // Exit runs even after a failed start. A negative start code is kept; otherwise the exit
        // code decides: -100 then 0 gives -100, 0 then -1 gives -1.
        const int fim = gs.Exit();
        if (codigo >= 0)
            codigo = fim;
    }
    if (codigo < 0)
        throw Exception(QStringLiteral("Erro converter. Código:") + QString::number(codigo));
    // QFileInfo also gives size 0 for a file that does not exist.
    if (QFileInfo(temporario.fileName()).size() == 0)
        throw Exception(QStringLiteral("Erro converter. O Ghostscript não gravou o arquivo ") + Output);

    std::error_code erro;
    std::filesystem::rename(QFile::encodeName(temporario.fileName()).toStdString(),
                            QFile::encodeName(Output).toStdString(), erro);
    if (erro)
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + Output + QStringLiteral(": ") +
                        QString::fromStdString(erro.message()));
    // After the rename the temporary name is gone, so there is nothing left to delete. Every
    // earlier throw leaves automatic removal on, which clears the partial file.
    temporario.setAutoRemove(false);
    return true;
}
