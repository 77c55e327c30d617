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

// A code read as a signed 32-bit whole number the way the suite reads one:
// blanks (characters at or below the space) before it are accepted, anything
// after the digits (a trailing blank too), an empty text or a text of blanks
// raise EConvertError. A "$" before the digits reads them as hexadecimal.
int LeInteiro(const QString& s);
// Blanks (characters at or below the space) removed at both ends.
QString Apara(const QString& s);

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
