#pragma once
// 5.03 BF: the financial balance, receipts (10) and expenditures (20), from
// the stored sheets; each row's amounts must add up to its total.
class TModuloGerador;

namespace Escritores {
void GeraDCASP_BF(TModuloGerador& dm);
}
