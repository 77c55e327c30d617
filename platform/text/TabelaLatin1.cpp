/*
 * Encodes UTF-16 text as ISO-8859-1, one byte for each code unit. Units up to U+00FF are copied,
 * those in a small table get a plain substitute, and the rest stop the encoding. The raising form
 * wraps the non-raising one and builds its message from the index that one reports.
 */
#include "platform/text/TabelaLatin1.h"

#include "platform/base/Exception.h"
#include "platform/text/Codec.h"

#include <QString>

namespace TabelaLatin1_ {

struct Par {
    char16_t origem;
    char destino;
};

// Quotes become the straight quotes the field formatter itself writes for
// curly ones in text fields; dashes and the bullet become "-", as it does.
constexpr Par kPares[] = {
    {u'€', 'E'},  {u'‚', '\''}, {u'ƒ', 'f'}, {u'„', '"'}, {u'…', '.'}, {u'†', '+'}, {u'‡', '+'},
    {u'ˆ', '^'},  {u'‰', '%'},  {u'Š', 'S'}, {u'‹', '<'}, {u'Œ', 'O'}, {u'Ž', 'Z'}, {u'‘', '\''},
    {u'’', '\''}, {u'“', '"'},  {u'”', '"'}, {u'•', '-'}, {u'–', '-'}, {u'—', '-'}, {u'˜', '~'},
    {u'™', 'T'},  {u'š', 's'},  {u'›', '>'}, {u'œ', 'o'}, {u'ž', 'z'}, {u'Ÿ', 'Y'},
};
// Breaks the build if a pair is added or lost, since the range test in Substituto also relies on
// this set.
static_assert(sizeof kPares / sizeof kPares[0] == 27);

} // namespace TabelaLatin1_

namespace TabelaLatin1 {

char Substituto(char16_t c)
{
    // All 27 lie between U+0152 and U+2122.
    if (c < 0x0152)
        return 0;
    for (const auto& p : TabelaLatin1_::kPares)
        if (p.origem == c)
            return p.destino;
    return 0;
}

std::optional<QByteArray> TentaCodificar(QStringView texto, qsizetype* indiceRuim)
{
    // Left uninitialised because the loop writes each byte before the array is returned.
    QByteArray out(texto.size(), Qt::Uninitialized);
    char* o = out.data();
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t c = texto[i].unicode();
        if (c <= 0xFF) {
            o[i] = char(c);
            continue;
        }
        const char s = Substituto(c);
        // No pair maps to the zero character, so 0 can mean "no substitute". A character beyond
        // U+FFFF fails at its first surrogate.
        if (s == 0) {
            if (indiceRuim)
                *indiceRuim = i;
            return std::nullopt;
        }
        o[i] = s;
    }
    return out;
}

QByteArray Codifica(QStringView texto)
{
    qsizetype ruim = 0;
    auto r = TentaCodificar(texto, &ruim);
    if (!r)
        throw EEncodingError(Codec::unmappableMessage(texto, ruim, QStringLiteral("ISO-8859-1")));
    return *r;
}

} // namespace TabelaLatin1
