#pragma once
// The quadro layouts of 2023: those of 2024, annex III's tables existing for
// the exercise too.
#include "annexes/engine/TQuadrosAnexo.h"

#include <vector>

std::vector<TLeiauteQuadro> leiautesAnexos2023();
