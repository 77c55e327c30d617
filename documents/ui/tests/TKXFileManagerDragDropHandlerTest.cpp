/*
 * Builds drops by hand in a QMimeData and checks what the handler reads back: the local files,
 * numbered from zero in drop order, and the point unchanged.
 */
#include "documents/ui/TKXFileManagerDragDropHandler.h"

#include <QMimeData>
#include <QUrl>
#include <gtest/gtest.h>

namespace TKXFileManagerDragDropHandlerTest_ {

TEST(TKXFileManagerDragDropHandler, TheLocalPathsOfADropInTheirOrder)
{
    QMimeData dados;
    // The web address between the two files takes no index: the second file is Files(1), and
    // Files(2), past the end, gives an empty string.
    dados.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/b/segundo.pdf")),
                   QUrl(QStringLiteral("https://tce.example/a.pdf")),
                   QUrl::fromLocalFile(QStringLiteral("/tmp/a/Petição 1.doc"))});
    const TKXFileManagerDragDropHandler drop(&dados, QPoint(12, 34));
    EXPECT_EQ(drop.FileCount(), 2);
    EXPECT_EQ(drop.Files(0), QStringLiteral("/tmp/b/segundo.pdf"));
    EXPECT_EQ(drop.Files(1), QStringLiteral("/tmp/a/Petição 1.doc"));
    EXPECT_EQ(drop.Files(2), QString());
    EXPECT_EQ(drop.DropPoint(), QPoint(12, 34));
}

TEST(TKXFileManagerDragDropHandler, TextWithoutAddressesDropsNothing)
{
    QMimeData dados;
    dados.setText(QStringLiteral("/tmp/a.pdf"));
    EXPECT_EQ(TKXFileManagerDragDropHandler(&dados, QPoint()).FileCount(), 0);
    EXPECT_EQ(TKXFileManagerDragDropHandler(nullptr, QPoint()).FileCount(), 0);
}

} // namespace TKXFileManagerDragDropHandlerTest_
