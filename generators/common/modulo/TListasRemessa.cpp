#include "generators/common/modulo/TListasRemessa.h"

namespace TListasRemessa_ {

constexpr qint64 kLimite = qint64(1) << 24;

// The value of a code written as a plain integer (digits, no leading zero)
// below kLimite; -1 for any other text, which the set alone holds.
qint64 inteiro(const QString& texto)
{
    const qsizetype n = texto.size();
    if (n == 0 || n > 8 || (n > 1 && texto[0] == u'0'))
        return -1;
    qint64 v = 0;
    for (const QChar c : texto) {
        if (c < u'0' || c > u'9')
            return -1;
        v = v * 10 + (c.unicode() - u'0');
    }
    return v < kLimite ? v : -1;
}

bool marcado(const std::vector<quint64>& bits, qint64 n)
{
    const size_t i = size_t(n >> 6);
    return i < bits.size() && ((bits[i] >> (n & 63)) & 1u) != 0;
}

void marca(std::vector<quint64>& bits, qint64 n)
{
    const size_t i = size_t(n >> 6);
    if (i >= bits.size())
        bits.resize(i + 1, 0);
    bits[i] |= quint64(1) << (n & 63);
}

} // namespace TListasRemessa_

void TListasRemessa::Adicionar_Fornecedor_Remessa(const QString& codif)
{
    using namespace TListasRemessa_;
    // The list may have been set or cleared as a whole since.
    if (m_naListaForn.size() != listaFornRemessa.size()) {
        m_naListaForn = QSet<QString>(listaFornRemessa.cbegin(), listaFornRemessa.cend());
        m_inteiros.clear();
        for (const QString& c : m_naListaForn)
            if (const qint64 n = inteiro(c); n >= 0)
                marca(m_inteiros, n);
    }
    // A plain integer is in the set exactly when its bit is set.
    const qint64 n = inteiro(codif);
    if (n >= 0 ? marcado(m_inteiros, n) : m_naListaForn.contains(codif))
        return;
    m_naListaForn.insert(codif);
    if (n >= 0)
        marca(m_inteiros, n);
    listaFornRemessa << codif;
}

void TListasRemessa::Limpar_Listas_Remessa()
{
    listaFornRemessa.clear();
    listaItensRemessa.clear();
    enviosSoLog.clear();
}
