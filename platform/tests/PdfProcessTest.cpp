#include "platform/pdf/Ghostscript.h"
#include "platform/pdf/PipedProcess.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace PdfProcessTest_ {
struct Collected {
    QByteArray all;
    qsizetype largest = 0;
    int chunks = 0;
};

bool run(const QString& script, Collected& out, const QByteArray& input = QByteArray(),
         const QString& dir = QString())
{
    PipedProcessRun r;
    r.program = QStringLiteral("/bin/sh");
    r.arguments = {QStringLiteral("-c"), script};
    r.workingDirectory = dir;
    r.input = input;
    r.chunkSize = 2400;
    return RunPipedProcess(r, [&out](QByteArrayView chunk) {
        out.all += chunk;
        out.largest = qMax(out.largest, chunk.size());
        ++out.chunks;
    });
}

TEST(PdfPipedProcess, ReadsEverythingInChunksOfTheGivenSize)
{
    for (int size : {0, 1, 2399, 2400, 2401, 5000, 200000}) {
        SCOPED_TRACE(size);
        Collected c;
        ASSERT_TRUE(run(QStringLiteral("head -c %1 /dev/zero | tr '\\0' 'a'").arg(size), c));
        EXPECT_EQ(c.all, QByteArray(size, 'a'));
        EXPECT_LE(c.largest, 2400);
    }
}

TEST(PdfPipedProcess, ErrorOutputStdinAndWorkingFolder)
{
    QTemporaryDir dir;
    Collected c;
    ASSERT_TRUE(run(QStringLiteral("read linha; echo \"[$linha]\"; echo erro >&2; pwd"), c, "segredo\n", dir.path()));
    EXPECT_EQ(c.all, "[segredo]\nerro\n" + QFileInfo(dir.path()).canonicalFilePath().toUtf8() + "\n");
}

TEST(PdfPipedProcess, AProgramThatCannotStartGivesFalseAndNoOutput)
{
    PipedProcessRun r;
    r.program = QStringLiteral("/nao/existe/programa");
    bool called = false;
    EXPECT_FALSE(RunPipedProcess(r, [&called](QByteArrayView) { called = true; }));
    EXPECT_FALSE(called);
}

TEST(PdfGhostscript, KeepsTheInterpreterOutputAndItsCodes)
{
    {
        Ghostscript gs;
        ASSERT_EQ(gs.New(), 0);
        EXPECT_EQ(gs.InitWithArgs({QStringLiteral("gs"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
                                   QStringLiteral("-dNOPAUSE"), QStringLiteral("-dNODISPLAY"), QStringLiteral("-q"),
                                   QStringLiteral("-c"), QStringLiteral("(relatório) print flush")}),
                  0);
        EXPECT_EQ(gs.Exit(), 0);
        EXPECT_EQ(gs.Output(), QStringLiteral("relatório"));
    }
    // One instance at a time: the next one is created once the first is gone.
    Ghostscript gs;
    ASSERT_EQ(gs.New(), 0);
    EXPECT_LT(gs.InitWithArgs({QStringLiteral("gs"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
                               QStringLiteral("-dNOPAUSE"), QStringLiteral("-dNODISPLAY"), QStringLiteral("-q"),
                               QStringLiteral("-f"), QStringLiteral("/nao/existe.pdf")}),
              0);
    EXPECT_FALSE(gs.Output().isEmpty());
}

} // namespace PdfProcessTest_
