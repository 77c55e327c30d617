#include "documents/fluxo/TPelunaroConfig.h"

namespace TPelunaroConfig_ {

QString comBarra(const QString& valor)
{
    if (valor.isEmpty() || valor.endsWith(QLatin1Char('/')))
        return valor;
    return valor + QLatin1Char('/');
}

} // namespace TPelunaroConfig_

TPelunaroConfig& TPelunaroConfig::GetInstance()
{
    static TPelunaroConfig instancia;
    return instancia;
}

QString TPelunaroConfig::PelunaroApiUrl() const
{
    std::lock_guard trava(m_mutex);
    return FPelunaroApiUrl;
}

void TPelunaroConfig::SetPelunaroApiUrl(const QString& AValue)
{
    const QString v = TPelunaroConfig_::comBarra(AValue);
    std::lock_guard trava(m_mutex);
    FPelunaroApiUrl = v;
}

QString TPelunaroConfig::AccessToken() const
{
    std::lock_guard trava(m_mutex);
    return FAccessToken;
}

void TPelunaroConfig::SetAccessToken(const QString& AValue)
{
    std::lock_guard trava(m_mutex);
    FAccessToken = AValue;
}

QString TPelunaroConfig::RefreshToken() const
{
    std::lock_guard trava(m_mutex);
    return FRefreshToken;
}

void TPelunaroConfig::SetRefreshToken(const QString& AValue)
{
    std::lock_guard trava(m_mutex);
    FRefreshToken = AValue;
}

QString TPelunaroConfig::PelunaroUrl() const
{
    std::lock_guard trava(m_mutex);
    return FPelunaroUrl;
}

void TPelunaroConfig::SetPelunaroUrl(const QString& AValue)
{
    const QString v = TPelunaroConfig_::comBarra(AValue);
    std::lock_guard trava(m_mutex);
    FPelunaroUrl = v;
}

QString TPelunaroConfig::CallbackUrl() const
{
    std::lock_guard trava(m_mutex);
    return FCallbackUrl;
}

void TPelunaroConfig::SetCallbackUrl(const QString& AValue)
{
    std::lock_guard trava(m_mutex);
    FCallbackUrl = AValue;
}
