#include "annexes/engine/ListaEmpenhos.h"

#include <QStringList>
#include <algorithm>

bool ListaEmpenhos::adiciona(const QString& texto)
{
    bool inteiro = false;
    const qint64 n = texto.trimmed().toLongLong(&inteiro);
    if (!inteiro || m_vistos.contains(n))
        return false;
    m_vistos.insert(n);
    m_numeros << n;
    return true;
}

std::vector<ListaEmpenhos::Lote> ListaEmpenhos::lotes(int tamanho) const
{
    const qsizetype passo = std::max(1, tamanho);
    std::vector<Lote> r;
    for (qsizetype ini = 0; ini < m_numeros.size(); ini += passo) {
        const qsizetype fim = std::min(m_numeros.size(), ini + passo);
        Lote lote;
        QStringList marcas;
        for (qsizetype i = ini; i < fim; ++i) {
            const QString nome = QStringLiteral("N%1").arg(i - ini);
            marcas << QLatin1Char(':') + nome;
            lote.valores.emplace_back(nome, Variant(m_numeros[i]));
        }
        lote.marcas = marcas.join(QStringLiteral(", "));
        r.push_back(std::move(lote));
    }
    return r;
}
