#pragma once
// The short notation in which the current-account column lists are kept:
// items separated by commas, where a plain name is that column of
// CONDIA_TCE, "c AS n" is the column under an output name, "[X]" an
// expression defined beforehand and a run name stands for its columns.
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

class TNotacaoCampos {
public:
    struct TItem {
        QString Expressao;
        QString Apelido; // what follows the expression in a select list ("AS ISF"); empty for none
    };

    // Defines "[Chave]"; Nome is its output name in select lists.
    TNotacaoCampos& Item(const QString& Chave, const QString& Expressao, const QString& Nome = QString());
    // The same with the exact text that follows the expression ("NOME").
    TNotacaoCampos& ItemApelido(const QString& Chave, const QString& Expressao, const QString& Apelido);
    // Defines a run of columns.
    TNotacaoCampos& Sequencia(const QString& Nome, const QString& Colunas);

    // The items of a list, runs expanded.
    std::vector<TItem> Itens(const QString& Lista) const;
    // Select list: items with their output names, joined by ", ".
    QString Selecao(const QString& Lista) const;
    // Group list: the same items without output names.
    QString Grupo(const QString& Lista) const;
    // The bare names of a list, runs expanded.
    QStringList Nomes(const QString& Lista) const;

private:
    QStringList tokens(const QString& Lista) const;

    std::map<QString, TItem> m_itens;
    std::map<QString, QString> m_sequencias;
};
