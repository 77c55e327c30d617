#include "platform/os/IShell.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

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

} // namespace

IShell& Shell()
{
    IShell* s = current();
    return s ? *s : desktop();
}

IShell* SetShell(IShell* shell)
{
    IShell* previous = current();
    current() = shell;
    return previous;
}
