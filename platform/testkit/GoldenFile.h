#pragma once
// Golden files: a produced file compared byte for byte (line ends and
// encoding included) with the file the court would receive. On a mismatch
// the message shows the first differing line split into numbered fields
// (at ";") with control characters and high bytes visible, and names a
// line-end or encoding difference.
//
// Regenerating is deliberate: with GAVRO_REGRAVAR_GOLDEN=1 the golden file is
// rewritten from the produced bytes and the comparison still fails
// ("golden file rewritten"), so a test never passes in that mode.
#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

namespace GoldenFile {

// The bytes of the file at `produzido` against the golden file at `golden`.
::testing::AssertionResult Compare(const QString& produzido, const QString& golden);
// Produced bytes held in memory against the golden file.
::testing::AssertionResult CompareBytes(const QByteArray& produzido, const QString& golden);

// The message for two differing contents (empty when they are equal).
QString Differences(const QByteArray& esperado, const QByteArray& produzido);

// `relativo` under the source tree ("generators/2026/tests/golden/AM/EMP/x.CSV").
QString SourcePath(const QString& relativo);

// Bytes shown readably: CR as \r, LF as \n, other controls and bytes >= 0x80 as \xNN.
QString Visible(const QByteArray& bytes);

} // namespace GoldenFile

#define EXPECT_GOLDEN(produzido, golden) EXPECT_TRUE(::GoldenFile::Compare((produzido), (golden)))
#define ASSERT_GOLDEN(produzido, golden) ASSERT_TRUE(::GoldenFile::Compare((produzido), (golden)))
