#pragma once
// The browser's addresses, tokens and display flags: one object for the
// program, read and written under a lock (pool tasks refresh the token).
#include <QMutex>
#include <QString>

class TFileManagerConfig {
public:
    static TFileManagerConfig& GetInstance();

    QString AccessToken() const;
    // A blank value is ignored; a value that does not begin with "bearer"
    // (any case) gets "bearer " in front.
    void SetAccessToken(const QString& AValue);
    QString RefreshToken() const;
    // The same rule as the access token.
    void SetRefreshToken(const QString& AValue);
    QString FileServerURL() const;
    void SetFileServerURL(const QString& AValue);
    QString AuthServerURL() const;
    void SetAuthServerURL(const QString& AValue);
    bool ShowNovaPasta() const;
    void SetShowNovaPasta(bool AValue);
    bool ShowSubPastas() const;
    void SetShowSubPastas(bool AValue);

    // Back to the state of a new program (no tokens, no addresses, flags on).
    void Reiniciar();

private:
    TFileManagerConfig() = default;
    static QString comBearer(const QString& AValue, const QString& AOld);

    mutable QMutex m_lock;
    QString FAccessToken;
    QString FRefreshToken;
    QString FFileServerURL;
    QString FAuthServerURL;
    bool FShowNovaPasta = true;
    bool FShowSubPastas = true;
};
