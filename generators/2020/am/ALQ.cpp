// 4.29 ALQ: the month's annulments of liquidations and the returns of
// advances (10), their funding source (11) and the competence of personnel
// expenses of elements 91 and 92 (12), through the shared walk.
// Unlike 2021: the court's table of unpaid commitments is not read, so the
// annulment of an unpaid commitment's liquidation goes out with the suite's
// number, padded like any other, and the unit of its former local code.
#include "generators/2020/TdmGera2020.h"
#include "generators/common/arquivos/AM/ALQ/ALQ.h"

#include "generators/2020/Registros2020.h"

// A returned advance by its liquidation's NUMSUB; by the suite's commitment
// number, as LQD.
const Escritores::TRegrasALQ ALQ_2020_::kRegras{.devolucaoPelaLiquidacao = true, .peloNumeroDoEmpenho = true};

std::vector<TRegraLida> ALQ_2020_::Regras() { return Escritores::Regras_ALQ(kRegras); }

void TdmGera2020::GeraAM_ALQ()
{
    Escritores::GeraAM_ALQ_Fontes(*this, Escritores::Registro11_ALQ_Fonte3(), ALQ_2020_::kRegras,
                                  &Escritores::Registro10_ALQ_Ficha());
}
