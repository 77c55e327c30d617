// 5.03 EXEOBRAS: the works contracts of the month of every entity but a
// consortium, record 10 for the tendering modalities and dispensations,
// record 20 for dispensations and non-competitions. The shared
// ContratosObra write the records.
#include "generators/2026/Registros2026.h"
#include "generators/common/arquivos/OBRA/ContratosObra.h"

namespace EXEOBRAS_2026_ {

// This year's works code joins the contract's number and exercise to the
// works' code.
std::vector<TTabelaRegistro> Tabelas()
{
    return ContratosObra::Descrever(ContratosObra::Execucao_Obra_Do_Contrato());
}

} // namespace EXEOBRAS_2026_
