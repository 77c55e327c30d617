#include "platform/servidor/ServidorFirebird.h"

#include "platform/db/FirebirdEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

#include <arpa/inet.h>
#include <csignal>
#include <sys/prctl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ServidorFirebird_ {

// Debian's place for the server, or the engine's own folder elsewhere.
QString programa()
{
    for (const QString& p : {QStringLiteral("/usr/sbin/firebird"), FirebirdEnv::SystemHome() + QStringLiteral("/bin/firebird")})
        if (QFileInfo(p).isExecutable())
            return p;
    return QString();
}

sockaddr_in local(int porta)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(quint16(porta));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

// A port nobody listens on now; the kernel picks it.
int portaLivre()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = local(0);
    socklen_t n = sizeof a;
    int p = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0
        && ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n) == 0)
        p = ntohs(a.sin_port);
    ::close(s);
    return p;
}

bool aceita(int porta)
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in a = local(porta);
    const bool ok = ::connect(s, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0;
    ::close(s);
    return ok;
}

// The engine reads its configuration files with the C library's case
// rules, which a Turkish locale changes ("i" and "I" are not each other's
// case there, and plugins.conf no longer parses): the server and its
// helpers run under a fixed locale, whatever the test was started with.
QProcessEnvironment ambienteFixo()
{
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return e;
}

} // namespace ServidorFirebird_

QString ServidorFirebird::Impedimento(const QString& oque)
{
    const QString programa = ServidorFirebird_::programa();
    if (programa.isEmpty())
        return QStringLiteral("sem o servidor Firebird (/usr/sbin/firebird do pacote firebird3.0-server, "
                              "instalado por scripts/setup): ")
               + oque;
    QProcess versao;
    versao.setProcessEnvironment(ServidorFirebird_::ambienteFixo());
    versao.setProcessChannelMode(QProcess::MergedChannels);
    versao.start(programa, {QStringLiteral("-z")});
    const bool terminou = versao.waitForFinished(20000);
    if (!terminou || versao.exitStatus() != QProcess::NormalExit || versao.exitCode() != 0) {
        QString motivo = QString::fromLocal8Bit(versao.readAll()).trimmed();
        if (motivo.isEmpty())
            motivo = versao.error() != QProcess::UnknownError || !terminou
                         ? versao.errorString()
                         : QStringLiteral("código de saída %1").arg(versao.exitCode());
        versao.kill();
        versao.waitForFinished(2000);
        return QStringLiteral("o servidor Firebird %1 não executa nesta máquina (%2): ").arg(programa, motivo) + oque;
    }
    return QString();
}

ServidorFirebird::TPreparo ServidorFirebird::Usuarios(const std::vector<std::pair<QString, QString>>& usuarios)
{
    TPreparo p{QStringLiteral(GAVRO_FB_PREPARA), {}, {}};
    for (const auto& [usuario, senha] : usuarios)
        p.entrada += (usuario + QLatin1Char(' ') + senha + QLatin1Char('\n')).toUtf8();
    return p;
}

ServidorFirebird::ServidorFirebird(const TPreparo& preparo)
{
    if (!m_dir.isValid())
        throw std::runtime_error("pasta temporária do servidor Firebird");
    m_raiz = m_dir.path() + QStringLiteral("/raiz");
    QDir().mkpath(m_raiz + QStringLiteral("/lock"));
    FirebirdEnv::PrepareRoot(m_raiz, FirebirdEnv::SystemHome());
    m_porta = ServidorFirebird_::portaLivre();
    QFile conf(m_raiz + QStringLiteral("/firebird.conf"));
    if (!conf.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("firebird.conf");
    conf.write(QStringLiteral("ServerMode = Super\nRemoteServicePort = %1\nRemoteBindAddress = 127.0.0.1\n"
                              "SecurityDatabase = %2/security3.fdb\nAuthServer = Srp\nUserManager = Srp\n"
                              "WireCrypt = Enabled\n")
                   .arg(m_porta)
                   .arg(m_raiz)
                   .toUtf8());
    conf.close();

    QProcess prepara;
    prepara.setProcessEnvironment(Ambiente());
    prepara.start(preparo.programa, QStringList{m_raiz} + preparo.argumentos);
    prepara.write(preparo.entrada);
    prepara.closeWriteChannel();
    if (!prepara.waitForFinished(60000) || prepara.exitStatus() != QProcess::NormalExit || prepara.exitCode() != 0)
        throw std::runtime_error(("preparo do servidor Firebird: " + prepara.readAllStandardError()).toStdString());
    Iniciar();
}

ServidorFirebird::~ServidorFirebird() { Parar(); }

QString ServidorFirebird::Host() const { return QStringLiteral("127.0.0.1/%1").arg(m_porta); }

qint64 ServidorFirebird::Pid() const
{
    return m_servidor && m_servidor->state() == QProcess::Running ? m_servidor->processId() : 0;
}

bool ServidorFirebird::Terminou(int ms)
{
    if (!m_servidor)
        return true;
    if (m_servidor->state() == QProcess::Running && !m_servidor->waitForFinished(ms))
        return false;
    m_servidor.reset();
    return true;
}

QProcessEnvironment ServidorFirebird::Ambiente() const
{
    QProcessEnvironment e = ServidorFirebird_::ambienteFixo();
    e.insert(QStringLiteral("FIREBIRD"), m_raiz);
    e.insert(QStringLiteral("FIREBIRD_LOCK"), m_raiz + QStringLiteral("/lock"));
    return e;
}

void ServidorFirebird::Iniciar()
{
    m_servidor = std::make_unique<QProcess>();
    m_servidor->setProcessEnvironment(Ambiente());
    m_servidor->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A test runner or a demo that dies takes its server with it; the server
    // hears the signals its starter may have blocked for itself.
    m_servidor->setChildProcessModifier([] {
        sigset_t nenhum;
        sigemptyset(&nenhum);
        ::sigprocmask(SIG_SETMASK, &nenhum, nullptr);
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    });
    // No "-p": it would replace RemoteBindAddress and listen on every
    // interface; firebird.conf gives the port and 127.0.0.1.
    m_servidor->start(ServidorFirebird_::programa(), QStringList{});
    if (!m_servidor->waitForStarted(10000))
        throw std::runtime_error("servidor Firebird");
    // Ready once it accepts connections.
    for (int i = 0; i < 200; ++i) {
        if (ServidorFirebird_::aceita(m_porta))
            return;
        if (m_servidor->state() != QProcess::Running)
            break;
        m_servidor->waitForFinished(50);
    }
    throw std::runtime_error("o servidor Firebird não aceitou conexões");
}

void ServidorFirebird::Derrubar()
{
    if (!m_servidor)
        return;
    m_servidor->kill();
    m_servidor->waitForFinished(10000);
    m_servidor.reset();
}

void ServidorFirebird::Parar()
{
    if (!m_servidor)
        return;
    m_servidor->terminate();
    if (!m_servidor->waitForFinished(10000)) {
        m_servidor->kill();
        m_servidor->waitForFinished(5000);
    }
    m_servidor.reset();
}
