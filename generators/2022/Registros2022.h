#pragma once
// What the 2022 court files' own files give the profile's writer rows: their
// writers, record functions and the field tables of their records, which a
// row carries for comparing one year's layouts with another's.
#include "generators/common/arquivos/AM/ANL/ANL.h"
#include "generators/common/arquivos/AM/JULGLIC/JULGLIC.h"
#include "generators/common/arquivos/AM/LQD/LQD.h"
#include "generators/common/formato/TCampo.h"
#include "generators/common/perfil/TRegraLida.h"

#include <vector>

namespace ORGAO_2022_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace CONCIBANC_2022_ { std::vector<TRegraLida> Regras(); }
// The procurement-notice package.
namespace RALIC_2022_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace RALIC_2022_
namespace REDISPI_2022_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace REDISPI_2022_
namespace ExecucaoObras { struct TTabelas; }
// EXEOBRAS: the shared walk's records in the year's fields.
namespace EXEOBRAS_2022_ {
const ExecucaoObras::TTabelas& Tabelas_Do_Ano();
std::vector<TTabelaRegistro> Tabelas();
} // namespace EXEOBRAS_2022_
class TClientDataSet;
class TModuloGerador;
// REC of the planning instruments: record 11's three-digit source.
namespace IP_REC_2022_ { void GeraIP_REC(TModuloGerador& dm); }

// REC's records; the month's collections (or `correcao`, reversals) per
// nature or, `detalhe`, per source, the transfer year only on a
// regularization when `anoSoComRegularizacao`.
namespace REC_2022_ {
std::vector<TTabelaRegistro> Tabelas();
QString SQL_Receitas(const TModuloGerador& dm, bool correcao, bool detalhe, bool anoSoComRegularizacao);
} // namespace REC_2022_

namespace ARC_2022_ {
std::vector<TTabelaRegistro> Tabelas();
} // namespace ARC_2022_

class TModuloGerador;
namespace AOC_2022_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
void GeraAM_AOC(TModuloGerador& dm);
} // namespace AOC_2022_
namespace Escritores { struct TContrato10SemReajuste; }
// CONTRATOS: record 10 of the shared walk, in the year's fields.
namespace CONTRATOS_2022_ {
const TTabelaCampos<Escritores::TContrato10SemReajuste>& Registro10();
std::vector<TTabelaRegistro> Tabelas();
void GeraAM_CONTRATOS(TModuloGerador& dm);
} // namespace CONTRATOS_2022_
namespace CAIXA_2022_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace NTF_2022_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace NTF_2022_
namespace CVC_2022_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace CVC_2022_
namespace CONGE_2022_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace CONGE_2022_
namespace HOMOLIC_2022_ { std::vector<TTabelaRegistro> Tabelas(); }
// JULGLIC: the shared walk's tables and the year's record 30.
namespace JULGLIC_2022_ {
Escritores::TTabelasJULGLIC Tabelas_Do_Ano();
std::vector<TTabelaRegistro> Tabelas();
// Record 30, HOMOLIC's too: its table and its records of empty values.
const Homologados::TTabela& k30();
void Registros30(TModuloGerador& dm);
} // namespace JULGLIC_2022_
namespace PARELIC_2022_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace REGADESAO_2022_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace REGADESAO_2022_
namespace ABERLIC_2022_ { std::vector<TTabelaRegistro> Tabelas(); }
class TModuloGerador;
namespace TCE_2022_ {
std::vector<TTabelaRegistro> Tabelas();
void GeraAM_TCE(TModuloGerador& dm);
} // namespace TCE_2022_
namespace REGLIC_2022_ {
std::vector<TTabelaRegistro> Tabelas();
void GeraAM_REGLIC(TModuloGerador& dm);
} // namespace REGLIC_2022_
namespace HABLIC_2022_ {
std::vector<TTabelaRegistro> Tabelas();
void GeraAM_HABLIC(TModuloGerador& dm);
} // namespace HABLIC_2022_
namespace EMP_2022_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace EMP_2022_
namespace OPS_2022_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace DCLRF_2022_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace DCLRF_2022_
namespace DIPR_2022_ { std::vector<TTabelaRegistro> Tabelas(); }
// The trial balance's type-29 detail, which the profile passes.
struct TValoresTipo29;
namespace BALANCETE_2022_ {
const TTabelaCampos<TValoresTipo29>& Tipo29();
std::vector<TTabelaRegistro> Tabelas();
} // namespace BALANCETE_2022_
namespace BP_2022_ { std::vector<TTabelaRegistro> Tabelas(); }
