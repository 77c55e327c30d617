#include "documents/filebrowser/TFileManagerConfig.h"

#include <QMutexLocker>

TFileManagerConfig& TFileManagerConfig::GetInstance()
{
    static TFileManagerConfig instance;
    return instance;
}

QString TFileManagerConfig::comBearer(const QString& AValue, const QString& AOld)
{
    if (AValue.trimmed().isEmpty())
        return AOld;
    if (AValue.startsWith(QLatin1String("bearer"), Qt::CaseInsensitive))
        return AValue;
    return QStringLiteral("bearer ") + AValue;
}

QString TFileManagerConfig::AccessToken() const
{
    QMutexLocker l(&m_lock);
    return FAccessToken;
}

void TFileManagerConfig::SetAccessToken(const QString& AValue)
{
    QMutexLocker l(&m_lock);
    FAccessToken = comBearer(AValue, FAccessToken);
}

QString TFileManagerConfig::RefreshToken() const
{
    QMutexLocker l(&m_lock);
    return FRefreshToken;
}

void TFileManagerConfig::SetRefreshToken(const QString& AValue)
{
    QMutexLocker l(&m_lock);
    FRefreshToken = comBearer(AValue, FRefreshToken);
}

QString TFileManagerConfig::FileServerURL() const
{
    QMutexLocker l(&m_lock);
    return FFileServerURL;
}

void TFileManagerConfig::SetFileServerURL(const QString& AValue)
{
    QMutexLocker l(&m_lock);
    FFileServerURL = AValue;
}

QString TFileManagerConfig::AuthServerURL() const
{
    QMutexLocker l(&m_lock);
    return FAuthServerURL;
}

void TFileManagerConfig::SetAuthServerURL(const QString& AValue)
{
    QMutexLocker l(&m_lock);
    FAuthServerURL = AValue;
}

bool TFileManagerConfig::ShowNovaPasta() const
{
    QMutexLocker l(&m_lock);
    return FShowNovaPasta;
}

void TFileManagerConfig::SetShowNovaPasta(bool AValue)
{
    QMutexLocker l(&m_lock);
    FShowNovaPasta = AValue;
}

bool TFileManagerConfig::ShowSubPastas() const
{
    QMutexLocker l(&m_lock);
    return FShowSubPastas;
}

void TFileManagerConfig::SetShowSubPastas(bool AValue)
{
    QMutexLocker l(&m_lock);
    FShowSubPastas = AValue;
}

void TFileManagerConfig::Reiniciar()
{
    QMutexLocker l(&m_lock);
    FAccessToken.clear();
    FRefreshToken.clear();
    FFileServerURL.clear();
    FAuthServerURL.clear();
    FShowNovaPasta = true;
    FShowSubPastas = true;
}
