#pragma once
// One SIACE/LRF output file: written under a temporary name beside its own
// and renamed when it is complete, so that a run that fails midway leaves no
// partial file under the court's name. Lines are CP1252 text ending with
// CR LF, each written through at once.
#include <QString>
#include <memory>

class QSaveFile;

class TArquivoSIACE {
public:
    // Deletes an older file of that name and starts the temporary one;
    // raises EInOutError when either cannot be done.
    explicit TArquivoSIACE(const QString& caminho);
    // Without fecha, the temporary file goes and nothing else changes.
    ~TArquivoSIACE();

    void grava(const QString& linha);
    // Renames the temporary file to its name; raises EInOutError on failure.
    void fecha();

    const QString& caminho() const { return m_caminho; }

private:
    QString m_caminho;
    std::unique_ptr<QSaveFile> m_arquivo;
};
