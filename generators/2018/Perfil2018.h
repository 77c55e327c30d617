#pragma once
// What the 2018 layout year sets in the shared engine.
#include "generators/common/perfil/TPerfilAno.h"

const TPerfilAno& Perfil2018();
