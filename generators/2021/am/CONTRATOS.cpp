// 4.20 CONTRATOS: the contracts of the month and their items,
// allocations, signatories, amendments, apostilles and terminations, as the
// layouts without readjustment write them; record 10 in the year's fields.
// Unlike 2022: record 10's process number is 12 characters wide.
#include "generators/2021/Registros2021.h"

#include "generators/common/arquivos/AM/CONTRATOS/ContratosSemReajuste.h"

namespace CONTRATOS_2021_ {

using T10 = Escritores::TContrato10SemReajuste;

// The layouts' record 10, the process number 12 characters wide.
const TTabelaCampos<T10>& Registro10()
{
    return Escritores::Campos10_CONTRATOS_Processo_12();
}

std::vector<TTabelaRegistro> Tabelas()
{
    return Escritores::Tabelas_CONTRATOS_Sem_Reajuste(Registro10());
}

} // namespace CONTRATOS_2021_
