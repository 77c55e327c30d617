#pragma once
// The 2021 data of the statement-line engine: the 28 quadro tables (annex
// VIII split by the FUNDEB sources 118, 119, 166 and 167), and which quadros
// have a fill step and a formula step, with their settings.
#include "annexes/engine/TQuadrosAnexo.h"

#include <optional>
#include <vector>

std::vector<TLeiauteQuadro> leiautesAnexos2021();

struct TPlanosAnexos2021 {
    static std::optional<TPreenchimento> preenchimento(const QString& anexo, const QString& quadro);
    static std::optional<TPlanoFormulas> formulas(const QString& anexo, const QString& quadro);
};
