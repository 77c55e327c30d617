#pragma once
// IDERP, the same file in every year that includes this header.
#include "generators/common/modulo/TModuloGerador.h"

namespace Escritores {

// In December, the exercise's commitments inscribed as payables (10) with
// their split by funding source (11) and per funding source the cash against
// the payables of earlier exercises (20); other months "99" only.
// The year's rules: the file's title; whether the commitment's date is part
// of the key its document rows are summed by; whether a commitment goes
// with its sources only when its kind and availability are marked too; the
// source group (FONGRUPO) whose cash and payables stay out of record 20,
// none when empty.
struct TRegrasIDERP {
    bool dataNaChave = false;
    bool fontesSoComMarcas = false;
    QString grupoForaDoCaixa{};
};
void GeraAM_IDERP(TModuloGerador& dm, const TRegrasIDERP& regras);

} // namespace Escritores
