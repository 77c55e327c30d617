#include "app/TSinalTermino.h"

#include "platform/base/Exception.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

namespace TSinalTermino_ {

// The pipe's end the handler writes to; one instance at a time.
volatile sig_atomic_t g_escrita = -1;
struct sigaction g_anterior;
sigset_t g_mascaraAnterior;

// Only async-signal-safe calls here.
void trata(int)
{
    const int erro = errno;
    const char byte = 1;
    if (g_escrita >= 0)
        (void)::write(g_escrita, &byte, 1);
    errno = erro;
}

} // namespace TSinalTermino_

TSinalTermino::TSinalTermino(QObject* parent) : QObject(parent)
{
    if (TSinalTermino_::g_escrita >= 0)
        throw Exception(QStringLiteral("O tratamento do sinal de término já está instalado."));
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, m_fds) != 0)
        throw Exception(QStringLiteral("Não foi possível preparar o tratamento do sinal de término."));
    // A burst of signals never blocks the handler.
    ::fcntl(m_fds[0], F_SETFL, ::fcntl(m_fds[0], F_GETFL) | O_NONBLOCK);
    ::fcntl(m_fds[1], F_SETFL, ::fcntl(m_fds[1], F_GETFL) | O_NONBLOCK);
    m_notificador = new QSocketNotifier(m_fds[1], QSocketNotifier::Read, this);
    connect(m_notificador, &QSocketNotifier::activated, this, &TSinalTermino::recebe);
    TSinalTermino_::g_escrita = m_fds[0];
    struct sigaction sa = {};
    sa.sa_handler = TSinalTermino_::trata;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &sa, &TSinalTermino_::g_anterior);
    // A parent that started the program with the signal blocked does not keep
    // it from being heard (one already pending arrives now).
    sigset_t termino;
    sigemptyset(&termino);
    sigaddset(&termino, SIGTERM);
    ::pthread_sigmask(SIG_UNBLOCK, &termino, &TSinalTermino_::g_mascaraAnterior);
}

TSinalTermino::~TSinalTermino()
{
    ::pthread_sigmask(SIG_SETMASK, &TSinalTermino_::g_mascaraAnterior, nullptr);
    ::sigaction(SIGTERM, &TSinalTermino_::g_anterior, nullptr);
    TSinalTermino_::g_escrita = -1;
    delete m_notificador;
    ::close(m_fds[0]);
    ::close(m_fds[1]);
}

void TSinalTermino::recebe()
{
    char bytes[64];
    bool recebido = false;
    while (::read(m_fds[1], bytes, sizeof bytes) > 0)
        recebido = true;
    if (recebido)
        emit Termino();
}
