#pragma once
// The 2019 records that are written from a table of their fields, as each
// court file's own file describes its tables, for comparing one year's
// layouts with another's. One line per court file.
#include "generators/common/motor/TCampo.h"

#include <vector>

std::vector<TTabelaRegistro> Registros2019();
// ---- A

// ---- B

// ---- C1

// ---- C2
#include "generators/common/modulo/Homologados.h"
// JULGLIC: the month's selection, lines and tables that HOMOLIC and
// PARELIC take too.
namespace JULGLIC_2019_ {
// SQL over CADLIC CL: the month's ratified processes of :EMPRESA of the
// competitive kinds by the process's own text.
QString Condicoes();
// The winning lines (CADPRO CP) with product, process item, process and
// supplier (DESFOR DF), joined to `juncoes`; SQL from FROM on.
QString Itens(const QString& juncoes);
// The columns of a line before its own: the process, its lote and item
// (`codItem`; for an item without a lote only, when `soSemLote`), the
// suite's number, body and unit, the supplier (`codif`) and its document,
// the year of ratification.
QString Colunas(const char* codItem, bool soSemLote, const char* codif);
// The discounts of the month's processes judged by the highest discount,
// `condicao` on the final price CF (SQL from AND).
QString Selecao20(const char* codItem, const char* condicao);
void GeraAM_JULGLIC(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
} // namespace JULGLIC_2019_
namespace HOMOLIC_2019_ {
void GeraAM_HOMOLIC(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
} // namespace HOMOLIC_2019_
namespace PARELIC_2019_ {
void GeraAM_PARELIC(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
} // namespace PARELIC_2019_
namespace REGADESAO_2019_ {
void GeraAM_REGADESAO(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
} // namespace REGADESAO_2019_
namespace DISPENSA_2019_ {
void GeraAM_DISPENSA(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
} // namespace DISPENSA_2019_

// ---- E

// ---- F

// ---- G

// ---- H

// ---- IP

// ---- AIP

// ---- BALANCETE

// ---- DCASP

