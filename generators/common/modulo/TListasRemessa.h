#pragma once
// The persons (CODIF, each once) and the products (CADPRO, repeats allowed)
// that a monthly run's files cited, for the years whose persons and items
// files, called last, send what the others cited.
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

class TListasRemessa {
public:
    QStringList listaFornRemessa;
    QStringList listaItensRemessa;
    // A run of the log alone writes nothing to the base: the codes of each
    // register (by table) that a real run would stamp as sent in the month,
    // which the month's selections then read as stamped.
    QHash<QString, QStringList> enviosSoLog;
    // A person's code into listaFornRemessa unless it is there.
    void Adicionar_Fornecedor_Remessa(const QString& codif);

protected:
    // Empty at every run's start and end.
    void Limpar_Listas_Remessa();

private:
    // The codes of listaFornRemessa: a month's many rows each ask the set
    // rather than read the whole list.
    QSet<QString> m_naListaForn;
    // Those of them written as plain integers, one bit each: most codes are
    // found without a text hashed.
    std::vector<quint64> m_inteiros;
};
