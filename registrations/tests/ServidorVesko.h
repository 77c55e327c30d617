#pragma once
// The personnel product's database behind a Firebird server of the test's
// own on 127.0.0.1: a private engine root with its security database and
// integration user, VESKO.FDB with TRABALHADOR, and the server process,
// stopped with the fixture. The settings the module needs are written by the
// test (INTEGRACAO rows, GAVRO.INI section VESKO).
#include "platform/base/Variant.h"
#include "platform/db/FirebirdEnv.h"
#include "platform/db/TFDConnection.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

class ServidorVesko {
public:
    static inline const QString Usuario = QStringLiteral("INTEGRA_RH");
    static inline const QString Senha = QStringLiteral("rhx");

    // Why no server can run here, empty when one can: the tests that need
    // it are skipped with this text instead of failing.
    static QString Impedimento()
    {
        const QString programa = Programa();
        if (programa.isEmpty())
            return QStringLiteral("sem o servidor Firebird (/usr/sbin/firebird do pacote firebird3.0-server, "
                                  "instalado por scripts/setup): testes da base do RH ignorados");
        QProcess versao;
        versao.setProcessEnvironment(ambienteFixo());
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
            return QStringLiteral("o servidor Firebird %1 não executa nesta máquina (%2): testes da base do RH ignorados")
                .arg(programa, motivo);
        }
        return QString();
    }

    ServidorVesko()
    {
        m_raiz = m_dir.path() + QStringLiteral("/raiz");
        m_pasta = m_dir.path() + QStringLiteral("/rh");
        QDir().mkpath(m_raiz + QStringLiteral("/lock"));
        QDir().mkpath(m_pasta);
        FirebirdEnv::PrepareRoot(m_raiz, FirebirdEnv::SystemHome());
        m_porta = portaLivre();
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
        prepara.setProcessEnvironment(ambiente());
        prepara.start(QStringLiteral(GAVRO_VESKO_PREPARA), {m_raiz, Usuario, Base()});
        prepara.write((Senha + QLatin1Char('\n')).toUtf8());
        prepara.closeWriteChannel();
        if (!prepara.waitForFinished(60000) || prepara.exitCode() != 0)
            throw std::runtime_error(("preparo da base do RH: " + prepara.readAllStandardError()).toStdString());

        m_servidor = std::make_unique<QProcess>();
        m_servidor->setProcessEnvironment(ambiente());
        m_servidor->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_servidor->start(Programa(), {QStringLiteral("-p"), QString::number(m_porta)});
        if (!m_servidor->waitForStarted(10000))
            throw std::runtime_error("servidor Firebird");
        // Ready once it accepts connections.
        for (int i = 0; i < 200; ++i) {
            if (aceita(m_porta))
                return;
            if (m_servidor->state() != QProcess::Running)
                break;
            m_servidor->waitForFinished(50);
        }
        throw std::runtime_error("o servidor Firebird não aceitou conexões");
    }

    ~ServidorVesko()
    {
        if (m_servidor) {
            m_servidor->terminate();
            if (!m_servidor->waitForFinished(10000)) {
                m_servidor->kill();
                m_servidor->waitForFinished(5000);
            }
        }
    }

    int Porta() const { return m_porta; }
    // The folder of the database as the integration setting names it (no separator at the end).
    QString Pasta() const { return m_pasta; }
    QString Base() const { return m_pasta + QStringLiteral("/VESKO.FDB"); }

    // A connection through the server, as the integration user.
    std::unique_ptr<TFDConnection> Conecta() const
    {
        auto c = std::make_unique<TFDConnection>();
        c->Params().SetDatabase(QStringLiteral("127.0.0.1/%1:%2").arg(m_porta).arg(Base()));
        c->Params().SetUserName(Usuario);
        c->Params().SetPassword(Senha);
        c->Params().SetValue(QStringLiteral("CharacterSet"), QStringLiteral("WIN1252"));
        c->Open();
        return c;
    }

    struct Trabalhador {
        QString cpf;
        QString nome;
        Variant admissao;
        QString cidade = QStringLiteral("BELO HORIZONTE");
        QString telefone = QString();
    };

    void Insere(const std::vector<Trabalhador>& linhas)
    {
        auto c = Conecta();
        for (const Trabalhador& t : linhas)
            c->ExecSQL(QStringLiteral("INSERT INTO TRABALHADOR (ID, CPF, NOME, ENDERECO, NUMERO, COMPL, BAIRRO, CEP, "
                                      "CIDADE, UF, TELEFONE, CELULAR, EMAIL, PIS, DTADMISSAO) VALUES (:ID, :CPF, :NOME, "
                                      "'Rua 12 de Maio', ' 345 ', 'Apto 2', 'Centro', '30140-071', :CIDADE, ' MG ', "
                                      ":TEL, '', ' rh@municipio.mg.gov.br ', '12345678900', :ADM)"),
                       {Variant(++m_id), Variant(t.cpf), Variant(t.nome), Variant(t.cidade),
                        t.telefone.isEmpty() ? Variant() : Variant(t.telefone), t.admissao});
        c->Close();
    }

private:
    // Debian's place for the server, or the engine's own folder elsewhere.
    static QString Programa()
    {
        for (const QString& p : {QStringLiteral("/usr/sbin/firebird"), FirebirdEnv::SystemHome() + QStringLiteral("/bin/firebird")})
            if (QFileInfo(p).isExecutable())
                return p;
        return QString();
    }

    static sockaddr_in local(int porta)
    {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(quint16(porta));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return a;
    }

    static int portaLivre()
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

    static bool aceita(int porta)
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
    static QProcessEnvironment ambienteFixo()
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        return e;
    }

    QProcessEnvironment ambiente() const
    {
        QProcessEnvironment e = ambienteFixo();
        e.insert(QStringLiteral("FIREBIRD"), m_raiz);
        e.insert(QStringLiteral("FIREBIRD_LOCK"), m_raiz + QStringLiteral("/lock"));
        return e;
    }

    QTemporaryDir m_dir;
    QString m_raiz;
    QString m_pasta;
    int m_porta = 0;
    int m_id = 0;
    std::unique_ptr<QProcess> m_servidor;
};
