#pragma once
// A writer's reading of its query rows: a column's text, its dates and its
// amounts in the shapes the court files take.
#include "core/FuncoesTexto.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/text/Regional.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <map>
#include <span>
#include <vector>

namespace CamposCds {

inline QString campo(TClientDataSet& cds, const char* nome)
{
    return cds.FieldByName(QLatin1StringView(nome)).AsString();
}

// DD/MM/YYYY; empty for a null date.
inline QString data(TClientDataSet& cds, const char* nome)
{
    const QDate d = cds.FieldByName(QLatin1StringView(nome)).AsDate();
    return Regional::DateToStr(d);
}

// DDMMYYYY; empty for a null date.
inline QString digitosData(TClientDataSet& cds, const char* nome)
{
    const QDate d = cds.FieldByName(QLatin1StringView(nome)).AsDate();
    return Regional::DateDigits(d);
}

// The amount with two decimals in the regional notation.
inline QString valor(const TField& f)
{
    return Formata_Valor(f.AsFloat(), 2);
}
inline QString valor(TClientDataSet& cds, const char* nome)
{
    return valor(cds.FieldByName(QLatin1StringView(nome)));
}

// An amount rounded to cents first, then written with two decimals. Below
// 10^13 the amount written to cents is that text already: one pass instead
// of a format, a read and a format again.
inline QString centavos(double valor)
{
    if (std::isfinite(valor) && std::fabs(valor) < 1e13)
        return Formata_Valor(valor, 2);
    return Formata_Valor(Arredonda(valor, 2), 2);
}

// The same, rounded to cents first.
inline QString valorArredondado(TClientDataSet& cds, const char* nome)
{
    return centavos(cds.FieldByName(QLatin1StringView(nome)).AsFloat());
}

// The amount as the database keeps it, rounded to cents half away from
// zero without passing through a binary fraction.
inline QString valorExato(TClientDataSet& cds, const char* nome)
{
    return cds.FieldByName(QLatin1StringView(nome)).AsBCD().rescaled(2).toString(QLatin1Char(','));
}

// A negative amount (an annulment's) as the positive one the files carry.
inline QString positivo(TClientDataSet& cds, const char* nome)
{
    return centavos(-cds.FieldByName(QLatin1StringView(nome)).AsFloat());
}
// A text as one field of a line takes it: no line breaks, ";" as ",", at
// most `tamanho` characters; one pass, and none for the many texts that need
// no change.
inline QString textoDoCampo(const QString& texto, qsizetype tamanho)
{
    const auto muda = [](QChar c) { return c == u'\r' || c == u'\n' || c == u';'; };
    if (texto.size() <= tamanho && std::none_of(texto.cbegin(), texto.cend(), muda))
        return texto;
    QString r(std::min(texto.size(), tamanho), Qt::Uninitialized);
    QChar* o = r.data();
    qsizetype n = 0;
    for (const QChar c : texto) {
        if (c == u'\r' || c == u'\n')
            continue;
        if (n == tamanho)
            break;
        o[n++] = c == u';' ? QChar(u',') : c;
    }
    r.truncate(n);
    return r;
}

// A text as the database compares it: trailing blanks do not count.
inline QString comoComparado(const QString& texto)
{
    qsizetype n = texto.size();
    while (n > 0 && texto[n - 1] == u' ')
        --n;
    return texto.left(n);
}

// The rows of a dataset by a key made from their columns, in the dataset's
// order: a record visits its own detail rows instead of a pass over them all.
class TLinhasPorChave {
public:
    // No rows.
    TLinhasPorChave() = default;
    TLinhasPorChave(TClientDataSet& cds, const std::function<QString()>& chaveDaLinha);
    // The record numbers (for setRecNo) of the rows with this key.
    std::span<const int> linhas(const QString& chave) const;
    // Each part followed by a unit separator, in one allocation: keys are
    // made for every row of the detail and of the record that visits it.
    static QString chave(std::initializer_list<QString> partes)
    {
        qsizetype n = 0;
        for (const QString& p : partes)
            n += p.size() + 1;
        QString r;
        r.reserve(n);
        for (const QString& p : partes) {
            r.append(p);
            r.append(QChar(u'\x1f'));
        }
        return r;
    }

private:
    // A key's place among the keys' texts and its rows' among all rows: a
    // detail of one row per key costs no block of its own.
    struct TGrupo {
        quint32 inicio;
        quint32 tamanho;
        quint32 primeira;
        quint32 quantas;
    };
    // The key's group, -1 when it has none, and the place where the probe
    // stopped (the free one for a new key).
    qsizetype procura(QStringView chave, size_t hash, size_t& lugar) const;
    // The key's group, added when new.
    qsizetype acrescenta(QStringView chave);
    void dimensiona(size_t lugares);

    // The keys' texts one after another (one block, not one per key); a
    // table of open addressing whose places hold part of the key's hash
    // beside its group, so that a probe reads no key of another hash.
    std::vector<char16_t> m_textos;
    std::vector<TGrupo> m_grupos;
    // The record numbers, group after group.
    std::vector<int> m_linhas;
    std::vector<quint64> m_lugares;
};

} // namespace CamposCds
