#pragma once
#include <QtGlobal>

#include <cstddef>
#include <vector>

// Positions of rows kept in a vector, found by the rows' own key: open
// addressing over (hash, position) slots, at most half of them taken. A
// lookup reads one slot and the row it names; no key is copied into the
// table and no entry is allocated on its own.
class TIndicePosicoes {
public:
    static constexpr quint32 kNenhuma = 0xFFFFFFFFu;
    void clear()
    {
        m_slots.clear();
        m_usados = 0;
    }
    bool empty() const { return m_usados == 0; }
    size_t size() const { return m_usados; }
    void reserve(size_t n)
    {
        if (2 * n > m_slots.size())
            refazer(n);
    }
    // The position whose row `igual` takes for the key of `hash`.
    template <class TIgual>
    quint32 find(size_t hash, TIgual&& igual) const
    {
        if (m_slots.empty())
            return kNenhuma;
        const size_t mascara = m_slots.size() - 1;
        for (size_t k = hash & mascara;; k = (k + 1) & mascara) {
            const TSlot& s = m_slots[k];
            if (s.posicao == kNenhuma)
                return kNenhuma;
            if (s.hash == hash && igual(s.posicao))
                return s.posicao;
        }
    }
    // A key not in the table yet.
    void insert(size_t hash, quint32 posicao)
    {
        if (2 * (m_usados + 1) > m_slots.size())
            refazer(m_usados + 1);
        colocar(hash, posicao);
        ++m_usados;
    }

private:
    struct TSlot {
        size_t hash = 0;
        quint32 posicao = kNenhuma;
    };
    void colocar(size_t hash, quint32 posicao)
    {
        const size_t mascara = m_slots.size() - 1;
        size_t k = hash & mascara;
        while (m_slots[k].posicao != kNenhuma)
            k = (k + 1) & mascara;
        m_slots[k] = {hash, posicao};
    }
    void refazer(size_t n)
    {
        size_t tamanho = 16;
        while (tamanho < 2 * n)
            tamanho *= 2;
        std::vector<TSlot> antigos(tamanho);
        antigos.swap(m_slots);
        for (const TSlot& s : antigos)
            if (s.posicao != kNenhuma)
                colocar(s.hash, s.posicao);
    }
    std::vector<TSlot> m_slots;
    size_t m_usados = 0;
};
