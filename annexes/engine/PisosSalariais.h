#pragma once
// The salary floors of annex III quadro V (2022 on): for each stage, the line
// of its floor, the line of the law that set it and the typed fields; the
// quadro's lines; the check that a typed law is a plain number; and the quadro
// filled with what was typed.
#include "annexes/IModuloAnexosAno.h"
#include "annexes/engine/TQuadrosAnexo.h"

#include <optional>
#include <span>

struct TPisoSalarial {
    int linhaPiso;
    int linhaLei;
    Decimal IModuloAnexosAno::*piso;
    QString IModuloAnexosAno::*lei;
    const char* etapa; // as the refusal names it (UTF-8)
};

std::span<const TPisoSalarial> pisosSalariais();

// The law's number; nothing when the text, blanks removed, is not a number.
std::optional<Decimal> numeroLei(const QString& texto);

// Raises "O número da Lei Municipal do piso salarial ... não é um número"
// for the first stage whose typed law is neither empty nor a number.
void validaLeisPiso(const IModuloAnexosAno& entradas);

// The nine fixed lines of the quadro: per stage a heading, its floor, its law.
std::span<const TLinhaFixa> linhasQuadroPisos();

// Writes the typed floors (in cents) and laws into their lines as typed; the
// quadro's formulas are never evaluated. A law that is not a number is
// refused as validaLeisPiso refuses it.
void preenchePisos(TClientDataSet& quadroV, const IModuloAnexosAno& entradas);
