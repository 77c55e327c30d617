#pragma once
// The 2022 data of the statement-line engine: the 2021 tables with annex II
// quadro I's print order, annex III's quadros III and IV holding amounts and
// its new quadro V (29 tables), and the year's fill and formula steps.
#include "annexes/engine/TQuadrosAnexo.h"

#include <optional>
#include <vector>

std::vector<TLeiauteQuadro> leiautesAnexos2022();

struct TPlanosAnexos2022 {
    static std::optional<TPreenchimento> preenchimento(const QString& anexo, const QString& quadro);
    static std::optional<TPlanoFormulas> formulas(const QString& anexo, const QString& quadro);
};
