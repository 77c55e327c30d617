#pragma once
// The use indicator (FONINDUSO), the group (FONGRUPO) and the source code
// (FONCODIGO) of a funding source as each state's audit court accepts them
// in each exercise. Pure: nothing is read or written.
//
// EntidadeEspecial answers the entity-specific test; it is asked only where
// a state's rule of the exercise depends on it. UtilizaPlanoPadrao: the
// client uses the standard chart of accounts.
#include "checks/ContextoRegras.h"
#include "checks/RegrasFonteRecurso.h"

#include <QString>
#include <functional>

namespace RegrasFonteUso {

using TesteEntidade = std::function<bool()>;

bool VALIDA_IDUSO_FR(const TContextoRegras& c, const QString& X, const TesteEntidade& EntidadeEspecial);
bool VALIDA_GRUPO_FR(const TContextoRegras& c, const QString& X, const TesteEntidade& EntidadeEspecial,
                     bool UtilizaPlanoPadrao);
bool VALIDA_CODIGO_FR(const TContextoRegras& c, const QString& X, const TesteEntidade& EntidadeEspecial);

// The three-digit source codes and the four-digit complements most rows
// start from.
const RegrasFonteRecurso::Conjunto& S();
const RegrasFonteRecurso::Conjunto& C();

} // namespace RegrasFonteUso
