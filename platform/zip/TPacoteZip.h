#pragma once
// Submission packages: the files of a folder (subfolders included) whose
// names match one of the masks, each stored at the root of the package under
// its own file name. The package is written beside its final name (Parcial)
// and put in place only once complete, so a failure or a kill leaves the old
// package (or none) under that name, never a partial one. Failures raise EInOutError with
// libzip's text.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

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

    // What a new package takes over from an older one: the entries of
    // `pacote` (a package that must be readable) that `manter` accepts by name
    // and that no new entry replaces (names compared without case).
    // `semNovas`: the package is written from the entries taken over alone
    // too, when no entry is new.
    struct TBase {
        QString pacote;
        std::function<bool(const QString& nome)> manter;
        bool semNovas = false;
    };
    // Criar with the entries taken over from `base` (when it names a package)
    // copied as they are stored, with their CRC and time, all entries then in
    // name order, and `comentario` as the package's comment. `mantidas` gets
    // the names taken over. With no new entries nothing is written, unless
    // the base's `semNovas`; with no entry at all, never.
    static int Criar(const QString& pacote, const QList<TEntrada>& entradas, const TBase& base,
                     const QByteArray& comentario, QStringList* mantidas = nullptr);

    // The name a package is written under until it is complete; a kill may
    // leave it, or libzip's own temporary file named after it and a dot.
    static QString Parcial(const QString& pacote);

    // The package's comment (empty when it has none); none when the file is
    // not a package that can be read.
    static std::optional<QByteArray> Comentario(const QString& pacote);
};
