#include "annexes/TModulosAnexosAno.h"

std::map<int, TModulosAnexosAno::TFabrica>& TModulosAnexosAno::fabricas()
{
    static std::map<int, TFabrica> f;
    return f;
}

void TModulosAnexosAno::Registra(int ano, TFabrica fabrica)
{
    fabricas()[ano] = std::move(fabrica);
}

void TModulosAnexosAno::Remove(int ano)
{
    fabricas().erase(ano);
}

bool TModulosAnexosAno::Existe(int ano)
{
    return fabricas().count(ano) > 0;
}

std::unique_ptr<IModuloAnexosAno> TModulosAnexosAno::Cria(int ano)
{
    const auto it = fabricas().find(ano);
    if (it == fabricas().end() || !it->second)
        return nullptr;
    return it->second();
}
