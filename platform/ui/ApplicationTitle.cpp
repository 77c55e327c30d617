#include "platform/ui/ApplicationTitle.h"

#include <QGuiApplication>
#include <QMutex>

namespace ApplicationTitle_ {

QMutex g_mutex;
QString g_title;

} // namespace ApplicationTitle_

void SetApplicationTitle(const QString& title)
{
    const QMutexLocker lock(&ApplicationTitle_::g_mutex);
    ApplicationTitle_::g_title = title;
}

QString ApplicationTitle()
{
    {
        const QMutexLocker lock(&ApplicationTitle_::g_mutex);
        if (!ApplicationTitle_::g_title.isEmpty())
            return ApplicationTitle_::g_title;
    }
    return QGuiApplication::applicationDisplayName();
}
