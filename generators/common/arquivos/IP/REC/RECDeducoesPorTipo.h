#pragma once
// 4.10 REC with the deductions named by their kind from the court's list:
// the budget's revenue forecast per body and nature (record 10), each with
// its own body's split by funding source (record 11).
class TModuloGerador;

namespace Escritores {
void GeraIP_REC_Deducoes_Por_Tipo(TModuloGerador& dm);
}
