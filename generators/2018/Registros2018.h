#pragma once
// The 2018 records that are written from a table of their fields, as each
// court file's own file describes its tables, for comparing one year's
// layouts with another's. One line per court file.
#include "generators/common/motor/TCampo.h"

#include <vector>

std::vector<TTabelaRegistro> Registros2018();
// ---- A

// ---- B

// ---- C1

// ---- C2
// HOMOLIC and PARELIC: the shared files over the month's processes of the
// competitive kinds released to purchasing (SQL over CADLIC CL).
#include <QString>
namespace HOMOLIC_2018_ {
QString Condicoes();
} // namespace HOMOLIC_2018_
// REGADESAO: the shared file over the month's adhesions released to
// purchasing (SQL from WHERE over the adhesion's lines).
namespace REGADESAO_2018_ {
QString Condicoes();
} // namespace REGADESAO_2018_
// DISPENSA: the shared file over the month's waivers released to
// purchasing (SQL over CADLIC CL).
namespace DISPENSA_2018_ {
QString Condicoes();
} // namespace DISPENSA_2018_

// ---- E

// ---- F

// ---- G

// ---- H

// ---- IP

// ---- AIP

// ---- BALANCETE

// ---- DCASP

