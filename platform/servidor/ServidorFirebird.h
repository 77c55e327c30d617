#pragma once
// A Firebird server of a test's (or the demo's) own on 127.0.0.1: the installed server
// program (firebird3.0-server) on a private engine root with its own
// security database, listening on a port free when it starts, stopped with
// the object. The root's security database and whatever else the test needs
// before the server runs are made by a preparer program of the test's, run
// with FIREBIRD pointing at the root.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class ServidorFirebird {
public:
    // The preparer: its program, its arguments after the root folder, and
    // what it reads on standard input (passwords never go on a command line).
    struct TPreparo {
        QString programa;
        QStringList argumentos;
        QByteArray entrada;
    };

    // Why no server can run here, empty when one can: the tests that need
    // it are skipped with this text followed by `oque` instead of failing.
    static QString Impedimento(const QString& oque);

    // The users and passwords of the security database, for the standard
    // preparer (fb_prepara_servidor), one "USER PASSWORD" a line.
    static TPreparo Usuarios(const std::vector<std::pair<QString, QString>>& usuarios);

    // Root, configuration, preparer, server. Raises std::runtime_error with
    // what failed.
    explicit ServidorFirebird(const TPreparo& preparo);
    ~ServidorFirebird();
    ServidorFirebird(const ServidorFirebird&) = delete;
    ServidorFirebird& operator=(const ServidorFirebird&) = delete;

    int Porta() const { return m_porta; }
    // "127.0.0.1/<port>": the server as KWIM.INI and a connection name it.
    QString Host() const;
    // A database of this machine as the server reaches it.
    QString Caminho(const QString& base) const { return Host() + QLatin1Char(':') + base; }
    // A folder of the test's own beside the root.
    QString Pasta() const { return m_dir.path(); }
    QString Raiz() const { return m_raiz; }
    // The server process's id (0 when it does not run).
    qint64 Pid() const;
    // Whether the server has ended (waiting up to `ms` for it), its process
    // reaped then: a server that dies is seen without an event loop.
    bool Terminou(int ms);

    // The server stopped at once (SIGKILL), as a server lost mid-run, and
    // started again on the same root and port.
    void Derrubar();
    void Iniciar();
    // Stopped as an administrator stops it.
    void Parar();

    // The environment of the root's programs.
    QProcessEnvironment Ambiente() const;

private:
    QTemporaryDir m_dir;
    QString m_raiz;
    int m_porta = 0;
    std::unique_ptr<QProcess> m_servidor;
};
