#pragma once
// What the 2019 court files' own files give the profile's writer rows: their
// writers, record functions and the field tables of their records, which a
// row carries for comparing one year's layouts with another's.
#include "generators/common/formato/TCampo.h"
#include "generators/common/perfil/TRegraLida.h"

#include <vector>

// ---- A
class TModuloGerador;
namespace CONSOR_2019_ { void GeraAM_CONSOR(TModuloGerador& dm); }
namespace ORGAO_2019_ { void GeraAM_ORGAO(TModuloGerador& dm); }
namespace PESSOA_2019_ { void GeraAM_PESSOA(TModuloGerador& dm); }
namespace PARPPS_2019_ {
void GeraAM_PARPPS(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
} // namespace PARPPS_2019_
namespace DCLRF_2019_ {
void GeraAM_DCLRF(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace DCLRF_2019_
namespace IDERP_2019_ { void GeraAM_IDERP(TModuloGerador& dm); }

// ---- B
#include <QStringList>
class TModuloGerador;
namespace REC_2019_ {
void GeraAM_REC(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
// The agreement natures whose sources must name their agreement, in
// collections and reversals.
const QStringList& Convenios();
} // namespace REC_2019_
namespace ARC_2019_ {
void GeraAM_ARC(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
} // namespace ARC_2019_
namespace AOC_2019_ {
void GeraAM_AOC(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace AOC_2019_

// ---- C1
#include "generators/common/modulo/TModuloGerador.h"
// The procurement files' processes of the month over CADLIC `alias` (on
// :MES, :INICIO and :FIM); those of :EMPRESA of the tendering kinds over CL.
namespace RESPONSAVEL_2019_ {
QString Sql_Do_Mes(const QString& alias = QStringLiteral("CL"));
QString Processos_Do_Mes();
} // namespace RESPONSAVEL_2019_
namespace RESPLIC_2019_ {
void GeraAM_RESPLIC(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
} // namespace RESPLIC_2019_
namespace HABLIC_2019_ { void GeraAM_HABLIC(TModuloGerador& dm); }
// REGLIC: the shared decrees' walk with the year's records 20.
namespace REGLIC_2019_ {
void Registros20(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
} // namespace REGLIC_2019_
namespace ABERLIC_2019_ { void GeraAM_ABERLIC(TModuloGerador& dm); }

// ---- C2
#include "generators/common/arquivos/AM/Homologados.h"
// JULGLIC: its month's selection, which the shared HOMOLIC and PARELIC
// take too, and its lines over the shared homologation file's.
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
void GeraAM_JULGLIC(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
} // namespace JULGLIC_2019_
// REGADESAO: the shared file over the month's adhesions, a rectification
// bringing none.
namespace REGADESAO_2019_ {
QString Condicoes();
} // namespace REGADESAO_2019_
// DISPENSA: the shared file over the month's waivers (SQL over CADLIC CL).
namespace DISPENSA_2019_ {
QString Condicoes();
} // namespace DISPENSA_2019_

// ---- E
// CONTRATOS: the shared writer of the execution period as a text; CONV:
// the shared tables; CONGE: the shared records.
namespace CONV_2019_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace CONGE_2019_ { std::vector<TRegraLida> Regras(); }

// ---- F
// CVC: the shared walk's records, record 10 in the year's fields.
namespace CVC_2019_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace CVC_2019_

// ---- G
// EMP: the shared walk with the year's own officer, procurement kind and
// earlier exercises' unit.
class TModuloGerador;
namespace EMP_2019_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
void GeraAM_EMP(TModuloGerador& dm);
} // namespace EMP_2019_

// ---- H
// TCE: the records of the entity of code 0.
namespace TCE_2019_ {
std::vector<TTabelaRegistro> Tabelas();
void GeraAM_TCE(TModuloGerador& dm);
} // namespace TCE_2019_

// ---- IP

// ---- AIP

// ---- BALANCETE

// ---- DCASP
namespace DFC_2019_ { std::vector<TTabelaRegistro> Tabelas(); }
