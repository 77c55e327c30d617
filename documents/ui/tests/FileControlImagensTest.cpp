#include "documents/ui/TDMImagens.h"

#include <gtest/gtest.h>

namespace FileControlImagensTest_ {

TEST(FileControlImagens, ThePictureIndexOfEachExtension)
{
    const struct {
        const char* extensao;
        int indice;
    } casos[] = {
        {".AI", 0},    {".AVI", 1},   {".CSS", 2},   {".CSV", 3},   {".DOC", 4},   {".DOCX", 4},  {".EXE", 5},
        {".HTML", 6},  {".ISO", 7},   {".JPG", 8},   {".JPEG", 8},  {".JS", 9},    {".JSON", 10}, {".MP3", 11},
        {".MP4", 12},  {".PDF", 13},  {".PNG", 14},  {".PPT", 15},  {".PPTX", 15}, {".PSD", 16},  {".RTF", 17},
        {".SVG", 18},  {".TXT", 19},  {".XLS", 21},  {".XLSX", 21}, {".XML", 22},  {".ZIP", 23},  {".RAR", 23},
        // Any case.
        {".xlsx", 21}, {".Jpeg", 8},  {".pdf", 13},
        // Not listed, without its dot, or only part of a listed one: the unrecognised picture.
        {".7z", 20},   {".htm", 20},  {".tar", 20},  {"", 20},      {"PDF", 20},   {".", 20},     {".DOCXX", 20},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ImageIndexOfExtension(QString::fromLatin1(c.extensao)), c.indice) << c.extensao;
}

TEST(FileControlImagens, TwentyFourPicturesAndTheOneOfAFileName)
{
    const TDMImagens m;
    for (const QList<QPixmap>* lista : {&m.imlImagens16, &m.imlImagens24, &m.imlImagens32, &m.imlImagens64})
        EXPECT_EQ(lista->size(), 24);
    EXPECT_EQ(m.Imagem(8, 40).size(), QSize(40, 40));
    const auto imagem = [&](const char* nome) { return m.ImagemDoArquivo(QString::fromUtf8(nome), 24).toImage(); };
    EXPECT_EQ(imagem("planilha.XLSX"), m.Imagem(21, 24).toImage());
    EXPECT_EQ(imagem("foto.jpeg"), m.Imagem(8, 24).toImage());
    EXPECT_EQ(imagem("pacote.7z"), m.Imagem(20, 24).toImage());
    EXPECT_EQ(imagem("sem_extensao"), m.Imagem(20, 24).toImage());
    EXPECT_NE(imagem("foto.jpeg"), imagem("planilha.XLSX"));
    // An index outside the collection: the unrecognised picture.
    EXPECT_EQ(m.Imagem(24, 24).toImage(), m.Imagem(20, 24).toImage());
}

} // namespace FileControlImagensTest_
