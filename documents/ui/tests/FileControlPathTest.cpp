#include "documents/ui/TPathControl.h"

#include <QLabel>
#include <QToolButton>
#include <gtest/gtest.h>

namespace FileControlPathTest_ {

struct FileControlPath : ::testing::Test {
    QWidget janela;
    QLabel* rotulo = new QLabel(QStringLiteral("texto antigo"), &janela);
    QToolButton* seta = new QToolButton(&janela);
    TPathControl caminho{rotulo, seta};

    void SetUp() override { janela.show(); }
};

TEST_F(FileControlPath, TwoFoldersDownAndBackToTheRoot)
{
    EXPECT_EQ(rotulo->text(), QString());
    EXPECT_FALSE(caminho.Previous());
    caminho.Next(QStringLiteral("1"), QStringLiteral("Arquivos"));
    EXPECT_EQ(rotulo->text(), QStringLiteral("Arquivos"));
    EXPECT_FALSE(caminho.HasPrevious());
    EXPECT_FALSE(seta->isVisible());
    caminho.Next(QStringLiteral("7"), QStringLiteral("Notas"));
    caminho.Next(QStringLiteral("9"), QStringLiteral("2026"));
    EXPECT_EQ(rotulo->text(), QStringLiteral("Arquivos > Notas > 2026"));
    EXPECT_EQ(caminho.GetCurrentFolderId(), QStringLiteral("9"));
    EXPECT_TRUE(seta->isVisible());

    EXPECT_TRUE(caminho.Previous());
    EXPECT_EQ(rotulo->text(), QStringLiteral("Arquivos > Notas"));
    EXPECT_EQ(caminho.GetCurrentFolderId(), QStringLiteral("7"));
    EXPECT_EQ(caminho.GetCurrentFolderName(), QStringLiteral("Notas"));
    EXPECT_TRUE(seta->isVisible());

    EXPECT_TRUE(caminho.Previous());
    EXPECT_EQ(rotulo->text(), QStringLiteral("Arquivos"));
    EXPECT_EQ(caminho.GetCurrentFolderId(), QStringLiteral("1"));
    EXPECT_FALSE(seta->isVisible());
    EXPECT_FALSE(caminho.Previous());
    EXPECT_EQ(rotulo->text(), QStringLiteral("Arquivos"));
    EXPECT_EQ(caminho.CurrentPathText(), QStringLiteral("Arquivos"));
}

TEST_F(FileControlPath, ANameThatStandsEarlierTooLosesOnlyTheLastSegment)
{
    caminho.Next(QStringLiteral("1"), QStringLiteral("Arquivos"));
    caminho.Next(QStringLiteral("2"), QStringLiteral("Notas"));
    caminho.Next(QStringLiteral("3"), QStringLiteral("Arquivos"));
    caminho.Next(QStringLiteral("4"), QStringLiteral("Notas"));
    EXPECT_EQ(rotulo->text(), QStringLiteral("Arquivos > Notas > Arquivos > Notas"));
    EXPECT_TRUE(caminho.Previous());
    EXPECT_EQ(rotulo->text(), QStringLiteral("Arquivos > Notas > Arquivos"));
    EXPECT_TRUE(caminho.Previous());
    EXPECT_EQ(rotulo->text(), QStringLiteral("Arquivos > Notas"));
    EXPECT_EQ(caminho.GetCurrentFolderId(), QStringLiteral("2"));
}

TEST(FileControlPathSemControles, KeepsItsHistoryOnceTheControlsHaveGone)
{
    auto* rotulo = new QLabel;
    auto* seta = new QToolButton;
    TPathControl caminho(rotulo, seta);
    caminho.Next(QStringLiteral("1"), QStringLiteral("Arquivos"));
    delete rotulo;
    delete seta;
    caminho.Next(QStringLiteral("2"), QStringLiteral("Notas"));
    EXPECT_EQ(caminho.GetCurrentFolderId(), QStringLiteral("2"));
    EXPECT_EQ(caminho.CurrentPathText(), QString());
    EXPECT_TRUE(caminho.Previous());
    EXPECT_EQ(caminho.GetCurrentFolderId(), QStringLiteral("1"));
}

} // namespace FileControlPathTest_
