#pragma once
// A run's documents folder for the golden tests: a folder of its own inside
// one temporary folder, kept after the run for the test to read what was
// saved in it and beside it.
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <map>

namespace PastaDocumentos {

inline QTemporaryDir& Raiz()
{
    static QTemporaryDir pasta;
    return pasta;
}

// The folder `nome` inside the root.
inline QString Caminho(const QString& nome)
{
    return Raiz().filePath(nome);
}

// The root emptied, with only the folder `nome` in it.
inline void Limpar(const QString& nome)
{
    QDir(Raiz().path()).removeRecursively();
    QDir().mkpath(Caminho(nome));
}

// The files of `pasta` by name, with their bytes (a folder as "<pasta>").
inline std::map<QString, QByteArray> Arquivos(const QString& pasta)
{
    std::map<QString, QByteArray> r;
    const QDir dir(pasta);
    for (const QString& nome : dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(dir.filePath(nome));
        r[nome] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<pasta>");
    }
    return r;
}

} // namespace PastaDocumentos
