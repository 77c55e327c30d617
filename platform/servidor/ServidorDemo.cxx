// The demo's Firebird server (scripts/demo --servidor): a private root and
// security database with the users of standard input ("USER PASSWORD", one a
// line, up to its end), the server on 127.0.0.1 and a free port, which is
// written to standard output as "PORTA <port>" once it accepts connections.
// It runs until this program gets SIGTERM, SIGINT or SIGHUP, or its parent
// (the demo) is gone, and stops with it.
#include "platform/servidor/ServidorFirebird.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <iterator>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const pid_t pai = ::getppid();
    sigset_t sinais;
    sigemptyset(&sinais);
    for (int s : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&sinais, s);
    pthread_sigmask(SIG_BLOCK, &sinais, nullptr);

    const QString motivo = ServidorFirebird::Impedimento(QStringLiteral("a demonstração não pode usar um servidor"));
    if (!motivo.isEmpty()) {
        std::fprintf(stderr, "%s\n", motivo.toLocal8Bit().constData());
        return 1;
    }
    const std::string entrada{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    try {
        ServidorFirebird::TPreparo preparo = ServidorFirebird::Usuarios({});
        preparo.entrada = QByteArray::fromStdString(entrada);
        ServidorFirebird servidor(preparo);
        std::printf("PORTA %d\n", servidor.Porta());
        std::fflush(stdout);
        const timespec espera{1, 0};
        while (::getppid() == pai) {
            if (servidor.Terminou(0)) {
                std::fprintf(stderr, "O servidor Firebird da demonstração parou.\n");
                return 1;
            }
            if (sigtimedwait(&sinais, nullptr, &espera) > 0)
                break;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
