/*
 * Keeps one process-wide window factory behind a mutex; Registrar replaces it and Criar calls it
 * to make a window.
 */
#include "documents/filebrowser/FileControlJanela.h"

#include "platform/base/Exception.h"

#include <QMutex>
#include <QMutexLocker>

namespace FileControlJanela_ {

QMutex& lock()
{
    static QMutex m;
    return m;
}

// Built on first use, so registering during static initialisation works. Callers must hold lock().
FileControlJanela::TFabrica& fabrica()
{
    static FileControlJanela::TFabrica f;
    return f;
}

} // namespace FileControlJanela_

void FileControlJanela::Registrar(TFabrica AFabrica)
{
    QMutexLocker l(&FileControlJanela_::lock());
    FileControlJanela_::fabrica() = std::move(AFabrica);
}

bool FileControlJanela::Registrada()
{
    QMutexLocker l(&FileControlJanela_::lock());
    return bool(FileControlJanela_::fabrica());
}

IFrmFileControlRef FileControlJanela::Criar()
{
    // The factory is copied under the lock and run after its release: the mutex is not recursive,
    // so a factory calling Registrada would otherwise deadlock.
    TFabrica f;
    {
        QMutexLocker l(&FileControlJanela_::lock());
        f = FileControlJanela_::fabrica();
    }
    if (!f)
        throw Exception(QStringLiteral("A janela do navegador de arquivos não está disponível neste programa."));
    IFrmFileControlRef janela = f();
    if (!janela)
        throw Exception(QStringLiteral("A janela do navegador de arquivos não está disponível neste programa."));
    return janela;
}
