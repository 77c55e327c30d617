#pragma once
// PDF/A files: which part of the standard a file declares, and what the
// Ghostscript PDF writer needs to write such a file again (by default it
// writes a plain PDF and the archive claim is lost).
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>

namespace PdfA {

struct Identification {
    int part = 0;        // 1, 2 or 3
    QString conformance; // "A", "B" or "U" as declared
};

// The identification declared in the file's XMP metadata (pdfaid:part),
// either as attributes or as elements. The archive formats keep that stream
// unfiltered; a file without one is no PDF/A.
std::optional<Identification> Detect(QByteArrayView pdf);
// The same for a file; nullopt when it cannot be read.
std::optional<Identification> DetectFile(const QString& path);

// The sRGB profile of the installed Ghostscript, empty when none is found.
QString SrgbProfile();

// PostScript run before the input: embeds `iccProfile` (RGB) as the output
// intent that PDF/A asks for.
QByteArray OutputIntentProgram(const QString& iccProfile);

// Options of the PDF writer for part `part`, RGB colour and read access to
// the profile (the interpreter runs in its safe mode).
QStringList WriterOptions(int part, const QString& iccProfile);

} // namespace PdfA
