#pragma once
// 4.08 AMP: the actions of the multi-year plan with their goals and
// resources. The goals are the plan module's actions (PPA_ACOES of the
// action's code, any entity, with the plan's program), read again for each
// action, and only a name without any character is missing.
class QString;
class TModuloGerador;

namespace Escritores {
void GeraIP_AMP(TModuloGerador& dm);
// The records 12 of the action `idAcao`: its plan rows of any entity.
void Metas_AMP(TModuloGerador& dm, const QString& idAcao);
}
