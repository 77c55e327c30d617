/*
 * Checks the icon module: six lists of 24 square pictures in the order of TExtensaoArquivo, the
 * lookup from a dotted extension to an index in those lists, and the cutting of an extension out
 * of a file name.
 */
#include "documents/ui/TDMIconesExtensaoArquivos.h"

#include <gtest/gtest.h>

namespace TDMIconesExtensaoArquivosTest_ {

TEST(TDMIconesExtensaoArquivos, SixListsOf24IconsOfTheirSize)
{
    const TDMIconesExtensaoArquivos m;
    const std::pair<const QList<QPixmap>*, int> listas[] = {
        {&m.imlExtensoes16x16, 16},   {&m.imlExtensoes24x24, 24},   {&m.imlExtensoes32x32, 32},
        {&m.imlExtensoes64x64, 64}, {&m.imlExtensoes128x128, 128}, {&m.imlExtensoes256x256, 256}};
    for (const auto& [lista, lado] : listas) {
        // Stops the test on a short list, because the comparison by type below indexes into it.
        ASSERT_EQ(lista->size(), 24) << lado;
        for (const QPixmap& p : *lista)
            EXPECT_EQ(p.size(), QSize(lado, lado));
        // One picture per type.
        EXPECT_NE((*lista)[int(TExtensaoArquivo::PDF)].toImage(), (*lista)[int(TExtensaoArquivo::DOC)].toImage());
    }
}

TEST(TDMIconesExtensaoArquivos, IndexOfAnExtensionInTheTypeOrder)
{
    const TDMIconesExtensaoArquivos m;
    // The indices are written out instead of taken from the enum, so a change in the order of the
    // types shows up here.
    const struct {
        const char* extensao;
        int indice;
    } casos[] = {
        {".ai", 0},    {".avi", 1},   {".css", 2},   {".csv", 3},   {".doc", 4},   {".exe", 5},
        {".html", 6},  {".iso", 7},   {".jpg", 8},   {".js", 9},    {".json", 10}, {".mp3", 11},
        {".mp4", 12},  {".pdf", 13},  {".png", 14},  {".ppt", 15},  {".psd", 16},  {".rtf", 17},
        {".svg", 18},  {".txt", 19},  {".xls", 21},  {".xml", 22},  {".zip", 23},
        // Any case.
        {".PDF", 13},  {".Pdf", 13},  {".XmL", 22},
        // Not one of the 24, or without its dot: Desconhecido.
        {".jpeg", 20}, {".docx", 20}, {".xlsx", 20}, {".htm", 20},  {"", 20},      {"pdf", 20},
        {".", 20},
    };
    for (const auto& c : casos)
        EXPECT_EQ(m.GetIndexExntesaoArquivo(QString::fromLatin1(c.extensao)), c.indice) << c.extensao;
    // Ties the literal 20 of the table to the enum value for unknown types.
    EXPECT_EQ(int(TExtensaoArquivo::Desconhecido), 20);
}

TEST(TDMIconesExtensaoArquivos, TheExtensionOfAFileName)
{
    // The case of the extension is kept, as the lookup ignores it. A dot in a folder part does not
    // count, whichever slash follows it, and a name that is all extension, such as .zip, is
    // returned whole.
    const struct {
        const char* nome;
        const char* extensao;
    } casos[] = {{"laudo.PDF", ".PDF"}, {"a.tar.gz", ".gz"}, {"sem_extensao", ""},
                 {"pasta.d\\arquivo", ""}, {"pasta.d/arquivo", ""}, {".zip", ".zip"}};
    for (const auto& c : casos)
        EXPECT_EQ(TDMIconesExtensaoArquivos::ExtensaoDe(QString::fromLatin1(c.nome)), QString::fromLatin1(c.extensao))
            << c.nome;
}

} // namespace TDMIconesExtensaoArquivosTest_
