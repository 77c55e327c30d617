#pragma once
// The local file service and the browser's settings for the file-browser tests.
#include "PelunaroTestUtil.h"

#include "documents/filebrowser/TFileManagerConfig.h"
#include "documents/filebrowser/TServer.h"
#include "platform/testkit/TestHttpsServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <functional>

// The browser pointed at a local service as the program points it at the
// real one (base URL + "/api/files": two slashes after the host).
class FileManagerServico : public ::testing::Test {
protected:
    void SetUp() override
    {
        TServer::Liberar();
        auto& cfg = TFileManagerConfig::GetInstance();
        cfg.Reiniciar();
        cfg.SetFileServerURL(srv.UrlBase() + QStringLiteral("/api/files"));
        cfg.SetAuthServerURL(srv.UrlBase() + QStringLiteral("/api/auth"));
        cfg.SetAccessToken(QStringLiteral("tok-1"));
        cfg.SetRefreshToken(QStringLiteral("ref-1"));
    }
    void TearDown() override
    {
        TServer::Liberar();
        TFileManagerConfig::GetInstance().Reiniciar();
    }

    // The path the service sees for a resource of the file API.
    static QByteArray api(const QByteArray& resource) { return "//api/files/" + resource; }
    // A route pattern for a resource (regular expression).
    static QString rota(const QString& resource) { return QStringLiteral("//api/files/") + resource; }

    void responde(const QByteArray& metodo, const QString& resource, int status, const QByteArray& json)
    {
        srv.Rota(metodo, rota(resource), [=](const TRequisicaoRecebida&) { return TRespostaTeste::Json(status, json); });
    }

    static QJsonObject objeto(const QByteArray& json) { return QJsonDocument::fromJson(json).object(); }

    // A small local file of the test's own.
    QString arquivo(const QString& nome, const QByteArray& conteudo)
    {
        const QString path = m_dir.path() + QLatin1Char('/') + nome;
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(conteudo);
        return path;
    }
    QString pastaTeste() const { return m_dir.path(); }

    PelunaroProgramaScope programa; // GAVRO.INI without a fallback password
    TestHttpsServer srv;

private:
    QTemporaryDir m_dir;
};

// Runs the GUI thread's events until the condition holds (false after 10 s,
// a guard against a hang, not a timing).
inline bool fileManagerPumpUntil(const std::function<bool()>& done)
{
    QDeadlineTimer deadline(10000);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}
