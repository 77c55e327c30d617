#pragma once
// 4.01 IDE of the planning instruments: the entity, the years of the
// multi-year plan and the single treasury account.
#include "generators/common/perfil/TRegraLida.h"

class TModuloGerador;

namespace Escritores {
struct TRegrasIP_IDE {
    // The entity types held by more than one active entity are logged.
    bool tiposDuplicados = true;
};
void GeraIP_IDE(TModuloGerador& dm, const TRegrasIP_IDE& regras = {});
// The rules `regras` binds, for the rule ledger.
std::vector<TRegraLida> Regras_IP_IDE(const TRegrasIP_IDE& regras = {});
}
