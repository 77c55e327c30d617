#pragma once
// What the 2024 layout year sets in the shared engine.
#include "generators/common/TPerfilAno.h"

const TPerfilAno& Perfil2024();
