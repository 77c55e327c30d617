#pragma once
// The salary floors of annex III quadro V (2022 on): for each stage, the line
// of its floor, the line of the law that set it and the typed fields; and the
// check that a typed law is a plain number.
#include "annexes/IModuloAnexosAno.h"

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
