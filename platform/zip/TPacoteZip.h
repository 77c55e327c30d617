#pragma once
// Submission packages: the files of a folder (subfolders included) whose
// names match one of the masks, each stored at the root of the package under
// its own file name. The package is written beside its final name and put in
// place only once complete, so a failure or a kill leaves the old package (or
// none) under that name, never a partial one. Failures raise EInOutError with
// libzip's text.
#include <QList>
#include <QString>
#include <QStringList>

class TPacoteZip {
public:
    struct TEntrada {
        QString Nome;   // name inside the package (a file name, no folder)
        QString Origem; // full path of the file
    };

    // The files of `pasta` and its subfolders whose names match one of
    // `mascaras` ("*.CSV"; "*" and "?", case ignored), sorted by path. Two
    // files of the same name (case ignored) in different subfolders raise
    // EInOutError: the package could hold only one of them.
    static QList<TEntrada> Listar(const QString& pasta, const QStringList& mascaras);

    // The given files whose names match one of `mascaras`, each under its own
    // file name, sorted by path; two of the same name raise EInOutError as in
    // Listar.
    static QList<TEntrada> Entradas(const QStringList& arquivos, const QStringList& mascaras);

    // Writes `pacote` with the entries, replacing an older package of that
    // name only when the new one is complete. With no entries nothing is
    // written and an older package of that name stays as it is. Returns the
    // number of entries stored. A file deflated as it was written
    // (TCompressaoEmFluxo) goes in with that deflate when the file still has
    // its size and CRC; any other file is deflated here.
    static int Criar(const QString& pacote, const QList<TEntrada>& entradas);

    // Listar + Criar; the package itself is never one of its entries.
    static int Criar(const QString& pacote, const QString& pasta, const QStringList& mascaras);
};
