#pragma once
// 4.10 REC: the budget's revenue forecast per body and nature, deductions
// included (record 10), with its split by funding source (record 11).
class TModuloGerador;

namespace Escritores {
void GeraIP_REC(TModuloGerador& dm);
}
