#pragma once
// The 2021 records that are written from a table of their fields, as each
// court file's own file describes its tables, for comparing one year's
// layouts with another's. One line per court file.
#include "generators/common/motor/TCampo.h"

#include <vector>

std::vector<TTabelaRegistro> Registros2021();

namespace ORGAO_2021_ {
std::vector<TTabelaRegistro> Tabelas();
}
class TClientDataSet;
class TModuloGerador;
// REC's queries, which ARC's take alike: the month's collections (or
// `correcao`, reversals) per nature or, `detalhe`, per source; a source's
// key to its nature's line; a source's checks under record `registro`.
namespace REC_2021_ {
std::vector<TTabelaRegistro> Tabelas();
QString SQL_Receitas(const TModuloGerador& dm, bool correcao, bool detalhe);
QString Chave_Fonte(TClientDataSet& cds);
void Verificar_Fonte(TModuloGerador& dm, const QString& registro, const QString& natureza, TClientDataSet& cds);
} // namespace REC_2021_
namespace ARC_2021_ {
std::vector<TTabelaRegistro> Tabelas();
}
// LAO over the shared walk with this year's record 11.
namespace LAO_2021_ {
void GeraAM_LAO(TModuloGerador& dm);
}
namespace AOC_2021_ {
std::vector<TTabelaRegistro> Tabelas();
}
namespace EMP_2021_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace RSP_2021_ { std::vector<TTabelaRegistro> Tabelas(); }
