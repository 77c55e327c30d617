#include "core/ui/TJanelasModulo.h"

std::map<QString, TJanelasModulo::TFabrica>& TJanelasModulo::fabricas()
{
    static std::map<QString, TFabrica> f;
    return f;
}

void TJanelasModulo::Registra(const QString& classe, TFabrica fabrica)
{
    if (fabrica)
        fabricas()[classe] = std::move(fabrica);
    else
        fabricas().erase(classe);
}

void TJanelasModulo::Remove(const QString& classe) { fabricas().erase(classe); }

bool TJanelasModulo::Existe(const QString& classe) { return fabricas().count(classe) > 0; }

QStringList TJanelasModulo::Classes()
{
    QStringList c;
    for (const auto& [classe, fabrica] : fabricas())
        c << classe;
    return c;
}

QWidget* TJanelasModulo::Cria(const QString& classe)
{
    const auto it = fabricas().find(classe);
    return it == fabricas().end() ? nullptr : it->second();
}
