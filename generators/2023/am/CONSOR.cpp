// 5.04 CONSOR: the consortia of the entity registered in the month (10), the
// apportionment transfers (20), the consortia's accountability (30) and, in
// December, the balances of their accounts (40).
// Unlike 2024: only the contract's commitments on apportionment lines make
// the transfers' records.
#include "generators/2023/Registros2023.h"
#include "generators/2023/TdmGera2023.h"

#include "generators/common/arquivos/AM/CONSOR/CONSOR.h"

namespace CONSOR_2023_ {

// The apportionment lines: element 70, modality 71, 73 or 74.
QString linhasDoRateio()
{
    return QStringLiteral(" AND SUBSTRING(c.catec FROM 8 FOR 2) = '70' "
                          "AND SUBSTRING(c.catec FROM 5 FOR 2) IN ('71', '73', '74')");
}

const Escritores::TRegrasConsorcio kRegras{.saldo = Escritores::TSaldoConsorcio::RecebidoMenosPago,
                                           .cadastroSemFornecedor = true,
                                           .linhasDoRepasse = &linhasDoRateio};

std::vector<TRegraLida> Regras() { return Escritores::Regras_CONSOR(kRegras); }

} // namespace CONSOR_2023_

void TdmGera2023::GeraAM_CONSOR() { Escritores::GeraAM_CONSOR(*this, CONSOR_2023_::kRegras); }
