#pragma once
// What the 2020 court files' own files give the profile's writer rows: their
// writers, record functions and the field tables of their records, which a
// row carries for comparing one year's layouts with another's.
#include "generators/common/formato/TCampo.h"
#include "generators/common/perfil/TRegraLida.h"

#include <vector>

// ---- A

// ---- B
#include <QStringList>
class TModuloGerador;
namespace REC_2020_ {
void GeraAM_REC(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
// The agreement natures whose sources must name their agreement, in
// collections and reversals.
const QStringList& Convenios();
} // namespace REC_2020_
namespace ARC_2020_ {
void GeraAM_ARC(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
} // namespace ARC_2020_
namespace LAO_2020_ { void GeraAM_LAO(TModuloGerador& dm); }
namespace EMP_2020_ { std::vector<TRegraLida> Regras(); }
namespace RSP_2020_ { std::vector<TRegraLida> Regras(); }
namespace AOC_2020_ {
void GeraAM_AOC(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace AOC_2020_

// ---- C1
#include "generators/common/arquivos/AM/RESPLIC/RESPLIC.h"
namespace REGLIC_2020_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace ABERLIC_2020_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace RESPLIC_2020_ {
Escritores::TTabelasRESPLIC Tabelas_Do_Ano();
std::vector<TTabelaRegistro> Tabelas();
} // namespace RESPLIC_2020_
namespace HABLIC_2020_ { std::vector<TTabelaRegistro> Tabelas(); }

// ---- C2
#include "generators/common/arquivos/AM/JULGLIC/JULGLIC.h"
#include "generators/common/arquivos/AM/DISPENSA/DISPENSA.h"
#include "generators/common/arquivos/AM/REGADESAO/Adesoes.h"
class TModuloGerador;
// JULGLIC: the shared walk's records in the year's fields, and the record 30
// of empty values that HOMOLIC writes too.
namespace JULGLIC_2020_ {
Homologados::TTabela Com_Inicio(const char16_t* tipoOrgao, std::initializer_list<Homologados::TTabela::value_type> resto);
const Homologados::TTabela& k20();
const Homologados::TTabela& k30();
const Homologados::TTabela& k50();
void Registros30(TModuloGerador& dm);
Escritores::TTabelasJULGLIC Tabelas_Do_Ano();
std::vector<TTabelaRegistro> Tabelas();
} // namespace JULGLIC_2020_
namespace HOMOLIC_2020_ {
std::vector<TTabelaRegistro> Tabelas();
void GeraAM_HOMOLIC(TModuloGerador& dm);
} // namespace HOMOLIC_2020_
namespace PARELIC_2020_ {
std::vector<TTabelaRegistro> Tabelas();
void GeraAM_PARELIC(TModuloGerador& dm);
} // namespace PARELIC_2020_
namespace REGADESAO_2020_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
void GeraAM_REGADESAO(TModuloGerador& dm);
} // namespace REGADESAO_2020_
// DISPENSA: the shared walk's records in the year's fields, its own
// responsibles and allocations.
namespace DISPENSA_2020_ {
Escritores::TTabelasDISPENSA Tabelas_Do_Ano();
std::vector<TTabelaRegistro> Tabelas();
} // namespace DISPENSA_2020_

// ---- E
// CONTRATOS: the shared walk with the year's records 10 and 13 (its writer
// a row of the profile's table); CONV: the agreements' and grantors'
// records of the year, the amendments' record 20 the year's; CONGE: the
// shared records with the instalment's account in record 30.
class TModuloGerador;
namespace CONTRATOS_2020_ {
std::vector<TTabelaRegistro> Tabelas();
void GeraAM_CONTRATOS(TModuloGerador& dm);
} // namespace CONTRATOS_2020_
namespace CONV_2020_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace CONGE_2020_ { std::vector<TRegraLida> Regras(); }

// ---- F
namespace CVC_2020_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace CVC_2020_

// ---- G
namespace Escritores { struct TLiquidacoesAno; }
namespace LQD_2020_ {
std::vector<TTabelaRegistro> Tabelas();
const Escritores::TLiquidacoesAno& Ano();
std::vector<TRegraLida> Regras();
} // namespace LQD_2020_
namespace Escritores { struct TRegrasALQ; }
namespace ALQ_2020_ {
extern const Escritores::TRegrasALQ kRegras;
std::vector<TRegraLida> Regras();
} // namespace ALQ_2020_

// ---- H
namespace AOP_2020_ { std::vector<TTabelaRegistro> Tabelas(); }

// ---- IP

// ---- AIP
// INCPRO: the shared walk's record without the kind of credit.

// ---- BALANCETE

// ---- DCASP

// ---- EDITAL
namespace RALIC_2020_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace REDISPI_2020_ { std::vector<TTabelaRegistro> Tabelas(); }

// ---- OBRA
namespace EXEOBRAS_2020_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace CADOBRAS_2020_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace CADOBRAS_2020_
