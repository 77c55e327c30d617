#pragma once
// Application code of a ficha or bank account: its group (VINGRUPO, three
// digits) and its code within the group (VINCODIGO, three or four digits),
// as the courts of SP, ES, RN and RR accept them.
#include "checks/ContextoRegras.h"

#include <QString>

#include <functional>

namespace RegrasAplicacao {

// False for a blank group; otherwise the link-group check of the untrimmed
// text.
bool VALIDA_VINGRUPO(const TContextoRegras& c, const QString& VINGRUPO, bool UtilizaPlanoPadrao,
                     const std::function<bool()>& EntidadeEspecial);

// Whether group and code form an acceptable application code.
// INVALIDAVINCODIGOZERO: from 2026, SP's groups 800-804 and 900-903 refuse
// a zero code.
bool VALIDA_APLICACAO(const TContextoRegras& c, const QString& VINGRUPO, const QString& VINCODIGO,
                      bool INVALIDAVINCODIGOZERO);

} // namespace RegrasAplicacao
