#include "platform/os/SystemInfo.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSysInfo>
#include <atomic>

#include <arpa/inet.h>
#include <netdb.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace SystemInfo_ {

QString nomeHost()
{
    char buf[256] = {};
    if (gethostname(buf, sizeof buf - 1) != 0)
        return QString();
    return QString::fromLocal8Bit(buf);
}

class MachineSystemInfo : public ISystemInfo {
public:
    QString NomeComputador() const override
    {
        // The short names of the suite's workstations: upper case, 15 at most.
        return nomeHost().section(QLatin1Char('.'), 0, 0).toUpper().left(15);
    }

    QString EnderecoIPv4() const override
    {
        const QByteArray host = nomeHost().toLocal8Bit();
        if (host.isEmpty())
            return QString();
        addrinfo hints = {};
        hints.ai_family = AF_INET;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* lista = nullptr;
        if (getaddrinfo(host.constData(), nullptr, &hints, &lista) != 0 || !lista)
            return QString();
        QString ultimo;
        for (addrinfo* a = lista; a; a = a->ai_next) {
            char texto[INET_ADDRSTRLEN] = {};
            const auto* sin = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
            if (inet_ntop(AF_INET, &sin->sin_addr, texto, sizeof texto))
                ultimo = QString::fromLatin1(texto);
        }
        freeaddrinfo(lista);
        return ultimo;
    }

    QString UsuarioSO() const override
    {
        long tamanho = sysconf(_SC_GETPW_R_SIZE_MAX);
        std::vector<char> buf(size_t(tamanho > 0 ? tamanho : 16384));
        passwd pw = {};
        passwd* achado = nullptr;
        if (getpwuid_r(geteuid(), &pw, buf.data(), buf.size(), &achado) == 0 && achado && achado->pw_name)
            return QString::fromLocal8Bit(achado->pw_name);
        for (const char* var : {"USER", "LOGNAME"})
            if (const char* v = getenv(var); v && *v)
                return QString::fromLocal8Bit(v);
        return QString();
    }

    QString DescricaoSO() const override
    {
        return QSysInfo::prettyProductName() + QStringLiteral(" (") + QSysInfo::kernelType() + QLatin1Char(' ')
            + QSysInfo::kernelVersion() + QLatin1Char(')');
    }

    QString CaminhoPrograma() const override
    {
        if (QCoreApplication::instance())
            return QCoreApplication::applicationFilePath();
        return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    }
};

std::atomic<ISystemInfo*> g_atual{nullptr};

} // namespace SystemInfo_

ISystemInfo& SystemInfo()
{
    if (ISystemInfo* s = SystemInfo_::g_atual.load())
        return *s;
    static SystemInfo_::MachineSystemInfo maquina;
    return maquina;
}

ISystemInfo* SetSystemInfo(ISystemInfo* info) { return SystemInfo_::g_atual.exchange(info); }
