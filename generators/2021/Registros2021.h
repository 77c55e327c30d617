#pragma once
// The 2021 records that are written from a table of their fields, as each
// court file's own file describes its tables, for comparing one year's
// layouts with another's. One line per court file.
#include "generators/common/arquivos/AM/NTF/EscritorNTF.h"
#include "generators/common/motor/TCampo.h"

#include <vector>

namespace REGADESAO_2021_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace DISPENSA_2021_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace Escritores { struct TContrato10SemReajuste; }
// CONTRATOS: record 10 of the shared walk, in the year's fields.
namespace CONTRATOS_2021_ {
const TTabelaCampos<Escritores::TContrato10SemReajuste>& Registro10();
std::vector<TTabelaRegistro> Tabelas();
} // namespace CONTRATOS_2021_
// NTF: the shared walk's records in the year's fields.
namespace NTF_2021_ {
const EscritorNTF::TTabelas& Tabelas_Registros();
std::vector<TTabelaRegistro> Tabelas();
} // namespace NTF_2021_

std::vector<TTabelaRegistro> Registros2021();
