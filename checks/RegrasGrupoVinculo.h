#pragma once
// Link group (VINGRUPO) of an expense or revenue line: which codes the court
// of the client base's state accepts in its exercise.
//
// Also the pieces the application-code and SAGRES rules share with it: the
// suite's reading of a code as a whole number and its lists of ranges.
#include "checks/ContextoRegras.h"

#include <QString>

#include <functional>
#include <vector>

namespace RegrasGrupoVinculo {

// a-b, both ends included.
struct Faixa {
    int de;
    int ate;
};
bool Contem(const std::vector<Faixa>& faixas, int v);

// A list of codes, written as the court's tables write them: its own
// ranges, or another list plus some ranges less others.
struct Lista {
    const Lista* base;
    std::vector<Faixa> mais;
    std::vector<Faixa> menos = {};
    bool contem(int v) const;
};

// Whether X is an acceptable link group for the client base's state and
// exercise. UtilizaPlanoPadrao: the client uses the standard chart of
// accounts. EntidadeEspecial: the entity-specific test, asked only where a
// rule depends on it. X is read as handed in: a blank around the digits
// raises where the code is converted.
bool VERIFICA_GRUPO_VINCULO(const TContextoRegras& c, const QString& X, bool UtilizaPlanoPadrao,
                            const std::function<bool()>& EntidadeEspecial);

} // namespace RegrasGrupoVinculo
