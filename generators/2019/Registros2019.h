#pragma once
// The 2019 records that are written from a table of their fields, as each
// court file's own file describes its tables, for comparing one year's
// layouts with another's. One line per court file.
#include "generators/common/motor/TCampo.h"

#include <vector>

std::vector<TTabelaRegistro> Registros2019();
// ---- A
class TModuloGerador;
namespace ORGAO_2019_ { void GeraAM_ORGAO(TModuloGerador& dm); }
namespace PESSOA_2019_ { void GeraAM_PESSOA(TModuloGerador& dm); }
namespace PARPPS_2019_ {
void GeraAM_PARPPS(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
} // namespace PARPPS_2019_
namespace DCLRF_2019_ {
void GeraAM_DCLRF(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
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
namespace LAO_2019_ { void GeraAM_LAO(TModuloGerador& dm); }
namespace AOC_2019_ {
void GeraAM_AOC(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
} // namespace AOC_2019_

// ---- C1
#include "generators/common/modulo/TModuloGerador.h"
// The procurement files' processes of the month over CADLIC `alias` (on
// :MES, :INICIO and :FIM) and the responsible body and unit of the process
// of a row (ORGAORESP, UNIDRESP, EXERCICIOHOMOLOGACAO).
namespace RESPONSAVEL_2019_ {
QString Sql_Do_Mes(const QString& alias = QStringLiteral("CL"));
TModuloGerador::TResponsavelEdital Responsavel(const TModuloGerador& dm, TClientDataSet& cds);
} // namespace RESPONSAVEL_2019_
namespace REGLIC_2019_ {
void GeraAM_REGLIC(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
} // namespace REGLIC_2019_
namespace RESPLIC_2019_ {
void GeraAM_RESPLIC(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
} // namespace RESPLIC_2019_
namespace HABLIC_2019_ { void GeraAM_HABLIC(TModuloGerador& dm); }
namespace ABERLIC_2019_ {
void GeraAM_ABERLIC(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
} // namespace ABERLIC_2019_

// ---- C2
#include "generators/common/modulo/Homologados.h"
// JULGLIC: the month's selection, lines and tables that HOMOLIC and
// PARELIC take too.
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
// The discounts of the month's processes judged by the highest discount,
// `condicao` on the final price CF (SQL from AND).
QString Selecao20(const char* codItem, const char* condicao);
void GeraAM_JULGLIC(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
} // namespace JULGLIC_2019_
namespace HOMOLIC_2019_ {
void GeraAM_HOMOLIC(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
} // namespace HOMOLIC_2019_
namespace PARELIC_2019_ {
void GeraAM_PARELIC(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
} // namespace PARELIC_2019_
namespace REGADESAO_2019_ {
void GeraAM_REGADESAO(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
} // namespace REGADESAO_2019_
namespace DISPENSA_2019_ {
void GeraAM_DISPENSA(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
} // namespace DISPENSA_2019_

// ---- E
// CONTRATOS: the shared walk with the year's records 10, 11 and 21 (its
// writer a row of the profile's table); CONV: the agreements' and grantors'
// records of the shared tables, the amendments' record 20 the year's;
// CONGE: the shared records.
class TModuloGerador;
namespace CONTRATOS_2019_ {
std::vector<TTabelaRegistro> Tabelas();
void GeraAM_CONTRATOS(TModuloGerador& dm);
} // namespace CONTRATOS_2019_
namespace CONV_2019_ { std::vector<TTabelaRegistro> Tabelas(); }

// ---- F
// CVC: the shared walk's records, record 10 in the year's fields.
namespace CVC_2019_ { std::vector<TTabelaRegistro> Tabelas(); }

// ---- G
// EMP: the shared walk with the year's own officer, procurement kind and
// earlier exercises' unit; LQD: the shared walk with the year's own officer;
// ALQ: the year's own annulments; RSP: the shared walk of the configured
// unpaid commitments.
class TModuloGerador;
namespace EMP_2019_ {
std::vector<TTabelaRegistro> Tabelas();
void GeraAM_EMP(TModuloGerador& dm);
} // namespace EMP_2019_
namespace LQD_2019_ {
std::vector<TTabelaRegistro> Tabelas();
void GeraAM_LQD(TModuloGerador& dm);
} // namespace LQD_2019_
namespace ALQ_2019_ {
std::vector<TTabelaRegistro> Tabelas();
void GeraAM_ALQ(TModuloGerador& dm);
} // namespace ALQ_2019_

// ---- H
// AOP: the shared walk's record 11 by the suite's own commitment number.
namespace AOP_2019_ { std::vector<TTabelaRegistro> Tabelas(); }

// ---- IP

// ---- AIP

// ---- BALANCETE

// ---- DCASP
namespace DFC_2019_ { std::vector<TTabelaRegistro> Tabelas(); }

