// A year's step as a table: the fields of the records that each year writes
// from a table of its fields, compared with the next newer year's, one line
// per differing field, against the differences the years' layouts list for
// those records. A year's tables must name each field of a record once, for
// the comparison pairs the fields by name.
#include "generators/2023/Perfil2023.h"
#include "generators/2024/Perfil2024.h"
#include "generators/2025/Perfil2025.h"
#include "generators/2026/Perfil2026.h"

#include <QSet>
#include <QStringList>
#include <iostream>
#include <vector>
#include <gtest/gtest.h>

namespace RegistrosAnosTest_ {

struct Passo {
    const char* ano;
    const TPerfilAno& (*perfil)();
    const char* maisNovo;
    const TPerfilAno& (*perfilMaisNovo)();
    // What the layouts give, as Diferencas_Campos words it, court file by
    // court file.
    QStringList esperadas;
};

const std::vector<Passo> kPassos = {
    {"2025", &Perfil2025, "2026", &Perfil2026,
     {
         // DSP: 2026 added the flag of a municipal amendment to record 10.
         QStringLiteral("DSP 10 campo emendaMunicipal: retirado (TF 1)"),
         // INCAMP: 2026 wrote the unit of measure in the court's 15
         // characters.
         QStringLiteral("INCAMP 10 campo 7 unidadeMedida: ST 15 -> ST 2"),
         // ORGAO: 2026 added an empty field after the software supplier's
         // CNPJ and the foreign advisory's name to record 10.
         QStringLiteral("ORGAO 10 campo vazio: retirado (ST 120)"),
         QStringLiteral("ORGAO 10 campo nomeAssessoriaEstrangeiro: retirado (ST 120)"),
         // CONTRATOS: 2025 sends no process for origin 9 either.
         QStringLiteral("CONTRATOS 10 campo 12 nroProcesso: outro valor"),
         QStringLiteral("CONTRATOS 10 campo 13 exercicioProcesso: outro valor"),
         // CONTRATOS record 13: 2026 added the foreign contractor's and
         // representative's names and gives any representative its kind.
         QStringLiteral("CONTRATOS 13 campo 5 tipoDocRepresentante: outro valor"),
         QStringLiteral("CONTRATOS 13 campo nomeContratadoEstrangeiro: retirado (ST 120)"),
         QStringLiteral("CONTRATOS 13 campo nomeRepresentanteEstrangeiro: retirado (ST 120)"),
         // EMP: 2026 added the congener agreement's instrument type to
         // records 10 and 30, the municipal amendment flag to record 10 and
         // the foreign creditor's name to record 12.
         QStringLiteral("EMP 10 campo CONV_CONGE_TP_INSTR: retirado (ST 2)"),
         QStringLiteral("EMP 10 campo emendaMunicipal: retirado (TF 1)"),
         QStringLiteral("EMP 12 campo nomeCredorEstrangeiro: retirado (ST 120)"),
         QStringLiteral("EMP 30 campo CONV_CONGE_TP_INSTR: retirado (ST 2)"),
         // OPS: 2026 gave a foreign creditor of record 11 its kind "3" and
         // its name.
         QStringLiteral("OPS 11 campo 14 tipoDocumentoCredor: outro valor"),
         QStringLiteral("OPS 11 campo nomeCredorEstrangeiro: retirado (ST 120)"),
         // NTF: 2026 coded a foreign issuer's document as kind 3 and named
         // it after the document number in records 10 and 20.
         QStringLiteral("NTF 10 campo 6 TIPODOCUMENTO: outro valor"),
         QStringLiteral("NTF 10 campo nomeEstrangeiro: retirado (ST 120)"),
         QStringLiteral("NTF 20 campo 4 TIPODOCUMENTO: outro valor"),
         QStringLiteral("NTF 20 campo nomeEstrangeiro: retirado (ST 120)"),
         // CVC: 2026 named a foreign owner in record 10 and dropped the
         // write-off date from record 50.
         QStringLiteral("CVC 10 campo nomeEstrangeiro: retirado (ST 120)"),
         QStringLiteral("CVC 50 campo 7 dtBaixa: novo (DS 8)"),
         // DCLRF: 2026 dropped the guarantees from record 10 and added the
         // variation of the consolidated debt, and the publications end
         // with their link.
         QStringLiteral("DCLRF 10 campo 3 concInterna: novo (VL 14)"),
         QStringLiteral("DCLRF 10 campo 4 concExterna: novo (VL 14)"),
         QStringLiteral("DCLRF 10 campo 5 contrInterna: novo (VL 14)"),
         QStringLiteral("DCLRF 10 campo 6 contrExterna: novo (VL 14)"),
         QStringLiteral("DCLRF 10 campo vlVariacaoDC: retirado (VL 14)"),
         QStringLiteral("DCLRF 30 campo link: retirado (ST 200)"),
         QStringLiteral("DCLRF 40 campo link: retirado (ST 200)"),
         // CONGE: 2026 dropped the agreement's code from record 10 and added
         // the instrument type after the agreement's number to every record
         // but 31.
         QStringLiteral("CONGE 10 campo 2 codConvenio: novo (ST 15)"),
         QStringLiteral("CONGE 10 campo tipoInstrumento: retirado (ST 2)"),
         QStringLiteral("CONGE 20 campo tipoInstrumento: retirado (ST 2)"),
         QStringLiteral("CONGE 30 campo tipoInstrumento: retirado (ST 2)"),
         QStringLiteral("CONGE 40 campo tipoInstrumento: retirado (ST 2)"),
         QStringLiteral("CONGE 50 campo tipoInstrumento: retirado (ST 2)"),
         // The procurement files: 2026 added the foreign name of the supplier
         // (PARTLIC 10; JULGLIC and HOMOLIC 10, 20, 40; REGADESAO 20 to 40;
         // DISPENSA 16 to 40; HABLIC 10, and the partner's in 11), HABLIC 10's
         // reserved field and DISPENSA 15's closing amount, keeps the "00" of
         // DISPENSA 20's state and writes a blank phase order of ABERLIC 10 as
         // the first; 2025 writes the reserved records JULGLIC 30, HABLIC 20
         // and HOMOLIC 30, which 2026 dropped.
         QStringLiteral("ABERLIC 10 campo 12 sequenciaFases: outro valor"),
         QStringLiteral("PARTLIC 10 campo nomeEstrangeiro: retirado (ST 120)"),
         QStringLiteral("JULGLIC 10 campo nomeEstrangeiro: retirado (ST 120)"),
         QStringLiteral("JULGLIC 20 campo nomeEstrangeiro: retirado (ST 120)"),
         QStringLiteral("JULGLIC 30: só neste ano"),
         QStringLiteral("JULGLIC 40 campo nomeEstrangeiro: retirado (ST 120)"),
         QStringLiteral("HABLIC 10 campo nomeEstrangeiro: retirado (ST 120)"),
         QStringLiteral("HABLIC 10 campo dscOrgaoRespRegistro: retirado (ST 150)"),
         QStringLiteral("HABLIC 11 campo nomeEstrangeiroSocio: retirado (ST 120)"),
         QStringLiteral("HABLIC 20: só neste ano"),
         QStringLiteral("HOMOLIC 10 campo nomeEstrangeiro: retirado (ST 120)"),
         QStringLiteral("HOMOLIC 20 campo nomeEstrangeiro: retirado (ST 120)"),
         QStringLiteral("HOMOLIC 30: só neste ano"),
         QStringLiteral("HOMOLIC 40 campo nomeEstrangeiro: retirado (ST 120)"),
         QStringLiteral("REGADESAO 20 campo nomeEstrangeiro: retirado (ST 120)"),
         QStringLiteral("REGADESAO 30 campo nomeEstrangeiro: retirado (ST 120)"),
         QStringLiteral("DISPENSA 15 campo vlMinAlienBens: retirado (VL 6)"),
         QStringLiteral("DISPENSA 16 campo nomeEstrangeiro: retirado (ST 120)"),
         QStringLiteral("DISPENSA 20 campo 14 ufInscricaoEstadual: outro valor"),
         QStringLiteral("DISPENSA 20 campo nomeEstrangeiro: retirado (ST 120)"),
         QStringLiteral("DISPENSA 30 campo nomeEstrangeiro: retirado (ST 120)"),
         // LICOBRAS and CADOBRAS: 2026 named a foreign contractor in the
         // tender file's record 10 and in the inspectors' record 10.
         QStringLiteral("LICOBRAS 10 campo nomeEstrangeiro: retirado (ST 120)"),
         QStringLiteral("CADOBRAS 10 campo nomeEstrangeiro: retirado (ST 120)"),
         // BALANCETE: 2026's type-29 detail ends with the creditor's
         // document type, document and foreign name.
         QStringLiteral("BALANCETE 29 campo tipoDocumentoCredor: retirado (ST 0)"),
         QStringLiteral("BALANCETE 29 campo nroDocumentoCredor: retirado (ST 0)"),
         QStringLiteral("BALANCETE 29 campo nomeCredorEstrangeiro: retirado (ST 0)"),
         // BF: the sheets of 2026 name record 10's receipts bound to social
         // assistance VL_RECORC_RECUR_VINC_ASS_SOC.
         QStringLiteral("BF 10 campo 5 VL_RECORC_RECUR_VINC_ASSISTSOC: novo (VL 14)"),
         QStringLiteral("BF 10 campo VL_RECORC_RECUR_VINC_ASS_SOC: retirado (VL 14)"),
     }},
    {"2024", &Perfil2024, "2025", &Perfil2025,
     {
         // ORGAO: record 11 of 2024 has the identity card and its issuer.
         QStringLiteral("ORGAO 11 campo 3 nroRG: novo (ST 10)"),
         QStringLiteral("ORGAO 11 campo 4 orgaoEmissorRG: novo (ST 10)"),
         // AOC: 2024's record 10 has no publication of the decree.
         QStringLiteral("AOC 10 campo dataPubliDecreto: retirado (DS 8)"),
         QStringLiteral("AOC 10 campo localPubliDecreto: retirado (ST 1000)"),
         // CONTRATOS: a one-digit origin, and only origin 1 sends no process.
         QStringLiteral("CONTRATOS 10 campo 9 contDecLicitacao: TF 2 -> TF 1"),
         QStringLiteral("CONTRATOS 10 campo 12 nroProcesso: outro valor"),
         QStringLiteral("CONTRATOS 10 campo 13 exercicioProcesso: outro valor"),
         // EMP: the procurement kind of record 10 in one character.
         QStringLiteral("EMP 10 campo 29 DESPDECLICITACAO: TF 2 -> ST 1"),
         // DCLRF: 2024's record 10 has the revenue from the sale of assets.
         QStringLiteral("DCLRF 10 campo 8 recAlienInv: novo (VL 14)"),
         // The procurement files of the monthly package: body TF 2 (ST 2 in
         // some records) and no consortium unit; no registration type in the
         // item records; ABERLIC 10 with the unit twice, the notice's and the
         // publications' dates, the regime, the small-business shares and the
         // hiring limit instead of the motive, links, amounts and e-mail;
         // RESPLIC 20 with the act's type and no other nature's text; PARELIC
         // without the other opinion's text; the judgement (JULGLIC) or the
         // dates (HOMOLIC) in 40 and the global prices in 50, no HOMOLIC 60;
         // REGADESAO 10 with the procedure's nature and no other criterion's
         // text; DISPENSA 10 without motive, amount, link or e-mail and with
         // the unit twice, the state of 20 as stored, the suppliers in 17 and
         // the budget allocations (untabled) in 16.
         // ABERLIC: 2024 walks its own, over values of its own.
         QStringLiteral("ABERLIC 10 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("ABERLIC 10 campo 2 tipoCadastro: outro valor"),
         QStringLiteral("ABERLIC 10 campo 3 leiLicitacao: outro valor"),
         QStringLiteral("ABERLIC 10 campo 4 codOrgaoResp: TF 3 -> TF 2"),
         QStringLiteral("ABERLIC 10 campo 5 codUnidadeSubResp: outro valor"),
         QStringLiteral("ABERLIC 10 campo 6 codUnidadeSubRespRepetida: novo (ST 8)"),
         QStringLiteral("ABERLIC 10 campo 7 exercicioLicitacao: outro valor"),
         QStringLiteral("ABERLIC 10 campo 8 nroProcessoLicitatorio: outro valor"),
         QStringLiteral("ABERLIC 10 campo 9 codModalidadeLicitacao: TF 2 -> ST 2"),
         QStringLiteral("ABERLIC 10 campo 10 nroEdital: outro valor"),
         QStringLiteral("ABERLIC 10 campo 11 exercicioEdital: outro valor"),
         QStringLiteral("ABERLIC 10 campo 12 naturezaProcedimento: outro valor"),
         QStringLiteral("ABERLIC 10 campo 13 dtAbertura: outro valor"),
         QStringLiteral("ABERLIC 10 campo 14 dtEditalConvite: novo (DS 8)"),
         QStringLiteral("ABERLIC 10 campo 15 campoVazio15: novo (DS 8)"),
         QStringLiteral("ABERLIC 10 campo 16 campoVazio16: novo (ST 200)"),
         QStringLiteral("ABERLIC 10 campo 17 campoVazio17: novo (ST 1)"),
         QStringLiteral("ABERLIC 10 campo 18 dtPublicacaoEditalDO: novo (DS 8)"),
         QStringLiteral("ABERLIC 10 campo 19 campoVazio19: novo (DS 8)"),
         QStringLiteral("ABERLIC 10 campo 20 campoVazio20: novo (ST 200)"),
         QStringLiteral("ABERLIC 10 campo 21 dtPublicacaoEditalVeiculo1: novo (DS 8)"),
         QStringLiteral("ABERLIC 10 campo 22 veiculo1Publicacao: novo (ST 50)"),
         QStringLiteral("ABERLIC 10 campo 23 dtPublicacaoEditalVeiculo2: novo (DS 8)"),
         QStringLiteral("ABERLIC 10 campo 24 veiculo2Publicacao: novo (ST 50)"),
         QStringLiteral("ABERLIC 10 campo 25 dtRecebimentoDoc: outro valor"),
         QStringLiteral("ABERLIC 10 campo 26 criterioJulgamento: outro valor"),
         QStringLiteral("ABERLIC 10 campo 27 modoDisputa: outro valor"),
         QStringLiteral("ABERLIC 10 campo 28 naturezaObjeto: outro valor"),
         QStringLiteral("ABERLIC 10 campo 29 objeto: ST 1000 -> ST 500"),
         QStringLiteral("ABERLIC 10 campo 30 regimeExecucaoObras: novo (ST 1)"),
         QStringLiteral("ABERLIC 10 campo 31 nroConvidado: outro valor"),
         QStringLiteral("ABERLIC 10 campo 33 unidadeMedidaPrazoExecucao: outro valor"),
         QStringLiteral("ABERLIC 10 campo 34 prazoExecucao: outro valor"),
         QStringLiteral("ABERLIC 10 campo 35 formaPagamento: outro valor"),
         QStringLiteral("ABERLIC 10 campo 36 criterioAceitabilidade: outro valor"),
         QStringLiteral("ABERLIC 10 campo 37 criterioAdjudicacao: outro valor"),
         QStringLiteral("ABERLIC 10 campo 38 processoPorLote: outro valor"),
         QStringLiteral("ABERLIC 10 campo 39 beneficioMicroEmpresa: outro valor"),
         QStringLiteral("ABERLIC 10 campo 40 microEmpresaExclusiva: novo (ST 1)"),
         QStringLiteral("ABERLIC 10 campo 41 microEmpresaCota: novo (ST 1)"),
         QStringLiteral("ABERLIC 10 campo 42 limiteContratacao: novo (ST 1)"),
         QStringLiteral("ABERLIC 10 campo codUnidadeSubRespEstadual: retirado (ST 4)"),
         QStringLiteral("ABERLIC 10 campo dscMotivo: retirado (ST 150)"),
         QStringLiteral("ABERLIC 10 campo sequenciaFases: retirado (ST 1)"),
         QStringLiteral("ABERLIC 10 campo dtPublicacaoEdital: retirado (DS 8)"),
         QStringLiteral("ABERLIC 10 campo linkEdital: retirado (ST 800)"),
         QStringLiteral("ABERLIC 10 campo dtPublicacaoPNCP: retirado (DS 8)"),
         QStringLiteral("ABERLIC 10 campo linkPNCP: retirado (ST 200)"),
         QStringLiteral("ABERLIC 10 campo dtAberturaEnvelopes: retirado (DS 8)"),
         QStringLiteral("ABERLIC 10 campo orcamentoSigiloso: retirado (ST 1)"),
         QStringLiteral("ABERLIC 10 campo vlContratacao: retirado (VL 14)"),
         QStringLiteral("ABERLIC 10 campo origemRecurso: retirado (ST 1)"),
         QStringLiteral("ABERLIC 10 campo dscOrigemRecurso: retirado (ST 150)"),
         QStringLiteral("ABERLIC 10 campo dscCriterioAdjudicacao: retirado (ST 150)"),
         QStringLiteral("ABERLIC 10 campo emailContato: retirado (ST 200)"),
         QStringLiteral("ABERLIC 11 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("ABERLIC 11 campo 2 codOrgaoResp: TF 3 -> TF 2"),
         QStringLiteral("ABERLIC 11 campo 3 codUnidadeSubResp: outro valor"),
         QStringLiteral("ABERLIC 11 campo 4 exercicioLicitacao: outro valor"),
         QStringLiteral("ABERLIC 11 campo 5 nroProcessoLicitatorio: outro valor"),
         QStringLiteral("ABERLIC 11 campo 6 nroLote: outro valor"),
         QStringLiteral("ABERLIC 11 campo 7 dscLote: outro valor"),
         QStringLiteral("ABERLIC 11 campo codUnidadeSubRespEstadual: retirado (ST 4)"),
         QStringLiteral("ABERLIC 12 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("ABERLIC 12 campo 2 codOrgaoResp: TF 3 -> TF 2"),
         QStringLiteral("ABERLIC 12 campo 3 codUnidadeSubResp: outro valor"),
         QStringLiteral("ABERLIC 12 campo 4 exercicioLicitacao: outro valor"),
         QStringLiteral("ABERLIC 12 campo 5 nroProcessoLicitatorio: outro valor"),
         QStringLiteral("ABERLIC 12 campo 6 codItem: outro valor"),
         QStringLiteral("ABERLIC 12 campo 7 nroItem: outro valor"),
         QStringLiteral("ABERLIC 12 campo codUnidadeSubRespEstadual: retirado (ST 4)"),
         QStringLiteral("ABERLIC 13 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("ABERLIC 13 campo 2 codOrgaoResp: TF 3 -> TF 2"),
         QStringLiteral("ABERLIC 13 campo 3 codUnidadeSubResp: outro valor"),
         QStringLiteral("ABERLIC 13 campo 4 exercicioLicitacao: outro valor"),
         QStringLiteral("ABERLIC 13 campo 5 nroProcessoLicitatorio: outro valor"),
         QStringLiteral("ABERLIC 13 campo 6 nroLote: outro valor"),
         QStringLiteral("ABERLIC 13 campo 7 codItem: outro valor"),
         QStringLiteral("ABERLIC 13 campo codUnidadeSubRespEstadual: retirado (ST 4)"),
         QStringLiteral("ABERLIC 14 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("ABERLIC 14 campo 2 codOrgaoResp: TF 3 -> TF 2"),
         QStringLiteral("ABERLIC 14 campo 3 codUnidadeSubResp: outro valor"),
         QStringLiteral("ABERLIC 14 campo 4 exercicioLicitacao: outro valor"),
         QStringLiteral("ABERLIC 14 campo 5 nroProcessoLicitatorio: outro valor"),
         QStringLiteral("ABERLIC 14 campo 6 nroLote: outro valor"),
         QStringLiteral("ABERLIC 14 campo 7 codItem: outro valor"),
         QStringLiteral("ABERLIC 14 campo 8 dtCotacao: outro valor"),
         QStringLiteral("ABERLIC 14 campo 10 vlCotPrecosUnitario: outro valor"),
         QStringLiteral("ABERLIC 14 campo 11 quantidade: outro valor"),
         QStringLiteral("ABERLIC 14 campo 12 vlMinAlienBens: outro valor"),
         QStringLiteral("ABERLIC 14 campo codUnidadeSubRespEstadual: retirado (ST 4)"),
         // RESPLIC: 2024 walks its own, over values of its own.
         QStringLiteral("RESPLIC 10 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("RESPLIC 10 campo 2 codOrgaoResp: TF 3 -> TF 2"),
         QStringLiteral("RESPLIC 10 campo 3 codUnidadeSubResp: outro valor"),
         QStringLiteral("RESPLIC 10 campo 4 exercicioLicitacao: outro valor"),
         QStringLiteral("RESPLIC 10 campo 5 nroProcessoLicitatorio: outro valor"),
         QStringLiteral("RESPLIC 10 campo 6 tipoResp: outro valor"),
         QStringLiteral("RESPLIC 10 campo 7 nroCPFResp: outro valor"),
         QStringLiteral("RESPLIC 10 campo codUnidadeSubRespEstadual: retirado (ST 4)"),
         QStringLiteral("RESPLIC 20 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("RESPLIC 20 campo 2 codOrgaoResp: TF 3 -> TF 2"),
         QStringLiteral("RESPLIC 20 campo 3 codUnidadeSubResp: outro valor"),
         QStringLiteral("RESPLIC 20 campo 4 exercicioLicitacao: outro valor"),
         QStringLiteral("RESPLIC 20 campo 5 nroProcessoLicitatorio: outro valor"),
         QStringLiteral("RESPLIC 20 campo 6 codTipoComissao: outro valor"),
         QStringLiteral("RESPLIC 20 campo 7 descricaoAtoNomeacao: outro valor"),
         QStringLiteral("RESPLIC 20 campo 8 nroAtoNomeacao: outro valor"),
         QStringLiteral("RESPLIC 20 campo 9 dataAtoNomeacao: outro valor"),
         QStringLiteral("RESPLIC 20 campo 10 inicioVigencia: outro valor"),
         QStringLiteral("RESPLIC 20 campo 11 finalVigencia: outro valor"),
         QStringLiteral("RESPLIC 20 campo 12 cpfMembroComissao: outro valor"),
         QStringLiteral("RESPLIC 20 campo 13 codAtribuicao: outro valor"),
         QStringLiteral("RESPLIC 20 campo 14 cargo: outro valor"),
         QStringLiteral("RESPLIC 20 campo 15 naturezaCargo: outro valor"),
         QStringLiteral("RESPLIC 20 campo codUnidadeSubRespEstadual: retirado (ST 4)"),
         QStringLiteral("RESPLIC 20 campo dscNaturezaCargo: retirado (ST 50)"),
         QStringLiteral("PARTLIC 10 campo 2 codOrgaoResp: TF 3 -> TF 2"),
         QStringLiteral("PARTLIC 10 campo codUnidadeSubRespEstadual: retirado (ST 4)"),
         QStringLiteral("HABLIC 10 campo 2 codOrgaoResp: TF 3 -> TF 2"),
         QStringLiteral("HABLIC 10 campo tipoCadastro: retirado (ST 1)"),
         QStringLiteral("HABLIC 10 campo codUnidadeSubRespEstadual: retirado (ST 4)"),
         QStringLiteral("HABLIC 11 campo 2 codOrgaoResp: TF 3 -> TF 2"),
         QStringLiteral("HABLIC 11 campo codUnidadeSubRespEstadual: retirado (ST 4)"),
         QStringLiteral("HABLIC 20 campo 2 codOrgaoResp: TF 3 -> ST 2"),
         QStringLiteral("HABLIC 20 campo codUnidadeSubRespEstadual: retirado (ST 4)"),
         QStringLiteral("JULGLIC 10 campo 2 codOrgaoResp: TF 3 -> TF 2"),
         QStringLiteral("JULGLIC 10 campo tipoCadastro: retirado (ST 1)"),
         QStringLiteral("JULGLIC 10 campo codUnidadeSubRespEstadual: retirado (ST 4)"),
         QStringLiteral("JULGLIC 20 campo 2 codOrgaoResp: TF 3 -> ST 2"),
         QStringLiteral("JULGLIC 20 campo tipoCadastro: retirado (ST 1)"),
         QStringLiteral("JULGLIC 20 campo codUnidadeSubRespEstadual: retirado (ST 4)"),
         QStringLiteral("JULGLIC 30 campo 2 codOrgaoResp: TF 3 -> ST 2"),
         QStringLiteral("JULGLIC 30 campo codUnidadeSubRespEstadual: retirado (ST 4)"),
         QStringLiteral("JULGLIC 40 campo 1 tipoRegistro: ST 2 -> TF 2"),
         QStringLiteral("JULGLIC 40 campo 2 codOrgaoResp: TF 3 -> TF 2"),
         QStringLiteral("JULGLIC 40 campo 6 dtJulgamento: novo (DS 8)"),
         QStringLiteral("JULGLIC 40 campo 7 presencaLicitantes: novo (ST 1)"),
         QStringLiteral("JULGLIC 40 campo 8 renunciaRecurso: novo (ST 1)"),
         QStringLiteral("JULGLIC 40 campo tipoCadastro: retirado (ST 1)"),
         QStringLiteral("JULGLIC 40 campo codUnidadeSubRespEstadual: retirado (ST 4)"),
         QStringLiteral("JULGLIC 40 campo tipoDocumento: retirado (ST 1)"),
         QStringLiteral("JULGLIC 40 campo nroDocumento: retirado (ST 14)"),
         QStringLiteral("JULGLIC 40 campo nroLote: retirado (ST 4)"),
         QStringLiteral("JULGLIC 40 campo codItem: retirado (ST 15)"),
         QStringLiteral("JULGLIC 40 campo indDesoneracaoFolha: retirado (ST 1)"),
         QStringLiteral("JULGLIC 40 campo vlGlobal: retirado (VL 14)"),
         QStringLiteral("JULGLIC 50 campo 1 tipoRegistro: TF 2 -> ST 2"),
         QStringLiteral("JULGLIC 50 campo 2 codOrgaoResp: TF 3 -> ST 2"),
         QStringLiteral("JULGLIC 50 campo 6 tipoDocumento: novo (ST 1)"),
         QStringLiteral("JULGLIC 50 campo 7 nroDocumento: novo (ST 14)"),
         QStringLiteral("JULGLIC 50 campo 8 nroLote: novo (ST 4)"),
         QStringLiteral("JULGLIC 50 campo 9 codItem: novo (ST 15)"),
         QStringLiteral("JULGLIC 50 campo 10 indDesoneracaoFolha: novo (ST 1)"),
         QStringLiteral("JULGLIC 50 campo 11 vlGlobal: novo (VL 14)"),
         QStringLiteral("JULGLIC 50 campo tipoCadastro: retirado (ST 1)"),
         QStringLiteral("JULGLIC 50 campo codUnidadeSubRespEstadual: retirado (ST 4)"),
         QStringLiteral("JULGLIC 50 campo dtJulgamento: retirado (DS 8)"),
         QStringLiteral("JULGLIC 50 campo presencaLicitantes: retirado (ST 1)"),
         QStringLiteral("JULGLIC 50 campo renunciaRecurso: retirado (ST 1)"),
         QStringLiteral("HOMOLIC 10 campo 2 codOrgaoResp: TF 3 -> TF 2"),
         QStringLiteral("HOMOLIC 10 campo tipoCadastro: retirado (ST 1)"),
         QStringLiteral("HOMOLIC 10 campo codUnidadeSubRespEstadual: retirado (ST 4)"),
         QStringLiteral("HOMOLIC 20 campo 2 codOrgaoResp: TF 3 -> ST 2"),
         QStringLiteral("HOMOLIC 20 campo tipoCadastro: retirado (ST 1)"),
         QStringLiteral("HOMOLIC 20 campo codUnidadeSubRespEstadual: retirado (ST 4)"),
         QStringLiteral("HOMOLIC 30 campo 2 codOrgaoResp: TF 3 -> ST 2"),
         QStringLiteral("HOMOLIC 30 campo codUnidadeSubRespEstadual: retirado (ST 4)"),
         QStringLiteral("HOMOLIC 40 campo 1 tipoRegistro: ST 2 -> TF 2"),
         QStringLiteral("HOMOLIC 40 campo 2 codOrgaoResp: TF 3 -> TF 2"),
         QStringLiteral("HOMOLIC 40 campo 6 dtHomologacao: novo (DS 8)"),
         QStringLiteral("HOMOLIC 40 campo 7 dtAdjudicacao: novo (DS 8)"),
         QStringLiteral("HOMOLIC 40 campo tipoCadastro: retirado (ST 1)"),
         QStringLiteral("HOMOLIC 40 campo codUnidadeSubRespEstadual: retirado (ST 4)"),
         QStringLiteral("HOMOLIC 40 campo tipoDocumento: retirado (ST 1)"),
         QStringLiteral("HOMOLIC 40 campo nroDocumento: retirado (ST 14)"),
         QStringLiteral("HOMOLIC 40 campo nroLote: retirado (ST 4)"),
         QStringLiteral("HOMOLIC 40 campo codItem: retirado (ST 15)"),
         QStringLiteral("HOMOLIC 40 campo indDesoneracaoFolha: retirado (ST 1)"),
         QStringLiteral("HOMOLIC 40 campo vlGlobal: retirado (VL 14)"),
         QStringLiteral("HOMOLIC 50 campo 1 tipoRegistro: TF 2 -> ST 2"),
         QStringLiteral("HOMOLIC 50 campo 2 codOrgaoResp: TF 3 -> ST 2"),
         QStringLiteral("HOMOLIC 50 campo 6 tipoDocumento: novo (ST 1)"),
         QStringLiteral("HOMOLIC 50 campo 7 nroDocumento: novo (ST 14)"),
         QStringLiteral("HOMOLIC 50 campo 8 nroLote: novo (ST 4)"),
         QStringLiteral("HOMOLIC 50 campo 9 codItem: novo (ST 15)"),
         QStringLiteral("HOMOLIC 50 campo 10 indDesoneracaoFolha: novo (ST 1)"),
         QStringLiteral("HOMOLIC 50 campo 11 vlGlobal: novo (VL 14)"),
         QStringLiteral("HOMOLIC 50 campo tipoCadastro: retirado (ST 1)"),
         QStringLiteral("HOMOLIC 50 campo codUnidadeSubRespEstadual: retirado (ST 4)"),
         QStringLiteral("HOMOLIC 50 campo dtHomologacao: retirado (DS 8)"),
         QStringLiteral("HOMOLIC 50 campo dtAdjudicacao: retirado (DS 8)"),
         QStringLiteral("PARELIC 10 campo 2 codOrgaoResp: TF 3 -> TF 2"),
         QStringLiteral("PARELIC 10 campo codUnidadeSubRespEstadual: retirado (ST 4)"),
         QStringLiteral("PARELIC 10 campo dscTipoParecer: retirado (ST 150)"),
         QStringLiteral("REGADESAO 10 campo 4 codOrgaoResp: TF 3 -> TF 2"),
         QStringLiteral("REGADESAO 10 campo 19 naturezaProcedimentoAdesao: novo (TF 1)"),
         QStringLiteral("REGADESAO 10 campo codUnidadeSubRespEstadual: retirado (ST 4)"),
         QStringLiteral("REGADESAO 10 campo dscTipoCriterio: retirado (ST 150)"),
         QStringLiteral("REGADESAO 11 campo 2 codOrgaoResp: TF 3 -> TF 2"),
         QStringLiteral("REGADESAO 11 campo codUnidadeSubRespEstadual: retirado (ST 4)"),
         QStringLiteral("REGADESAO 12 campo 2 codOrgaoResp: TF 3 -> TF 2"),
         QStringLiteral("REGADESAO 12 campo codUnidadeSubRespEstadual: retirado (ST 4)"),
         QStringLiteral("REGADESAO 13 campo 2 codOrgaoResp: TF 3 -> TF 2"),
         QStringLiteral("REGADESAO 13 campo codUnidadeSubRespEstadual: retirado (ST 4)"),
         QStringLiteral("REGADESAO 14 campo 2 codOrgaoResp: TF 3 -> TF 2"),
         QStringLiteral("REGADESAO 14 campo codUnidadeSubRespEstadual: retirado (ST 4)"),
         QStringLiteral("REGADESAO 20 campo 2 codOrgaoResp: TF 3 -> ST 2"),
         QStringLiteral("REGADESAO 20 campo tipoCadastro: retirado (TF 1)"),
         QStringLiteral("REGADESAO 20 campo codUnidadeSubRespEstadual: retirado (ST 4)"),
         QStringLiteral("REGADESAO 30 campo 2 codOrgaoResp: TF 3 -> ST 2"),
         QStringLiteral("REGADESAO 30 campo tipoCadastro: retirado (TF 1)"),
         QStringLiteral("REGADESAO 30 campo codUnidadeSubRespEstadual: retirado (ST 4)"),
         // DISPENSA: 2024 walks its own, over values of its own.
         QStringLiteral("DISPENSA 10 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("DISPENSA 10 campo 2 tipoCadastro: outro valor"),
         QStringLiteral("DISPENSA 10 campo 3 leiLicitacao: outro valor"),
         QStringLiteral("DISPENSA 10 campo 4 codOrgaoResp: TF 3 -> ST 2"),
         QStringLiteral("DISPENSA 10 campo 5 codUnidadeSubResp: outro valor"),
         QStringLiteral("DISPENSA 10 campo 6 codUnidadeSubRespRepetida: novo (ST 8)"),
         QStringLiteral("DISPENSA 10 campo 7 exercicioProcesso: outro valor"),
         QStringLiteral("DISPENSA 10 campo 8 nroProcesso: outro valor"),
         QStringLiteral("DISPENSA 10 campo 9 tipoProcesso: outro valor"),
         QStringLiteral("DISPENSA 10 campo 10 dtAbertura: outro valor"),
         QStringLiteral("DISPENSA 10 campo 11 naturezaObjeto: outro valor"),
         QStringLiteral("DISPENSA 10 campo 12 tipoCriterio: outro valor"),
         QStringLiteral("DISPENSA 10 campo 13 objeto: outro valor"),
         QStringLiteral("DISPENSA 10 campo 14 justificativa: outro valor"),
         QStringLiteral("DISPENSA 10 campo 15 razao: outro valor"),
         QStringLiteral("DISPENSA 10 campo 16 dtPublicacao: outro valor"),
         QStringLiteral("DISPENSA 10 campo 17 veiculoPublicacao: outro valor"),
         QStringLiteral("DISPENSA 10 campo 18 processoPorLote: outro valor"),
         QStringLiteral("DISPENSA 10 campo codUnidadeSubRespEstadual: retirado (ST 4)"),
         QStringLiteral("DISPENSA 10 campo dscCadastro: retirado (ST 150)"),
         QStringLiteral("DISPENSA 10 campo vlRecurso: retirado (VL 14)"),
         QStringLiteral("DISPENSA 10 campo linkDocumentos: retirado (ST 1000)"),
         QStringLiteral("DISPENSA 10 campo emailContato: retirado (ST 200)"),
         QStringLiteral("DISPENSA 11 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("DISPENSA 11 campo 2 codOrgaoResp: TF 3 -> TF 2"),
         QStringLiteral("DISPENSA 11 campo 3 codUnidadeSubResp: outro valor"),
         QStringLiteral("DISPENSA 11 campo 4 exercicioProcesso: outro valor"),
         QStringLiteral("DISPENSA 11 campo 5 nroProcesso: outro valor"),
         QStringLiteral("DISPENSA 11 campo 6 tipoProcesso: outro valor"),
         QStringLiteral("DISPENSA 11 campo 7 nroLote: outro valor"),
         QStringLiteral("DISPENSA 11 campo 8 dscLote: outro valor"),
         QStringLiteral("DISPENSA 11 campo codUnidadeSubRespEstadual: retirado (ST 4)"),
         QStringLiteral("DISPENSA 12 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("DISPENSA 12 campo 2 codOrgaoResp: TF 3 -> TF 2"),
         QStringLiteral("DISPENSA 12 campo 3 codUnidadeSubResp: outro valor"),
         QStringLiteral("DISPENSA 12 campo 4 exercicioProcesso: outro valor"),
         QStringLiteral("DISPENSA 12 campo 5 nroProcesso: outro valor"),
         QStringLiteral("DISPENSA 12 campo 6 tipoProcesso: outro valor"),
         QStringLiteral("DISPENSA 12 campo 7 codItem: outro valor"),
         QStringLiteral("DISPENSA 12 campo 8 nroItem: outro valor"),
         QStringLiteral("DISPENSA 12 campo codUnidadeSubRespEstadual: retirado (ST 4)"),
         QStringLiteral("DISPENSA 13 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("DISPENSA 13 campo 2 codOrgaoResp: TF 3 -> TF 2"),
         QStringLiteral("DISPENSA 13 campo 3 codUnidadeSubResp: outro valor"),
         QStringLiteral("DISPENSA 13 campo 4 exercicioProcesso: outro valor"),
         QStringLiteral("DISPENSA 13 campo 5 nroProcesso: outro valor"),
         QStringLiteral("DISPENSA 13 campo 6 tipoProcesso: outro valor"),
         QStringLiteral("DISPENSA 13 campo 7 nroLote: outro valor"),
         QStringLiteral("DISPENSA 13 campo 8 codItem: outro valor"),
         QStringLiteral("DISPENSA 13 campo codUnidadeSubRespEstadual: retirado (ST 4)"),
         QStringLiteral("DISPENSA 14 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("DISPENSA 14 campo 2 codOrgaoResp: TF 3 -> TF 2"),
         QStringLiteral("DISPENSA 14 campo 3 codUnidadeSubResp: outro valor"),
         QStringLiteral("DISPENSA 14 campo 4 exercicioProcesso: outro valor"),
         QStringLiteral("DISPENSA 14 campo 5 nroProcesso: outro valor"),
         QStringLiteral("DISPENSA 14 campo 6 tipoProcesso: outro valor"),
         QStringLiteral("DISPENSA 14 campo 7 tipoResp: outro valor"),
         QStringLiteral("DISPENSA 14 campo 8 nroCPFResp: outro valor"),
         QStringLiteral("DISPENSA 14 campo codUnidadeSubRespEstadual: retirado (ST 4)"),
         QStringLiteral("DISPENSA 15 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("DISPENSA 15 campo 2 codOrgaoResp: TF 3 -> TF 2"),
         QStringLiteral("DISPENSA 15 campo 3 codUnidadeSubResp: outro valor"),
         QStringLiteral("DISPENSA 15 campo 4 exercicioProcesso: outro valor"),
         QStringLiteral("DISPENSA 15 campo 5 nroProcesso: outro valor"),
         QStringLiteral("DISPENSA 15 campo 6 tipoProcesso: outro valor"),
         QStringLiteral("DISPENSA 15 campo 7 nroLote: outro valor"),
         QStringLiteral("DISPENSA 15 campo 8 codItem: outro valor"),
         QStringLiteral("DISPENSA 15 campo 9 vlCotPrecosUnitario: outro valor"),
         QStringLiteral("DISPENSA 15 campo 10 quantidade: outro valor"),
         QStringLiteral("DISPENSA 15 campo codUnidadeSubRespEstadual: retirado (ST 4)"),
         QStringLiteral("DISPENSA 17: só neste ano"),
         QStringLiteral("DISPENSA 20 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("DISPENSA 20 campo 2 codOrgaoResp: TF 3 -> TF 2"),
         QStringLiteral("DISPENSA 20 campo 3 codUnidadeSubResp: outro valor"),
         QStringLiteral("DISPENSA 20 campo 4 exercicioProcesso: outro valor"),
         QStringLiteral("DISPENSA 20 campo 5 nroProcesso: outro valor"),
         QStringLiteral("DISPENSA 20 campo 6 tipoProcesso: outro valor"),
         QStringLiteral("DISPENSA 20 campo 7 tipoDocumento: outro valor"),
         QStringLiteral("DISPENSA 20 campo 8 nroDocumento: outro valor"),
         QStringLiteral("DISPENSA 20 campo 9 dtCredenciamento: outro valor"),
         QStringLiteral("DISPENSA 20 campo 10 nroLote: outro valor"),
         QStringLiteral("DISPENSA 20 campo 11 codItem: outro valor"),
         QStringLiteral("DISPENSA 20 campo 12 nroInscricaoEstadual: outro valor"),
         QStringLiteral("DISPENSA 20 campo 13 ufInscricaoEstadual: outro valor"),
         QStringLiteral("DISPENSA 20 campo 14 nroCertidaoInss: outro valor"),
         QStringLiteral("DISPENSA 20 campo 15 dtEmissaoCertidaoInss: outro valor"),
         QStringLiteral("DISPENSA 20 campo 16 dtValidadeCertidaoInss: outro valor"),
         QStringLiteral("DISPENSA 20 campo 17 nroCertidaoFgts: outro valor"),
         QStringLiteral("DISPENSA 20 campo 18 dtEmissaoCertidaoFgts: outro valor"),
         QStringLiteral("DISPENSA 20 campo 19 dtValidadeCertidaoFgts: outro valor"),
         QStringLiteral("DISPENSA 20 campo 20 nroCertidaoCndt: outro valor"),
         QStringLiteral("DISPENSA 20 campo 21 dtEmissaoCertidaoCndt: outro valor"),
         QStringLiteral("DISPENSA 20 campo 22 dtValidadeCertidaoCndt: outro valor"),
         QStringLiteral("DISPENSA 20 campo codUnidadeSubRespEstadual: retirado (ST 4)"),
         QStringLiteral("DISPENSA 30 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("DISPENSA 30 campo 2 codOrgaoResp: TF 3 -> TF 2"),
         QStringLiteral("DISPENSA 30 campo 3 codUnidadeSubResp: outro valor"),
         QStringLiteral("DISPENSA 30 campo 4 exercicioProcesso: outro valor"),
         QStringLiteral("DISPENSA 30 campo 5 nroProcesso: outro valor"),
         QStringLiteral("DISPENSA 30 campo 6 tipoProcesso: outro valor"),
         QStringLiteral("DISPENSA 30 campo 7 tipoDocumento: outro valor"),
         QStringLiteral("DISPENSA 30 campo 8 nroDocumento: outro valor"),
         QStringLiteral("DISPENSA 30 campo 9 nroLote: outro valor"),
         QStringLiteral("DISPENSA 30 campo 10 codItem: outro valor"),
         QStringLiteral("DISPENSA 30 campo 11 vlPercentual: outro valor"),
         QStringLiteral("DISPENSA 30 campo codUnidadeSubRespEstadual: retirado (ST 4)"),
         // EXEOBRAS: 2024's works code is the works' own, without the
         // contract's number and year.
         QStringLiteral("EXEOBRAS 10 campo 11 codObra: outro valor"),
         QStringLiteral("EXEOBRAS 20 campo 11 codObra: outro valor"),
         // BALANCETE: 2024's type-29 detail ends with the debt's code (the
         // journal's, else by the account's group), without the contract and
         // the law of a consolidated debt.
         QStringLiteral("BALANCETE 29 campo 3 dividaConsolidada: outro valor"),
         QStringLiteral("BALANCETE 29 campo nroContratoDivida: retirado (ST 0)"),
         QStringLiteral("BALANCETE 29 campo dtAssinaturaContrato: retirado (ST 0)"),
         QStringLiteral("BALANCETE 29 campo nroLeiAutorizacao: retirado (ST 0)"),
         QStringLiteral("BALANCETE 29 campo dtLeiAutorizacao: retirado (ST 0)"),
         // The accounting statements and RPSD: every amount of VL 15; BP's
         // record 10 with the biological assets before those kept for sale,
         // and record 71 with the source of three digits and the former
         // source as text of seven.
         QStringLiteral("BO 10 campo 3 VL_REC_TRIBUTARIA: VL 14 -> VL 15"),
         QStringLiteral("BO 10 campo 4 VL_REC_CONTRIBUICOES: VL 14 -> VL 15"),
         QStringLiteral("BO 10 campo 5 VL_REC_PATRIMONIAL: VL 14 -> VL 15"),
         QStringLiteral("BO 10 campo 6 VL_REC_AGROPECUARIA: VL 14 -> VL 15"),
         QStringLiteral("BO 10 campo 7 VL_REC_INDUSTRIAL: VL 14 -> VL 15"),
         QStringLiteral("BO 10 campo 8 VL_REC_SERVICOS: VL 14 -> VL 15"),
         QStringLiteral("BO 10 campo 9 VL_TRANSF_CORRENTES: VL 14 -> VL 15"),
         QStringLiteral("BO 10 campo 10 VL_OUTRAS_REC_CORRENTES: VL 14 -> VL 15"),
         QStringLiteral("BO 10 campo 11 VL_OPERACOES_CREDITO: VL 14 -> VL 15"),
         QStringLiteral("BO 10 campo 12 VL_ALIENACAO_BENS: VL 14 -> VL 15"),
         QStringLiteral("BO 10 campo 13 VL_AMORTIZA_EMPRESTIMO: VL 14 -> VL 15"),
         QStringLiteral("BO 10 campo 14 VL_TRANSF_CAPITAL: VL 14 -> VL 15"),
         QStringLiteral("BO 10 campo 15 VL_OUTRAS_REC_CAPITAL: VL 14 -> VL 15"),
         QStringLiteral("BO 10 campo 16 VL_RECUR_ARRECA_EXERC_ANT: VL 14 -> VL 15"),
         QStringLiteral("BO 10 campo 17 VL_OPC_REFINA_INTER_MOBIL: VL 14 -> VL 15"),
         QStringLiteral("BO 10 campo 18 VL_OPC_REFINA_INTER_CONTR: VL 14 -> VL 15"),
         QStringLiteral("BO 10 campo 19 VL_OPC_REFINA_EXTER_MOBIL: VL 14 -> VL 15"),
         QStringLiteral("BO 10 campo 20 VL_OPC_REFINA_EXTER_CONTR: VL 14 -> VL 15"),
         QStringLiteral("BO 10 campo 21 VL_DEFICIT: VL 14 -> VL 15"),
         QStringLiteral("BO 10 campo 22 VL_TOTAL_QUADRO_RECEITA: VL 14 -> VL 15"),
         QStringLiteral("BO 20 campo 3 VL_SALDO_EX_ANT_SUPER_FINAN: VL 14 -> VL 15"),
         QStringLiteral("BO 20 campo 4 VL_TOTAL_SALDO_EXERC_ANT: VL 14 -> VL 15"),
         QStringLiteral("BO 30 campo 3 VL_PESSOAL_ENCAR_SOCIAIS: VL 14 -> VL 15"),
         QStringLiteral("BO 30 campo 4 VL_JUROS_ENCAR_DIVIDAS: VL 14 -> VL 15"),
         QStringLiteral("BO 30 campo 5 VL_OUTRAS_DESP_CORRENTES: VL 14 -> VL 15"),
         QStringLiteral("BO 30 campo 6 VL_INVESTIMENTOS: VL 14 -> VL 15"),
         QStringLiteral("BO 30 campo 7 VL_INVER_FINANCEIRA: VL 14 -> VL 15"),
         QStringLiteral("BO 30 campo 8 VL_AMORTIZA_DIVIDA: VL 14 -> VL 15"),
         QStringLiteral("BO 30 campo 9 VL_RESERVA_CONTINGENCIA: VL 14 -> VL 15"),
         QStringLiteral("BO 30 campo 10 VL_RESERVA_RPPS: VL 14 -> VL 15"),
         QStringLiteral("BO 30 campo 11 VL_AMORT_DIVIDA_INTER_MOBIL: VL 14 -> VL 15"),
         QStringLiteral("BO 30 campo 12 VL_AMORT_DIVIDA_INTER_CONTRAT: VL 14 -> VL 15"),
         QStringLiteral("BO 30 campo 13 VL_AMORT_DIVIDA_EXTER_MOBIL: VL 14 -> VL 15"),
         QStringLiteral("BO 30 campo 14 VL_AMORT_DIVIDA_EXTER_CONTRAT: VL 14 -> VL 15"),
         QStringLiteral("BO 30 campo 15 VL_SUPERAVIT: VL 14 -> VL 15"),
         QStringLiteral("BO 30 campo 16 VL_TOTAL_QUADRO_DESPESA: VL 14 -> VL 15"),
         QStringLiteral("BO 40 campo 3 VL_RPNP_PESSOAL_ENCAR_SOCIAIS: VL 14 -> VL 15"),
         QStringLiteral("BO 40 campo 4 VL_RPNP_JUROS_ENCAR_DIVIDAS: VL 14 -> VL 15"),
         QStringLiteral("BO 40 campo 5 VL_RPNP_OUTRAS_DESP_CORRENTES: VL 14 -> VL 15"),
         QStringLiteral("BO 40 campo 6 VL_RPNP_INVESTIMENTOS: VL 14 -> VL 15"),
         QStringLiteral("BO 40 campo 7 VL_RPNP_INVER_FINANCEIRA: VL 14 -> VL 15"),
         QStringLiteral("BO 40 campo 8 VL_RPNP_AMORTIZA_DIVIDA: VL 14 -> VL 15"),
         QStringLiteral("BO 40 campo 9 VL_TOTAL_EXECU_RPNP: VL 14 -> VL 15"),
         QStringLiteral("BO 50 campo 3 VL_RPP_PESSOAL_ENCAR_SOCIAIS: VL 14 -> VL 15"),
         QStringLiteral("BO 50 campo 4 VL_RPP_JUROS_ENCAR_DIVIDAS: VL 14 -> VL 15"),
         QStringLiteral("BO 50 campo 5 VL_RPP_OUTRAS_DESP_CORRENTES: VL 14 -> VL 15"),
         QStringLiteral("BO 50 campo 6 VL_RPP_INVESTIMENTOS: VL 14 -> VL 15"),
         QStringLiteral("BO 50 campo 7 VL_RPP_INVER_FINANCEIRA: VL 14 -> VL 15"),
         QStringLiteral("BO 50 campo 8 VL_RPP_AMORTIZA_DIVIDA: VL 14 -> VL 15"),
         QStringLiteral("BO 50 campo 9 VL_TOTAL_EXECU_RPP: VL 14 -> VL 15"),
         QStringLiteral("BF 10 campo 2 VL_RECORC_RECUR_NAO_VINC: VL 14 -> VL 15"),
         QStringLiteral("BF 10 campo 3 VL_RECORC_RECUR_VINC_EDU: VL 14 -> VL 15"),
         QStringLiteral("BF 10 campo 4 VL_RECORC_RECUR_VINC_SAU: VL 14 -> VL 15"),
         QStringLiteral("BF 10 campo 5 VL_RECORC_RECUR_VINC_ASSISTSOC: VL 14 -> VL 15"),
         QStringLiteral("BF 10 campo 6 VL_RECORC_DEMAIS_VINC_TRANSF: VL 14 -> VL 15"),
         QStringLiteral("BF 10 campo 7 VL_RECORC_DEMAIS_VINC_LEGAIS: VL 14 -> VL 15"),
         QStringLiteral("BF 10 campo 8 VL_RECORC_OUTRAS_VINC: VL 14 -> VL 15"),
         QStringLiteral("BF 10 campo 9 VL_RECORC_RECUR_VINC_RPPS_CAP: VL 14 -> VL 15"),
         QStringLiteral("BF 10 campo 10 VL_RECORC_RECUR_VINC_RPPS_REP: VL 14 -> VL 15"),
         QStringLiteral("BF 10 campo 11 VL_RECORC_RECUR_VINC_RPPS_TAXA: VL 14 -> VL 15"),
         QStringLiteral("BF 10 campo 12 VL_TRANSF_FINAN_EXEC_ORC: VL 14 -> VL 15"),
         QStringLiteral("BF 10 campo 13 VL_TRANSF_FINAN_IND_EXEC_ORC: VL 14 -> VL 15"),
         QStringLiteral("BF 10 campo 14 VL_TRANSF_FINAN_APORTES_RPPS: VL 14 -> VL 15"),
         QStringLiteral("BF 10 campo 15 VL_RECORC_RESG_INV_APLIC_FINAN: VL 14 -> VL 15"),
         QStringLiteral("BF 10 campo 16 VL_DESBLOQ_VALOR_CAIXA: VL 14 -> VL 15"),
         QStringLiteral("BF 10 campo 17 VL_INSCRICAO_RPNP: VL 14 -> VL 15"),
         QStringLiteral("BF 10 campo 18 VL_INSCRICAO_RPP: VL 14 -> VL 15"),
         QStringLiteral("BF 10 campo 19 VL_DEPO_RESTIT_VINC: VL 14 -> VL 15"),
         QStringLiteral("BF 10 campo 20 VL_OUTROS_RECEB_EXTRAORC: VL 14 -> VL 15"),
         QStringLiteral("BF 10 campo 21 VL_SALDO_EX_ANT_CX_EQUI_CX: VL 14 -> VL 15"),
         QStringLiteral("BF 10 campo 22 VL_SALDO_EXERC_ANT_CAIXA_RPPS: VL 14 -> VL 15"),
         QStringLiteral("BF 10 campo 23 VL_SALDO_EX_ANT_DP_REST_VINC: VL 14 -> VL 15"),
         QStringLiteral("BF 10 campo 24 VL_TOTAL_INGRESSOS: VL 14 -> VL 15"),
         QStringLiteral("BF 20 campo 2 VL_DESORC_RECUR_NAO_VINC: VL 14 -> VL 15"),
         QStringLiteral("BF 20 campo 3 VL_DESORC_RECUR_VINC_EDU: VL 14 -> VL 15"),
         QStringLiteral("BF 20 campo 4 VL_DESORC_RECUR_VINC_SAU: VL 14 -> VL 15"),
         QStringLiteral("BF 20 campo 5 VL_DESORC_RECUR_VINC_ASSISTSOC: VL 14 -> VL 15"),
         QStringLiteral("BF 20 campo 6 VL_DESORC_DEMAIS_VINC_TRANSF: VL 14 -> VL 15"),
         QStringLiteral("BF 20 campo 7 VL_DESORC_DEMAIS_VINC_LEGAIS: VL 14 -> VL 15"),
         QStringLiteral("BF 20 campo 8 VL_DESORC_OUTRAS_VINC: VL 14 -> VL 15"),
         QStringLiteral("BF 20 campo 9 VL_DESORC_RECUR_VINC_RPPS_CAP: VL 14 -> VL 15"),
         QStringLiteral("BF 20 campo 10 VL_DESORC_RECUR_VINC_RPPS_REP: VL 14 -> VL 15"),
         QStringLiteral("BF 20 campo 11 VL_DESORC_RECUR_VINC_RPPS_TAXA: VL 14 -> VL 15"),
         QStringLiteral("BF 20 campo 12 VL_TRANSF_FINAN_EXEC_ORC: VL 14 -> VL 15"),
         QStringLiteral("BF 20 campo 13 VL_TRANSF_FINAN_IND_EXEC_ORC: VL 14 -> VL 15"),
         QStringLiteral("BF 20 campo 14 VL_TRANSF_FINAN_APORTES_RPPS: VL 14 -> VL 15"),
         QStringLiteral("BF 20 campo 15 VL_TRANSF_INV_APLIC_FINAN: VL 14 -> VL 15"),
         QStringLiteral("BF 20 campo 16 VL_DESBLOQ_VALOR_CAIXA: VL 14 -> VL 15"),
         QStringLiteral("BF 20 campo 17 VL_PAGTO_RPNP: VL 14 -> VL 15"),
         QStringLiteral("BF 20 campo 18 VL_PAGTO_RPP: VL 14 -> VL 15"),
         QStringLiteral("BF 20 campo 19 VL_PAGTO_DEPO_RESTIT_VINC: VL 14 -> VL 15"),
         QStringLiteral("BF 20 campo 20 VL_OUTROS_PAGTO_EXTRAORC: VL 14 -> VL 15"),
         QStringLiteral("BF 20 campo 21 VL_SALDO_EX_ATU_CX_EQ_CX: VL 14 -> VL 15"),
         QStringLiteral("BF 20 campo 22 VL_SALDO_EXERC_ANT_CAIXA_RPPS: VL 14 -> VL 15"),
         QStringLiteral("BF 20 campo 23 VL_SALDO_EX_ATU_DP_REST_VINC: VL 14 -> VL 15"),
         QStringLiteral("BF 20 campo 24 VL_TOTAL_DISPENDIOS: VL 14 -> VL 15"),
         QStringLiteral("BP 10 campo 2 VL_ATV_CIRC_CAIXA: VL 14 -> VL 15"),
         QStringLiteral("BP 10 campo 3 VL_ATV_CIRC_CRED: VL 14 -> VL 15"),
         QStringLiteral("BP 10 campo 4 VL_ATV_CIRC_DEMAIS_CRED: VL 14 -> VL 15"),
         QStringLiteral("BP 10 campo 5 VL_ATV_CIRC_INVEST_APLIC: VL 14 -> VL 15"),
         QStringLiteral("BP 10 campo 6 VL_ATV_CIRC_ESTOQUES: VL 14 -> VL 15"),
         QStringLiteral("BP 10 campo 7 VL_ATV_CIRC_ATIVO_BIO: VL 14 -> VL 15"),
         QStringLiteral("BP 10 campo 8 VL_ATV_CIRC_MANTI_VENDA: VL 14 -> VL 15"),
         QStringLiteral("BP 10 campo 9 VL_ATV_CIRC_VPD_ANTECIP: VL 14 -> VL 15"),
         QStringLiteral("BP 10 campo 10 VL_ATV_NCIRC_RLP: VL 14 -> VL 15"),
         QStringLiteral("BP 10 campo 11 VL_ATV_NCIRC_INVESTIM: VL 14 -> VL 15"),
         QStringLiteral("BP 10 campo 12 VL_ATV_NCIRC_IMOBILIZADO: VL 14 -> VL 15"),
         QStringLiteral("BP 10 campo 13 VL_ATV_NCIRC_INTANGIVEL: VL 14 -> VL 15"),
         QStringLiteral("BP 10 campo 14 totalAtivo: VL 14 -> VL 15"),
         QStringLiteral("BP 20 campo 2 VL_PASS_CIRC_OBRIG_TRAB_PREV: VL 14 -> VL 15"),
         QStringLiteral("BP 20 campo 3 VL_PASS_CIRC_EMPREST_FINANC: VL 14 -> VL 15"),
         QStringLiteral("BP 20 campo 4 VL_PASS_CIRC_FORNEC: VL 14 -> VL 15"),
         QStringLiteral("BP 20 campo 5 VL_PASS_CIRC_OBRIG_FISCAIS: VL 14 -> VL 15"),
         QStringLiteral("BP 20 campo 6 VL_PASS_CIRC_TRANSF_FISCAIS: VL 14 -> VL 15"),
         QStringLiteral("BP 20 campo 7 VL_PASS_CIRC_PROVISOES: VL 14 -> VL 15"),
         QStringLiteral("BP 20 campo 8 VL_PASS_CIRC_DEMAIS_OBRIG: VL 14 -> VL 15"),
         QStringLiteral("BP 20 campo 9 VL_PASS_NCIRC_OBRIG_TRAB_PREV: VL 14 -> VL 15"),
         QStringLiteral("BP 20 campo 10 VL_PASS_NCIRC_EMPREST_FINANC: VL 14 -> VL 15"),
         QStringLiteral("BP 20 campo 11 VL_PASS_NCIRC_FORNEC: VL 14 -> VL 15"),
         QStringLiteral("BP 20 campo 12 VL_PASS_NCIRC_OBRIG_FISCAIS: VL 14 -> VL 15"),
         QStringLiteral("BP 20 campo 13 VL_PASS_NCIRC_TRANSF_FISCAIS: VL 14 -> VL 15"),
         QStringLiteral("BP 20 campo 14 VL_PASS_NCIRC_PROVISOES: VL 14 -> VL 15"),
         QStringLiteral("BP 20 campo 15 VL_PASS_NCIRC_DEMAIS_OBRIG: VL 14 -> VL 15"),
         QStringLiteral("BP 20 campo 16 VL_PASS_NCIRC_RESULT_DIF: VL 14 -> VL 15"),
         QStringLiteral("BP 20 campo 17 VL_PATLIQ_PATSOC_CAPSOC: VL 14 -> VL 15"),
         QStringLiteral("BP 20 campo 18 VL_PATLIQ_ADIANTAMENTO: VL 14 -> VL 15"),
         QStringLiteral("BP 20 campo 19 VL_PATLIQ_RESERV_CAP: VL 14 -> VL 15"),
         QStringLiteral("BP 20 campo 20 VL_PATLIQ_AJUSTES: VL 14 -> VL 15"),
         QStringLiteral("BP 20 campo 21 VL_PATLIQ_RESERV_LUC: VL 14 -> VL 15"),
         QStringLiteral("BP 20 campo 22 VL_PATLIQ_DEMAIS_RESERV: VL 14 -> VL 15"),
         QStringLiteral("BP 20 campo 23 VL_PATLIQ_RESULT_EXER: VL 14 -> VL 15"),
         QStringLiteral("BP 20 campo 24 VL_PATLIQ_RESULT_EXER_ANT: VL 14 -> VL 15"),
         QStringLiteral("BP 20 campo 25 VL_PATLIQ_ACOES_COTAS: VL 14 -> VL 15"),
         QStringLiteral("BP 20 campo 26 totalPassivo: VL 14 -> VL 15"),
         QStringLiteral("BP 30 campo 2 VL_ATIVO_FINANC: VL 14 -> VL 15"),
         QStringLiteral("BP 30 campo 3 VL_ATIVO_PERM: VL 14 -> VL 15"),
         QStringLiteral("BP 30 campo 4 VL_TOT_ATV_FINAN_PERM: VL 14 -> VL 15"),
         QStringLiteral("BP 40 campo 2 VL_PASS_FINANC: VL 14 -> VL 15"),
         QStringLiteral("BP 40 campo 3 VL_PASS_PERM: VL 14 -> VL 15"),
         QStringLiteral("BP 40 campo 4 VL_TOT_PASS_FINAN_PERM: VL 14 -> VL 15"),
         QStringLiteral("BP 50 campo 2 VL_SALDO_PATRIM: VL 14 -> VL 15"),
         QStringLiteral("BP 60 campo 2 VL_ATOS_ATV_GAR_CONTRGAR: VL 14 -> VL 15"),
         QStringLiteral("BP 60 campo 3 VL_ATOS_ATV_DIREIT_CONV: VL 14 -> VL 15"),
         QStringLiteral("BP 60 campo 4 VL_ATOS_ATV_DIREIT_CONTR: VL 14 -> VL 15"),
         QStringLiteral("BP 60 campo 5 VL_ATOS_ATV_DEMAN_JUDIC: VL 14 -> VL 15"),
         QStringLiteral("BP 60 campo 6 VL_ATOS_ATV_OUTROS: VL 14 -> VL 15"),
         QStringLiteral("BP 60 campo 7 VL_ATOS_PASS_GAR_CONTRGAR: VL 14 -> VL 15"),
         QStringLiteral("BP 60 campo 8 VL_ATOS_PASS_OBRIG_CONV: VL 14 -> VL 15"),
         QStringLiteral("BP 60 campo 9 VL_ATOS_PASS_OBRIG_CONTR: VL 14 -> VL 15"),
         QStringLiteral("BP 60 campo 10 VL_ATOS_PASS_DEMAN_JUDIC: VL 14 -> VL 15"),
         QStringLiteral("BP 60 campo 11 VL_ATOS_PASS_OUTROS: VL 14 -> VL 15"),
         QStringLiteral("BP 70 campo 2 VL_TOTAL_SUPDEF_FINANC: VL 14 -> VL 15"),
         QStringLiteral("BP 71 campo 2 COD_FONTE_RECURSOS: IN 7 -> IN 3"),
         QStringLiteral("BP 71 campo 3 COD_FONTE_RECURSOS23: outro valor"),
         QStringLiteral("BP 71 campo 4 VL_SUPDEF_POR_FONTE: VL 14 -> VL 15"),
         QStringLiteral("DVP 10 campo 2 VL_IMPOSTOS: VL 14 -> VL 15"),
         QStringLiteral("DVP 10 campo 3 VL_CONTRIBUICOES: VL 14 -> VL 15"),
         QStringLiteral("DVP 10 campo 4 VL_EXPLORACAO_VENDA: VL 14 -> VL 15"),
         QStringLiteral("DVP 10 campo 5 VL_AUMENT_FINANCEIRAS: VL 14 -> VL 15"),
         QStringLiteral("DVP 10 campo 6 VL_TRANSF_DELEG_RECEBIDAS: VL 14 -> VL 15"),
         QStringLiteral("DVP 10 campo 7 VL_VALORIZ_ATV_DESINC_PASS: VL 14 -> VL 15"),
         QStringLiteral("DVP 10 campo 8 VL_OUTRAS_AUMENT: VL 14 -> VL 15"),
         QStringLiteral("DVP 10 campo 9 VL_TOTAL_AUMENT: VL 14 -> VL 15"),
         QStringLiteral("DVP 20 campo 2 VL_DIMINUT_PESSO_ENCARG: VL 14 -> VL 15"),
         QStringLiteral("DVP 20 campo 3 VL_BENEF_PREVI_ASSIST: VL 14 -> VL 15"),
         QStringLiteral("DVP 20 campo 4 VL_SERVI_CAPIT_FIXO: VL 14 -> VL 15"),
         QStringLiteral("DVP 20 campo 5 VL_DIMINUT_FINANCEIRAS: VL 14 -> VL 15"),
         QStringLiteral("DVP 20 campo 6 VL_TRANSF_DELEG_CONCED: VL 14 -> VL 15"),
         QStringLiteral("DVP 20 campo 7 VL_DESVAL_ATV_INCORP_PASS: VL 14 -> VL 15"),
         QStringLiteral("DVP 20 campo 8 VL_DIMINUT_TRIBUT: VL 14 -> VL 15"),
         QStringLiteral("DVP 20 campo 9 VL_MERCAD_VEND_SERV_PREST: VL 14 -> VL 15"),
         QStringLiteral("DVP 20 campo 10 VL_OUTRAS_DIMINUT: VL 14 -> VL 15"),
         QStringLiteral("DVP 20 campo 11 VL_TOTAL_DIMINUT: VL 14 -> VL 15"),
         QStringLiteral("DVP 30 campo 2 VL_RESULT_PATRIM: VL 14 -> VL 15"),
         QStringLiteral("DFC 10 campo 2 VL_REC_TRIBUTARIA: VL 14 -> VL 15"),
         QStringLiteral("DFC 10 campo 3 VL_REC_CONTRIBUICAO: VL 14 -> VL 15"),
         QStringLiteral("DFC 10 campo 4 VL_REC_PATRIMONIAL: VL 14 -> VL 15"),
         QStringLiteral("DFC 10 campo 5 VL_REC_AGROPECUARIA: VL 14 -> VL 15"),
         QStringLiteral("DFC 10 campo 6 VL_REC_INDUSTRIAL: VL 14 -> VL 15"),
         QStringLiteral("DFC 10 campo 7 VL_REC_SERVICOS: VL 14 -> VL 15"),
         QStringLiteral("DFC 10 campo 8 VL_REMUN_DISPONIB: VL 14 -> VL 15"),
         QStringLiteral("DFC 10 campo 9 VL_OUTRAS_RECEITAS: VL 14 -> VL 15"),
         QStringLiteral("DFC 10 campo 10 VL_TRANSF_RECEBIDAS: VL 14 -> VL 15"),
         QStringLiteral("DFC 10 campo 11 VL_OUTROS_INGR_OPER: VL 14 -> VL 15"),
         QStringLiteral("DFC 10 campo 12 VL_TOTAL_INGR_OPER: VL 14 -> VL 15"),
         QStringLiteral("DFC 20 campo 2 VL_DESEM_PESS_DESP: VL 14 -> VL 15"),
         QStringLiteral("DFC 20 campo 3 VL_DESEM_JUROS_ENC_DIV: VL 14 -> VL 15"),
         QStringLiteral("DFC 20 campo 4 VL_DESEM_TRANSF_CONCED: VL 14 -> VL 15"),
         QStringLiteral("DFC 20 campo 5 VL_OUTROS_DESEM_OPER: VL 14 -> VL 15"),
         QStringLiteral("DFC 20 campo 6 VL_TOTAL_DESEM_OPER: VL 14 -> VL 15"),
         QStringLiteral("DFC 30 campo 2 VL_FLUXO_LIQUIDO_OPER: VL 14 -> VL 15"),
         QStringLiteral("DFC 40 campo 2 VL_ALIENACAO_BENS: VL 14 -> VL 15"),
         QStringLiteral("DFC 40 campo 3 VL_AMORT_EMPREST_FIN_CONC: VL 14 -> VL 15"),
         QStringLiteral("DFC 40 campo 4 VL_OUTROS_INGR_INVEST: VL 14 -> VL 15"),
         QStringLiteral("DFC 40 campo 5 VL_TOTAL_INGR_INVEST: VL 14 -> VL 15"),
         QStringLiteral("DFC 50 campo 2 VL_AQUI_ATV_NAO_CIRC: VL 14 -> VL 15"),
         QStringLiteral("DFC 50 campo 3 VL_CONCESS_EMPREST_FINAN: VL 14 -> VL 15"),
         QStringLiteral("DFC 50 campo 4 VL_OUTROS_DESEM_INVEST: VL 14 -> VL 15"),
         QStringLiteral("DFC 50 campo 5 VL_TOTAL_DESEM_INVEST: VL 14 -> VL 15"),
         QStringLiteral("DFC 60 campo 2 VL_FLUXO_LIQUIDO_INVEST: VL 14 -> VL 15"),
         QStringLiteral("DFC 70 campo 2 VL_OPERA_CRED: VL 14 -> VL 15"),
         QStringLiteral("DFC 70 campo 3 VL_INTEGRA_DEPEND: VL 14 -> VL 15"),
         QStringLiteral("DFC 70 campo 4 VL_OUTROS_INGR_FINAN: VL 14 -> VL 15"),
         QStringLiteral("DFC 70 campo 5 VL_TOTAL_INGR_FINAN: VL 14 -> VL 15"),
         QStringLiteral("DFC 80 campo 2 VL_AMORT_REFINAN_DIV: VL 14 -> VL 15"),
         QStringLiteral("DFC 80 campo 3 VL_OUTROS_DESEM_FINAN: VL 14 -> VL 15"),
         QStringLiteral("DFC 80 campo 4 VL_TOTAL_DESEM_FINAN: VL 14 -> VL 15"),
         QStringLiteral("DFC 90 campo 2 VL_FLUXO_LIQUIDO_FINAN: VL 14 -> VL 15"),
         QStringLiteral("DFC 100 campo 2 VL_GER_LIQUIDA_CAIXA: VL 14 -> VL 15"),
         QStringLiteral("DFC 110 campo 2 VL_CAIXA_INICIAL: VL 14 -> VL 15"),
         QStringLiteral("DFC 110 campo 3 VL_CAIXA_FINAL: VL 14 -> VL 15"),
         QStringLiteral("RPSD 10 campo 10 vlPago: VL 14 -> VL 15"),
         QStringLiteral("RPSD 11 campo 5 vlPago: VL 14 -> VL 15"),
         // The procurement records 2024 has not.
         QStringLiteral("HOMOLIC 60: retirado"),
         QStringLiteral("DISPENSA 16: retirado"),
         // LICOBRAS: 2024's tender file of works has no records.
         QStringLiteral("LICOBRAS 10: retirado"),
         QStringLiteral("LICOBRAS 20: retirado"),
     }},
};

// The fields that a record of the tables names more than once.
QStringList Nomes_Repetidos(const std::vector<TTabelaRegistro>& tabelas)
{
    QStringList r;
    for (const TTabelaRegistro& t : tabelas) {
        QSet<QString> vistos;
        for (const TDescricaoCampo& c : t.campos)
            if (vistos.contains(c.nome))
                r << t.arquivo + QLatin1Char(' ') + t.registro + QLatin1Char(' ') + c.nome;
            else
                vistos.insert(c.nome);
    }
    return r;
}

struct RegistrosAnos : ::testing::TestWithParam<Passo> {};

TEST_P(RegistrosAnos, TheFieldsThatDifferFromTheNextNewerYearAreTheLayoutsDifferences)
{
    const Passo& p = GetParam();
    const QStringList d = Diferencas_Campos(p.perfilMaisNovo().registros, p.perfil().registros);
    std::cout << p.ano << " against " << p.maisNovo << ":\n";
    for (const QString& linha : d)
        std::cout << "  " << linha.toStdString() << "\n";
    EXPECT_EQ(d, p.esperadas);
}

INSTANTIATE_TEST_SUITE_P(Passos, RegistrosAnos, ::testing::ValuesIn(kPassos),
                         [](const auto& info) { return std::string("Ano") + info.param.ano; });

// The records of `arquivos` among `tabelas`.
std::vector<TTabelaRegistro> Dos_Arquivos(const std::vector<TTabelaRegistro>& tabelas, const QStringList& arquivos)
{
    std::vector<TTabelaRegistro> r;
    for (const TTabelaRegistro& t : tabelas)
        if (arquivos.contains(t.arquivo))
            r.push_back(t);
    return r;
}

// 2023's adhesion and waiver files against 2024's, while 2023 lists the
// tables of only some of its files.
TEST(RegistrosAnos2023, TheAdhesionAndWaiverFieldsThatDifferFrom2024AreTheLayoutsDifferences)
{
    const QStringList arquivos{QStringLiteral("REGADESAO"), QStringLiteral("DISPENSA")};
    // Each year takes these values by functions of its own: the fields are
    // compared by name, kind and width.
    QStringList d = Diferencas_Campos(Dos_Arquivos(Perfil2024().registros, arquivos),
                                      Dos_Arquivos(Perfil2023().registros, arquivos));
    d.removeIf([](const QString& linha) { return linha.endsWith(QLatin1String(": outro valor")); });
    std::cout << "2023 against 2024:\n";
    for (const QString& linha : d)
        std::cout << "  " << linha.toStdString() << "\n";
    EXPECT_EQ(d, QStringList({
                     // REGADESAO 10: a fixed "2" where 2024 has the law, the
                     // managing body's name for its CNPJ, the modality
                     // zero-filled, the discount-table flag; no nature of the
                     // procedure or criterion.
                     QStringLiteral("REGADESAO 10 campo 3 fixo: novo (ST 1)"),
                     QStringLiteral("REGADESAO 10 campo 9 nomeOrgaoGerenciador: novo (ST 100)"),
                     QStringLiteral("REGADESAO 10 campo 12 codModalidadeLicitacao: ST 1 -> TF 1"),
                     QStringLiteral("REGADESAO 10 campo 21 descontoTabela: novo (TF 1)"),
                     QStringLiteral("REGADESAO 10 campo leiLicitacao: retirado (ST 1)"),
                     QStringLiteral("REGADESAO 10 campo cnpjOrgaoGerenciador: retirado (ST 14)"),
                     QStringLiteral("REGADESAO 10 campo naturezaProcedimento: retirado (ST 1)"),
                     QStringLiteral("REGADESAO 10 campo tipoCriterio: retirado (TF 1)"),
                     // The winners are 2023's record 15, the discounts its 20;
                     // no fee record.
                     QStringLiteral("REGADESAO 15: só neste ano"),
                     QStringLiteral("REGADESAO 20 campo 8 percentual: novo (VL 6)"),
                     QStringLiteral("REGADESAO 20 campo vlPrecoUnitario: retirado (VL4 14)"),
                     QStringLiteral("REGADESAO 20 campo quantidadeLicitada: retirado (VL4 14)"),
                     QStringLiteral("REGADESAO 20 campo quantidadeAderida: retirado (VL4 14)"),
                     // DISPENSA 10: the unit once, no criterion; 2024 writes
                     // its allocations without a table; no discounts.
                     QStringLiteral("DISPENSA 10 campo codUnidadeSubRespRepetida: retirado (ST 8)"),
                     QStringLiteral("DISPENSA 10 campo tipoCriterio: retirado (ST 1)"),
                     QStringLiteral("DISPENSA 16: só neste ano"),
                     QStringLiteral("REGADESAO 30: retirado"),
                     QStringLiteral("DISPENSA 30: retirado"),
                 }));
}

TEST(TabelasAnos, EveryYearListsItsTablesAndNamesEachFieldOfARecordOnce)
{
    for (const auto& [ano, perfil] : {std::pair{"2026", &Perfil2026}, std::pair{"2025", &Perfil2025},
                                      std::pair{"2024", &Perfil2024}, std::pair{"2023", &Perfil2023}}) {
        const std::vector<TTabelaRegistro>& r = perfil().registros;
        EXPECT_FALSE(r.empty()) << ano << " lists no table";
        EXPECT_EQ(Nomes_Repetidos(r), QStringList()) << ano;
    }
}

TEST(TabelasAnos, AFieldNamedTwiceInARecordIsFound)
{
    // Another record may name it again.
    const std::vector<TTabelaRegistro> t = {
        {QStringLiteral("EMP"), QStringLiteral("10"),
         {{QStringLiteral("tipoRegistro"), QStringLiteral("TF"), 2},
          {QStringLiteral("NROEMPENHO"), QStringLiteral("ST"), 22},
          {QStringLiteral("NROEMPENHO"), QStringLiteral("ST"), 22}}},
        {QStringLiteral("EMP"), QStringLiteral("11"),
         {{QStringLiteral("tipoRegistro"), QStringLiteral("TF"), 2},
          {QStringLiteral("NROEMPENHO"), QStringLiteral("ST"), 22}}},
    };
    EXPECT_EQ(Nomes_Repetidos(t), QStringList{QStringLiteral("EMP 10 NROEMPENHO")});
}

} // namespace RegistrosAnosTest_
