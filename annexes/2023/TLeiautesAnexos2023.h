#pragma once
// The quadro layouts of 2023: those of 2024, annex III's tables existing
// from the exercise 2022 on.
#include "annexes/engine/TQuadrosAnexo.h"

#include <vector>

std::vector<TLeiauteQuadro> leiautesAnexos2023();
