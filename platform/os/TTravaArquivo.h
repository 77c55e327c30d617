#pragma once
// An exclusive advisory lock on a file (flock) that every process sees, on
// this machine or on another sharing the folder. The lock is what counts,
// never the file: a holder that dies frees it with its process, and the
// file it leaves is no obstacle to the next one.
#include <QString>
#include <memory>

class TTravaArquivo {
public:
    // The lock of `caminho` (the file made when missing), without waiting;
    // none when another holds it (`erro` EWOULDBLOCK) or the file cannot be
    // opened (`erro` the system's error number). On a file system without
    // locks every caller gets one that excludes no one.
    static std::unique_ptr<TTravaArquivo> Obter(const QString& caminho, int& erro);
    // Lets go, the file removed while still held: whoever opened it before
    // finds it is no longer the file of the name and opens the new one.
    ~TTravaArquivo();
    const QString& Caminho() const { return m_caminho; }
    // False on a file system without locks: the lock excludes no one.
    bool Exclusiva() const { return m_exclusiva; }
    TTravaArquivo(const TTravaArquivo&) = delete;
    TTravaArquivo& operator=(const TTravaArquivo&) = delete;

private:
    TTravaArquivo(const QString& caminho, int fd, bool exclusiva);
    QString m_caminho;
    int m_fd;
    bool m_exclusiva;
};
