// 4.33 AOP: the shared walk by the orders' sequence numbers
// (AOPPorSequencia) with 2020's record 11.
// Unlike 2021: no register of the unpaid commitments of earlier years: such
// a commitment is named by its own number, padded like any other, and the
// unit of its annulled payment comes from its former local code; an
// annulment is made of the apportionment rows below zero, not of the
// groups whose total is below zero.
// Records: record 11 by the suite's own commitment number
// (Campos11_Empenho_Suite); record 10 is the walk's.
#include "generators/2020/Registros2020.h"
#include "generators/2020/TdmGera2020.h"
#include "generators/common/arquivos/AM/AOP/AOPPorSequencia.h"

namespace AOP_2020_ {

std::vector<TTabelaRegistro> Tabelas()
{
    return AOPPorSequencia::Tabelas(AOPPorSequencia::Campos11_Empenho_Suite());
}

} // namespace AOP_2020_

void TdmGera2020::GeraAM_AOP()
{
    AOPPorSequencia::Gerar_Do_Ano(*this, AOPPorSequencia::Anulacoes_Sem_Restos());
}
