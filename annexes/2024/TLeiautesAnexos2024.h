#pragma once
// The 2024 data of the statement-line engine: the 29 quadro tables, and which
// quadros have a fill step and a formula step, with their settings.
#include "annexes/engine/TQuadrosAnexo.h"

#include <optional>
#include <vector>

std::vector<TLeiauteQuadro> leiautesAnexos2024();

struct TPlanosAnexos2024 {
    static std::optional<TPreenchimento> preenchimento(const QString& anexo, const QString& quadro);
    static std::optional<TPlanoFormulas> formulas(const QString& anexo, const QString& quadro);
};
