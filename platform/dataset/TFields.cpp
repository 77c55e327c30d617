#include "platform/dataset/TFields.h"

#include "platform/dataset/TDataSet.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace TFields_ {

// The first field of the name, the keys sparing the letter-case comparison
// of names that cannot match: writers look fields up by name on every row.
// Two ASCII names of one size, equal but for the case of their letters.
template <typename Texto>
bool asciiIgual(const QString& a, const Texto& b)
{
    const QChar* pa = a.constData();
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = pa[i].unicode(), y = char16_t(QChar(b[i]).unicode());
        x = (x >= u'A' && x <= u'Z') ? char16_t(x + 32) : x;
        y = (y >= u'A' && y <= u'Z') ? char16_t(y + 32) : y;
        if (x != y)
            return false;
    }
    return true;
}

template <typename Texto>
TField* find(const std::vector<std::unique_ptr<TField>>& items, const Texto& name)
{
    const quint32 key = TField::nameKey(name);
    for (const auto& f : items) {
        if (f->FieldName().size() != name.size())
            continue;
        if (key != 0 && f->NameKey() != 0) {
            if (f->NameKey() == key && asciiIgual(f->FieldName(), name))
                return f.get();
        } else if (f->FieldName().compare(name, Qt::CaseInsensitive) == 0) {
            return f.get();
        }
    }
    return nullptr;
}

} // namespace TFields_

template <typename Texto>
TField* TFields::lembrado(const Texto& name) const
{
    // Open addressing by the name's address, a few places tried from its
    // own; with none free, everything kept is forgotten and kept anew.
    constexpr size_t kTentativas = 8;
    constexpr quint32 kUnidade = sizeof(*name.data());
    const quintptr endereco = reinterpret_cast<quintptr>(name.data());
    const size_t inicio = size_t((quint64(endereco) * 0x9E3779B97F4A7C15ull) >> 58) % m_lembrados.size();
    const size_t bytes = size_t(name.size()) * kUnidade;
    TLembrado* livre = nullptr;
    for (size_t i = 0; i < kTentativas; ++i) {
        TLembrado& l = m_lembrados[(inicio + i) % m_lembrados.size()];
        if (!l.campo) {
            livre = &l;
            break;
        }
        if (l.texto != name.data() || l.tamanho != quint32(name.size()) || l.unidade != kUnidade)
            continue;
        // The name read there now may be another: the field is taken only
        // for the name it was found for, the first field of that name, as
        // the lookup would find it again in the list unchanged since.
        if (bytes <= sizeof l.bytes) {
            if (std::memcmp(l.bytes, name.data(), bytes) == 0)
                return l.campo;
        } else {
            const QString& nome = l.campo->FieldName();
            if (nome.size() == name.size() && (nome == name || TFields_::asciiIgual(nome, name)))
                return l.campo;
        }
        livre = &l;
        break;
    }
    TField* f = TFields_::find(m_items, name);
    if (!f || f->NameKey() == 0 || quint64(name.size()) > std::numeric_limits<quint32>::max())
        return f;
    if (!livre) {
        m_lembrados.fill({});
        livre = &m_lembrados[inicio];
    }
    m_algumLembrado = true;
    livre->texto = name.data();
    livre->campo = f;
    livre->tamanho = quint32(name.size());
    livre->unidade = kUnidade;
    if (bytes <= sizeof livre->bytes)
        std::memcpy(livre->bytes, name.data(), bytes);
    return f;
}

TField* TFields::FindField(const QString& name) const
{
    return lembrado(QStringView(name));
}

TField* TFields::FindField(QLatin1StringView name) const
{
    return lembrado(name);
}

TField& TFields::FieldByName(const QString& name) const
{
    TField* f = FindField(name);
    if (!f)
        m_dataSet->raise(QStringLiteral("Field '%1' not found").arg(name));
    return *f;
}

TField& TFields::FieldByName(QLatin1StringView name) const
{
    TField* f = FindField(name);
    if (!f)
        m_dataSet->raise(QStringLiteral("Field '%1' not found").arg(name));
    return *f;
}

int TFields::IndexOf(const TField* f) const
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].get() == f)
            return int(i);
    return -1;
}

TField& TFields::Add(std::unique_ptr<TField> f)
{
    esquece();
    m_items.push_back(std::move(f));
    return *m_items.back();
}

void TFields::Move(TField* f, int newIndex)
{
    int i = IndexOf(f);
    if (i < 0)
        return;
    newIndex = std::clamp(newIndex, 0, Count() - 1);
    esquece();
    auto item = std::move(m_items[size_t(i)]);
    m_items.erase(m_items.begin() + i);
    m_items.insert(m_items.begin() + newIndex, std::move(item));
    m_dataSet->fieldPropertiesChanged();
}

void TFields::Remove(TField* f)
{
    int i = IndexOf(f);
    if (i >= 0)
        m_items.erase(m_items.begin() + i);
    esquece();
}

std::unique_ptr<TField> TFields::Take(TField* f)
{
    int i = IndexOf(f);
    if (i < 0)
        return nullptr;
    esquece();
    std::unique_ptr<TField> out = std::move(m_items[size_t(i)]);
    m_items.erase(m_items.begin() + i);
    return out;
}
