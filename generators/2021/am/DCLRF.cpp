// 4.40 DCLRF: the complementary LRF data of the month (10) with their
// corrective measures (11), the credit operations in December (20) and the
// month's publications of the budget execution (30) and fiscal management
// (40) reports, all from the documents the LRF windows keep.
// Unlike 2022: no record 50 of the personnel expenses not executed in the
// budget; the advice names the module GAVRO.
#include "generators/2021/Registros2021.h"

#include "generators/common/arquivos/AM/DCLRF/DadosLRF.h"

std::vector<TTabelaRegistro> DCLRF_2021_::Tabelas()
{
    return DadosLRF::Descrever(DadosLRF::Tabelas_Com_Passivos());
}
