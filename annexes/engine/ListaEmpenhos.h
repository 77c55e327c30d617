#pragma once
// The commitment numbers that a stored document names, as a statement may
// take them: whole numbers only, each once, in the document's order, and
// bound as values in chunks that stay well below the engine's parameter
// limit. Nothing of the document reaches the statement's text.
#include "platform/base/Variant.h"

#include <QList>
#include <QSet>
#include <QString>
#include <utility>
#include <vector>

class ListaEmpenhos {
public:
    static constexpr int kLote = 200;

    // One statement's share: the marks ":N0, :N1, ..." to put inside
    // "IN (...)" and the values of those names.
    struct Lote {
        QString marcas;
        std::vector<std::pair<QString, Variant>> valores;
    };

    // Takes `texto` when it is a whole number not yet taken; false when it
    // is skipped.
    bool adiciona(const QString& texto);

    bool vazia() const { return m_numeros.isEmpty(); }
    const QList<qint64>& numeros() const { return m_numeros; }

    // The list cut in chunks of at most `tamanho` numbers.
    std::vector<Lote> lotes(int tamanho = kLote) const;

private:
    QList<qint64> m_numeros;
    QSet<qint64> m_vistos;
};
