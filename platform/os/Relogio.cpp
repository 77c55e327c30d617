/*
 * Gives the current date and time, or a fixed moment while a RelogioFixo is in force. The moment
 * is shared by the whole process and guarded by one mutex.
 */
#include "platform/os/Relogio.h"

#include <mutex>
#include <optional>

namespace Relogio_ {

// Read from worker threads too (analytics hits).
std::mutex& trava()
{
    // Being local, it is created at first use, whatever the order in which static objects start.
    static std::mutex m;
    return m;
}

std::optional<QDateTime>& fixo()
{
    static std::optional<QDateTime> f;
    return f;
}

} // namespace Relogio_

QDateTime Relogio::agora()
{
    {
        std::lock_guard<std::mutex> g(Relogio_::trava());
        if (Relogio_::fixo())
            return *Relogio_::fixo();
    }
    return QDateTime::currentDateTime();
}

QDate Relogio::hoje()
{
    return agora().date();
}

QTime Relogio::hora()
{
    return agora().time();
}

RelogioFixo::RelogioFixo(const QDateTime& momento)
{
    std::lock_guard<std::mutex> g(Relogio_::trava());
    // Saves the moment in force so that the destructor can restore it; nested objects must
    // therefore end in reverse order.
    m_tinhaAnterior = Relogio_::fixo().has_value();
    if (m_tinhaAnterior)
        m_anterior = *Relogio_::fixo();
    Relogio_::fixo() = momento;
}

RelogioFixo::~RelogioFixo()
{
    std::lock_guard<std::mutex> g(Relogio_::trava());
    if (m_tinhaAnterior)
        Relogio_::fixo() = m_anterior;
    else
        Relogio_::fixo().reset();
}

void RelogioFixo::Ajustar(const QDateTime& momento)
{
    std::lock_guard<std::mutex> g(Relogio_::trava());
    Relogio_::fixo() = momento;
}
