#pragma once
// The fields of a dataset, in display order.
#include "platform/dataset/TField.h"

#include <array>
#include <memory>
#include <vector>

class TFields {
public:
    explicit TFields(TDataSet* dataSet) : m_dataSet(dataSet) {}

    int Count() const { return int(m_items.size()); }
    TField& operator[](int i) const { return *m_items[size_t(i)]; }
    // Names compare without regard to letter case.
    TField* FindField(const QString& name) const;
    TField* FindField(QLatin1StringView name) const;
    // Raises EDatabaseError "<dataset>: Field 'X' not found".
    TField& FieldByName(const QString& name) const;
    TField& FieldByName(QLatin1StringView name) const;
    int IndexOf(const TField* f) const;

    TField& Add(std::unique_ptr<TField> f);
    void Move(TField* f, int newIndex);
    void Remove(TField* f);
    std::unique_ptr<TField> Take(TField* f);
    void Clear()
    {
        m_items.clear();
        esquece();
    }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    // Writers look the same fields up on every row, each by a name of the
    // program's own text: the field found for a name is kept by the name's
    // address, and found again there while the list does not change, once
    // the name read there still is the one it was (its bytes are kept for a
    // plain comparison; a longer name is compared with the field's).
    struct TLembrado {
        const void* texto = nullptr;
        TField* campo = nullptr;
        quint32 tamanho = 0; // units of the name
        quint32 unidade = 0; // bytes of a unit
        char bytes[40] = {};
    };
    template <typename Texto>
    TField* lembrado(const Texto& name) const;
    // Nothing to forget while nothing was kept (fields added one by one).
    void esquece()
    {
        if (m_algumLembrado)
            m_lembrados.fill({});
        m_algumLembrado = false;
    }

    TDataSet* m_dataSet;
    std::vector<std::unique_ptr<TField>> m_items;
    mutable std::array<TLembrado, 64> m_lembrados{};
    mutable bool m_algumLembrado = false;
};
