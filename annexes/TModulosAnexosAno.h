#pragma once
// The annex modules of the exercises from 2021, one maker per year; each
// module registers its year when it joins the program.
#include "annexes/IModuloAnexosAno.h"

#include <functional>
#include <map>
#include <memory>

class TModulosAnexosAno {
public:
    using TFabrica = std::function<std::unique_ptr<IModuloAnexosAno>()>;

    static void Registra(int ano, TFabrica fabrica);
    static void Remove(int ano);
    static bool Existe(int ano);
    // A new module of the year; empty when none is registered.
    static std::unique_ptr<IModuloAnexosAno> Cria(int ano);

private:
    static std::map<int, TFabrica>& fabricas();
};
