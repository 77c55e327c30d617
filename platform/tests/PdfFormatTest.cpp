#include "platform/pdf/FileVersion.h"
#include "platform/pdf/PdfA.h"

#include <gtest/gtest.h>

TEST(PdfA, DetectsThePartAndConformanceDeclaredInTheMetadata)
{
    struct Case {
        const char* name;
        QByteArray pdf;
        int part; // 0: no PDF/A
        const char* conformance;
    };
    const std::vector<Case> cases = {
        {"attributes", "%PDF-1.4\n<rdf:Description pdfaid:part=\"1\" pdfaid:conformance=\"B\"/>", 1, "B"},
        {"elements", "%PDF-1.7\n<pdfaid:part>2</pdfaid:part>\n<pdfaid:conformance>u</pdfaid:conformance>", 2, "U"},
        {"single quotes, no conformance", "<x pdfaid:part = '3'/>", 3, ""},
        {"plain PDF", "%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj", 0, ""},
        {"tag without a part", "<pdfaid:part></pdfaid:part>", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto id = PdfA::Detect(c.pdf);
        if (c.part == 0) {
            EXPECT_FALSE(id.has_value());
            continue;
        }
        ASSERT_TRUE(id.has_value());
        EXPECT_EQ(id->part, c.part);
        EXPECT_EQ(id->conformance, QString::fromLatin1(c.conformance));
    }
}

TEST(PdfA, OutputIntentProgramQuotesTheProfilePath)
{
    const QByteArray ps = PdfA::OutputIntentProgram(QStringLiteral("/perfis/a(b)\\c.icc"));
    EXPECT_TRUE(ps.contains("(/perfis/a\\(b\\)\\\\c.icc) (r) file"));
    EXPECT_TRUE(ps.contains("/S /GTS_PDFA1"));
    EXPECT_EQ(PdfA::WriterOptions(2, QStringLiteral("/p.icc")),
              (QStringList{QStringLiteral("-dPDFA=2"), QStringLiteral("-dPDFACompatibilityPolicy=1"),
                           QStringLiteral("-sColorConversionStrategy=RGB"), QStringLiteral("--permit-file-read=/p.icc")}));
}

TEST(PdfFileVersion, FindsTheFixedVersionRecordAmongOtherBytes)
{
    const FileVersionNumbers v{8, 0, 12, 345};
    const QByteArray file = QByteArray("MZ\x90\0", 4) + QByteArray(300, 'x') +
                            QByteArray("\xBD\x04\xEF\xFE", 4) + // a signature without the record's layout
                            QByteArray(8, '\0') + FileVersionRecord(v) + QByteArray(40, 'y');
    const auto found = FindFileVersion(file);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(*found, v);
    EXPECT_FALSE(FindFileVersion(QByteArray("#!/bin/sh\necho OK\n")).has_value());
    // A record cut short at the end of the file is no record.
    EXPECT_FALSE(FindFileVersion(FileVersionRecord(v).left(20)).has_value());
}
