#pragma once
// What the 2021 court files' own files give the profile's writer rows: their
// writers, record functions and the field tables of their records, which a
// row carries for comparing one year's layouts with another's.
#include "generators/common/arquivos/AM/JULGLIC/JULGLIC.h"
#include "generators/common/arquivos/AM/DISPENSA/DISPENSA.h"
#include "generators/common/arquivos/AM/RESPLIC/RESPLIC.h"
#include "generators/common/arquivos/AM/NTF/EscritorNTF.h"
#include "generators/common/arquivos/AIP/IUOC/IUOCSempreDois.h"
#include "generators/common/arquivos/IP/UOC/UOCSempreDois.h"
#include "generators/common/formato/TCampo.h"
#include "generators/common/perfil/TRegraLida.h"

#include <vector>

// ---- the planning instruments and the program inclusions
class TModuloGerador;
namespace IP_LOA_2021_ { void GeraIP_LOA(TModuloGerador& dm); }
namespace IP_MTFIS_2021_ { void GeraIP_MTFIS(TModuloGerador& dm); }
namespace IP_RFIS_2021_ { void GeraIP_RFIS(TModuloGerador& dm); }
namespace INCPRO_2021_ { void GeraAIP_INCPRO(TModuloGerador& dm); }

// ---- the procurement files
namespace ABERLIC_2021_ { std::vector<TTabelaRegistro> Tabelas(); }
class TModuloGerador;
namespace HABLIC_2021_ {
std::vector<TTabelaRegistro> Tabelas();
void GeraAM_HABLIC(TModuloGerador& dm);
} // namespace HABLIC_2021_
// The discounts (20) and global prices (50) of the item lines, alike in the
// judgement and the homologation files.
namespace JULGLIC_2021_ {
const Homologados::TTabela& k20();
const Homologados::TTabela& k50();
Escritores::TTabelasJULGLIC Tabelas_Do_Ano();
std::vector<TTabelaRegistro> Tabelas();
} // namespace JULGLIC_2021_
namespace HOMOLIC_2021_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace PARELIC_2021_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace RESPLIC_2021_ {
Escritores::TTabelasRESPLIC Tabelas_Do_Ano();
std::vector<TTabelaRegistro> Tabelas();
} // namespace RESPLIC_2021_
namespace REGADESAO_2021_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace REGADESAO_2021_
namespace CONGE_2021_ { std::vector<TRegraLida> Regras(); }
namespace Escritores { struct TLiquidacoesAno; }
namespace LQD_2021_ {
const Escritores::TLiquidacoesAno& Ano();
std::vector<TRegraLida> Regras();
} // namespace LQD_2021_
// DISPENSA: the shared walk's records in the year's fields.
namespace DISPENSA_2021_ {
Escritores::TTabelasDISPENSA Tabelas_Do_Ano();
std::vector<TTabelaRegistro> Tabelas();
} // namespace DISPENSA_2021_
namespace Escritores { struct TContrato10SemReajuste; }
// CONTRATOS: records 10 and 13 of the shared walk, in the year's fields.
namespace CONTRATOS_2021_ {
const TTabelaCampos<Escritores::TContrato10SemReajuste>& Registro10();
std::vector<TTabelaRegistro> Tabelas();
void GeraAM_CONTRATOS(TModuloGerador& dm);
} // namespace CONTRATOS_2021_
// NTF: the shared walk's records in the year's fields.
namespace NTF_2021_ {
const EscritorNTF::TTabelas& Tabelas_Registros();
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace NTF_2021_
namespace CVC_2021_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace CVC_2021_
namespace DCLRF_2021_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace DCLRF_2021_

class TClientDataSet;
class TModuloGerador;
class TdmGera2021;
// REC's queries, which ARC's take alike: the month's collections (or
// `correcao`, reversals) per nature or, `detalhe`, per source; a source's
// key to its nature's line; a source's checks under record `registro`.
namespace REC_2021_ {
std::vector<TTabelaRegistro> Tabelas();
QString SQL_Receitas(const TdmGera2021& dm, bool correcao, bool detalhe);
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
std::vector<TRegraLida> Regras();
void GeraAM_AOC(TModuloGerador& dm);
} // namespace AOC_2021_
namespace EMP_2021_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace EMP_2021_
namespace RSP_2021_ { std::vector<TTabelaRegistro> Tabelas(); }
// ---- the procurement-notice package
namespace RALIC_2021_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace RALIC_2021_
namespace REDISPI_2021_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace REDISPI_2021_
// ---- the works package
namespace ExecucaoObras { struct TTabelas; }
// EXEOBRAS: the shared walk's records in the year's fields.
namespace EXEOBRAS_2021_ {
const ExecucaoObras::TTabelas& Tabelas_Do_Ano();
std::vector<TTabelaRegistro> Tabelas();
} // namespace EXEOBRAS_2021_

// ---- the trial balance: its type-29 detail
struct TValoresTipo29;
namespace BALANCETE_2021_ {
const TTabelaCampos<TValoresTipo29>& Tipo29();
std::vector<TTabelaRegistro> Tabelas();
} // namespace BALANCETE_2021_
namespace BP_2021_ { std::vector<TTabelaRegistro> Tabelas(); }
