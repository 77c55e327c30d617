/*
 * Groups a dataset's rows by a text key, so that the rows of one key can be fetched without a pass
 * over them all. The constructor reads the dataset once, gives each distinct key a group through
 * acrescenta and then lays the record numbers out group by group. linhas later finds the group
 * with the same probe, procura, and returns its stretch of m_linhas.
 */
#include "generators/common/modulo/CamposCds.h"

#include "platform/base/HashSeed.h"

#include <algorithm>
#include <cstring>

namespace CamposCds_ {

// A place: the hash's upper half beside the group's number plus one; zero is free.
constexpr quint64 kLivre = 0;

inline quint32 marca(size_t hash)
{
    return quint32(quint64(hash) >> 32);
}

inline size_t hashDe(QStringView chave)
{
    return qHash(chave, kLookupHashSeed);
}

} // namespace CamposCds_

namespace CamposCds {

TLinhasPorChave::TLinhasPorChave(TClientDataSet& cds, const std::function<QString()>& chaveDaLinha)
{
    const size_t previstas = size_t(std::max(cds.RecordCount(), 0));
    // Must come before the first acrescenta: procura takes its mask from the table's size and
    // needs a free place to stop at.
    dimensiona(std::max<size_t>(16, 2 * previstas));
    // Each row's group first: then every group's rows are placed at once,
    // in one block of their exact size.
    std::vector<std::pair<quint32, int>> doGrupo;
    doGrupo.reserve(previstas);
    // The pass moves the dataset's cursor and leaves it at the end.
    for (cds.First(); !cds.Eof(); cds.Next()) {
        const QString chave = chaveDaLinha();
        doGrupo.emplace_back(quint32(acrescenta(chave)), cds.RecNo());
    }
    m_textos.shrink_to_fit();
    m_grupos.shrink_to_fit();
    for (const auto& [g, recno] : doGrupo)
        ++m_grupos[g].quantas;
    // Counts become starting points. Rows 1, 2, 3 with keys A, B, A give A two rows from 0 and B
    // one from 2, so m_linhas ends as 1, 3, 2. `quantas` goes back to zero because the next loop
    // uses it as the group's write position and so counts it up again.
    quint32 primeira = 0;
    for (TGrupo& grupo : m_grupos) {
        grupo.primeira = primeira;
        primeira += grupo.quantas;
        grupo.quantas = 0;
    }
    m_linhas.resize(doGrupo.size());
    for (const auto& [g, recno] : doGrupo) {
        TGrupo& grupo = m_grupos[g];
        m_linhas[grupo.primeira + grupo.quantas++] = recno;
    }
}

std::span<const int> TLinhasPorChave::linhas(const QString& chave) const
{
    // A default-built object has no places at all, and probing it would read outside the table.
    if (m_grupos.empty())
        return {};
    size_t lugar = 0;
    const qsizetype g = procura(chave, CamposCds_::hashDe(chave), lugar);
    if (g < 0)
        return {};
    const TGrupo& grupo = m_grupos[size_t(g)];
    // The span points into m_linhas and is valid only as long as this object is.
    return std::span<const int>(m_linhas).subspan(grupo.primeira, grupo.quantas);
}

qsizetype TLinhasPorChave::procura(QStringView chave, size_t hash, size_t& lugar) const
{
    const size_t mascara = m_lugares.size() - 1;
    const quint32 marca = CamposCds_::marca(hash);
    for (lugar = hash & mascara; m_lugares[lugar] != CamposCds_::kLivre; lugar = (lugar + 1) & mascara) {
        const quint64 l = m_lugares[lugar];
        if (quint32(l >> 32) != marca)
            continue;
        const qsizetype g = qsizetype(quint32(l)) - 1;
        const TGrupo& grupo = m_grupos[size_t(g)];
        // Equal upper halves do not prove equal keys, so the length and the text decide.
        if (qsizetype(grupo.tamanho) == chave.size()
            && (chave.isEmpty() || std::memcmp(m_textos.data() + grupo.inicio, chave.utf16(), size_t(chave.size()) * sizeof(char16_t)) == 0))
            return g;
    }
    return -1;
}

qsizetype TLinhasPorChave::acrescenta(QStringView chave)
{
    const size_t hash = CamposCds_::hashDe(chave);
    size_t lugar = 0;
    if (const qsizetype g = procura(chave, hash, lugar); g >= 0)
        return g;
    const qsizetype g = qsizetype(m_grupos.size());
    m_grupos.push_back({quint32(m_textos.size()), quint32(chave.size()), 0, 0});
    m_textos.insert(m_textos.end(), chave.utf16(), chave.utf16() + chave.size());
    // `lugar` is the free place where procura stopped. Storing g + 1 keeps the entry of group 0
    // from ever looking like a free place.
    m_lugares[lugar] = (quint64(CamposCds_::marca(hash)) << 32) | quint64(g + 1);
    // At most half the places taken: probes stay short.
    if (2 * m_grupos.size() > m_lugares.size())
        dimensiona(2 * m_lugares.size());
    return g;
}

void TLinhasPorChave::dimensiona(size_t lugares)
{
    // The size stays a power of two, because `hash & mascara` reaches every place only then.
    size_t n = 16;
    while (n < lugares)
        n *= 2;
    m_lugares.assign(n, CamposCds_::kLivre);
    const size_t mascara = n - 1;
    // The keys in m_grupos are all different, so placing them again needs no comparison, only the
    // next free place.
    for (size_t g = 0; g < m_grupos.size(); ++g) {
        const TGrupo& grupo = m_grupos[g];
        const size_t hash = CamposCds_::hashDe(QStringView(m_textos.data() + grupo.inicio, grupo.tamanho));
        size_t i = hash & mascara;
        while (m_lugares[i] != CamposCds_::kLivre)
            i = (i + 1) & mascara;
        m_lugares[i] = (quint64(CamposCds_::marca(hash)) << 32) | quint64(g + 1);
    }
}

} // namespace CamposCds
