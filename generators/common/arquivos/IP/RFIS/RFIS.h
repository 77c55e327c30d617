#pragma once
// 4.12 RFIS: the fiscal risks of the budget-guidelines law (record 10) and
// the measure planned against each (record 11).
class TModuloGerador;

namespace Escritores {
struct TRegrasIP_RFIS {
    // A risk needs its description to be read.
    bool exigeDescricao = true;
    // The amounts are rounded to two decimals before they are tested for zero.
    bool arredondaAntesDoTeste = true;
};
void GeraIP_RFIS(TModuloGerador& dm, const TRegrasIP_RFIS& regras = {});
}
