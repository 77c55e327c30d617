#include "platform/os/VersaoPrograma.h"

#ifndef GAVRO_VERSAO
#error "GAVRO_VERSAO (the project version) must be defined by the build"
#endif

#include <mutex>
#include <optional>

namespace VersaoPrograma_ {

std::mutex& trava()
{
    static std::mutex m;
    return m;
}

std::optional<QString>& fixa()
{
    static std::optional<QString> f;
    return f;
}

} // namespace VersaoPrograma_

QString VersaoPrograma()
{
    std::lock_guard<std::mutex> g(VersaoPrograma_::trava());
    if (VersaoPrograma_::fixa())
        return *VersaoPrograma_::fixa();
    return QStringLiteral(GAVRO_VERSAO);
}

VersaoFixa::VersaoFixa(const QString& versao)
{
    std::lock_guard<std::mutex> g(VersaoPrograma_::trava());
    m_tinhaAnterior = VersaoPrograma_::fixa().has_value();
    if (m_tinhaAnterior)
        m_anterior = *VersaoPrograma_::fixa();
    VersaoPrograma_::fixa() = versao;
}

VersaoFixa::~VersaoFixa()
{
    std::lock_guard<std::mutex> g(VersaoPrograma_::trava());
    if (m_tinhaAnterior)
        VersaoPrograma_::fixa() = m_anterior;
    else
        VersaoPrograma_::fixa().reset();
}
