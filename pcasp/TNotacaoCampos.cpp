/*
 * Turns the short column notation into SQL text. Item, ItemApelido and Sequencia fill the
 * definitions, which must be there before a list that uses them is expanded. Selecao and Grupo
 * both go through Itens, so the two lists built from one notation keep the same expressions in the
 * same order.
 */
#include "pcasp/TNotacaoCampos.h"

#include "platform/base/Exception.h"

namespace TNotacaoCampos_ {

const QString kTabela = QStringLiteral("CONDIA_TCE.");

} // namespace TNotacaoCampos_

TNotacaoCampos& TNotacaoCampos::Item(const QString& Chave, const QString& Expressao, const QString& Nome)
{
    // Defining a key again replaces the earlier expression.
    m_itens[Chave] = {Expressao, Nome.isEmpty() ? QString() : QStringLiteral("AS ") + Nome};
    return *this;
}

TNotacaoCampos& TNotacaoCampos::ItemApelido(const QString& Chave, const QString& Expressao, const QString& Apelido)
{
    m_itens[Chave] = {Expressao, Apelido};
    return *this;
}

TNotacaoCampos& TNotacaoCampos::Sequencia(const QString& Nome, const QString& Colunas)
{
    m_sequencias[Nome] = Colunas;
    return *this;
}

QStringList TNotacaoCampos::tokens(const QString& Lista) const
{
    QStringList r;
    for (const QString& parte : Lista.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString t = parte.trimmed();
        if (t.isEmpty())
            continue;
        const auto seq = m_sequencias.find(t);
        // A run may name other runs, which are expanded in turn; it must not lead back to itself,
        // or the expansion would not end.
        if (seq != m_sequencias.end())
            r += tokens(seq->second);
        else
            r += t;
    }
    return r;
}

std::vector<TNotacaoCampos::TItem> TNotacaoCampos::Itens(const QString& Lista) const
{
    std::vector<TItem> r;
    for (const QString& t : tokens(Lista)) {
        if (t.startsWith(QLatin1Char('['))) {
            // Drops the brackets, so "[X]" looks up "X". An undefined key raises an exception, so
            // it never reaches the SQL text.
            const auto it = m_itens.find(t.mid(1, t.size() - 2));
            if (it == m_itens.end())
                throw Exception(QStringLiteral("Item de lista de colunas desconhecido: %1").arg(t));
            r.push_back(it->second);
            continue;
        }
        // In "c AS n" the mark is found at 1: the text before it becomes CONDIA_TCE.c and the text
        // from position 5 becomes "AS n".
        const int as = t.indexOf(QLatin1String(" AS "), 0, Qt::CaseInsensitive);
        if (as > 0)
            r.push_back({TNotacaoCampos_::kTabela + t.left(as).trimmed(), QStringLiteral("AS ") + t.mid(as + 4).trimmed()});
        else
            r.push_back({TNotacaoCampos_::kTabela + t, QString()});
    }
    return r;
}

QString TNotacaoCampos::Selecao(const QString& Lista) const
{
    QStringList partes;
    for (const TItem& i : Itens(Lista))
        partes += i.Apelido.isEmpty() ? i.Expressao : i.Expressao + QLatin1Char(' ') + i.Apelido;
    return partes.join(QStringLiteral(", "));
}

QString TNotacaoCampos::Grupo(const QString& Lista) const
{
    QStringList partes;
    for (const TItem& i : Itens(Lista))
        partes += i.Expressao;
    return partes.join(QStringLiteral(", "));
}

QStringList TNotacaoCampos::Nomes(const QString& Lista) const
{
    QStringList r;
    // Items come back as written, so "[X]" keeps its brackets.
    for (const QString& t : tokens(Lista))
        r += t;
    return r;
}
