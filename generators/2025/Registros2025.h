#pragma once
// What the 2025 court files' own files give the profile's writer rows: their
// writers, record functions and the field tables of their records, which a
// row carries for comparing one year's layouts with another's.
#include "generators/common/formato/TCampo.h"
#include "generators/common/perfil/TRegraLida.h"

#include <vector>

struct TValoresTipo29;

namespace ORGAO_2025_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace AOC_2025_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace AOC_2025_
namespace CONTRATOS_2025_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace CONTRATOS_2025_
namespace CTB_2025_ { std::vector<TRegraLida> Regras(); }
namespace EMP_2025_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace EMP_2025_
namespace OPS_2025_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace OPS_2025_
namespace ABERLIC_2025_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace ABERLIC_2025_
namespace PARTLIC_2025_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace JULGLIC_2025_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace HABLIC_2025_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace HOMOLIC_2025_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace PARELIC_2025_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace REGADESAO_2025_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace REGADESAO_2025_
namespace DISPENSA_2025_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace DISPENSA_2025_
namespace NTF_2025_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace NTF_2025_
namespace CVC_2025_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace CVC_2025_
namespace DCLRF_2025_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace DCLRF_2025_
namespace CONGE_2025_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace CONGE_2025_
namespace LICOBRAS_2025_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace EXEOBRAS_2025_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace CADOBRAS_2025_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace CADOBRAS_2025_
namespace BF_2025_ { std::vector<TTabelaRegistro> Tabelas(); }

// The trial balance's type-29 detail, which the profile passes.
namespace BALANCETE_2025_ {
const TTabelaCampos<TValoresTipo29>& Tipo29();
std::vector<TTabelaRegistro> Tabelas();
}
