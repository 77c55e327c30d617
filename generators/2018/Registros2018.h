#pragma once
// The 2018 records that are written from a table of their fields, as each
// court file's own file describes its tables, for comparing one year's
// layouts with another's. One line per court file.
#include "generators/common/motor/TCampo.h"

#include <vector>

std::vector<TTabelaRegistro> Registros2018();
// ---- A

// ---- B
class TClientDataSet;
class TModuloGerador;
namespace REC_2018_ {
void GeraAM_REC(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
// ARC's records: the reversals' per nature and per source.
std::vector<TTabelaRegistro> Tabelas_ARC();
// The month's collections (records 10 and 11) or, `correcao`, reversals (20
// and 21) of the entity into the running writer's file, from `naturezas`
// and `fontes`.
void Gravar(TModuloGerador& dm, bool correcao, TClientDataSet& naturezas, TClientDataSet& fontes);
} // namespace REC_2018_
namespace ARC_2018_ {
void GeraAM_ARC(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
} // namespace ARC_2018_
namespace AOC_2018_ {
void GeraAM_AOC(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
} // namespace AOC_2018_

// ---- C1

// ---- C2

// ---- E

// ---- F

// ---- G

// ---- H

// ---- IP

// ---- AIP

// ---- BALANCETE

// ---- DCASP

