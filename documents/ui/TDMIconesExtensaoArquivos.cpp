/*
 * Turns file names into positions in a fixed table of types and draws one icon for each type at
 * six sizes. Two tables run in parallel: one supplies label and colour for the drawing, the other
 * the lower-case dotted names that are searched. A position found by the search therefore picks
 * the matching icon in any of the six lists. The drawings live in a cache shared by all modules,
 * so constructing a module again costs little.
 */
#include "documents/ui/TDMIconesExtensaoArquivos.h"

#include "documents/ui/TKXFileManagerDesenhos.h"

#include <array>
#include <map>

namespace TDMIconesExtensaoArquivos_ {

struct Tipo {
    const char* nome;
    // Written without an alpha byte; QColor built from a QRgb ignores alpha and gives an opaque
    // colour.
    QRgb cor;
};

// In the order of TExtensaoArquivo; the icon shows the upper-case name.
constexpr std::array<Tipo, 24> kTipos{{
    {"AI", 0xE07B00},   {"AVI", 0x7B4FB5}, {"CSS", 0x2B6CB0},  {"CSV", 0x2E8B57},  {"DOC", 0x2B579A},
    {"EXE", 0x555555},  {"HTML", 0xE44D26}, {"ISO", 0x6D6D6D}, {"JPG", 0x1E90A0},  {"JS", 0xC9A400},
    {"JSON", 0x8A6D00}, {"MP3", 0xB5367B}, {"MP4", 0x5E3FA0},  {"PDF", 0xD32F2F},  {"PNG", 0x1A8CA8},
    {"PPT", 0xD24726},  {"PSD", 0x1E4FA0}, {"RTF", 0x3B6EA5},  {"SVG", 0xE68A00},  {"TXT", 0x707070},
    {"?", 0x9E9E9E},    {"XLS", 0x217346}, {"XML", 0x00838F},  {"ZIP", 0x8D6E63},
}};

// Must keep the order of kTipos and of TExtensaoArquivo, since the position found here indexes the
// icons. Position 20 is the fallback type.
constexpr const char* kNomes[] = {"AI",  "AVI", "CSS", "CSV", "DOC", "EXE", "HTML", "ISO",
                                  "JPG", "JS",  "JSON", "MP3", "MP4", "PDF", "PNG", "PPT",
                                  "PSD", "RTF", "SVG", "TXT", "Desconhecido", "XLS", "XML", "ZIP"};

// Drawn once per size and shared by every module made afterwards: rows make
// and free a module each.
const QList<QPixmap>& icones(int tamanho)
{
    static std::map<int, QList<QPixmap>> cache;
    auto it = cache.find(tamanho);
    if (it == cache.end()) {
        QList<QPixmap> lista;
        for (const Tipo& t : kTipos)
            lista << TKXFileManagerDesenhos::Documento(tamanho, QColor(t.cor), QLatin1String(t.nome));
        it = cache.emplace(tamanho, lista).first;
    }
    // The reference stays valid when other sizes are added later, because std::map does not move
    // its elements on insertion.
    return it->second;
}

} // namespace TDMIconesExtensaoArquivos_

TDMIconesExtensaoArquivos::TDMIconesExtensaoArquivos()
{
    using namespace TDMIconesExtensaoArquivos_;
    // QList shares its data implicitly, so these assignments copy no pixels.
    imlExtensoes16x16 = icones(16);
    imlExtensoes24x24 = icones(24);
    imlExtensoes32x32 = icones(32);
    imlExtensoes64x64 = icones(64);
    imlExtensoes128x128 = icones(128);
    imlExtensoes256x256 = icones(256);
    for (const char* nome : kNomes)
        FArrayExtensoes << QLatin1Char('.') + QString::fromLatin1(nome).toLower();
}

int TDMIconesExtensaoArquivos::GetIndexExntesaoArquivo(const QString& ExtensaoArquivo) const
{
    // ".PDF" becomes ".pdf" and gives 13. The match is exact, so ".docx" and an empty extension
    // both give -1 and end as 20.
    const int i = FArrayExtensoes.indexOf(ExtensaoArquivo.toLower());
    return i < 0 ? int(TExtensaoArquivo::Desconhecido) : i;
}

QString TDMIconesExtensaoArquivos::ExtensaoDe(const QString& NomeArquivo)
{
    // From the last dot after the last separator, as the platform's file routines take it.
    const qsizetype ponto = NomeArquivo.lastIndexOf(QLatin1Char('.'));
    // A dot inside a folder name does not count: in "a.b/leia" the dot is at 1 and the separator
    // at 3, so the result is empty. With neither present both are -1, which also gives an empty
    // result, while "a.tar.gz" gives ".gz".
    const qsizetype barra = std::max(NomeArquivo.lastIndexOf(QLatin1Char('/')), NomeArquivo.lastIndexOf(QLatin1Char('\\')));
    return ponto > barra ? NomeArquivo.mid(ponto) : QString();
}
