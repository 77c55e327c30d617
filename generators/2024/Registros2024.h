#pragma once
// What the 2024 court files' own files give the profile's writer rows: their
// writers, record functions and the field tables of their records, which a
// row carries for comparing one year's layouts with another's.
#include "generators/common/formato/TCampo.h"
#include "generators/common/perfil/TRegraLida.h"

#include <vector>

struct TValoresTipo29;

namespace ORGAO_2024_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace AOC_2024_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace AOC_2024_
namespace CONTRATOS_2024_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace CONTRATOS_2024_
namespace CTB_2024_ { std::vector<TRegraLida> Regras(); }
namespace EMP_2024_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace EMP_2024_
namespace OPS_2024_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace OPS_2024_
namespace ABERLIC_2024_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace RESPLIC_2024_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace PARTLIC_2024_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace HABLIC_2024_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace JULGLIC_2024_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace HOMOLIC_2024_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace PARELIC_2024_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace REGADESAO_2024_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace DISPENSA_2024_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace NTF_2024_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace NTF_2024_
namespace CVC_2024_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace CVC_2024_
namespace DCLRF_2024_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace DCLRF_2024_
namespace CONGE_2024_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace CONGE_2024_
namespace EXEOBRAS_2024_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace IDERP_2024_ { std::vector<TRegraLida> Regras(); }
namespace AOP_2024_ { std::vector<TRegraLida> Regras(); }
namespace CAIXA_2024_ { std::vector<TRegraLida> Regras(); }
namespace DIPR_2024_ { std::vector<TRegraLida> Regras(); }
namespace EXT_2024_ { std::vector<TRegraLida> Regras(); }
namespace CONV_2024_ { std::vector<TRegraLida> Regras(); }
namespace IP_RFIS_2024_ { std::vector<TRegraLida> Regras(); }
namespace CADOBRAS_2024_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace CADOBRAS_2024_
namespace BO_2024_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace BF_2024_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace BP_2024_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace DVP_2024_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace DFC_2024_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace RPSD_2024_ { std::vector<TTabelaRegistro> Tabelas(); }

// The trial balance's type-29 detail, which the profile passes.
namespace BALANCETE_2024_ {
const TTabelaCampos<TValoresTipo29>& Tipo29();
std::vector<TTabelaRegistro> Tabelas();
}
