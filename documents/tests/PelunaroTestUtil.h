#pragma once
// Scopes for the tests of the document-flow clients: the process-wide
// service configuration and a program folder of the test's own (GAVRO.INI).
#include "core/Configuracao.h"
#include "documents/fluxo/TPelunaroConfig.h"
#include "platform/ini/TIniFile.h"

#include <QJsonDocument>
#include <QTemporaryDir>

// Puts the service configuration back as it was when the scope ends.
class PelunaroConfigScope {
public:
    PelunaroConfigScope()
    {
        auto& c = TPelunaroConfig::GetInstance();
        m_api = c.PelunaroApiUrl();
        m_web = c.PelunaroUrl();
        m_access = c.AccessToken();
        m_refresh = c.RefreshToken();
        m_callback = c.CallbackUrl();
    }
    ~PelunaroConfigScope()
    {
        auto& c = TPelunaroConfig::GetInstance();
        c.SetPelunaroApiUrl(m_api);
        c.SetPelunaroUrl(m_web);
        c.SetAccessToken(m_access);
        c.SetRefreshToken(m_refresh);
        c.SetCallbackUrl(m_callback);
    }
    PelunaroConfigScope(const PelunaroConfigScope&) = delete;
    PelunaroConfigScope& operator=(const PelunaroConfigScope&) = delete;

private:
    QString m_api, m_web, m_access, m_refresh, m_callback;
};

// An empty program folder (no GAVRO.INI) for the scope; the one before comes back.
class PelunaroProgramaScope {
public:
    PelunaroProgramaScope() : m_antes(Pasta_Programa()) { Define_Pasta_Programa(m_dir.path() + QLatin1Char('/')); }
    ~PelunaroProgramaScope() { Define_Pasta_Programa(m_antes); }
    PelunaroProgramaScope(const PelunaroProgramaScope&) = delete;
    PelunaroProgramaScope& operator=(const PelunaroProgramaScope&) = delete;

    void Define(const QString& chave, const QString& valor)
    {
        TIniFile(m_dir.path() + QStringLiteral("/GAVRO.INI")).WriteString(QStringLiteral("PELUNARO"), chave, valor);
    }

private:
    QString m_antes;
    QTemporaryDir m_dir;
};

// JSON text in one form (keys sorted, compact), for comparisons that do not
// depend on key order; text that is no JSON comes back as it is.
inline QByteArray PelunaroJsonNormal(const QByteArray& texto)
{
    const QJsonDocument doc = QJsonDocument::fromJson(texto);
    return doc.isNull() ? texto : doc.toJson(QJsonDocument::Compact);
}
