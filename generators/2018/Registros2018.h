#pragma once
// What the 2018 court files' own files give the profile's writer rows: their
// writers, record functions and the field tables of their records, which a
// row carries for comparing one year's layouts with another's.
#include "generators/common/formato/TCampo.h"
#include "generators/common/perfil/TRegraLida.h"

#include <vector>

// ---- A
class TModuloGerador;
namespace PESSOA_2018_ { void GeraAM_PESSOA(TModuloGerador& dm); }
namespace ORGAO_2018_ { void GeraAM_ORGAO(TModuloGerador& dm); }
namespace CONSOR_2018_ { void GeraAM_CONSOR(TModuloGerador& dm); }
namespace IDERP_2018_ { void GeraAM_IDERP(TModuloGerador& dm); }
namespace DCLRF_2018_ {
void GeraAM_DCLRF(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace DCLRF_2018_

// ---- B
class TClientDataSet;
class TModuloGerador;
namespace REC_2018_ {
void GeraAM_REC(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
// ARC's records: the reversals' per nature and per source.
std::vector<TTabelaRegistro> Tabelas_ARC();
// The month's collections (records 10 and 11) or, `correcao`, reversals (20
// and 21) of the entity into the running writer's file, from `naturezas`
// and `fontes`.
void Gravar(TModuloGerador& dm, bool correcao, TClientDataSet& naturezas, TClientDataSet& fontes);
} // namespace REC_2018_
namespace ARC_2018_ {
void GeraAM_ARC(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
} // namespace ARC_2018_
namespace AOC_2018_ {
void GeraAM_AOC(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace AOC_2018_
namespace EXT_2018_ { std::vector<TRegraLida> Regras(); }

// ---- C1
#include "generators/common/arquivos/AM/Homologados.h"
#include "generators/common/modulo/TModuloGerador.h"
// The processes the 2018 procurement files take over CADLIC `alias` (on
// :EMPRESA, :MES, :INICIO and :FIM, the values of Valores), their modality
// code, and the body and unit of the process of a row (ORGAORESP, UNIDRESP,
// EXERCICIOHOMOLOGACAO).
namespace LICITACOES_2018_ {
// Ratified and released, in the month or sent within it; without
// `comHomologacao` neither the kind nor the ratification tested, only the
// release and the period.
QString Do_Mes(const QString& alias = QStringLiteral("CL"), bool comHomologacao = true);
// The same, ratified, over `alias` (for the writers that take the alias alone).
QString Homologadas_Do_Mes(const QString& alias);
// The competitive kinds by the process's own text, no exemption.
QString Modalidades(const QString& alias = QStringLiteral("CL"));
// The entity's processes of the month of the competitive kinds.
QString Condicoes(const QString& alias = QStringLiteral("CL"));
// The court's modality code of the process's text.
QString Modalidade(const QString& alias = QStringLiteral("CL"));
TModuloGerador::TValores Valores(const TModuloGerador& dm);
// Both replaced when either is missing, by the exercise of ratification's.
inline TModuloGerador::TResponsavelEdital Responsavel(const TModuloGerador& dm, TClientDataSet& cds)
{
    return Homologados::Ambos_Qualquer_Ano(dm, cds);
}
} // namespace LICITACOES_2018_
namespace ABERLIC_2018_ { void GeraAM_ABERLIC(TModuloGerador& dm); }
namespace ITEM_2018_ { void GeraAM_ITEM(TModuloGerador& dm); }
namespace RESPLIC_2018_ { void GeraAM_RESPLIC(TModuloGerador& dm); }
// HABLIC: records 10 and 11 of the shared walk, no record 20.
namespace HABLIC_2018_ { std::vector<TTabelaRegistro> Tabelas(); }

// ---- C2
// HOMOLIC and PARELIC: the shared files over the month's processes of the
// competitive kinds released to purchasing (SQL over CADLIC CL).
#include <QString>
namespace HOMOLIC_2018_ {
QString Condicoes();
} // namespace HOMOLIC_2018_
// REGADESAO: the shared file over the month's adhesions released to
// purchasing (SQL from WHERE over the adhesion's lines).
namespace REGADESAO_2018_ {
QString Condicoes();
} // namespace REGADESAO_2018_
// DISPENSA: the shared file over the month's waivers released to
// purchasing (SQL over CADLIC CL).
namespace DISPENSA_2018_ {
QString Condicoes();
} // namespace DISPENSA_2018_

// ---- E
// CONTRATOS: the shared writer of the execution period as a text, the
// contractor alone cited; CONV: the agreements' and grantors' records the
// year's, the amendments' the shared; CONGE: the shared records 10 and 20.
class TModuloGerador;
namespace CONTRATOS_2018_ { void GeraAM_CONTRATOS(TModuloGerador& dm); }
namespace CONV_2018_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace CONGE_2018_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace CONGE_2018_

// ---- F
// CTB: the shared walk with the year's records 10, 21, 22 and 40.
class TModuloGerador;
namespace CTB_2018_ {
void GeraAM_CTB(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
} // namespace CTB_2018_
// CVC: the shared walk's records, records 10 and 20 checked by the year,
// record 10 in the year's fields.
namespace CVC_2018_ {
void GeraAM_CVC(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
} // namespace CVC_2018_

// ---- G
// EMP: the shared walk without late links, contracts and agreements by kind
// alone.
class TModuloGerador;
namespace EMP_2018_ {
std::vector<TTabelaRegistro> Tabelas();
std::vector<TRegraLida> Regras();
void GeraAM_EMP(TModuloGerador& dm);
} // namespace EMP_2018_

// ---- H
// OPS and AOP: the shared walks by the suite's own commitment numbers, a
// processed unpaid commitment's liquidation written as any other's.
namespace OPS_2018_ { std::vector<TTabelaRegistro> Tabelas(); }
namespace AOP_2018_ { std::vector<TTabelaRegistro> Tabelas(); }

// ---- IP
// IDE, LOA and UOC: this year's own walks and tables.
class TModuloGerador;
namespace IP_IDE_2018_ {
void GeraIP_IDE(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
} // namespace IP_IDE_2018_
namespace IP_LOA_2018_ {
void GeraIP_LOA(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
} // namespace IP_LOA_2018_
namespace IP_UOC_2018_ {
void GeraIP_UOC(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
} // namespace IP_UOC_2018_

// ---- IPb
// REC: the shared walk with the deductions' sources of the deducted
// revenue; RFIS: the risks of a kind the court's texts name as written.
class TModuloGerador;
namespace IP_REC_2018_ { void GeraIP_REC(TModuloGerador& dm); }
namespace IP_RFIS_2018_ {
// The court's kind of a risk by its description; empty when none matches.
QString Tipo(const QString& descricao);
void GeraIP_RFIS(TModuloGerador& dm);
} // namespace IP_RFIS_2018_

// ---- AIP
// INCPRO and IUOC: lines without a record type; INCAMP: the shared walk,
// the goals line by line.
class TModuloGerador;
namespace INCPRO_2018_ {
void GeraAIP_INCPRO(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
} // namespace INCPRO_2018_
namespace INCAMP_2018_ { void GeraAIP_INCAMP(TModuloGerador& dm); }
namespace IUOC_2018_ {
void GeraAIP_IUOC(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
} // namespace IUOC_2018_

// ---- BALANCETE

// ---- DCASP
// The statements without warnings of missing sheets: BO, BF and DVP the
// shared tables; BP and DFC a record 10 of their own; RPSD its empty record.
class TModuloGerador;
namespace BO_2018_ { void GeraDCASP_BO(TModuloGerador& dm); }
namespace BF_2018_ { void GeraDCASP_BF(TModuloGerador& dm); }
namespace BP_2018_ {
void GeraDCASP_BP(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
} // namespace BP_2018_
namespace DVP_2018_ { void GeraDCASP_DVP(TModuloGerador& dm); }
namespace DFC_2018_ {
void GeraDCASP_DFC(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas();
} // namespace DFC_2018_
namespace RPSD_2018_ { void GeraDCASP_RPSD(TModuloGerador& dm); }
