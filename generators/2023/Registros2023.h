#pragma once
// What the 2023 court files' own files give the profile's writer rows: their
// writers, record functions and the field tables of their records, which a
// row carries for comparing one year's layouts with another's.
#include "generators/common/arquivos/AM/LQD/LQD.h"
#include "generators/common/formato/TCampo.h"
#include "generators/common/perfil/TRegraLida.h"

#include <vector>

namespace ORGAO_2023_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace AOC_2023_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace AOC_2023_
namespace ABERLIC_2023_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace REGADESAO_2023_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace REGADESAO_2023_
namespace DISPENSA_2023_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace PARTLIC_2023_ { std::vector<TTabelaRegistro> Tabelas(); }
class TModuloGerador;
namespace HABLIC_2023_ {
std::vector<TTabelaRegistro> Tabelas();
void GeraAM_HABLIC(TModuloGerador& dm);
} // namespace HABLIC_2023_
namespace JULGLIC_2023_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace HOMOLIC_2023_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace PARELIC_2023_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace OPS_2023_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace OPS_2023_
namespace IDERP_2023_ { std::vector<TRegraLida> Regras(); }
namespace CONSOR_2023_ { std::vector<TRegraLida> Regras(); }
namespace CTB_2023_ { std::vector<TRegraLida> Regras(); }
namespace AOP_2023_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace AOP_2023_
namespace NTF_2023_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace NTF_2023_
namespace CVC_2023_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace CVC_2023_
namespace CAIXA_2023_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace CONTRATOS_2023_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace CONV_2023_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace CONV_2023_
namespace CONGE_2023_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace CONGE_2023_
namespace DIPR_2023_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace DIPR_2023_
namespace DCLRF_2023_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace DCLRF_2023_
namespace EMP_2023_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace EMP_2023_
namespace RALIC_2023_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace REDISPI_2023_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace CADOBRAS_2023_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace CADOBRAS_2023_
namespace BO_2023_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace BF_2023_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace BP_2023_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace DVP_2023_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace DFC_2023_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace RPSD_2023_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace LQD_2023_ {
std::vector<TTabelaRegistro> Tabelas();
// Record 11 of LQD and of ALQ.
const Escritores::TTabelaFonteLiquidacao& Registro11_LQD();
const Escritores::TTabelaFonteLiquidacao& Registro11_ALQ();
} // namespace LQD_2023_

// The trial balance's type-29 detail, which the profile passes.
struct TValoresTipo29;
namespace BALANCETE_2023_ {
const TTabelaCampos<TValoresTipo29>& Tipo29();
std::vector<TTabelaRegistro> Tabelas();
} // namespace BALANCETE_2023_
