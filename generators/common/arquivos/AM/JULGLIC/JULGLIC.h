#pragma once
// JULGLIC of the monthly package: the judgement of the month's ratified
// processes, as the years that write it alike take it, each by its own
// field tables.
#include "generators/common/arquivos/AM/HomologadosCadaUm.h"
#include "generators/common/arquivos/AM/RegistrosHomologados.h"
#include "generators/common/formato/TCampo.h"

#include <vector>

namespace Escritores {

// The year's tables of records 10, 20, 40 and 50, its body and unit rule
// and, for a year that writes it, its own record 30 (after the discounts).
struct TTabelasJULGLIC {
    const Homologados::TTabela* registro10 = nullptr;
    const Homologados::TTabela* registro20 = nullptr;
    const Homologados::TTabela* registro40 = nullptr;
    const Homologados::TTabela* registro50 = nullptr;
    Homologados::TRegraResponsavel regra = Homologados::Cada_Um;
    void (*registro30)(TModuloGerador& dm) = nullptr;
};
// The tables with the process number in 16 characters and the item's own
// lote.
TTabelasJULGLIC Tabelas_JULGLIC_Processo16();

void GeraAM_JULGLIC(TModuloGerador& dm, const TTabelasJULGLIC& tabelas = Tabelas_JULGLIC_Processo16());
std::vector<TTabelaRegistro> Tabelas_AM_JULGLIC(const TTabelasJULGLIC& tabelas = Tabelas_JULGLIC_Processo16());

} // namespace Escritores
