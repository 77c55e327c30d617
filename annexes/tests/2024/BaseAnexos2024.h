#pragma once
// The shared test base over the 2024 module.
#include "annexes/2024/TDmAnexos2024.h"
#include "annexes/tests/engine/BaseAnexos.h"

namespace BaseAnexos2024 {

using BaseAnexos::dump;
using BaseAnexos::linhas;
using Teste = BaseAnexos::Teste<TDmAnexos2024>;

} // namespace BaseAnexos2024
