/*
 * Serves the browser's pictures by index, by file name or as separate symbols. A file name is cut
 * down to its extension, the extension is looked up in a table that also knows aliases, and the
 * index picks a pixmap from the list that best suits the size wanted. The type pictures come from
 * the attachment store's icon module, while the tick and the drop hint are painted here. The index
 * order is therefore shared with that module and must change in both places together.
 */
#include "documents/ui/TDMImagens.h"

#include "documents/ui/TDMIconesExtensaoArquivos.h"
#include "documents/ui/TKXFileManagerDesenhos.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <array>

namespace TDMImagens_ {

struct Extensao {
    const char* texto;
    int indice;
};

// Several extensions may share a picture: ".DOCX" uses 4 like ".DOC", ".JPEG" uses 8 and ".RAR"
// uses 23 like ".ZIP". Index 20 has no entry because it is the answer when the search finds
// nothing. The texts must be upper case, as the search upper-cases its argument first.
constexpr std::array<Extensao, 28> kExtensoes{{
    {".AI", 0},   {".AVI", 1},  {".CSS", 2},   {".CSV", 3},   {".DOC", 4},  {".DOCX", 4}, {".EXE", 5},
    {".HTML", 6}, {".ISO", 7},  {".JPG", 8},   {".JPEG", 8},  {".JS", 9},   {".JSON", 10}, {".MP3", 11},
    {".MP4", 12}, {".PDF", 13}, {".PNG", 14},  {".PPT", 15},  {".PPTX", 15}, {".PSD", 16}, {".RTF", 17},
    {".SVG", 18}, {".TXT", 19}, {".XLS", 21},  {".XLSX", 21}, {".XML", 22}, {".ZIP", 23},
    {".RAR", 23},
}};

QPixmap vazio(int lado)
{
    QPixmap p(lado, lado);
    // A new QPixmap has undefined contents, so it is cleared before anything is painted on it.
    p.fill(Qt::transparent);
    return p;
}

} // namespace TDMImagens_

int ImageIndexOfExtension(const QString& AExtension)
{
    using namespace TDMImagens_;
    const QString ext = AExtension.toUpper();
    for (const Extensao& e : kExtensoes)
        if (ext == QLatin1String(e.texto))
            return e.indice;
    return TDMImagens::UnknownImage;
}

TDMImagens::TDMImagens()
{
    // The same 24 pictures, in the same order, as the attachment store's browser.
    const TDMIconesExtensaoArquivos icones;
    // The lists share their data with the local module, so they stay valid after it is destroyed
    // at the end of the constructor.
    imlImagens16 = icones.imlExtensoes16x16;
    imlImagens24 = icones.imlExtensoes24x24;
    imlImagens32 = icones.imlExtensoes32x32;
    imlImagens64 = icones.imlExtensoes64x64;
}

QPixmap TDMImagens::Imagem(int AIndex, int ATamanho) const
{
    // Replacing a bad index here keeps the list access below within its 24 entries.
    if (AIndex < 0 || AIndex >= ImageCount)
        AIndex = UnknownImage;
    // Sizes above 32 use the 64-pixel list, including those above 64, which are enlarged. A
    // request for 20 takes the 24-pixel picture and shrinks it; a request for 100 stretches the
    // 64-pixel one.
    const QList<QPixmap>* lista = &imlImagens64;
    if (ATamanho <= 16)
        lista = &imlImagens16;
    else if (ATamanho <= 24)
        lista = &imlImagens24;
    else if (ATamanho <= 32)
        lista = &imlImagens32;
    const QPixmap& p = (*lista)[AIndex];
    if (p.width() == ATamanho)
        return p;
    return p.scaled(ATamanho, ATamanho, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QPixmap TDMImagens::ImagemDoArquivo(const QString& ANomeArquivo, int ATamanho) const
{
    // "Foto.JPEG" gives ".JPEG", then index 8, the JPG picture.
    return Imagem(ImageIndexOfExtension(ExtensaoDe(ANomeArquivo)), ATamanho);
}

QString TDMImagens::ExtensaoDe(const QString& ANomeArquivo)
{
    return TDMIconesExtensaoArquivos::ExtensaoDe(ANomeArquivo);
}

QPixmap TDMImagens::Pasta(int ATamanho) { return TKXFileManagerDesenhos::Pasta(ATamanho); }
QPixmap TDMImagens::Lapis(int ATamanho) { return TKXFileManagerDesenhos::Lapis(ATamanho); }
QPixmap TDMImagens::Excluir(int ATamanho) { return TKXFileManagerDesenhos::Excluir(ATamanho); }
QPixmap TDMImagens::Voltar(int ATamanho) { return TKXFileManagerDesenhos::SetaVoltar(ATamanho); }

QPixmap TDMImagens::Confirmado(int ATamanho)
{
    using namespace TDMImagens_;
    QPixmap px = vazio(ATamanho);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = ATamanho;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(46, 139, 87));
    p.drawEllipse(QRectF(0.5, 0.5, s - 1, s - 1));
    // The stroke grows with the picture but never gets thinner than 1.5: side 16 gives 2, side 8
    // would give 1 and is raised to 1.5.
    QPen pen(Qt::white, qMax(1.5, s / 8));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    QPainterPath v;
    // The points are fractions of the side, so the tick scales with the disc. At side 16 it runs
    // from about (4.5, 8.3) down to (7.0, 10.9) and up to (11.5, 5.8).
    v.moveTo(s * 0.28, s * 0.52);
    v.lineTo(s * 0.44, s * 0.68);
    v.lineTo(s * 0.72, s * 0.36);
    // The green brush is still set and fills the area the open path encloses, which cannot be seen
    // on the disc of the same green.
    p.drawPath(v);
    return px;
}

QPixmap TDMImagens::ArrasteSolte()
{
    using namespace TDMImagens_;
    const int lado = 64;
    QFont fonte;
    fonte.setPixelSize(14);
    const QStringList linhas{QStringLiteral("Arraste e solte"), QStringLiteral("documentos aqui")};
    const QFontMetrics fm(fonte);
    // The picture is at least as wide as the symbol and widens to the longest line plus 4 pixels,
    // so translated or wider text is not cut.
    int largura = lado;
    for (const QString& l : linhas)
        largura = qMax(largura, fm.horizontalAdvance(l) + 4);
    // Symbol, a gap of 8, then the text lines: with a line height of 17 this is 64 + 8 + 34 = 106.
    // The drawing below starts its text at 72 and must use the same gap.
    const int altura = lado + 8 + fm.height() * int(linhas.size());
    QPixmap px(largura, altura);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QPixmap doc = TKXFileManagerDesenhos::Documento(lado, QColor(140, 140, 140), QStringLiteral("+"));
    p.drawPixmap((largura - lado) / 2, 0, doc);
    p.setFont(fonte);
    p.setPen(QColor(140, 140, 140));
    int y = lado + 8;
    for (const QString& l : linhas) {
        p.drawText(QRect(0, y, largura, fm.height()), Qt::AlignCenter, l);
        y += fm.height();
    }
    return px;
}
