#pragma once
// 5.17 RSP: the unpaid commitments of earlier exercises, their opening
// balances in January and their cancellations of the month.
class TModuloGerador;

namespace Escritores {
void GeraAM_RSP(TModuloGerador& dm);
}
