#include "platform/os/IShell.h"

#include <QDesktopServices>
#include <QUrl>

namespace Shell_ {

class DesktopShell : public IShell {
public:
    bool Abre(const QString& endereco) override
    {
        const QString texto = endereco.trimmed();
        if (texto.isEmpty())
            return false;
        // Web addresses go as they are; anything else is a path of this machine.
        const QUrl url = QUrl::fromUserInput(texto, QString(), QUrl::AssumeLocalFile);
        return url.isValid() && QDesktopServices::openUrl(url);
    }
};

DesktopShell& desktop()
{
    static DesktopShell s;
    return s;
}

IShell*& current()
{
    static IShell* s = nullptr;
    return s;
}

} // namespace Shell_

IShell& Shell()
{
    IShell* s = Shell_::current();
    return s ? *s : Shell_::desktop();
}

IShell* SetShell(IShell* shell)
{
    IShell* previous = Shell_::current();
    Shell_::current() = shell;
    return previous;
}
