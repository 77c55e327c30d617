#pragma once
// What the 2026 court files' own files give the profile's writer rows: their
// writers, record functions and the field tables of their records, which a
// row carries for comparing one year's layouts with another's.
#include "generators/common/formato/TCampo.h"
#include "generators/common/perfil/TRegraLida.h"

#include <vector>

struct TValoresTipo29;

namespace ORGAO_2026_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace AOC_2026_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace AOC_2026_
namespace CONTRATOS_2026_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace CONTRATOS_2026_
namespace CTB_2026_ { std::vector<TRegraLida> Regras(); }
namespace DSP_2026_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace EMP_2026_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace EMP_2026_
namespace OPS_2026_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace OPS_2026_
namespace ABERLIC_2026_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace ABERLIC_2026_
namespace PARTLIC_2026_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace JULGLIC_2026_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace HABLIC_2026_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace HOMOLIC_2026_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace PARELIC_2026_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace REGADESAO_2026_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace REGADESAO_2026_
namespace DISPENSA_2026_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace DISPENSA_2026_
namespace NTF_2026_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace NTF_2026_
namespace CVC_2026_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace CVC_2026_
namespace DCLRF_2026_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace DCLRF_2026_
namespace CONGE_2026_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace CONGE_2026_
namespace LICOBRAS_2026_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace EXEOBRAS_2026_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace CADOBRAS_2026_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace CADOBRAS_2026_
namespace BF_2026_ { std::vector<TTabelaRegistro> Tabelas(); }

// The trial balance's type-29 detail, which the profile passes.
namespace BALANCETE_2026_ {
const TTabelaCampos<TValoresTipo29>& Tipo29();
std::vector<TTabelaRegistro> Tabelas();
}
