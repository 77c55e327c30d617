// The test and demo server of this machine's own: reachable from this
// machine only, and its end seen by whoever started it.
#include "platform/servidor/ServidorFirebird.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

#include <csignal>

namespace ServidorFirebirdTest_ {

// The local addresses of the sockets listening on `porta`, as the kernel's
// tables give them (IPv4 "0100007F" is 127.0.0.1).
QStringList Escutas(const QString& tabela, int porta)
{
    QFile f(tabela);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList r;
    const QString sufixo = QStringLiteral(":%1").arg(porta, 4, 16, QLatin1Char('0')).toUpper();
    for (const QByteArray& linha : f.readAll().split('\n')) {
        const QStringList c = QString::fromLatin1(linha).simplified().split(QLatin1Char(' '));
        // sl local_address rem_address st ...; 0A is LISTEN.
        if (c.size() > 3 && c.at(3) == QLatin1String("0A") && c.at(1).endsWith(sufixo))
            r << c.at(1).chopped(sufixo.size());
    }
    return r;
}

TEST(ServidorFirebird, ListensOnLoopbackOnly)
{
    if (const QString motivo = ServidorFirebird::Impedimento(QStringLiteral("teste ignorado")); !motivo.isEmpty())
        GTEST_SKIP() << motivo.toStdString();
    ServidorFirebird servidor(ServidorFirebird::Usuarios({}));
    EXPECT_EQ(Escutas(QStringLiteral("/proc/net/tcp"), servidor.Porta()), QStringList{QStringLiteral("0100007F")});
    EXPECT_EQ(Escutas(QStringLiteral("/proc/net/tcp6"), servidor.Porta()), QStringList{});
    // The same after a restart on the same root and port.
    servidor.Derrubar();
    servidor.Iniciar();
    EXPECT_EQ(Escutas(QStringLiteral("/proc/net/tcp"), servidor.Porta()), QStringList{QStringLiteral("0100007F")});
}

TEST(ServidorFirebird, ServerThatDiesIsSeenAndReaped)
{
    if (const QString motivo = ServidorFirebird::Impedimento(QStringLiteral("teste ignorado")); !motivo.isEmpty())
        GTEST_SKIP() << motivo.toStdString();
    ServidorFirebird servidor(ServidorFirebird::Usuarios({}));
    const qint64 pid = servidor.Pid();
    ASSERT_GT(pid, 0);
    EXPECT_FALSE(servidor.Terminou(0));
    ::kill(pid_t(pid), SIGKILL);
    EXPECT_TRUE(servidor.Terminou(10000));
    EXPECT_EQ(servidor.Pid(), 0);
    // Reaped: no zombie left under its id.
    EXPECT_FALSE(QFile::exists(QStringLiteral("/proc/%1").arg(pid)));
}

} // namespace ServidorFirebirdTest_
