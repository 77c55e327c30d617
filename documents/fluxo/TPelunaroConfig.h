#pragma once
// The one process-wide holder of the document-flow service's addresses and
// of the current access and refresh tokens. Written by the start-up task (a
// pool thread) and by token renewals, read by every request: each value is
// read and replaced whole under a lock, getters return copies.
#include <QString>

#include <mutex>

class TPelunaroConfig {
public:
    static TPelunaroConfig& GetInstance();

    TPelunaroConfig(const TPelunaroConfig&) = delete;
    TPelunaroConfig& operator=(const TPelunaroConfig&) = delete;

    // API address; a non-empty value always ends in "/".
    QString PelunaroApiUrl() const;
    void SetPelunaroApiUrl(const QString& AValue);
    // The Authorization value: "Bearer " + token; empty when nobody is logged in.
    QString AccessToken() const;
    void SetAccessToken(const QString& AValue);
    // The refresh token in the same form ("Bearer " + token).
    QString RefreshToken() const;
    void SetRefreshToken(const QString& AValue);
    // Address of the web application; a non-empty value always ends in "/".
    QString PelunaroUrl() const;
    void SetPelunaroUrl(const QString& AValue);
    QString CallbackUrl() const;
    void SetCallbackUrl(const QString& AValue);

private:
    // Both addresses start empty, so that nothing is contacted before the set-up.
    TPelunaroConfig() = default;

    mutable std::mutex m_mutex;
    QString FPelunaroApiUrl;
    QString FAccessToken;
    QString FRefreshToken;
    QString FPelunaroUrl;
    QString FCallbackUrl;
};
