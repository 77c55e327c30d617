/*
 * Creates the shared server object on first use and drops it on request, with one mutex guarding
 * the pointer for both.
 */
#include "documents/filebrowser/TServer.h"

#include "documents/filebrowser/TArquivo.h"
#include "documents/filebrowser/TCadastro.h"
#include "documents/filebrowser/TPasta.h"

#include <QMutex>
#include <QMutexLocker>

namespace TServer_ {

QMutex& lock()
{
    static QMutex m;
    return m;
}

std::shared_ptr<TServer>& instance()
{
    static std::shared_ptr<TServer> s;
    return s;
}

} // namespace TServer_

std::shared_ptr<TServer> TServer::GetInstance()
{
    QMutexLocker l(&TServer_::lock());
    auto& s = TServer_::instance();
    if (!s)
        s = std::make_shared<TServer>();
    return s;
}

void TServer::Liberar()
{
    // Declared outside the locked block so that a last reference is destroyed after the mutex is
    // released; a destructor calling GetInstance would otherwise deadlock.
    std::shared_ptr<TServer> old;
    {
        QMutexLocker l(&TServer_::lock());
        old.swap(TServer_::instance());
    }
}

TServer::TServer()
    : FCadastro(std::make_unique<TCadastro>())
    , FPasta(std::make_unique<TPasta>())
    , FArquivo(std::make_shared<TArquivo>())
{
}

TServer::~TServer() = default;
