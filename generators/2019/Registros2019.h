#pragma once
// The 2019 records that are written from a table of their fields, as each
// court file's own file describes its tables, for comparing one year's
// layouts with another's. One line per court file.
#include "generators/common/motor/TCampo.h"

#include <vector>

std::vector<TTabelaRegistro> Registros2019();
// ---- A

// ---- B
#include <QStringList>
class TModuloGerador;
namespace REC_2019_ {
void GeraAM_REC(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
// The agreement natures whose sources must name their agreement, in
// collections and reversals.
const QStringList& Convenios();
} // namespace REC_2019_
namespace ARC_2019_ {
void GeraAM_ARC(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
} // namespace ARC_2019_
namespace LAO_2019_ { void GeraAM_LAO(TModuloGerador& dm); }
namespace AOC_2019_ {
void GeraAM_AOC(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
} // namespace AOC_2019_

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
namespace DFC_2019_ { std::vector<TTabelaRegistro> Tabelas(); }

