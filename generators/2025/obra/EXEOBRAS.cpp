// 5.03 EXEOBRAS: the works contracts of the month of every entity but a
// consortium, record 10 for the tendering modalities and dispensations,
// record 20 for dispensations and non-competitions.
// Unlike 2026: nothing; the same tables over the shared ContratosObra.
#include "generators/2025/Registros2025.h"
#include "generators/common/arquivos/OBRA/ContratosObra.h"

namespace EXEOBRAS_2025_ {

// This year's works code joins the contract's number and exercise to the
// works' code.
std::vector<TTabelaRegistro> Tabelas()
{
    return ContratosObra::Descrever(ContratosObra::Execucao_Obra_Do_Contrato());
}

} // namespace EXEOBRAS_2025_
