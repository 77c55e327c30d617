// A year's step as a table: the fields of the records that each year writes
// from a table of its fields, compared with the next newer year's, one line
// per differing field, against the differences the years' layouts list for
// those records. A year's tables must name each field of a record once, for
// the comparison pairs the fields by name.
#include "generators/2018/Perfil2018.h"
#include "generators/2019/Perfil2019.h"
#include "generators/2020/Perfil2020.h"
#include "generators/2021/Perfil2021.h"
#include "generators/2022/Perfil2022.h"
#include "generators/2023/Perfil2023.h"
#include "generators/2024/Perfil2024.h"
#include "generators/2025/Perfil2025.h"
#include "generators/2026/Perfil2026.h"
#include "generators/common/arquivos/AM/AOP/AOPPorSequencia.h"
#include "generators/common/arquivos/AM/CONV/CONV.h"
#include "generators/common/arquivos/AM/DIPR/DIPR.h"
#include "generators/common/arquivos/AM/EXT/EXTPorSequencia.h"
#include "generators/common/arquivos/AM/OPS/OPSPorSequencia.h"
#include "generators/common/arquivos/AM/PARPPS/PARPPS.h"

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
    // Only the court files the year writes from tables so far, while its
    // writers are being built: the newer year's other files are not its
    // differences.
    bool soArquivosDoAno = false;
    // The tables of the shared writers through which the newer year writes a
    // record the older year lists as its own.
    std::vector<TTabelaRegistro> (*comuns)() = nullptr;
};

// The newer years' record 20 of CONV and record 40 of DIPR, the shared
// writers'.
std::vector<TTabelaRegistro> Comuns_2024()
{
    return {Descrever(QStringLiteral("CONV"), QStringLiteral("20"), Escritores::Campos_Aditivo_CONV()),
            Descrever(QStringLiteral("DIPR"), QStringLiteral("40"), Escritores::Campos_Aporte_DIPR())};
}

// 2021's record 31 of EXT, record 12 of OPS and record 11 of AOP, the
// shared walks'.
std::vector<TTabelaRegistro> Comuns_2020()
{
    std::vector<TTabelaRegistro> r = EXTPorSequencia::Tabelas();
    for (const std::vector<TTabelaRegistro>& tabelas : {OPSPorSequencia::Tabelas12(), AOPPorSequencia::Tabelas()})
        r.insert(r.end(), tabelas.begin(), tabelas.end());
    return r;
}

// 2020's records written by the shared walks that 2019 writes from tables
// of its own.
std::vector<TTabelaRegistro> Comuns_2019()
{
    std::vector<TTabelaRegistro> r;
    for (const std::vector<TTabelaRegistro>& tabelas : std::vector<std::vector<TTabelaRegistro>>{
             // A
             Escritores::Tabelas_AM_PARPPS(Escritores::Registro20_PARPPS_Com_Saldo_Vazio()),

             // B

             // C1
             // REGLIC 10 as the decrees' walk of the newer years writes it,
             // field by field without a table.
             {{QStringLiteral("REGLIC"),
               QStringLiteral("10"),
               {{QStringLiteral("tipoRegistro"), QStringLiteral("TF"), 2},
                {QStringLiteral("codOrgao"), QStringLiteral("TF"), 2},
                {QStringLiteral("tipoDecreto"), QStringLiteral("TF"), 1},
                {QStringLiteral("nroDecretoMunicipal"), QStringLiteral("ST"), 8},
                {QStringLiteral("dataDecretoMunicipal"), QStringLiteral("DS"), 8},
                {QStringLiteral("dataPublicacaoDecretoMunicipal"), QStringLiteral("DS"), 8}}}},

             // C2

             // E

             // F

             // G

             // H

             // IP

             // AIP

             // BALANCETE

             // DCASP
         })
        r.insert(r.end(), tabelas.begin(), tabelas.end());
    return r;
}

// 2019's records written by the shared walks that 2018 writes from tables
// of its own.
std::vector<TTabelaRegistro> Comuns_2018()
{
    std::vector<TTabelaRegistro> r;
    for (const std::vector<TTabelaRegistro>& tabelas : std::vector<std::vector<TTabelaRegistro>>{
             // A

             // B

             // C1

             // C2

             // E

             // F
             // CTB 21 and 22 as the bank accounts' walk writes 2019's, field
             // by field without a table.
             {{QStringLiteral("CTB"),
               QStringLiteral("21"),
               {{QStringLiteral("tipoRegistro"), QStringLiteral("TF"), 2},
                {QStringLiteral("codCTB"), QStringLiteral("ST"), 20},
                {QStringLiteral("codFontRecursos"), QStringLiteral("TF"), 3},
                {QStringLiteral("codReduzidoMov"), QStringLiteral("ST"), 15},
                {QStringLiteral("tipoMovimentacao"), QStringLiteral("TF"), 1},
                {QStringLiteral("tipoEntrSaida"), QStringLiteral("TF"), 2},
                {QStringLiteral("dscOutrasMov"), QStringLiteral("ST"), 50},
                {QStringLiteral("valorEntrSaida"), QStringLiteral("VL"), 14},
                {QStringLiteral("codCTBTransf"), QStringLiteral("ST"), 20},
                {QStringLiteral("codFonteCTBTransf"), QStringLiteral("ST"), 3}}},
              {QStringLiteral("CTB"),
               QStringLiteral("22"),
               {{QStringLiteral("tipoRegistro"), QStringLiteral("TF"), 2},
                {QStringLiteral("codReduzidoMov"), QStringLiteral("ST"), 15},
                {QStringLiteral("eDeducaoDeReceita"), QStringLiteral("IN"), 1},
                {QStringLiteral("identificadorDeducao"), QStringLiteral("ST"), 2},
                {QStringLiteral("naturezaReceita"), QStringLiteral("ST"), 8},
                {QStringLiteral("codFontRecursos"), QStringLiteral("ST"), 3},
                {QStringLiteral("vlrReceitaCont"), QStringLiteral("VL"), 14}}}},

             // G

             // H

             // IP
             // IDE and LOA as 2019's shared writers write them, field by
             // field without a table.
             {{QStringLiteral("IDE"),
               QStringLiteral("10"),
               {{QStringLiteral("codMunicipio"), QStringLiteral("TF"), 5},
                {QStringLiteral("cnpjMunicipio"), QStringLiteral("SP"), 14},
                {QStringLiteral("codOrgao"), QStringLiteral("TF"), 2},
                {QStringLiteral("tipoOrgao"), QStringLiteral("ST"), 2},
                {QStringLiteral("exercicioReferencia"), QStringLiteral("IN"), 4},
                {QStringLiteral("exercicioInicialPPA"), QStringLiteral("IN"), 4},
                {QStringLiteral("exercicioFinalPPA"), QStringLiteral("IN"), 4},
                {QStringLiteral("opcaoSemestralidade"), QStringLiteral("IN"), 1},
                {QStringLiteral("contaUnica"), QStringLiteral("IN"), 1},
                {QStringLiteral("leiContaUnica"), QStringLiteral("ST"), 6},
                {QStringLiteral("dataLeiContaUnica"), QStringLiteral("DS"), 8},
                {QStringLiteral("dataGeracao"), QStringLiteral("DS"), 8},
                {QStringLiteral("codControleRemessa"), QStringLiteral("ST"), 20}}},
              {QStringLiteral("LOA"),
               QStringLiteral("10"),
               {{QStringLiteral("tipoRegistro"), QStringLiteral("ST"), 2},
                {QStringLiteral("nroLeiOrcamento"), QStringLiteral("ST"), 6},
                {QStringLiteral("dataLeiOrcamento"), QStringLiteral("DS"), 8},
                {QStringLiteral("dataPubLeiOrcamento"), QStringLiteral("DS"), 8},
                {QStringLiteral("discriDespLOA"), QStringLiteral("IN"), 1}}},
              {QStringLiteral("LOA"),
               QStringLiteral("11"),
               {{QStringLiteral("tipoRegistro"), QStringLiteral("ST"), 2},
                {QStringLiteral("tipoAutorizacao"), QStringLiteral("IN"), 1},
                {QStringLiteral("percentualAutorizado"), QStringLiteral("VL2"), 6}}}},

             // IPb

             // AIP

             // BALANCETE

             // DCASP
         })
        r.insert(r.end(), tabelas.begin(), tabelas.end());
    return r;
}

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
    {"2023", &Perfil2023, "2024", &Perfil2024,
     {
         // ORGAO and AOC: the records of 2024; 2023 differs in checks and
         // rules of the walk only. The procurement files 2023 writes with
         // walks of its own: every field's value is its own ("outro valor").
         QStringLiteral("ABERLIC 10 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("ABERLIC 10 campo 2 tipoCadastro: outro valor"),
         QStringLiteral("ABERLIC 10 campo 3 leiLicitacao: outro valor"),
         QStringLiteral("ABERLIC 10 campo 4 codOrgaoResp: outro valor"),
         QStringLiteral("ABERLIC 10 campo 5 codUnidadeSubResp: outro valor"),
         QStringLiteral("ABERLIC 10 campo 6 exercicioLicitacao: outro valor"),
         QStringLiteral("ABERLIC 10 campo 7 nroProcessoLicitatorio: outro valor"),
         QStringLiteral("ABERLIC 10 campo 8 codModalidadeLicitacao: outro valor"),
         QStringLiteral("ABERLIC 10 campo 9 nroEdital: outro valor"),
         QStringLiteral("ABERLIC 10 campo 10 exercicioEdital: outro valor"),
         QStringLiteral("ABERLIC 10 campo 11 naturezaProcedimento: outro valor"),
         QStringLiteral("ABERLIC 10 campo 12 dtAbertura: outro valor"),
         QStringLiteral("ABERLIC 10 campo 13 dtEditalConvite: outro valor"),
         QStringLiteral("ABERLIC 10 campo 17 dtPublicacaoEditalDO: outro valor"),
         QStringLiteral("ABERLIC 10 campo 20 dtPublicacaoEditalVeiculo1: outro valor"),
         QStringLiteral("ABERLIC 10 campo 21 veiculo1Publicacao: outro valor"),
         QStringLiteral("ABERLIC 10 campo 22 dtPublicacaoEditalVeiculo2: outro valor"),
         QStringLiteral("ABERLIC 10 campo 23 veiculo2Publicacao: outro valor"),
         QStringLiteral("ABERLIC 10 campo 24 dtRecebimentoDoc: outro valor"),
         QStringLiteral("ABERLIC 10 campo 25 criterioJulgamento: outro valor"),
         QStringLiteral("ABERLIC 10 campo 26 campoVazio26: novo (ST 1)"),
         QStringLiteral("ABERLIC 10 campo 27 naturezaObjeto: outro valor"),
         QStringLiteral("ABERLIC 10 campo 28 objeto: outro valor"),
         QStringLiteral("ABERLIC 10 campo 29 regimeExecucaoObras: outro valor"),
         QStringLiteral("ABERLIC 10 campo 30 nroConvidado: outro valor"),
         QStringLiteral("ABERLIC 10 campo 32 unidadeMedidaPrazoExecucao: outro valor"),
         QStringLiteral("ABERLIC 10 campo 33 prazoExecucao: outro valor"),
         QStringLiteral("ABERLIC 10 campo 34 formaPagamento: outro valor"),
         QStringLiteral("ABERLIC 10 campo 35 criterioAceitabilidade: outro valor"),
         QStringLiteral("ABERLIC 10 campo 36 criterioAdjudicacao: outro valor"),
         QStringLiteral("ABERLIC 10 campo 37 processoPorLote: outro valor"),
         QStringLiteral("ABERLIC 10 campo 38 beneficioMicroEmpresa: outro valor"),
         QStringLiteral("ABERLIC 10 campo 39 microEmpresaExclusiva: outro valor"),
         QStringLiteral("ABERLIC 10 campo 40 microEmpresaCota: outro valor"),
         QStringLiteral("ABERLIC 10 campo 41 limiteContratacao: outro valor"),
         QStringLiteral("ABERLIC 10 campo codUnidadeSubRespRepetida: retirado (ST 8)"),
         QStringLiteral("ABERLIC 10 campo modoDisputa: retirado (ST 1)"),
         QStringLiteral("ABERLIC 11 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("ABERLIC 11 campo 2 codOrgaoResp: outro valor"),
         QStringLiteral("ABERLIC 11 campo 3 codUnidadeSubResp: outro valor"),
         QStringLiteral("ABERLIC 11 campo 4 exercicioLicitacao: outro valor"),
         QStringLiteral("ABERLIC 11 campo 5 nroProcessoLicitatorio: outro valor"),
         QStringLiteral("ABERLIC 11 campo 6 nroLote: outro valor"),
         QStringLiteral("ABERLIC 11 campo 7 dscLote: outro valor"),
         QStringLiteral("ABERLIC 12 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("ABERLIC 12 campo 2 codOrgaoResp: outro valor"),
         QStringLiteral("ABERLIC 12 campo 3 codUnidadeSubResp: outro valor"),
         QStringLiteral("ABERLIC 12 campo 4 exercicioLicitacao: outro valor"),
         QStringLiteral("ABERLIC 12 campo 5 nroProcessoLicitatorio: outro valor"),
         QStringLiteral("ABERLIC 12 campo 6 codItem: outro valor"),
         QStringLiteral("ABERLIC 12 campo 7 nroItem: outro valor"),
         QStringLiteral("ABERLIC 13 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("ABERLIC 13 campo 2 codOrgaoResp: outro valor"),
         QStringLiteral("ABERLIC 13 campo 3 codUnidadeSubResp: outro valor"),
         QStringLiteral("ABERLIC 13 campo 4 exercicioLicitacao: outro valor"),
         QStringLiteral("ABERLIC 13 campo 5 nroProcessoLicitatorio: outro valor"),
         QStringLiteral("ABERLIC 13 campo 6 nroLote: outro valor"),
         QStringLiteral("ABERLIC 13 campo 7 codItem: outro valor"),
         QStringLiteral("ABERLIC 14 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("ABERLIC 14 campo 2 codOrgaoResp: outro valor"),
         QStringLiteral("ABERLIC 14 campo 3 codUnidadeSubResp: outro valor"),
         QStringLiteral("ABERLIC 14 campo 4 exercicioLicitacao: outro valor"),
         QStringLiteral("ABERLIC 14 campo 5 nroProcessoLicitatorio: outro valor"),
         QStringLiteral("ABERLIC 14 campo 6 nroLote: outro valor"),
         QStringLiteral("ABERLIC 14 campo 7 codItem: outro valor"),
         QStringLiteral("ABERLIC 14 campo 8 dtCotacao: outro valor"),
         QStringLiteral("ABERLIC 14 campo 10 vlCotPrecosUnitario: outro valor"),
         QStringLiteral("ABERLIC 14 campo 11 quantidade: outro valor"),
         QStringLiteral("ABERLIC 14 campo 12 vlMinAlienBens: outro valor"),
         QStringLiteral("RESPLIC 10 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("RESPLIC 10 campo 2 codOrgaoResp: outro valor"),
         QStringLiteral("RESPLIC 10 campo 3 codUnidadeSubResp: outro valor"),
         QStringLiteral("RESPLIC 10 campo 4 exercicioLicitacao: outro valor"),
         QStringLiteral("RESPLIC 10 campo 5 nroProcessoLicitatorio: outro valor"),
         QStringLiteral("RESPLIC 10 campo 6 tipoResp: outro valor"),
         QStringLiteral("RESPLIC 10 campo 7 nroCPFResp: outro valor"),
         QStringLiteral("RESPLIC 20 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("RESPLIC 20 campo 2 codOrgaoResp: outro valor"),
         QStringLiteral("RESPLIC 20 campo 3 codUnidadeSubResp: outro valor"),
         QStringLiteral("RESPLIC 20 campo 4 exercicioLicitacao: outro valor"),
         QStringLiteral("RESPLIC 20 campo 5 nroProcessoLicitatorio: outro valor"),
         QStringLiteral("RESPLIC 20 campo 6 codTipoComissao: ST 1 -> TF 1"),
         QStringLiteral("RESPLIC 20 campo 7 descricaoAtoNomeacao: outro valor"),
         QStringLiteral("RESPLIC 20 campo 8 nroAtoNomeacao: outro valor"),
         QStringLiteral("RESPLIC 20 campo 9 dataAtoNomeacao: outro valor"),
         QStringLiteral("RESPLIC 20 campo 10 inicioVigencia: outro valor"),
         QStringLiteral("RESPLIC 20 campo 11 finalVigencia: outro valor"),
         QStringLiteral("RESPLIC 20 campo 12 cpfMembroComissao: outro valor"),
         QStringLiteral("RESPLIC 20 campo 13 codAtribuicao: outro valor"),
         QStringLiteral("RESPLIC 20 campo 14 cargo: outro valor"),
         QStringLiteral("RESPLIC 20 campo 15 naturezaCargo: outro valor"),
         QStringLiteral("HABLIC 10 campo 26 presencaLicitantes: ST 1 -> TF 1"),
         QStringLiteral("HABLIC 10 campo 27 renunciaRecurso: ST 1 -> TF 1"),
         QStringLiteral("REGADESAO 10 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("REGADESAO 10 campo 2 tipoCadastro: outro valor"),
         QStringLiteral("REGADESAO 10 campo 3 fixo: novo (ST 1)"),
         QStringLiteral("REGADESAO 10 campo 4 codOrgaoResp: outro valor"),
         QStringLiteral("REGADESAO 10 campo 5 codUnidadeSubResp: outro valor"),
         QStringLiteral("REGADESAO 10 campo 6 nroProcessoAdesao: outro valor"),
         QStringLiteral("REGADESAO 10 campo 7 exercicioAdesao: outro valor"),
         QStringLiteral("REGADESAO 10 campo 8 dtAbertura: outro valor"),
         QStringLiteral("REGADESAO 10 campo 9 nomeOrgaoGerenciador: novo (ST 100)"),
         QStringLiteral("REGADESAO 10 campo 10 exercicioLicitacao: outro valor"),
         QStringLiteral("REGADESAO 10 campo 11 nroProcessoLicitatorio: outro valor"),
         QStringLiteral("REGADESAO 10 campo 12 codModalidadeLicitacao: ST 1 -> TF 1"),
         QStringLiteral("REGADESAO 10 campo 13 nroEdital: outro valor"),
         QStringLiteral("REGADESAO 10 campo 14 exercicioEdital: outro valor"),
         QStringLiteral("REGADESAO 10 campo 15 dtAtaRegPreco: outro valor"),
         QStringLiteral("REGADESAO 10 campo 16 dtValidade: outro valor"),
         QStringLiteral("REGADESAO 10 campo 17 naturezaProcedimentoAdesao: outro valor"),
         QStringLiteral("REGADESAO 10 campo 18 dtPublicacaoAvisoIntencao: outro valor"),
         QStringLiteral("REGADESAO 10 campo 19 objetoAdesao: outro valor"),
         QStringLiteral("REGADESAO 10 campo 20 cpfResponsavel: outro valor"),
         QStringLiteral("REGADESAO 10 campo 21 descontoTabela: novo (TF 1)"),
         QStringLiteral("REGADESAO 10 campo 22 processoPorLote: outro valor"),
         QStringLiteral("REGADESAO 10 campo leiLicitacao: retirado (ST 1)"),
         QStringLiteral("REGADESAO 10 campo cnpjOrgaoGerenciador: retirado (ST 14)"),
         QStringLiteral("REGADESAO 10 campo naturezaProcedimento: retirado (ST 1)"),
         QStringLiteral("REGADESAO 10 campo tipoCriterio: retirado (TF 1)"),
         QStringLiteral("REGADESAO 11 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("REGADESAO 11 campo 2 codOrgaoResp: outro valor"),
         QStringLiteral("REGADESAO 11 campo 3 codUnidadeSubResp: outro valor"),
         QStringLiteral("REGADESAO 11 campo 4 nroProcessoAdesao: outro valor"),
         QStringLiteral("REGADESAO 11 campo 5 exercicioAdesao: outro valor"),
         QStringLiteral("REGADESAO 11 campo 6 nroLote: outro valor"),
         QStringLiteral("REGADESAO 11 campo 7 dscLote: outro valor"),
         QStringLiteral("REGADESAO 12 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("REGADESAO 12 campo 2 codOrgaoResp: outro valor"),
         QStringLiteral("REGADESAO 12 campo 3 codUnidadeSubResp: outro valor"),
         QStringLiteral("REGADESAO 12 campo 4 nroProcessoAdesao: outro valor"),
         QStringLiteral("REGADESAO 12 campo 5 exercicioAdesao: outro valor"),
         QStringLiteral("REGADESAO 12 campo 6 codItem: outro valor"),
         QStringLiteral("REGADESAO 12 campo 7 nroItem: outro valor"),
         QStringLiteral("REGADESAO 13 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("REGADESAO 13 campo 2 codOrgaoResp: outro valor"),
         QStringLiteral("REGADESAO 13 campo 3 codUnidadeSubResp: outro valor"),
         QStringLiteral("REGADESAO 13 campo 4 nroProcessoAdesao: outro valor"),
         QStringLiteral("REGADESAO 13 campo 5 exercicioAdesao: outro valor"),
         QStringLiteral("REGADESAO 13 campo 6 nroLote: outro valor"),
         QStringLiteral("REGADESAO 13 campo 7 codItem: outro valor"),
         QStringLiteral("REGADESAO 14 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("REGADESAO 14 campo 2 codOrgaoResp: outro valor"),
         QStringLiteral("REGADESAO 14 campo 3 codUnidadeSubResp: outro valor"),
         QStringLiteral("REGADESAO 14 campo 4 nroProcessoAdesao: outro valor"),
         QStringLiteral("REGADESAO 14 campo 5 exercicioAdesao: outro valor"),
         QStringLiteral("REGADESAO 14 campo 6 nroLote: outro valor"),
         QStringLiteral("REGADESAO 14 campo 7 codItem: outro valor"),
         QStringLiteral("REGADESAO 14 campo 8 dtCotacao: outro valor"),
         QStringLiteral("REGADESAO 14 campo 9 vlCotPrecosUnitario: outro valor"),
         QStringLiteral("REGADESAO 14 campo 10 quantidade: outro valor"),
         QStringLiteral("REGADESAO 15: só neste ano"),
         QStringLiteral("REGADESAO 20 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("REGADESAO 20 campo 2 codOrgaoResp: outro valor"),
         QStringLiteral("REGADESAO 20 campo 3 codUnidadeSubResp: outro valor"),
         QStringLiteral("REGADESAO 20 campo 4 nroProcessoAdesao: outro valor"),
         QStringLiteral("REGADESAO 20 campo 5 exercicioAdesao: outro valor"),
         QStringLiteral("REGADESAO 20 campo 6 nroLote: outro valor"),
         QStringLiteral("REGADESAO 20 campo 7 codItem: outro valor"),
         QStringLiteral("REGADESAO 20 campo 8 percentual: novo (VL 6)"),
         QStringLiteral("REGADESAO 20 campo 9 tipoDocumento: outro valor"),
         QStringLiteral("REGADESAO 20 campo 10 nroDocumento: outro valor"),
         QStringLiteral("REGADESAO 20 campo vlPrecoUnitario: retirado (VL4 14)"),
         QStringLiteral("REGADESAO 20 campo quantidadeLicitada: retirado (VL4 14)"),
         QStringLiteral("REGADESAO 20 campo quantidadeAderida: retirado (VL4 14)"),
         QStringLiteral("DISPENSA 10 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("DISPENSA 10 campo 2 tipoCadastro: outro valor"),
         QStringLiteral("DISPENSA 10 campo 3 leiLicitacao: outro valor"),
         QStringLiteral("DISPENSA 10 campo 4 codOrgaoResp: outro valor"),
         QStringLiteral("DISPENSA 10 campo 5 codUnidadeSubResp: outro valor"),
         QStringLiteral("DISPENSA 10 campo 6 exercicioProcesso: outro valor"),
         QStringLiteral("DISPENSA 10 campo 7 nroProcesso: outro valor"),
         QStringLiteral("DISPENSA 10 campo 8 tipoProcesso: outro valor"),
         QStringLiteral("DISPENSA 10 campo 9 dtAbertura: outro valor"),
         QStringLiteral("DISPENSA 10 campo 10 naturezaObjeto: outro valor"),
         QStringLiteral("DISPENSA 10 campo 11 objeto: outro valor"),
         QStringLiteral("DISPENSA 10 campo 12 justificativa: outro valor"),
         QStringLiteral("DISPENSA 10 campo 13 razao: outro valor"),
         QStringLiteral("DISPENSA 10 campo 14 dtPublicacao: outro valor"),
         QStringLiteral("DISPENSA 10 campo 15 veiculoPublicacao: outro valor"),
         QStringLiteral("DISPENSA 10 campo 16 processoPorLote: outro valor"),
         QStringLiteral("DISPENSA 10 campo codUnidadeSubRespRepetida: retirado (ST 8)"),
         QStringLiteral("DISPENSA 10 campo tipoCriterio: retirado (ST 1)"),
         QStringLiteral("DISPENSA 11 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("DISPENSA 11 campo 2 codOrgaoResp: outro valor"),
         QStringLiteral("DISPENSA 11 campo 3 codUnidadeSubResp: outro valor"),
         QStringLiteral("DISPENSA 11 campo 4 exercicioProcesso: outro valor"),
         QStringLiteral("DISPENSA 11 campo 5 nroProcesso: outro valor"),
         QStringLiteral("DISPENSA 11 campo 6 tipoProcesso: outro valor"),
         QStringLiteral("DISPENSA 11 campo 7 nroLote: outro valor"),
         QStringLiteral("DISPENSA 11 campo 8 dscLote: outro valor"),
         QStringLiteral("DISPENSA 12 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("DISPENSA 12 campo 2 codOrgaoResp: outro valor"),
         QStringLiteral("DISPENSA 12 campo 3 codUnidadeSubResp: outro valor"),
         QStringLiteral("DISPENSA 12 campo 4 exercicioProcesso: outro valor"),
         QStringLiteral("DISPENSA 12 campo 5 nroProcesso: outro valor"),
         QStringLiteral("DISPENSA 12 campo 6 tipoProcesso: outro valor"),
         QStringLiteral("DISPENSA 12 campo 7 codItem: outro valor"),
         QStringLiteral("DISPENSA 12 campo 8 nroItem: outro valor"),
         QStringLiteral("DISPENSA 13 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("DISPENSA 13 campo 2 codOrgaoResp: outro valor"),
         QStringLiteral("DISPENSA 13 campo 3 codUnidadeSubResp: outro valor"),
         QStringLiteral("DISPENSA 13 campo 4 exercicioProcesso: outro valor"),
         QStringLiteral("DISPENSA 13 campo 5 nroProcesso: outro valor"),
         QStringLiteral("DISPENSA 13 campo 6 tipoProcesso: outro valor"),
         QStringLiteral("DISPENSA 13 campo 7 nroLote: outro valor"),
         QStringLiteral("DISPENSA 13 campo 8 codItem: outro valor"),
         QStringLiteral("DISPENSA 14 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("DISPENSA 14 campo 2 codOrgaoResp: outro valor"),
         QStringLiteral("DISPENSA 14 campo 3 codUnidadeSubResp: outro valor"),
         QStringLiteral("DISPENSA 14 campo 4 exercicioProcesso: outro valor"),
         QStringLiteral("DISPENSA 14 campo 5 nroProcesso: outro valor"),
         QStringLiteral("DISPENSA 14 campo 6 tipoProcesso: outro valor"),
         QStringLiteral("DISPENSA 14 campo 7 tipoResp: outro valor"),
         QStringLiteral("DISPENSA 14 campo 8 nroCPFResp: outro valor"),
         QStringLiteral("DISPENSA 15 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("DISPENSA 15 campo 2 codOrgaoResp: outro valor"),
         QStringLiteral("DISPENSA 15 campo 3 codUnidadeSubResp: outro valor"),
         QStringLiteral("DISPENSA 15 campo 4 exercicioProcesso: outro valor"),
         QStringLiteral("DISPENSA 15 campo 5 nroProcesso: outro valor"),
         QStringLiteral("DISPENSA 15 campo 6 tipoProcesso: outro valor"),
         QStringLiteral("DISPENSA 15 campo 7 nroLote: outro valor"),
         QStringLiteral("DISPENSA 15 campo 8 codItem: outro valor"),
         QStringLiteral("DISPENSA 15 campo 9 vlCotPrecosUnitario: outro valor"),
         QStringLiteral("DISPENSA 15 campo 10 quantidade: outro valor"),
         QStringLiteral("DISPENSA 16: só neste ano"),
         QStringLiteral("DISPENSA 17 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("DISPENSA 17 campo 2 codOrgaoResp: outro valor"),
         QStringLiteral("DISPENSA 17 campo 3 codUnidadeSubResp: outro valor"),
         QStringLiteral("DISPENSA 17 campo 4 exercicioProcesso: outro valor"),
         QStringLiteral("DISPENSA 17 campo 5 nroProcesso: outro valor"),
         QStringLiteral("DISPENSA 17 campo 6 tipoProcesso: outro valor"),
         QStringLiteral("DISPENSA 17 campo 7 tipoDocumento: outro valor"),
         QStringLiteral("DISPENSA 17 campo 8 nroDocumento: outro valor"),
         QStringLiteral("DISPENSA 17 campo 9 nroInscricaoEstadual: outro valor"),
         QStringLiteral("DISPENSA 17 campo 10 ufInscricaoEstadual: outro valor"),
         QStringLiteral("DISPENSA 17 campo 11 nroCertidaoInss: outro valor"),
         QStringLiteral("DISPENSA 17 campo 12 dtEmissaoCertidaoInss: outro valor"),
         QStringLiteral("DISPENSA 17 campo 13 dtValidadeCertidaoInss: outro valor"),
         QStringLiteral("DISPENSA 17 campo 14 nroCertidaoFgts: outro valor"),
         QStringLiteral("DISPENSA 17 campo 15 dtEmissaoCertidaoFgts: outro valor"),
         QStringLiteral("DISPENSA 17 campo 16 dtValidadeCertidaoFgts: outro valor"),
         QStringLiteral("DISPENSA 17 campo 17 nroCertidaoCndt: outro valor"),
         QStringLiteral("DISPENSA 17 campo 18 dtEmissaoCertidaoCndt: outro valor"),
         QStringLiteral("DISPENSA 17 campo 19 dtValidadeCertidaoCndt: outro valor"),
         QStringLiteral("DISPENSA 17 campo 20 nroLote: outro valor"),
         QStringLiteral("DISPENSA 17 campo 21 codItem: outro valor"),
         QStringLiteral("DISPENSA 17 campo 22 quantidade: outro valor"),
         QStringLiteral("DISPENSA 17 campo 23 vlItem: outro valor"),
         QStringLiteral("DISPENSA 20 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("DISPENSA 20 campo 2 codOrgaoResp: outro valor"),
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
         // OPS and AOP: an unpaid commitment's CO code from its source in
         // the earlier layout's code; OPS's creditor kind as plain text. AOP
         // lists its record 11 in 2023 only: 2024 writes the walk's own
         // table, as the newer years do.
         QStringLiteral("OPS 11 campo 12 codCO: outro valor"),
         QStringLiteral("OPS 11 campo 14 tipoDocumentoCredor: SE 1 -> ST 1"),
         QStringLiteral("AOP 11: só neste ano"),
         // CVC: 2023 writes the records of the older layouts (the
         // vehicle's unit in each, record 40 the write-off) through their
         // walk, whose values are its own.
         QStringLiteral("CVC 10 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("CVC 10 campo 2 codOrgao: outro valor"),
         QStringLiteral("CVC 10 campo 3 codUnidadeSub: novo (ST 8)"),
         QStringLiteral("CVC 10 campo 4 CODVEICULO: outro valor"),
         QStringLiteral("CVC 10 campo 5 TPVEICULO: outro valor"),
         QStringLiteral("CVC 10 campo 6 SUBTIPOVEICULO: outro valor"),
         QStringLiteral("CVC 10 campo 7 DESCVEICULO: outro valor"),
         QStringLiteral("CVC 10 campo 8 MARCA: outro valor"),
         QStringLiteral("CVC 10 campo 9 MODELO: outro valor"),
         QStringLiteral("CVC 10 campo 10 ANO: outro valor"),
         QStringLiteral("CVC 10 campo 11 PLACA: outro valor"),
         QStringLiteral("CVC 10 campo 12 CHASSI: outro valor"),
         QStringLiteral("CVC 10 campo 13 NRORENAVAM: outro valor"),
         QStringLiteral("CVC 10 campo 14 NROSERIE: outro valor"),
         QStringLiteral("CVC 10 campo 15 SITUACAO: outro valor"),
         QStringLiteral("CVC 10 campo 16 TIPODOCUMENTO: outro valor"),
         QStringLiteral("CVC 10 campo 17 NRODOCUMENTO: outro valor"),
         QStringLiteral("CVC 10 campo 18 TPDESLOCAMENTO: outro valor"),
         QStringLiteral("CVC 20: só neste ano"),
         QStringLiteral("CVC 30: só neste ano"),
         QStringLiteral("CVC 40: só neste ano"),
         // The cash's revenue sends its whole source.
         QStringLiteral("CAIXA 13 campo 6 codFonteCaixa: ST 3 -> ST 7"),
         // CONTRATOS: 2023's record 10 has the responsible body's code
         // (never filled) for 2024's tax number, no validity indicator and
         // the index description in two characters; its terms have the
         // contract's signing day for the previous unit, the exercise and
         // the readjustment criterion.
         QStringLiteral("CONTRATOS 10 campo 10 codOrgaoResp: novo (ST 2)"),
         QStringLiteral("CONTRATOS 10 campo 12 nroProcesso: outro valor"),
         QStringLiteral("CONTRATOS 10 campo 13 exercicioProcesso: outro valor"),
         QStringLiteral("CONTRATOS 10 campo 28 dscIndiceReajuste: ST 300 -> ST 2"),
         QStringLiteral("CONTRATOS 10 campo cnpjOrgaoEntResp: retirado (ST 14)"),
         QStringLiteral("CONTRATOS 10 campo indVigencia: retirado (ST 1)"),
         QStringLiteral("CONTRATOS 20 campo 6 dataAssinaturaContOriginal: novo (DS 8)"),
         QStringLiteral("CONTRATOS 20 campo codUnidadeSubOrig: retirado (ST 8)"),
         QStringLiteral("CONTRATOS 20 campo exercicioContrato: retirado (ST 4)"),
         QStringLiteral("CONTRATOS 20 campo criterioReajuste: retirado (ST 1)"),
         QStringLiteral("CONTRATOS 20 campo dscCriterioReajuste: retirado (ST 300)"),
         QStringLiteral("CONTRATOS 30 campo 5 dtAssinatura: novo (DS 8)"),
         QStringLiteral("CONTRATOS 30 campo codUnidadeSubOrig: retirado (ST 8)"),
         QStringLiteral("CONTRATOS 30 campo exercicioContrato: retirado (ST 4)"),
         QStringLiteral("CONTRATOS 30 campo criterioReajuste: retirado (ST 1)"),
         QStringLiteral("CONTRATOS 30 campo dscCriterioReajuste: retirado (ST 300)"),
         QStringLiteral("CONTRATOS 40 campo 5 dataAssinatura: novo (DS 8)"),
         QStringLiteral("CONTRATOS 40 campo codUnidadeSubOrig: retirado (ST 8)"),
         QStringLiteral("CONTRATOS 40 campo exercicioContrato: retirado (ST 4)"),
         // CONV record 20: the amendment's own value, else the agreement's.
         QStringLiteral("CONV 20 campo 10 valorAtualizado: outro valor"),
         // DIPR record 40: the statement's code after the entity, the month
         // as typed and the description of any kind.
         QStringLiteral("DIPR 40 campo 3 codDIPR: novo (ST 20)"),
         QStringLiteral("DIPR 40 campo 4 mesCompetencia: TF 2 -> ST 2"),
         QStringLiteral("DIPR 40 campo 9 dscOutrosAportesTransf: outro valor"),
         // EMP: the contract's signing date for its year, the responsible
         // organ for the procuring body's CNPJ, the CO as it stands, a
         // creditor's kind and number for a person or a company only.
         QStringLiteral("EMP 10 campo 21 dataassinaturacontrato: novo (ST 8)"),
         QStringLiteral("EMP 10 campo 30 orgaoResp: novo (ST 2)"),
         QStringLiteral("EMP 10 campo exercicioContrato: retirado (ST 4)"),
         QStringLiteral("EMP 10 campo CNPJOrgaoRespLicit: retirado (ST 14)"),
         QStringLiteral("EMP 11 campo 5 CODCO: outro valor"),
         QStringLiteral("EMP 12 campo 4 tipodocumento: outro valor"),
         QStringLiteral("EMP 12 campo 5 nrodocumento: outro valor"),
         QStringLiteral("EMP 30 campo 9 DATAASSINATURACONTRATO: novo (DS 8)"),
         QStringLiteral("EMP 30 campo exercicioContrato: retirado (ST 4)"),
         // LQD and ALQ: an unpaid commitment's CO from its old source.
         QStringLiteral("LQD 11 campo 4 codCO: outro valor"),
         QStringLiteral("ALQ 11 campo 4 codCO: outro valor"),
         // RALIC and REDISPI: 2024 writes them without tables.
         QStringLiteral("RALIC 10: só neste ano"),
         QStringLiteral("RALIC 11: só neste ano"),
         QStringLiteral("RALIC 12: só neste ano"),
         QStringLiteral("REDISPI 10: só neste ano"),
         QStringLiteral("REDISPI 11: só neste ano"),
         QStringLiteral("REDISPI 12: só neste ano"),
         // CADOBRAS record 10: no kind of document before the CPF.
         QStringLiteral("CADOBRAS 10 campo tipoPessoa: retirado (ST 1)"),
         // The accounting statements: every amount of VL 14; BF sends six kinds
         // of resources; BP's record 71 the source of seven digits and a blank
         // in place of the former source; RPSD walks its own values, without the
         // CO.
         QStringLiteral("BO 10 campo 3 VL_REC_TRIBUTARIA: VL 15 -> VL 14"),
         QStringLiteral("BO 10 campo 4 VL_REC_CONTRIBUICOES: VL 15 -> VL 14"),
         QStringLiteral("BO 10 campo 5 VL_REC_PATRIMONIAL: VL 15 -> VL 14"),
         QStringLiteral("BO 10 campo 6 VL_REC_AGROPECUARIA: VL 15 -> VL 14"),
         QStringLiteral("BO 10 campo 7 VL_REC_INDUSTRIAL: VL 15 -> VL 14"),
         QStringLiteral("BO 10 campo 8 VL_REC_SERVICOS: VL 15 -> VL 14"),
         QStringLiteral("BO 10 campo 9 VL_TRANSF_CORRENTES: VL 15 -> VL 14"),
         QStringLiteral("BO 10 campo 10 VL_OUTRAS_REC_CORRENTES: VL 15 -> VL 14"),
         QStringLiteral("BO 10 campo 11 VL_OPERACOES_CREDITO: VL 15 -> VL 14"),
         QStringLiteral("BO 10 campo 12 VL_ALIENACAO_BENS: VL 15 -> VL 14"),
         QStringLiteral("BO 10 campo 13 VL_AMORTIZA_EMPRESTIMO: VL 15 -> VL 14"),
         QStringLiteral("BO 10 campo 14 VL_TRANSF_CAPITAL: VL 15 -> VL 14"),
         QStringLiteral("BO 10 campo 15 VL_OUTRAS_REC_CAPITAL: VL 15 -> VL 14"),
         QStringLiteral("BO 10 campo 16 VL_RECUR_ARRECA_EXERC_ANT: VL 15 -> VL 14"),
         QStringLiteral("BO 10 campo 17 VL_OPC_REFINA_INTER_MOBIL: VL 15 -> VL 14"),
         QStringLiteral("BO 10 campo 18 VL_OPC_REFINA_INTER_CONTR: VL 15 -> VL 14"),
         QStringLiteral("BO 10 campo 19 VL_OPC_REFINA_EXTER_MOBIL: VL 15 -> VL 14"),
         QStringLiteral("BO 10 campo 20 VL_OPC_REFINA_EXTER_CONTR: VL 15 -> VL 14"),
         QStringLiteral("BO 10 campo 21 VL_DEFICIT: VL 15 -> VL 14"),
         QStringLiteral("BO 10 campo 22 VL_TOTAL_QUADRO_RECEITA: VL 15 -> VL 14"),
         QStringLiteral("BO 20 campo 3 VL_SALDO_EX_ANT_SUPER_FINAN: VL 15 -> VL 14"),
         QStringLiteral("BO 20 campo 4 VL_TOTAL_SALDO_EXERC_ANT: VL 15 -> VL 14"),
         QStringLiteral("BO 30 campo 3 VL_PESSOAL_ENCAR_SOCIAIS: VL 15 -> VL 14"),
         QStringLiteral("BO 30 campo 4 VL_JUROS_ENCAR_DIVIDAS: VL 15 -> VL 14"),
         QStringLiteral("BO 30 campo 5 VL_OUTRAS_DESP_CORRENTES: VL 15 -> VL 14"),
         QStringLiteral("BO 30 campo 6 VL_INVESTIMENTOS: VL 15 -> VL 14"),
         QStringLiteral("BO 30 campo 7 VL_INVER_FINANCEIRA: VL 15 -> VL 14"),
         QStringLiteral("BO 30 campo 8 VL_AMORTIZA_DIVIDA: VL 15 -> VL 14"),
         QStringLiteral("BO 30 campo 9 VL_RESERVA_CONTINGENCIA: VL 15 -> VL 14"),
         QStringLiteral("BO 30 campo 10 VL_RESERVA_RPPS: VL 15 -> VL 14"),
         QStringLiteral("BO 30 campo 11 VL_AMORT_DIVIDA_INTER_MOBIL: VL 15 -> VL 14"),
         QStringLiteral("BO 30 campo 12 VL_AMORT_DIVIDA_INTER_CONTRAT: VL 15 -> VL 14"),
         QStringLiteral("BO 30 campo 13 VL_AMORT_DIVIDA_EXTER_MOBIL: VL 15 -> VL 14"),
         QStringLiteral("BO 30 campo 14 VL_AMORT_DIVIDA_EXTER_CONTRAT: VL 15 -> VL 14"),
         QStringLiteral("BO 30 campo 15 VL_SUPERAVIT: VL 15 -> VL 14"),
         QStringLiteral("BO 30 campo 16 VL_TOTAL_QUADRO_DESPESA: VL 15 -> VL 14"),
         QStringLiteral("BO 40 campo 3 VL_RPNP_PESSOAL_ENCAR_SOCIAIS: VL 15 -> VL 14"),
         QStringLiteral("BO 40 campo 4 VL_RPNP_JUROS_ENCAR_DIVIDAS: VL 15 -> VL 14"),
         QStringLiteral("BO 40 campo 5 VL_RPNP_OUTRAS_DESP_CORRENTES: VL 15 -> VL 14"),
         QStringLiteral("BO 40 campo 6 VL_RPNP_INVESTIMENTOS: VL 15 -> VL 14"),
         QStringLiteral("BO 40 campo 7 VL_RPNP_INVER_FINANCEIRA: VL 15 -> VL 14"),
         QStringLiteral("BO 40 campo 8 VL_RPNP_AMORTIZA_DIVIDA: VL 15 -> VL 14"),
         QStringLiteral("BO 40 campo 9 VL_TOTAL_EXECU_RPNP: VL 15 -> VL 14"),
         QStringLiteral("BO 50 campo 3 VL_RPP_PESSOAL_ENCAR_SOCIAIS: VL 15 -> VL 14"),
         QStringLiteral("BO 50 campo 4 VL_RPP_JUROS_ENCAR_DIVIDAS: VL 15 -> VL 14"),
         QStringLiteral("BO 50 campo 5 VL_RPP_OUTRAS_DESP_CORRENTES: VL 15 -> VL 14"),
         QStringLiteral("BO 50 campo 6 VL_RPP_INVESTIMENTOS: VL 15 -> VL 14"),
         QStringLiteral("BO 50 campo 7 VL_RPP_INVER_FINANCEIRA: VL 15 -> VL 14"),
         QStringLiteral("BO 50 campo 8 VL_RPP_AMORTIZA_DIVIDA: VL 15 -> VL 14"),
         QStringLiteral("BO 50 campo 9 VL_TOTAL_EXECU_RPP: VL 15 -> VL 14"),
         QStringLiteral("BF 10 campo 2 VL_RECORC_RECUR_ORDIN: novo (VL 14)"),
         QStringLiteral("BF 10 campo 3 VL_RECORC_RECUR_VINC_EDU: VL 15 -> VL 14"),
         QStringLiteral("BF 10 campo 4 VL_RECORC_RECUR_VINC_SAU: VL 15 -> VL 14"),
         QStringLiteral("BF 10 campo 5 VL_RECORC_RECUR_VINC_RPPS: novo (VL 14)"),
         QStringLiteral("BF 10 campo 6 VL_RECORC_RECUR_VINC_ASS_SOC: novo (VL 14)"),
         QStringLiteral("BF 10 campo 7 VL_RECORC_OUTRAS_DEST_RECUR: novo (VL 14)"),
         QStringLiteral("BF 10 campo 8 VL_TRANSF_FINAN_EXEC_ORC: VL 15 -> VL 14"),
         QStringLiteral("BF 10 campo 9 VL_TRANSF_FINAN_IND_EXEC_ORC: VL 15 -> VL 14"),
         QStringLiteral("BF 10 campo 10 VL_TRANSF_FINAN_APORTES_RPPS: VL 15 -> VL 14"),
         QStringLiteral("BF 10 campo 11 VL_INSCRICAO_RPNP: VL 15 -> VL 14"),
         QStringLiteral("BF 10 campo 12 VL_INSCRICAO_RPP: VL 15 -> VL 14"),
         QStringLiteral("BF 10 campo 13 VL_DEPO_RESTIT_VINC: VL 15 -> VL 14"),
         QStringLiteral("BF 10 campo 14 VL_OUTROS_RECEB_EXTRAORC: VL 15 -> VL 14"),
         QStringLiteral("BF 10 campo 15 VL_SALDO_EX_ANT_CX_EQUI_CX: VL 15 -> VL 14"),
         QStringLiteral("BF 10 campo 16 VL_SALDO_EX_ANT_DP_REST_VINC: VL 15 -> VL 14"),
         QStringLiteral("BF 10 campo 17 VL_TOTAL_INGRESSOS: VL 15 -> VL 14"),
         QStringLiteral("BF 10 campo VL_RECORC_RECUR_NAO_VINC: retirado (VL 15)"),
         QStringLiteral("BF 10 campo VL_RECORC_RECUR_VINC_ASSISTSOC: retirado (VL 15)"),
         QStringLiteral("BF 10 campo VL_RECORC_DEMAIS_VINC_TRANSF: retirado (VL 15)"),
         QStringLiteral("BF 10 campo VL_RECORC_DEMAIS_VINC_LEGAIS: retirado (VL 15)"),
         QStringLiteral("BF 10 campo VL_RECORC_OUTRAS_VINC: retirado (VL 15)"),
         QStringLiteral("BF 10 campo VL_RECORC_RECUR_VINC_RPPS_CAP: retirado (VL 15)"),
         QStringLiteral("BF 10 campo VL_RECORC_RECUR_VINC_RPPS_REP: retirado (VL 15)"),
         QStringLiteral("BF 10 campo VL_RECORC_RECUR_VINC_RPPS_TAXA: retirado (VL 15)"),
         QStringLiteral("BF 10 campo VL_RECORC_RESG_INV_APLIC_FINAN: retirado (VL 15)"),
         QStringLiteral("BF 10 campo VL_DESBLOQ_VALOR_CAIXA: retirado (VL 15)"),
         QStringLiteral("BF 10 campo VL_SALDO_EXERC_ANT_CAIXA_RPPS: retirado (VL 15)"),
         QStringLiteral("BF 20 campo 2 VL_DESORC_RECUR_ORDIN: novo (VL 14)"),
         QStringLiteral("BF 20 campo 3 VL_DESORC_RECUR_VINC_EDU: VL 15 -> VL 14"),
         QStringLiteral("BF 20 campo 4 VL_DESORC_RECUR_VINC_SAU: VL 15 -> VL 14"),
         QStringLiteral("BF 20 campo 5 VL_DESORC_RECUR_VINC_RPPS: novo (VL 14)"),
         QStringLiteral("BF 20 campo 6 VL_DESORC_RECUR_VINC_ASS_SOC: novo (VL 14)"),
         QStringLiteral("BF 20 campo 7 VL_DESORC_OUTRAS_DEST_RECUR: novo (VL 14)"),
         QStringLiteral("BF 20 campo 8 VL_TRANSF_FINAN_EXEC_ORC: VL 15 -> VL 14"),
         QStringLiteral("BF 20 campo 9 VL_TRANSF_FINAN_IND_EXEC_ORC: VL 15 -> VL 14"),
         QStringLiteral("BF 20 campo 10 VL_TRANSF_FINAN_APORTES_RPPS: VL 15 -> VL 14"),
         QStringLiteral("BF 20 campo 11 VL_PAGTO_RPNP: VL 15 -> VL 14"),
         QStringLiteral("BF 20 campo 12 VL_PAGTO_RPP: VL 15 -> VL 14"),
         QStringLiteral("BF 20 campo 13 VL_PAGTO_DEPO_RESTIT_VINC: VL 15 -> VL 14"),
         QStringLiteral("BF 20 campo 14 VL_OUTROS_PAGTO_EXTRAORC: VL 15 -> VL 14"),
         QStringLiteral("BF 20 campo 15 VL_SALDO_EX_ATU_CX_EQ_CX: VL 15 -> VL 14"),
         QStringLiteral("BF 20 campo 16 VL_SALDO_EX_ATU_DP_REST_VINC: VL 15 -> VL 14"),
         QStringLiteral("BF 20 campo 17 VL_TOTAL_DISPENDIOS: VL 15 -> VL 14"),
         QStringLiteral("BF 20 campo VL_DESORC_RECUR_NAO_VINC: retirado (VL 15)"),
         QStringLiteral("BF 20 campo VL_DESORC_RECUR_VINC_ASSISTSOC: retirado (VL 15)"),
         QStringLiteral("BF 20 campo VL_DESORC_DEMAIS_VINC_TRANSF: retirado (VL 15)"),
         QStringLiteral("BF 20 campo VL_DESORC_DEMAIS_VINC_LEGAIS: retirado (VL 15)"),
         QStringLiteral("BF 20 campo VL_DESORC_OUTRAS_VINC: retirado (VL 15)"),
         QStringLiteral("BF 20 campo VL_DESORC_RECUR_VINC_RPPS_CAP: retirado (VL 15)"),
         QStringLiteral("BF 20 campo VL_DESORC_RECUR_VINC_RPPS_REP: retirado (VL 15)"),
         QStringLiteral("BF 20 campo VL_DESORC_RECUR_VINC_RPPS_TAXA: retirado (VL 15)"),
         QStringLiteral("BF 20 campo VL_TRANSF_INV_APLIC_FINAN: retirado (VL 15)"),
         QStringLiteral("BF 20 campo VL_DESBLOQ_VALOR_CAIXA: retirado (VL 15)"),
         QStringLiteral("BF 20 campo VL_SALDO_EXERC_ANT_CAIXA_RPPS: retirado (VL 15)"),
         QStringLiteral("BP 10 campo 2 VL_ATV_CIRC_CAIXA: VL 15 -> VL 14"),
         QStringLiteral("BP 10 campo 3 VL_ATV_CIRC_CRED: VL 15 -> VL 14"),
         QStringLiteral("BP 10 campo 4 VL_ATV_CIRC_DEMAIS_CRED: VL 15 -> VL 14"),
         QStringLiteral("BP 10 campo 5 VL_ATV_CIRC_INVEST_APLIC: VL 15 -> VL 14"),
         QStringLiteral("BP 10 campo 6 VL_ATV_CIRC_ESTOQUES: VL 15 -> VL 14"),
         QStringLiteral("BP 10 campo 7 VL_ATV_CIRC_ATIVO_BIO: VL 15 -> VL 14"),
         QStringLiteral("BP 10 campo 8 VL_ATV_CIRC_MANTI_VENDA: VL 15 -> VL 14"),
         QStringLiteral("BP 10 campo 9 VL_ATV_CIRC_VPD_ANTECIP: VL 15 -> VL 14"),
         QStringLiteral("BP 10 campo 10 VL_ATV_NCIRC_RLP: VL 15 -> VL 14"),
         QStringLiteral("BP 10 campo 11 VL_ATV_NCIRC_INVESTIM: VL 15 -> VL 14"),
         QStringLiteral("BP 10 campo 12 VL_ATV_NCIRC_IMOBILIZADO: VL 15 -> VL 14"),
         QStringLiteral("BP 10 campo 13 VL_ATV_NCIRC_INTANGIVEL: VL 15 -> VL 14"),
         QStringLiteral("BP 10 campo 14 totalAtivo: VL 15 -> VL 14"),
         QStringLiteral("BP 20 campo 2 VL_PASS_CIRC_OBRIG_TRAB_PREV: VL 15 -> VL 14"),
         QStringLiteral("BP 20 campo 3 VL_PASS_CIRC_EMPREST_FINANC: VL 15 -> VL 14"),
         QStringLiteral("BP 20 campo 4 VL_PASS_CIRC_FORNEC: VL 15 -> VL 14"),
         QStringLiteral("BP 20 campo 5 VL_PASS_CIRC_OBRIG_FISCAIS: VL 15 -> VL 14"),
         QStringLiteral("BP 20 campo 6 VL_PASS_CIRC_TRANSF_FISCAIS: VL 15 -> VL 14"),
         QStringLiteral("BP 20 campo 7 VL_PASS_CIRC_PROVISOES: VL 15 -> VL 14"),
         QStringLiteral("BP 20 campo 8 VL_PASS_CIRC_DEMAIS_OBRIG: VL 15 -> VL 14"),
         QStringLiteral("BP 20 campo 9 VL_PASS_NCIRC_OBRIG_TRAB_PREV: VL 15 -> VL 14"),
         QStringLiteral("BP 20 campo 10 VL_PASS_NCIRC_EMPREST_FINANC: VL 15 -> VL 14"),
         QStringLiteral("BP 20 campo 11 VL_PASS_NCIRC_FORNEC: VL 15 -> VL 14"),
         QStringLiteral("BP 20 campo 12 VL_PASS_NCIRC_OBRIG_FISCAIS: VL 15 -> VL 14"),
         QStringLiteral("BP 20 campo 13 VL_PASS_NCIRC_TRANSF_FISCAIS: VL 15 -> VL 14"),
         QStringLiteral("BP 20 campo 14 VL_PASS_NCIRC_PROVISOES: VL 15 -> VL 14"),
         QStringLiteral("BP 20 campo 15 VL_PASS_NCIRC_DEMAIS_OBRIG: VL 15 -> VL 14"),
         QStringLiteral("BP 20 campo 16 VL_PASS_NCIRC_RESULT_DIF: VL 15 -> VL 14"),
         QStringLiteral("BP 20 campo 17 VL_PATLIQ_PATSOC_CAPSOC: VL 15 -> VL 14"),
         QStringLiteral("BP 20 campo 18 VL_PATLIQ_ADIANTAMENTO: VL 15 -> VL 14"),
         QStringLiteral("BP 20 campo 19 VL_PATLIQ_RESERV_CAP: VL 15 -> VL 14"),
         QStringLiteral("BP 20 campo 20 VL_PATLIQ_AJUSTES: VL 15 -> VL 14"),
         QStringLiteral("BP 20 campo 21 VL_PATLIQ_RESERV_LUC: VL 15 -> VL 14"),
         QStringLiteral("BP 20 campo 22 VL_PATLIQ_DEMAIS_RESERV: VL 15 -> VL 14"),
         QStringLiteral("BP 20 campo 23 VL_PATLIQ_RESULT_EXER: VL 15 -> VL 14"),
         QStringLiteral("BP 20 campo 24 VL_PATLIQ_RESULT_EXER_ANT: VL 15 -> VL 14"),
         QStringLiteral("BP 20 campo 25 VL_PATLIQ_ACOES_COTAS: VL 15 -> VL 14"),
         QStringLiteral("BP 20 campo 26 totalPassivo: VL 15 -> VL 14"),
         QStringLiteral("BP 30 campo 2 VL_ATIVO_FINANC: VL 15 -> VL 14"),
         QStringLiteral("BP 30 campo 3 VL_ATIVO_PERM: VL 15 -> VL 14"),
         QStringLiteral("BP 30 campo 4 VL_TOT_ATV_FINAN_PERM: VL 15 -> VL 14"),
         QStringLiteral("BP 40 campo 2 VL_PASS_FINANC: VL 15 -> VL 14"),
         QStringLiteral("BP 40 campo 3 VL_PASS_PERM: VL 15 -> VL 14"),
         QStringLiteral("BP 40 campo 4 VL_TOT_PASS_FINAN_PERM: VL 15 -> VL 14"),
         QStringLiteral("BP 50 campo 2 VL_SALDO_PATRIM: VL 15 -> VL 14"),
         QStringLiteral("BP 60 campo 2 VL_ATOS_ATV_GAR_CONTRGAR: VL 15 -> VL 14"),
         QStringLiteral("BP 60 campo 3 VL_ATOS_ATV_DIREIT_CONV: VL 15 -> VL 14"),
         QStringLiteral("BP 60 campo 4 VL_ATOS_ATV_DIREIT_CONTR: VL 15 -> VL 14"),
         QStringLiteral("BP 60 campo 5 VL_ATOS_ATV_DEMAN_JUDIC: VL 15 -> VL 14"),
         QStringLiteral("BP 60 campo 6 VL_ATOS_ATV_OUTROS: VL 15 -> VL 14"),
         QStringLiteral("BP 60 campo 7 VL_ATOS_PASS_GAR_CONTRGAR: VL 15 -> VL 14"),
         QStringLiteral("BP 60 campo 8 VL_ATOS_PASS_OBRIG_CONV: VL 15 -> VL 14"),
         QStringLiteral("BP 60 campo 9 VL_ATOS_PASS_OBRIG_CONTR: VL 15 -> VL 14"),
         QStringLiteral("BP 60 campo 10 VL_ATOS_PASS_DEMAN_JUDIC: VL 15 -> VL 14"),
         QStringLiteral("BP 60 campo 11 VL_ATOS_PASS_OUTROS: VL 15 -> VL 14"),
         QStringLiteral("BP 70 campo 2 VL_TOTAL_SUPDEF_FINANC: VL 15 -> VL 14"),
         QStringLiteral("BP 71 campo 2 COD_FONTE_RECURSOS: IN 3 -> IN 7"),
         QStringLiteral("BP 71 campo 3 reservado: novo (ST 7)"),
         QStringLiteral("BP 71 campo 4 VL_SUPDEF_POR_FONTE: VL 15 -> VL 14"),
         QStringLiteral("BP 71 campo COD_FONTE_RECURSOS23: retirado (ST 7)"),
         QStringLiteral("DVP 10 campo 2 VL_IMPOSTOS: VL 15 -> VL 14"),
         QStringLiteral("DVP 10 campo 3 VL_CONTRIBUICOES: VL 15 -> VL 14"),
         QStringLiteral("DVP 10 campo 4 VL_EXPLORACAO_VENDA: VL 15 -> VL 14"),
         QStringLiteral("DVP 10 campo 5 VL_AUMENT_FINANCEIRAS: VL 15 -> VL 14"),
         QStringLiteral("DVP 10 campo 6 VL_TRANSF_DELEG_RECEBIDAS: VL 15 -> VL 14"),
         QStringLiteral("DVP 10 campo 7 VL_VALORIZ_ATV_DESINC_PASS: VL 15 -> VL 14"),
         QStringLiteral("DVP 10 campo 8 VL_OUTRAS_AUMENT: VL 15 -> VL 14"),
         QStringLiteral("DVP 10 campo 9 VL_TOTAL_AUMENT: VL 15 -> VL 14"),
         QStringLiteral("DVP 20 campo 2 VL_DIMINUT_PESSO_ENCARG: VL 15 -> VL 14"),
         QStringLiteral("DVP 20 campo 3 VL_BENEF_PREVI_ASSIST: VL 15 -> VL 14"),
         QStringLiteral("DVP 20 campo 4 VL_SERVI_CAPIT_FIXO: VL 15 -> VL 14"),
         QStringLiteral("DVP 20 campo 5 VL_DIMINUT_FINANCEIRAS: VL 15 -> VL 14"),
         QStringLiteral("DVP 20 campo 6 VL_TRANSF_DELEG_CONCED: VL 15 -> VL 14"),
         QStringLiteral("DVP 20 campo 7 VL_DESVAL_ATV_INCORP_PASS: VL 15 -> VL 14"),
         QStringLiteral("DVP 20 campo 8 VL_DIMINUT_TRIBUT: VL 15 -> VL 14"),
         QStringLiteral("DVP 20 campo 9 VL_MERCAD_VEND_SERV_PREST: VL 15 -> VL 14"),
         QStringLiteral("DVP 20 campo 10 VL_OUTRAS_DIMINUT: VL 15 -> VL 14"),
         QStringLiteral("DVP 20 campo 11 VL_TOTAL_DIMINUT: VL 15 -> VL 14"),
         QStringLiteral("DVP 30 campo 2 VL_RESULT_PATRIM: VL 15 -> VL 14"),
         QStringLiteral("DFC 10 campo 2 VL_REC_TRIBUTARIA: VL 15 -> VL 14"),
         QStringLiteral("DFC 10 campo 3 VL_REC_CONTRIBUICAO: VL 15 -> VL 14"),
         QStringLiteral("DFC 10 campo 4 VL_REC_PATRIMONIAL: VL 15 -> VL 14"),
         QStringLiteral("DFC 10 campo 5 VL_REC_AGROPECUARIA: VL 15 -> VL 14"),
         QStringLiteral("DFC 10 campo 6 VL_REC_INDUSTRIAL: VL 15 -> VL 14"),
         QStringLiteral("DFC 10 campo 7 VL_REC_SERVICOS: VL 15 -> VL 14"),
         QStringLiteral("DFC 10 campo 8 VL_REMUN_DISPONIB: VL 15 -> VL 14"),
         QStringLiteral("DFC 10 campo 9 VL_OUTRAS_RECEITAS: VL 15 -> VL 14"),
         QStringLiteral("DFC 10 campo 10 VL_TRANSF_RECEBIDAS: VL 15 -> VL 14"),
         QStringLiteral("DFC 10 campo 11 VL_OUTROS_INGR_OPER: VL 15 -> VL 14"),
         QStringLiteral("DFC 10 campo 12 VL_TOTAL_INGR_OPER: VL 15 -> VL 14"),
         QStringLiteral("DFC 20 campo 2 VL_DESEM_PESS_DESP: VL 15 -> VL 14"),
         QStringLiteral("DFC 20 campo 3 VL_DESEM_JUROS_ENC_DIV: VL 15 -> VL 14"),
         QStringLiteral("DFC 20 campo 4 VL_DESEM_TRANSF_CONCED: VL 15 -> VL 14"),
         QStringLiteral("DFC 20 campo 5 VL_OUTROS_DESEM_OPER: VL 15 -> VL 14"),
         QStringLiteral("DFC 20 campo 6 VL_TOTAL_DESEM_OPER: VL 15 -> VL 14"),
         QStringLiteral("DFC 30 campo 2 VL_FLUXO_LIQUIDO_OPER: VL 15 -> VL 14"),
         QStringLiteral("DFC 40 campo 2 VL_ALIENACAO_BENS: VL 15 -> VL 14"),
         QStringLiteral("DFC 40 campo 3 VL_AMORT_EMPREST_FIN_CONC: VL 15 -> VL 14"),
         QStringLiteral("DFC 40 campo 4 VL_OUTROS_INGR_INVEST: VL 15 -> VL 14"),
         QStringLiteral("DFC 40 campo 5 VL_TOTAL_INGR_INVEST: VL 15 -> VL 14"),
         QStringLiteral("DFC 50 campo 2 VL_AQUI_ATV_NAO_CIRC: VL 15 -> VL 14"),
         QStringLiteral("DFC 50 campo 3 VL_CONCESS_EMPREST_FINAN: VL 15 -> VL 14"),
         QStringLiteral("DFC 50 campo 4 VL_OUTROS_DESEM_INVEST: VL 15 -> VL 14"),
         QStringLiteral("DFC 50 campo 5 VL_TOTAL_DESEM_INVEST: VL 15 -> VL 14"),
         QStringLiteral("DFC 60 campo 2 VL_FLUXO_LIQUIDO_INVEST: VL 15 -> VL 14"),
         QStringLiteral("DFC 70 campo 2 VL_OPERA_CRED: VL 15 -> VL 14"),
         QStringLiteral("DFC 70 campo 3 VL_INTEGRA_DEPEND: VL 15 -> VL 14"),
         QStringLiteral("DFC 70 campo 4 VL_OUTROS_INGR_FINAN: VL 15 -> VL 14"),
         QStringLiteral("DFC 70 campo 5 VL_TOTAL_INGR_FINAN: VL 15 -> VL 14"),
         QStringLiteral("DFC 80 campo 2 VL_AMORT_REFINAN_DIV: VL 15 -> VL 14"),
         QStringLiteral("DFC 80 campo 3 VL_OUTROS_DESEM_FINAN: VL 15 -> VL 14"),
         QStringLiteral("DFC 80 campo 4 VL_TOTAL_DESEM_FINAN: VL 15 -> VL 14"),
         QStringLiteral("DFC 90 campo 2 VL_FLUXO_LIQUIDO_FINAN: VL 15 -> VL 14"),
         QStringLiteral("DFC 100 campo 2 VL_GER_LIQUIDA_CAIXA: VL 15 -> VL 14"),
         QStringLiteral("DFC 110 campo 2 VL_CAIXA_INICIAL: VL 15 -> VL 14"),
         QStringLiteral("DFC 110 campo 3 VL_CAIXA_FINAL: VL 15 -> VL 14"),
         QStringLiteral("RPSD 10 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("RPSD 10 campo 2 nroSequencial: outro valor"),
         QStringLiteral("RPSD 10 campo 3 codOrgao: outro valor"),
         QStringLiteral("RPSD 10 campo 4 codUnidadeSub: outro valor"),
         QStringLiteral("RPSD 10 campo 5 codUnidadeSubOrig: outro valor"),
         QStringLiteral("RPSD 10 campo 6 nroEmpenho: outro valor"),
         QStringLiteral("RPSD 10 campo 7 exercicioEmpenho: outro valor"),
         QStringLiteral("RPSD 10 campo 8 dtEmpenho: outro valor"),
         QStringLiteral("RPSD 10 campo 9 tipoRestosPagar: outro valor"),
         QStringLiteral("RPSD 10 campo 10 vlPago: VL 15 -> VL 14"),
         QStringLiteral("RPSD 11 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("RPSD 11 campo 2 nroSequencial: outro valor"),
         QStringLiteral("RPSD 11 campo 3 codFonteRecursos: outro valor"),
         QStringLiteral("RPSD 11 campo 4 vlPago: VL 15 -> VL 14"),
         QStringLiteral("RPSD 11 campo codCO: retirado (ST 4)"),
         QStringLiteral("CVC 50: retirado"),
         QStringLiteral("HABLIC 20: retirado"),
         QStringLiteral("JULGLIC 30: retirado"),
         QStringLiteral("HOMOLIC 30: retirado"),
         QStringLiteral("REGADESAO 30: retirado"),
         QStringLiteral("DISPENSA 30: retirado"),
     },
     true, &Comuns_2024},
    {"2022", &Perfil2022, "2023", &Perfil2023,
     {
         // ORGAO: record 11 of 2022 has no telephone.
         QStringLiteral("ORGAO 11 campo telefone: retirado (ST 11)"),
         // CONSOR: 2023 writes it through the shared walk, which has no
         // tables; 2022's records (no CO code, sources of three digits,
         // record 50) are its own tables.
         QStringLiteral("CONSOR 10: só neste ano"),
         QStringLiteral("CONSOR 20: só neste ano"),
         QStringLiteral("CONSOR 30: só neste ano"),
         QStringLiteral("CONSOR 40: só neste ano"),
         QStringLiteral("CONSOR 50: só neste ano"),
         // The revenue files: 2023 writes them through walks of fixed
         // fields; 2022's own records carry the transfer's fields and the
         // source of three digits.
         QStringLiteral("PAREC 10: só neste ano"),
         QStringLiteral("PAREC 11: só neste ano"),
         QStringLiteral("REC 10: só neste ano"),
         QStringLiteral("REC 11: só neste ano"),
         // DSP: record 11 sends the source of three digits.
         QStringLiteral("DSP 11 campo 3 codFontRecursos: IN 7 -> IN 3"),
         QStringLiteral("ARC 20: só neste ano"),
         QStringLiteral("ARC 21: só neste ano"),
         // AOC: 2022 writes the file through the walk of the three-character
         // sources, its record 10 of the same fields as 2023's; record 11
         // carries the justification, record 14 the credit operation's
         // contract; 2023 writes records 11, 14 and 15 in its walk, without
         // tables.
         QStringLiteral("AOC 10 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("AOC 10 campo 2 codOrgao: outro valor"),
         QStringLiteral("AOC 10 campo 3 nroDecreto: outro valor"),
         QStringLiteral("AOC 10 campo 4 dataDecreto: outro valor"),
         QStringLiteral("AOC 11: só neste ano"),
         QStringLiteral("AOC 14: só neste ano"),
         QStringLiteral("AOC 15: só neste ano"),
         // CONV: 2023 writes records 10, 11 and 30 without tables; 2022's
         // carry its own source and grantor, and its amendment's
         // counterpart is the agreement's own.
         QStringLiteral("CONV 10: só neste ano"),
         QStringLiteral("CONV 11: só neste ano"),
         QStringLiteral("CONV 20 campo 11 vlContraAtualizado: outro valor"),
         QStringLiteral("CONV 30: só neste ano"),
         // ABERLIC: record 16 is each year's table of the shared walk; 2023
         // lists none (its source in seven characters, no amount).
         QStringLiteral("ABERLIC 16: só neste ano"),
         // HABLIC: record 11 sends the supplier's document type too.
         QStringLiteral("HABLIC 11 campo 6 tipoDocumento: novo (TF 1)"),
         // DISPENSA: 2022 takes the shared walk, whose values are not
         // 2023's own; record 16 closes with the amount and a source of
         // three characters.
         QStringLiteral("DISPENSA 10 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("DISPENSA 10 campo 2 tipoCadastro: outro valor"),
         QStringLiteral("DISPENSA 10 campo 3 leiLicitacao: outro valor"),
         QStringLiteral("DISPENSA 10 campo 4 codOrgaoResp: outro valor"),
         QStringLiteral("DISPENSA 10 campo 5 codUnidadeSubResp: outro valor"),
         QStringLiteral("DISPENSA 10 campo 6 exercicioProcesso: outro valor"),
         QStringLiteral("DISPENSA 10 campo 7 nroProcesso: outro valor"),
         QStringLiteral("DISPENSA 10 campo 8 tipoProcesso: outro valor"),
         QStringLiteral("DISPENSA 10 campo 9 dtAbertura: outro valor"),
         QStringLiteral("DISPENSA 10 campo 10 naturezaObjeto: outro valor"),
         QStringLiteral("DISPENSA 10 campo 11 objeto: outro valor"),
         QStringLiteral("DISPENSA 10 campo 12 justificativa: outro valor"),
         QStringLiteral("DISPENSA 10 campo 13 razao: outro valor"),
         QStringLiteral("DISPENSA 10 campo 14 dtPublicacao: outro valor"),
         QStringLiteral("DISPENSA 10 campo 15 veiculoPublicacao: outro valor"),
         QStringLiteral("DISPENSA 10 campo 16 processoPorLote: outro valor"),
         QStringLiteral("DISPENSA 11 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("DISPENSA 11 campo 2 codOrgaoResp: outro valor"),
         QStringLiteral("DISPENSA 11 campo 3 codUnidadeSubResp: outro valor"),
         QStringLiteral("DISPENSA 11 campo 4 exercicioProcesso: outro valor"),
         QStringLiteral("DISPENSA 11 campo 5 nroProcesso: outro valor"),
         QStringLiteral("DISPENSA 11 campo 6 tipoProcesso: outro valor"),
         QStringLiteral("DISPENSA 11 campo 7 nroLote: outro valor"),
         QStringLiteral("DISPENSA 11 campo 8 dscLote: outro valor"),
         QStringLiteral("DISPENSA 12 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("DISPENSA 12 campo 2 codOrgaoResp: outro valor"),
         QStringLiteral("DISPENSA 12 campo 3 codUnidadeSubResp: outro valor"),
         QStringLiteral("DISPENSA 12 campo 4 exercicioProcesso: outro valor"),
         QStringLiteral("DISPENSA 12 campo 5 nroProcesso: outro valor"),
         QStringLiteral("DISPENSA 12 campo 6 tipoProcesso: outro valor"),
         QStringLiteral("DISPENSA 12 campo 7 codItem: outro valor"),
         QStringLiteral("DISPENSA 12 campo 8 nroItem: outro valor"),
         QStringLiteral("DISPENSA 13 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("DISPENSA 13 campo 2 codOrgaoResp: outro valor"),
         QStringLiteral("DISPENSA 13 campo 3 codUnidadeSubResp: outro valor"),
         QStringLiteral("DISPENSA 13 campo 4 exercicioProcesso: outro valor"),
         QStringLiteral("DISPENSA 13 campo 5 nroProcesso: outro valor"),
         QStringLiteral("DISPENSA 13 campo 6 tipoProcesso: outro valor"),
         QStringLiteral("DISPENSA 13 campo 7 nroLote: outro valor"),
         QStringLiteral("DISPENSA 13 campo 8 codItem: outro valor"),
         QStringLiteral("DISPENSA 14 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("DISPENSA 14 campo 2 codOrgaoResp: outro valor"),
         QStringLiteral("DISPENSA 14 campo 3 codUnidadeSubResp: outro valor"),
         QStringLiteral("DISPENSA 14 campo 4 exercicioProcesso: outro valor"),
         QStringLiteral("DISPENSA 14 campo 5 nroProcesso: outro valor"),
         QStringLiteral("DISPENSA 14 campo 6 tipoProcesso: outro valor"),
         QStringLiteral("DISPENSA 14 campo 7 tipoResp: outro valor"),
         QStringLiteral("DISPENSA 14 campo 8 nroCPFResp: outro valor"),
         QStringLiteral("DISPENSA 15 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("DISPENSA 15 campo 2 codOrgaoResp: outro valor"),
         QStringLiteral("DISPENSA 15 campo 3 codUnidadeSubResp: outro valor"),
         QStringLiteral("DISPENSA 15 campo 4 exercicioProcesso: outro valor"),
         QStringLiteral("DISPENSA 15 campo 5 nroProcesso: outro valor"),
         QStringLiteral("DISPENSA 15 campo 6 tipoProcesso: outro valor"),
         QStringLiteral("DISPENSA 15 campo 7 nroLote: outro valor"),
         QStringLiteral("DISPENSA 15 campo 8 codItem: outro valor"),
         QStringLiteral("DISPENSA 15 campo 9 vlCotPrecosUnitario: outro valor"),
         QStringLiteral("DISPENSA 15 campo 10 quantidade: outro valor"),
         QStringLiteral("DISPENSA 16 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("DISPENSA 16 campo 2 codOrgaoResp: outro valor"),
         QStringLiteral("DISPENSA 16 campo 3 codUnidadeSubResp: outro valor"),
         QStringLiteral("DISPENSA 16 campo 4 exercicioProcesso: outro valor"),
         QStringLiteral("DISPENSA 16 campo 5 nroProcesso: outro valor"),
         QStringLiteral("DISPENSA 16 campo 6 tipoProcesso: outro valor"),
         QStringLiteral("DISPENSA 16 campo 7 codOrgaoEntidade: outro valor"),
         QStringLiteral("DISPENSA 16 campo 8 codUnidade: outro valor"),
         QStringLiteral("DISPENSA 16 campo 9 codFuncao: outro valor"),
         QStringLiteral("DISPENSA 16 campo 10 codSubFuncao: outro valor"),
         QStringLiteral("DISPENSA 16 campo 11 codPrograma: outro valor"),
         QStringLiteral("DISPENSA 16 campo 12 idAcao: outro valor"),
         QStringLiteral("DISPENSA 16 campo 13 idSubAcao: outro valor"),
         QStringLiteral("DISPENSA 16 campo 14 naturezaDespesa: outro valor"),
         QStringLiteral("DISPENSA 16 campo 15 codFonteRecursos: TF 7 -> TF 3"),
         QStringLiteral("DISPENSA 16 campo 16 vlRecurso: novo (VL 14)"),
         QStringLiteral("DISPENSA 17 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("DISPENSA 17 campo 2 codOrgaoResp: outro valor"),
         QStringLiteral("DISPENSA 17 campo 3 codUnidadeSubResp: outro valor"),
         QStringLiteral("DISPENSA 17 campo 4 exercicioProcesso: outro valor"),
         QStringLiteral("DISPENSA 17 campo 5 nroProcesso: outro valor"),
         QStringLiteral("DISPENSA 17 campo 6 tipoProcesso: outro valor"),
         QStringLiteral("DISPENSA 17 campo 7 tipoDocumento: outro valor"),
         QStringLiteral("DISPENSA 17 campo 8 nroDocumento: outro valor"),
         QStringLiteral("DISPENSA 17 campo 9 nroInscricaoEstadual: outro valor"),
         QStringLiteral("DISPENSA 17 campo 10 ufInscricaoEstadual: outro valor"),
         QStringLiteral("DISPENSA 17 campo 11 nroCertidaoInss: outro valor"),
         QStringLiteral("DISPENSA 17 campo 12 dtEmissaoCertidaoInss: outro valor"),
         QStringLiteral("DISPENSA 17 campo 13 dtValidadeCertidaoInss: outro valor"),
         QStringLiteral("DISPENSA 17 campo 14 nroCertidaoFgts: outro valor"),
         QStringLiteral("DISPENSA 17 campo 15 dtEmissaoCertidaoFgts: outro valor"),
         QStringLiteral("DISPENSA 17 campo 16 dtValidadeCertidaoFgts: outro valor"),
         QStringLiteral("DISPENSA 17 campo 17 nroCertidaoCndt: outro valor"),
         QStringLiteral("DISPENSA 17 campo 18 dtEmissaoCertidaoCndt: outro valor"),
         QStringLiteral("DISPENSA 17 campo 19 dtValidadeCertidaoCndt: outro valor"),
         QStringLiteral("DISPENSA 17 campo 20 nroLote: outro valor"),
         QStringLiteral("DISPENSA 17 campo 21 codItem: outro valor"),
         QStringLiteral("DISPENSA 17 campo 22 quantidade: outro valor"),
         QStringLiteral("DISPENSA 17 campo 23 vlItem: outro valor"),
         QStringLiteral("DISPENSA 20 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("DISPENSA 20 campo 2 codOrgaoResp: outro valor"),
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
         // CONTRATOS: 2022 walks its own records 10, 20, 30 and 40: no
         // readjustment, the instrument type in record 10, a term of two
         // characters, what remains of a terminated contract; record 13 is
         // the shared one.
         QStringLiteral("CONTRATOS 10 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("CONTRATOS 10 campo 2 tipoCadastro: outro valor"),
         QStringLiteral("CONTRATOS 10 campo 3 codContrato: outro valor"),
         QStringLiteral("CONTRATOS 10 campo 4 codOrgao: outro valor"),
         QStringLiteral("CONTRATOS 10 campo 5 codUnidadeSub: outro valor"),
         QStringLiteral("CONTRATOS 10 campo 6 nroContrato: outro valor"),
         QStringLiteral("CONTRATOS 10 campo 7 exercicioContrato: outro valor"),
         QStringLiteral("CONTRATOS 10 campo 8 dataAssinatura: outro valor"),
         QStringLiteral("CONTRATOS 10 campo 9 contDecLicitacao: outro valor"),
         QStringLiteral("CONTRATOS 10 campo 11 codUnidadeSubResp: outro valor"),
         QStringLiteral("CONTRATOS 10 campo 12 nroProcesso: outro valor"),
         QStringLiteral("CONTRATOS 10 campo 13 exercicioProcesso: outro valor"),
         QStringLiteral("CONTRATOS 10 campo 14 tipoProcesso: outro valor"),
         QStringLiteral("CONTRATOS 10 campo 15 naturezaObjeto: outro valor"),
         QStringLiteral("CONTRATOS 10 campo 16 objetoContrato: outro valor"),
         QStringLiteral("CONTRATOS 10 campo 17 tipoInstrumento: novo (TF 1)"),
         QStringLiteral("CONTRATOS 10 campo 18 dataInicioVigencia: outro valor"),
         QStringLiteral("CONTRATOS 10 campo 19 dataFinalVigencia: outro valor"),
         QStringLiteral("CONTRATOS 10 campo 20 vlContrato: outro valor"),
         QStringLiteral("CONTRATOS 10 campo 21 formaFornecimento: outro valor"),
         QStringLiteral("CONTRATOS 10 campo 22 formaPagamento: outro valor"),
         QStringLiteral("CONTRATOS 10 campo 23 unidadeDemPrazoExecucao: outro valor"),
         QStringLiteral("CONTRATOS 10 campo 24 prazoExecucao: outro valor"),
         QStringLiteral("CONTRATOS 10 campo 25 multaRescisoria: outro valor"),
         QStringLiteral("CONTRATOS 10 campo 26 multaInadimplemento: outro valor"),
         QStringLiteral("CONTRATOS 10 campo 27 garantia: outro valor"),
         QStringLiteral("CONTRATOS 10 campo 28 cpfSignatarioContratante: outro valor"),
         QStringLiteral("CONTRATOS 10 campo 29 dataPublicacao: outro valor"),
         QStringLiteral("CONTRATOS 10 campo 30 veiculoDivulgacao: outro valor"),
         QStringLiteral("CONTRATOS 10 campo indReajuste: retirado (ST 1)"),
         QStringLiteral("CONTRATOS 10 campo dataReajuste: retirado (DS 8)"),
         QStringLiteral("CONTRATOS 10 campo periodicidadeReajuste: retirado (ST 2)"),
         QStringLiteral("CONTRATOS 10 campo tipoCriterioReajuste: retirado (ST 1)"),
         QStringLiteral("CONTRATOS 10 campo dscCriterioReajuste: retirado (ST 300)"),
         QStringLiteral("CONTRATOS 10 campo indiceUnicoReajuste: retirado (ST 1)"),
         QStringLiteral("CONTRATOS 10 campo dscIndiceReajuste: retirado (ST 2)"),
         QStringLiteral("CONTRATOS 20 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("CONTRATOS 20 campo 2 codAditivo: outro valor"),
         QStringLiteral("CONTRATOS 20 campo 3 codOrgao: outro valor"),
         QStringLiteral("CONTRATOS 20 campo 4 codUnidadeSub: outro valor"),
         QStringLiteral("CONTRATOS 20 campo 5 nroContrato: outro valor"),
         QStringLiteral("CONTRATOS 20 campo 6 dataAssinaturaContOriginal: outro valor"),
         QStringLiteral("CONTRATOS 20 campo 7 nroSeqTermoAditivo: ST 3 -> ST 2"),
         QStringLiteral("CONTRATOS 20 campo 8 dtAssinaturaTermoAditivo: outro valor"),
         QStringLiteral("CONTRATOS 20 campo 9 tipoAlteracaoValor: outro valor"),
         QStringLiteral("CONTRATOS 20 campo 10 tipoTermoAditivo: outro valor"),
         QStringLiteral("CONTRATOS 20 campo 11 dscAlteracao: outro valor"),
         QStringLiteral("CONTRATOS 20 campo 12 novaDataTermino: outro valor"),
         QStringLiteral("CONTRATOS 20 campo 13 valorAditivo: outro valor"),
         QStringLiteral("CONTRATOS 20 campo 14 dataPublicacao: outro valor"),
         QStringLiteral("CONTRATOS 20 campo 15 veiculoDivulgacao: outro valor"),
         QStringLiteral("CONTRATOS 20 campo percentualReajuste: retirado (VE 6)"),
         QStringLiteral("CONTRATOS 20 campo indiceUnicoReajuste: retirado (ST 1)"),
         QStringLiteral("CONTRATOS 20 campo dscIndiceReajuste: retirado (ST 300)"),
         QStringLiteral("CONTRATOS 30 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("CONTRATOS 30 campo 2 codOrgao: outro valor"),
         QStringLiteral("CONTRATOS 30 campo 3 codUnidadeSub: outro valor"),
         QStringLiteral("CONTRATOS 30 campo 4 nroContrato: outro valor"),
         QStringLiteral("CONTRATOS 30 campo 5 dtAssinatura: outro valor"),
         QStringLiteral("CONTRATOS 30 campo 6 tipoApostila: outro valor"),
         QStringLiteral("CONTRATOS 30 campo 7 nroSeqApostila: outro valor"),
         QStringLiteral("CONTRATOS 30 campo 8 dataApostila: outro valor"),
         QStringLiteral("CONTRATOS 30 campo 9 tipoAlteracaoApostila: outro valor"),
         QStringLiteral("CONTRATOS 30 campo 10 dscAlteracao: outro valor"),
         QStringLiteral("CONTRATOS 30 campo 11 valorApostila: outro valor"),
         QStringLiteral("CONTRATOS 30 campo percentualReajuste: retirado (VE 6)"),
         QStringLiteral("CONTRATOS 30 campo indiceUnicoReajuste: retirado (ST 1)"),
         QStringLiteral("CONTRATOS 30 campo dscIndiceReajuste: retirado (ST 300)"),
         QStringLiteral("CONTRATOS 40 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("CONTRATOS 40 campo 2 codOrgao: outro valor"),
         QStringLiteral("CONTRATOS 40 campo 3 codUnidadeSub: outro valor"),
         QStringLiteral("CONTRATOS 40 campo 4 nroContrato: outro valor"),
         QStringLiteral("CONTRATOS 40 campo 5 dataAssinatura: outro valor"),
         QStringLiteral("CONTRATOS 40 campo 6 dataRescisao: outro valor"),
         QStringLiteral("CONTRATOS 40 campo 7 vlContrato: novo (VL 14)"),
         QStringLiteral("CONTRATOS 40 campo valorCancelamentoContrato: retirado (VL 14)"),
         // CAIXA: 2022 lists the sources' and movements' records; its
         // revenue sends the source in three characters, without CO code.
         QStringLiteral("CAIXA 11: só neste ano"),
         QStringLiteral("CAIXA 12: só neste ano"),
         QStringLiteral("CAIXA 13 campo 6 codFonteCaixa: ST 7 -> ST 3"),
         QStringLiteral("CAIXA 13 campo codCO: retirado (TF 4)"),
         // CVC: 2022's serial number is the chassis alone.
         QStringLiteral("CVC 10 campo 14 NROSERIE: outro valor"),
         // CONGE: an amendment's counterpart is the agreement's own.
         QStringLiteral("CONGE 20 campo 11 vlAtualizContrapConv: outro valor"),
         // EMP: 2022 keeps the description's punctuation, sends the
         // contract's date for kind "1" only and never the procurement's
         // organ, ends record 10 with the pension fund's commitment type; its
         // sources have three characters and no CO code.
         QStringLiteral("EMP 10 campo 16 EspecificacaoEmpenho: outro valor"),
         QStringLiteral("EMP 10 campo 21 dataassinaturacontrato: outro valor"),
         QStringLiteral("EMP 10 campo 30 orgaoResp: outro valor"),
         QStringLiteral("EMP 10 campo 36 tipoemp_rpps: novo (ST 1)"),
         QStringLiteral("EMP 11 campo 4 CODFONTERECURSOS: TF 7 -> TF 3"),
         QStringLiteral("EMP 11 campo CODCO: retirado (TF 4)"),
         QStringLiteral("EMP 20 campo 8 codfonterecursos: TF 7 -> TF 3"),
         QStringLiteral("EMP 20 campo CODCO: retirado (TF 4)"),
         // ANL: the source in three characters, no CO code.
         QStringLiteral("ANL 11 campo 5 codFonteRecursos: ST 7 -> ST 3"),
         QStringLiteral("ANL 11 campo codCO: retirado (TF 4)"),
         // RSP: 2022's payables are written from tables, 2023's are its own
         // walk's.
         QStringLiteral("RSP 10: só neste ano"),
         QStringLiteral("RSP 20: só neste ano"),
         // LQD and ALQ: a liquidation's code by its keys; the source in
         // three characters, no CO code.
         QStringLiteral("LQD 10 campo 2 codReduzido: outro valor"),
         QStringLiteral("LQD 11 campo 2 codReduzido: outro valor"),
         QStringLiteral("LQD 11 campo 3 codFonteRecursos: ST 7 -> ST 3"),
         QStringLiteral("LQD 11 campo codCO: retirado (TF 4)"),
         QStringLiteral("ALQ 11 campo 3 codFonteRecursos: TF 7 -> TF 3"),
         QStringLiteral("ALQ 11 campo codCO: retirado (TF 4)"),
         // OPS: 2022 writes record 11 from values of its own walk (its
         // payments file is its own); the record has no CO code and a source
         // of three characters.
         QStringLiteral("OPS 11 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("OPS 11 campo 2 codReduzidoOP: outro valor"),
         QStringLiteral("OPS 11 campo 3 codUnidadeSub: outro valor"),
         QStringLiteral("OPS 11 campo 4 nroOP: outro valor"),
         QStringLiteral("OPS 11 campo 5 dtPagamento: outro valor"),
         QStringLiteral("OPS 11 campo 6 tipoPagamento: outro valor"),
         QStringLiteral("OPS 11 campo 7 nroEmpenho: outro valor"),
         QStringLiteral("OPS 11 campo 8 dtEmpenho: outro valor"),
         QStringLiteral("OPS 11 campo 9 nroLiquidacao: outro valor"),
         QStringLiteral("OPS 11 campo 10 dtLiquidacao: outro valor"),
         QStringLiteral("OPS 11 campo 11 codFontRecursos: ST 7 -> ST 3"),
         QStringLiteral("OPS 11 campo 12 valorFonte: outro valor"),
         QStringLiteral("OPS 11 campo 13 tipoDocumentoCredor: outro valor"),
         QStringLiteral("OPS 11 campo 14 nroDocumento: outro valor"),
         QStringLiteral("OPS 11 campo codCO: retirado (TF 4)"),
         // DCLRF: 2022's record 10 has the liabilities recognised.
         QStringLiteral("DCLRF 10 campo 3 passReconhecidos: novo (VL 14)"),
         // DIPR: 2022's statement and its contribution bases and transfers
         // are its own tables; its record 40 holds the deductions (2023's
         // 31) and its record 50 the other contributions (2023's 40).
         QStringLiteral("DIPR 10: só neste ano"),
         QStringLiteral("DIPR 20: só neste ano"),
         QStringLiteral("DIPR 30: só neste ano"),
         QStringLiteral("DIPR 40 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("DIPR 40 campo 2 codOrgao: outro valor"),
         QStringLiteral("DIPR 40 campo 3 codDIPR: outro valor"),
         QStringLiteral("DIPR 40 campo 4 mesCompetenciaDeducao: novo (ST 2)"),
         QStringLiteral("DIPR 40 campo 5 exercicioCompetenciaDeducao: novo (ST 4)"),
         QStringLiteral("DIPR 40 campo 6 tipoFundo: outro valor"),
         QStringLiteral("DIPR 40 campo 7 tipoRepasse: novo (ST 1)"),
         QStringLiteral("DIPR 40 campo 8 tipoContriPatronal: novo (ST 1)"),
         QStringLiteral("DIPR 40 campo 9 tipoContriSegurado: novo (ST 1)"),
         QStringLiteral("DIPR 40 campo 10 tipoContribuicao: novo (ST 1)"),
         QStringLiteral("DIPR 40 campo 11 tipoDeducao: novo (ST 1)"),
         QStringLiteral("DIPR 40 campo 12 dscTiposDeducoes: novo (ST 200)"),
         QStringLiteral("DIPR 40 campo 13 valorDeducao: novo (VL 14)"),
         QStringLiteral("DIPR 40 campo mesCompetencia: retirado (ST 2)"),
         QStringLiteral("DIPR 40 campo exercicioCompetencia: retirado (ST 4)"),
         QStringLiteral("DIPR 40 campo tipoAporteTransf: retirado (ST 1)"),
         QStringLiteral("DIPR 40 campo dataRepasse: retirado (DS 8)"),
         QStringLiteral("DIPR 40 campo dscOutrosAportesTransf: retirado (ST 500)"),
         QStringLiteral("DIPR 40 campo valorAporteTransf: retirado (VL 14)"),
         QStringLiteral("DIPR 50: só neste ano"),
         // BALANCETE: the type-29 source as the journal's three-character
         // expression gives it, in January too.
         QStringLiteral("BALANCETE 29 campo 2 codFontRecursos: outro valor"),
         // RALIC: record 10 with the law as the constant "2", without the
         // send date and the confidential budget, the reason written for
         // every registration type; record 12's coordinates as stored.
         // REDISPI: record 10's reason written for every registration type.
         QStringLiteral("RALIC 10 campo 8 dscMotivo: outro valor"),
         QStringLiteral("RALIC 10 campo 9 leiLicitacao: outro valor"),
         QStringLiteral("RALIC 10 campo dtEnvio: retirado (ST 8)"),
         QStringLiteral("RALIC 10 campo orcamentoSigiloso: retirado (ST 1)"),
         QStringLiteral("RALIC 12 campo 14 latitude: outro valor"),
         QStringLiteral("RALIC 12 campo 15 longitude: outro valor"),
         QStringLiteral("REDISPI 10 campo 9 dscMotivo: outro valor"),
         // EXEOBRAS: 2023 writes its records without tables; 2022's, a
         // batch per item of the process, are its own.
         QStringLiteral("EXEOBRAS 10: só neste ano"),
         QStringLiteral("EXEOBRAS 20: só neste ano"),
         // BO: record 20 copies its surplus's column in every phase, where
         // 2023 repeats the total in phase 2 (BF, DVP and DFC alike).
         QStringLiteral("BO 20 campo 3 VL_SALDO_EX_ANT_SUPER_FINAN: outro valor"),
         // BP: record 71 sends the source of three digits and the one of seven
         // in place of 2023's seven and blank.
         QStringLiteral("BP 71 campo 2 COD_FONTE_RECURSOS: IN 7 -> IN 3"),
         QStringLiteral("BP 71 campo 3 COD_FONTE_RECURSOS23: novo (IN 7)"),
         QStringLiteral("BP 71 campo reservado: retirado (ST 7)"),
         // RPSD: 2022 takes the shared walk, whose payment is not 2023's
         // own; record 11 sends the source of three digits.
         QStringLiteral("RPSD 10 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("RPSD 10 campo 2 nroSequencial: outro valor"),
         QStringLiteral("RPSD 10 campo 3 codOrgao: outro valor"),
         QStringLiteral("RPSD 10 campo 4 codUnidadeSub: outro valor"),
         QStringLiteral("RPSD 10 campo 5 codUnidadeSubOrig: outro valor"),
         QStringLiteral("RPSD 10 campo 6 nroEmpenho: outro valor"),
         QStringLiteral("RPSD 10 campo 7 exercicioEmpenho: outro valor"),
         QStringLiteral("RPSD 10 campo 8 dtEmpenho: outro valor"),
         QStringLiteral("RPSD 10 campo 9 tipoRestosPagar: outro valor"),
         QStringLiteral("RPSD 10 campo 10 vlPago: outro valor"),
         QStringLiteral("RPSD 11 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("RPSD 11 campo 2 nroSequencial: outro valor"),
         QStringLiteral("RPSD 11 campo 3 codFonteRecursos: ST 7 -> ST 3"),
         QStringLiteral("RPSD 11 campo 4 vlPago: outro valor"),
     },
     true},
    {"2021", &Perfil2021, "2022", &Perfil2022,
     {
         // REC and ARC: the sources' records carry no credit operation's
         // contract.
         QStringLiteral("REC 11 campo nroContratoOp: retirado (ST 30)"),
         QStringLiteral("REC 11 campo dataAssinaturaOp: retirado (DS 8)"),
         // UOC of the planning instruments: 2021 passes the shared walk its
         // table, whose last field is always 2 (2022 takes the walk's own,
         // by the length of the unit's code).
         QStringLiteral("UOC 10: só neste ano"),
         // IUOC of the program inclusions: the last field always 2 (the
         // later years' by the length of the unit's code).
         QStringLiteral("IUOC 10 campo 6 esubUnidade: outro valor"),
         QStringLiteral("ARC 21 campo nroContratoOp: retirado (ST 30)"),
         QStringLiteral("ARC 21 campo dataAssinaturaOp: retirado (DS 8)"),
         // AOC: no justification in record 11, no credit operation's
         // contract in record 14.
         QStringLiteral("AOC 11 campo justificativa: retirado (ST 500)"),
         QStringLiteral("AOC 14 campo nroContratoOp: retirado (ST 30)"),
         QStringLiteral("AOC 14 campo dataAssinaturaContratoOp: retirado (DS 8)"),
         // EMP: 2021's process number has 12 characters.
         QStringLiteral("EMP 10 campo 32 NroProcessoLicitatorio: ST 16 -> ST 12"),
         // RSP: the court's commitment number padded to the window's width.
         QStringLiteral("RSP 10 campo 6 nroEmpenho: outro valor"),
         QStringLiteral("RSP 20 campo 6 nroEmpenho: outro valor"),
         // ABERLIC: record 10 without the law and the reserved fields, the
         // modality in one character; the process number in 12 characters
         // in every record.
         QStringLiteral("ABERLIC 10 campo 6 nroProcessoLicitatorio: ST 16 -> ST 12"),
         QStringLiteral("ABERLIC 10 campo 7 codModalidadeLicitacao: ST 2 -> TF 1"),
         QStringLiteral("ABERLIC 10 campo leiLicitacao: retirado (ST 1)"),
         QStringLiteral("ABERLIC 10 campo campoVazio15: retirado (DS 8)"),
         QStringLiteral("ABERLIC 10 campo campoVazio16: retirado (ST 200)"),
         QStringLiteral("ABERLIC 10 campo campoVazio17: retirado (ST 1)"),
         QStringLiteral("ABERLIC 10 campo campoVazio19: retirado (DS 8)"),
         QStringLiteral("ABERLIC 10 campo campoVazio20: retirado (ST 200)"),
         QStringLiteral("ABERLIC 10 campo campoVazio26: retirado (ST 1)"),
         QStringLiteral("ABERLIC 11 campo 5 nroProcessoLicitatorio: ST 16 -> ST 12"),
         QStringLiteral("ABERLIC 12 campo 5 nroProcessoLicitatorio: ST 16 -> ST 12"),
         QStringLiteral("ABERLIC 13 campo 5 nroProcessoLicitatorio: ST 16 -> ST 12"),
         QStringLiteral("ABERLIC 14 campo 5 nroProcessoLicitatorio: ST 16 -> ST 12"),
         QStringLiteral("ABERLIC 16 campo 5 nroProcessoLicitatorio: ST 16 -> ST 12"),
         // RESPLIC: the process number in 12 characters; the contracting
         // agent has no attribution of its own and goes as a member.
         QStringLiteral("RESPLIC 10 campo 5 nroProcessoLicitatorio: ST 16 -> ST 12"),
         QStringLiteral("RESPLIC 20 campo 5 nroProcessoLicitatorio: ST 16 -> ST 12"),
         QStringLiteral("RESPLIC 20 campo 13 codAtribuicao: outro valor"),
         // HABLIC: the process number in 12 characters.
         QStringLiteral("HABLIC 10 campo 5 nroProcessoLicitatorio: ST 16 -> ST 12"),
         QStringLiteral("HABLIC 11 campo 5 nroProcessoLicitatorio: ST 16 -> ST 12"),
         // JULGLIC: the process number in 12 characters; the lote of the
         // item lines only of a process judged by lote.
         QStringLiteral("JULGLIC 10 campo 5 nroProcessoLicitatorio: ST 16 -> ST 12"),
         QStringLiteral("JULGLIC 10 campo 8 nroLote: outro valor"),
         QStringLiteral("JULGLIC 20 campo 5 nroProcessoLicitatorio: ST 16 -> ST 12"),
         QStringLiteral("JULGLIC 20 campo 8 nroLote: outro valor"),
         QStringLiteral("JULGLIC 40 campo 5 nroProcessoLicitatorio: ST 16 -> ST 12"),
         QStringLiteral("JULGLIC 50 campo 5 nroProcessoLicitatorio: ST 16 -> ST 12"),
         QStringLiteral("JULGLIC 50 campo 8 nroLote: outro valor"),
         // HOMOLIC: the same.
         QStringLiteral("HOMOLIC 10 campo 5 nroProcessoLicitatorio: ST 16 -> ST 12"),
         QStringLiteral("HOMOLIC 10 campo 8 nroLote: outro valor"),
         QStringLiteral("HOMOLIC 20 campo 5 nroProcessoLicitatorio: ST 16 -> ST 12"),
         QStringLiteral("HOMOLIC 20 campo 8 nroLote: outro valor"),
         QStringLiteral("HOMOLIC 40 campo 5 nroProcessoLicitatorio: ST 16 -> ST 12"),
         QStringLiteral("HOMOLIC 50 campo 5 nroProcessoLicitatorio: ST 16 -> ST 12"),
         QStringLiteral("HOMOLIC 50 campo 8 nroLote: outro valor"),
         // PARELIC: the process number in 12 characters.
         QStringLiteral("PARELIC 10 campo 5 nroProcessoLicitatorio: ST 16 -> ST 12"),
         // REGADESAO: the adhesion's process number is 12 wide and record
         // 10 has no procurement-law field.
         QStringLiteral("REGADESAO 10 campo 5 nroProcessoAdesao: ST 16 -> ST 12"),
         QStringLiteral("REGADESAO 10 campo fixo: retirado (ST 1)"),
         QStringLiteral("REGADESAO 11 campo 4 nroProcessoAdesao: ST 16 -> ST 12"),
         QStringLiteral("REGADESAO 12 campo 4 nroProcessoAdesao: ST 16 -> ST 12"),
         QStringLiteral("REGADESAO 13 campo 4 nroProcessoAdesao: ST 16 -> ST 12"),
         QStringLiteral("REGADESAO 14 campo 4 nroProcessoAdesao: ST 16 -> ST 12"),
         QStringLiteral("REGADESAO 15 campo 4 nroProcessoAdesao: ST 16 -> ST 12"),
         QStringLiteral("REGADESAO 20 campo 4 nroProcessoAdesao: ST 16 -> ST 12"),
         // DISPENSA: 12-wide process numbers, a two-character registration
         // kind, no procurement-law field, and the lote of a process by lote
         // sent in records 13, 15, 17 and 20.
         QStringLiteral("DISPENSA 10 campo 2 tipoCadastro: ST 1 -> ST 2"),
         QStringLiteral("DISPENSA 10 campo 6 nroProcesso: ST 16 -> ST 12"),
         QStringLiteral("DISPENSA 10 campo leiLicitacao: retirado (ST 1)"),
         QStringLiteral("DISPENSA 11 campo 5 nroProcesso: ST 16 -> ST 12"),
         QStringLiteral("DISPENSA 12 campo 5 nroProcesso: ST 16 -> ST 12"),
         QStringLiteral("DISPENSA 13 campo 5 nroProcesso: ST 16 -> ST 12"),
         QStringLiteral("DISPENSA 13 campo 7 nroLote: outro valor"),
         QStringLiteral("DISPENSA 14 campo 5 nroProcesso: ST 16 -> ST 12"),
         QStringLiteral("DISPENSA 15 campo 5 nroProcesso: ST 16 -> ST 12"),
         QStringLiteral("DISPENSA 15 campo 7 nroLote: outro valor"),
         QStringLiteral("DISPENSA 16 campo 5 nroProcesso: ST 16 -> ST 12"),
         QStringLiteral("DISPENSA 17 campo 5 nroProcesso: ST 16 -> ST 12"),
         QStringLiteral("DISPENSA 17 campo 20 nroLote: outro valor"),
         QStringLiteral("DISPENSA 20 campo 5 nroProcesso: ST 16 -> ST 12"),
         QStringLiteral("DISPENSA 20 campo 10 nroLote: outro valor"),
         // CONTRATOS: record 10's process number is 12 wide.
         QStringLiteral("CONTRATOS 10 campo 12 nroProcesso: ST 16 -> ST 12"),
         // NTF: record 20 sends the row's series whatever the kind.
         QStringLiteral("NTF 20 campo 3 NFSERIE: outro valor"),
         // CVC: the previous reading is the latest lower one, else the
         // year's initial one, January alike.
         QStringLiteral("CVC 20 campo 9 marcacaoInicial: outro valor"),
         // RALIC and REDISPI: the process number 12 wide; RALIC's record 10
         // without the law and the blank after the kind of bidding, the
         // modality of one character; REDISPI's without the law and the
         // execution regime.
         QStringLiteral("RALIC 10 campo 6 nroProcessoLicitatorio: ST 16 -> ST 12"),
         QStringLiteral("RALIC 10 campo 9 codModalidadeLicitacao: TF 2 -> ST 1"),
         QStringLiteral("RALIC 10 campo leiLicitacao: retirado (ST 1)"),
         QStringLiteral("RALIC 10 campo modoDisputa: retirado (ST 1)"),
         QStringLiteral("RALIC 11 campo 6 nroProcessoLicitatorio: ST 16 -> ST 12"),
         QStringLiteral("RALIC 12 campo 6 nroProcessoLicitatorio: ST 16 -> ST 12"),
         QStringLiteral("REDISPI 10 campo 6 nroProcessoLicitatorio: ST 16 -> ST 12"),
         QStringLiteral("REDISPI 10 campo leiLicitacao: retirado (ST 1)"),
         QStringLiteral("REDISPI 10 campo regimeExecucaoObras: retirado (ST 1)"),
         QStringLiteral("REDISPI 11 campo 6 nroProcessoLicitatorio: ST 16 -> ST 12"),
         QStringLiteral("REDISPI 12 campo 6 nroProcessoLicitatorio: ST 16 -> ST 12"),
         // EXEOBRAS: no field of how the contract came, the process number
         // 12 wide.
         QStringLiteral("EXEOBRAS 10 campo 7 nroProcesso: ST 16 -> ST 12"),
         QStringLiteral("EXEOBRAS 10 campo contDecLicitacao: retirado (ST 1)"),
         QStringLiteral("EXEOBRAS 20 campo 7 nroProcesso: ST 16 -> ST 12"),
         QStringLiteral("EXEOBRAS 20 campo contDecLicitacao: retirado (ST 1)"),
         // BALANCETE: the type-29 debt composes the consolidated debt by the
         // account and attribute alone, without the journal's debt code.
         QStringLiteral("BALANCETE 29 campo 3 dividaConsolidada: outro valor"),
         // BP: no biological assets (the total adds eleven assets), no
         // lawsuits among the acts, record 71's source of three digits alone.
         QStringLiteral("BP 10 campo 13 totalAtivo: outro valor"),
         QStringLiteral("BP 10 campo VL_ATV_CIRC_ATIVO_BIO: retirado (VL 14)"),
         QStringLiteral("BP 60 campo VL_ATOS_ATV_DEMAN_JUDIC: retirado (VL 14)"),
         QStringLiteral("BP 60 campo VL_ATOS_PASS_DEMAN_JUDIC: retirado (VL 14)"),
         QStringLiteral("BP 71 campo COD_FONTE_RECURSOS23: retirado (IN 7)"),
     },
     true},
    {"2020", &Perfil2020, "2021", &Perfil2021,
     {
         // ---- A

         // ---- B
         // ARC: the corrections between natures and sources are written,
         // empty, for an entity of code 0; a reversal says no transfer
         // regularization, year or amendment.
         QStringLiteral("ARC 10: só neste ano"),
         QStringLiteral("ARC 11: só neste ano"),
         QStringLiteral("ARC 12: só neste ano"),
         QStringLiteral("ARC 20 campo regularizacaoRepasse: retirado (ST 1)"),
         QStringLiteral("ARC 20 campo anoRepasse: retirado (ST 4)"),
         QStringLiteral("ARC 20 campo emendaParlamentar: retirado (ST 1)"),

         // ---- C1
         // REGLIC: 2020 writes record 20 from the placeholder selection.
         QStringLiteral("REGLIC 20: só neste ano"),
         // RESPLIC: the body and unit of both records replaced together when
         // either is missing.
         QStringLiteral("RESPLIC 10 campo 2 codOrgaoResp: outro valor"),
         QStringLiteral("RESPLIC 10 campo 3 codUnidadeSubResp: outro valor"),
         QStringLiteral("RESPLIC 20 campo 2 codOrgaoResp: outro valor"),
         QStringLiteral("RESPLIC 20 campo 3 codUnidadeSubResp: outro valor"),
         // HABLIC: 2020 walks its own, over values of its own; record 20
         // from the placeholder selection.
         QStringLiteral("HABLIC 10 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("HABLIC 10 campo 2 codOrgaoResp: outro valor"),
         QStringLiteral("HABLIC 10 campo 3 codUnidadeSubResp: outro valor"),
         QStringLiteral("HABLIC 10 campo 4 exercicioLicitacao: outro valor"),
         QStringLiteral("HABLIC 10 campo 5 nroProcessoLicitatorio: outro valor"),
         QStringLiteral("HABLIC 10 campo 6 tipoDocumento: outro valor"),
         QStringLiteral("HABLIC 10 campo 7 nroDocumento: outro valor"),
         QStringLiteral("HABLIC 10 campo 8 objetoSocial: outro valor"),
         QStringLiteral("HABLIC 10 campo 9 orgaoRespRegistro: outro valor"),
         QStringLiteral("HABLIC 10 campo 10 dataRegistro: outro valor"),
         QStringLiteral("HABLIC 10 campo 11 nroRegistro: outro valor"),
         QStringLiteral("HABLIC 10 campo 12 dataRegistroCVM: outro valor"),
         QStringLiteral("HABLIC 10 campo 13 nroRegistroCVM: outro valor"),
         QStringLiteral("HABLIC 10 campo 14 nroInscricaoEstadual: outro valor"),
         QStringLiteral("HABLIC 10 campo 15 ufInscricaoEstadual: outro valor"),
         QStringLiteral("HABLIC 10 campo 16 nroCertidaoRegularidadeINSS: outro valor"),
         QStringLiteral("HABLIC 10 campo 17 dtEmissaoCertidaoRegularidadeINSS: outro valor"),
         QStringLiteral("HABLIC 10 campo 18 dtValidadeCertidaoRegularidadeINSS: outro valor"),
         QStringLiteral("HABLIC 10 campo 19 nroCertidaoRegularidadeFGTS: outro valor"),
         QStringLiteral("HABLIC 10 campo 20 dtEmissaoCertidaoRegularidadeFGTS: outro valor"),
         QStringLiteral("HABLIC 10 campo 21 dtValidadeCertidaoRegularidadeFGTS: outro valor"),
         QStringLiteral("HABLIC 10 campo 22 nroCNDT: outro valor"),
         QStringLiteral("HABLIC 10 campo 23 dtEmissaoCNDT: outro valor"),
         QStringLiteral("HABLIC 10 campo 24 dtValidadeCNDT: outro valor"),
         QStringLiteral("HABLIC 10 campo 25 dtHabilitacao: outro valor"),
         QStringLiteral("HABLIC 10 campo 26 presencaLicitantes: outro valor"),
         QStringLiteral("HABLIC 10 campo 27 renunciaRecurso: outro valor"),
         QStringLiteral("HABLIC 11 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("HABLIC 11 campo 2 codOrgaoResp: outro valor"),
         QStringLiteral("HABLIC 11 campo 3 codUnidadeSubResp: outro valor"),
         QStringLiteral("HABLIC 11 campo 4 exercicioLicitacao: outro valor"),
         QStringLiteral("HABLIC 11 campo 5 nroProcessoLicitatorio: outro valor"),
         QStringLiteral("HABLIC 11 campo 6 tipoDocumento: outro valor"),
         QStringLiteral("HABLIC 11 campo 7 nroDocumento: outro valor"),
         QStringLiteral("HABLIC 11 campo 8 tipoDocumentoSocio: outro valor"),
         QStringLiteral("HABLIC 11 campo 9 nroDocumentoSocio: outro valor"),
         QStringLiteral("HABLIC 11 campo 10 tipoParticipacao: outro valor"),
         QStringLiteral("HABLIC 20: só neste ano"),

         // ---- C2
         // JULGLIC and HOMOLIC: the lote of the item lines is the item's
         // own, whatever the process's judgement; the layout's record 30,
         // of empty values, for an entity of code 0.
         QStringLiteral("JULGLIC 10 campo 8 nroLote: outro valor"),
         QStringLiteral("JULGLIC 20 campo 8 nroLote: outro valor"),
         QStringLiteral("JULGLIC 50 campo 8 nroLote: outro valor"),
         QStringLiteral("JULGLIC 30: só neste ano"),
         QStringLiteral("HOMOLIC 10 campo 8 nroLote: outro valor"),
         QStringLiteral("HOMOLIC 20 campo 8 nroLote: outro valor"),
         QStringLiteral("HOMOLIC 30: só neste ano"),
         QStringLiteral("HOMOLIC 50 campo 8 nroLote: outro valor"),
         // REGADESAO: the managing body's process number before its first
         // "/", nothing for one that begins with it.
         QStringLiteral("REGADESAO 10 campo 10 nroProcessoLicitatorio: outro valor"),

         // ---- E
         // CONTRATOS: 2020's record 13 sends no document kind of the
         // representative.
         QStringLiteral("CONTRATOS 13 campo tipoDocRepresentante: retirado (ST 1)"),
         // CONV: 2020's agreement, grantor and amendment values leave out
         // the agreement's counterpart.
         QStringLiteral("CONV 10 campo 10 vlConvenio: outro valor"),
         QStringLiteral("CONV 11 campo 7 valorConcedido: outro valor"),
         QStringLiteral("CONV 20 campo 10 valorAtualizado: outro valor"),
         // CONGE: 2020's record 30 carries the beneficiary's default account
         // (2021's record 31) and no transfer code, its deadline the
         // payment's date plus 30 days.
         QStringLiteral("CONGE 30 campo 9 banco: novo (IN 3)"),
         QStringLiteral("CONGE 30 campo 10 agencia: novo (ST 6)"),
         QStringLiteral("CONGE 30 campo 11 agenciaDV: novo (ST 2)"),
         QStringLiteral("CONGE 30 campo 12 contaBancaria: novo (ST 12)"),
         QStringLiteral("CONGE 30 campo 13 contaBancariaDV: novo (ST 2)"),
         QStringLiteral("CONGE 30 campo 14 tipoDocumentoTitularConta: novo (ST 1)"),
         QStringLiteral("CONGE 30 campo 15 nroDocumentoTitularConta: novo (ST 14)"),
         QStringLiteral("CONGE 30 campo 16 prazoPrestaContas: outro valor"),
         QStringLiteral("CONGE 30 campo nroSequencial: retirado (ST 20)"),

         // ---- F
         // NTF: 2021 left out the invoice's items (record 11, from the
         // placeholder selection in 2020), sent the series of an electronic
         // invoice in record 20 and took a liquidation's unit and commitment
         // number from the court's table of unpaid commitments (2020 the
         // suite's own, the number always padded).
         QStringLiteral("NTF 11: só neste ano"),
         QStringLiteral("NTF 20 campo 3 NFSERIE: outro valor"),
         QStringLiteral("NTF 20 campo 8 CODUNIDADE: outro valor"),
         QStringLiteral("NTF 20 campo 10 NROEMPENHO: outro valor"),
         // CVC: 2021 widened the readings of record 20 to 7 characters
         // (and took the previous one from an earlier requisition).
         QStringLiteral("CVC 20 campo 9 marcacaoInicial: ST 7 -> ST 6"),
         QStringLiteral("CVC 20 campo 10 marcacaoFinal: ST 7 -> ST 6"),

         // ---- G
         // LQD and ALQ: no court table of unpaid commitments, so an unpaid
         // commitment's liquidation and its annulment take the unit of its
         // former local code and the suite's number, padded like any other.
         QStringLiteral("LQD 10 campo 4 codUnidadeSub: outro valor"),
         QStringLiteral("LQD 10 campo 6 nroEmpenho: outro valor"),
         QStringLiteral("ALQ 10 campo 4 codUnidadeSub: outro valor"),
         QStringLiteral("ALQ 10 campo 5 nroEmpenho: outro valor"),

         // ---- H
         // EXT: a payment document names its bank account by the account's
         // court code alone.
         QStringLiteral("EXT 31 campo 5 codCTB: outro valor"),
         // OPS: no register of the unpaid commitments of earlier years: the
         // commitment's own number, padded whatever the kind; a document
         // names its bank account by the account's court code alone.
         QStringLiteral("OPS 11 campo 7 nroEmpenho: outro valor"),
         QStringLiteral("OPS 12 campo 5 codCTB: outro valor"),
         // AOP: the same register missing, the commitment's own number,
         // padded whatever the kind.
         QStringLiteral("AOP 11 campo 4 nroEmpenho: outro valor"),

         // ---- IP

         // ---- AIP
         // INCPRO: 2021 writes its record of its own, with the kind of
         // credit (field 9) that 2020's record has not.
         QStringLiteral("INCPRO 10: só neste ano"),

         // ---- BALANCETE

         // ---- DCASP
         // BO: 2021 dropped the reopened additional credits of record 20 and
         // named record 30's amortisations of the contracted debts where
         // 2020 names those of the other debts.
         QStringLiteral("BO 20 campo 4 VL_SALDO_EX_ANT_REAB_CRED_ADIC: novo (VL 14)"),
         QStringLiteral("BO 30 campo 12 VL_AMORT_OUTRAS_DIV_INTER: novo (VL 14)"),
         QStringLiteral("BO 30 campo 14 VL_AMORT_OUTRAS_DIV_EXTER: novo (VL 14)"),
         QStringLiteral("BO 30 campo VL_AMORT_DIVIDA_INTER_CONTRAT: retirado (VL 14)"),
         QStringLiteral("BO 30 campo VL_AMORT_DIVIDA_EXTER_CONTRAT: retirado (VL 14)"),
         // BP: 2021 added the other credits to the assets (and to their
         // total) and the fiscal transfers to the liabilities, where 2020
         // has the obligations of sharing out (the total of 23 amounts).
         QStringLiteral("BP 10 campo 12 totalAtivo: outro valor"),
         QStringLiteral("BP 10 campo VL_ATV_CIRC_DEMAIS_CRED: retirado (VL 14)"),
         QStringLiteral("BP 20 campo 6 VL_PASS_CIRC_OBRIG_REPARTIC: novo (VL 14)"),
         QStringLiteral("BP 20 campo 25 totalPassivo: outro valor"),
         QStringLiteral("BP 20 campo VL_PASS_CIRC_TRANSF_FISCAIS: retirado (VL 14)"),
         QStringLiteral("BP 20 campo VL_PASS_NCIRC_TRANSF_FISCAIS: retirado (VL 14)"),

         // ---- EDITAL
         // RALIC and REDISPI: record 10's BDI always 0; RALIC's without the
         // number of batches and its records 11 and 12 without a batch,
         // REDISPI's record 10 without the link; record 12 without the
         // public asset, its number and district always empty, each
         // coordinate as degrees, minutes and seconds (REDISPI's degrees of
         // three characters and minutes an amount).
         QStringLiteral("RALIC 10 campo 20 bdi: outro valor"),
         QStringLiteral("RALIC 10 campo qtdLotes: retirado (ST 3)"),
         QStringLiteral("RALIC 11 campo nroLote: retirado (ST 4)"),
         QStringLiteral("RALIC 12 campo 9 numero: outro valor"),
         QStringLiteral("RALIC 12 campo 14 grauLatitude: novo (ST 2)"),
         QStringLiteral("RALIC 12 campo 15 minutoLatitude: novo (ST 2)"),
         QStringLiteral("RALIC 12 campo 16 segundoLatitude: novo (VL 5)"),
         QStringLiteral("RALIC 12 campo 17 grauLongitude: novo (ST 2)"),
         QStringLiteral("RALIC 12 campo 18 minutoLongitude: novo (ST 2)"),
         QStringLiteral("RALIC 12 campo 19 segundoLongitude: novo (VL 5)"),
         QStringLiteral("RALIC 12 campo latitude: retirado (ST 9)"),
         QStringLiteral("RALIC 12 campo longitude: retirado (ST 9)"),
         QStringLiteral("RALIC 12 campo codBemPublico: retirado (ST 4)"),
         QStringLiteral("RALIC 12 campo nroLote: retirado (ST 4)"),
         QStringLiteral("REDISPI 10 campo 16 bdi: outro valor"),
         QStringLiteral("REDISPI 10 campo link: retirado (ST 200)"),
         QStringLiteral("REDISPI 12 campo 9 numero: outro valor"),
         QStringLiteral("REDISPI 12 campo 11 distrito: outro valor"),
         QStringLiteral("REDISPI 12 campo 14 grauLatitude: novo (ST 3)"),
         QStringLiteral("REDISPI 12 campo 15 minutoLatitude: novo (VL 2)"),
         QStringLiteral("REDISPI 12 campo 16 segundoLatitude: novo (VL 5)"),
         QStringLiteral("REDISPI 12 campo 17 grauLongitude: novo (ST 3)"),
         QStringLiteral("REDISPI 12 campo 18 minutoLongitude: novo (VL 2)"),
         QStringLiteral("REDISPI 12 campo 19 segundoLongitude: novo (VL 5)"),
         QStringLiteral("REDISPI 12 campo latitude: retirado (ST 9)"),
         QStringLiteral("REDISPI 12 campo longitude: retirado (ST 9)"),
         QStringLiteral("REDISPI 12 campo codBemPublico: retirado (ST 4)"),

         // ---- OBRA
         // EXEOBRAS: 2021 added the tender's exercise, number, responsible
         // unit and batch to record 10 and the waivers' contracts as record
         // 20 (2020 sends every works contract as a record 10, reading the
         // same columns through its own walk, which shares nothing).
         QStringLiteral("EXEOBRAS 10 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("EXEOBRAS 10 campo 2 codOrgao: outro valor"),
         QStringLiteral("EXEOBRAS 10 campo 3 codUnidadeSub: outro valor"),
         QStringLiteral("EXEOBRAS 10 campo 4 nroContrato: outro valor"),
         QStringLiteral("EXEOBRAS 10 campo 5 exercicioContrato: outro valor"),
         QStringLiteral("EXEOBRAS 10 campo 6 codObra: outro valor"),
         QStringLiteral("EXEOBRAS 10 campo 7 objeto: outro valor"),
         QStringLiteral("EXEOBRAS 10 campo 8 linkObra: outro valor"),
         QStringLiteral("EXEOBRAS 10 campo exercicioProcesso: retirado (ST 4)"),
         QStringLiteral("EXEOBRAS 10 campo nroProcesso: retirado (ST 12)"),
         QStringLiteral("EXEOBRAS 10 campo codUnidadeSubResp: retirado (ST 8)"),
         QStringLiteral("EXEOBRAS 10 campo nroLote: retirado (ST 4)"),
         // CADOBRAS: 2021 added the council's description to record 10.
         QStringLiteral("CADOBRAS 10 campo dscTipoRegistro: retirado (ST 40)"),
         QStringLiteral("EXEOBRAS 20: retirado"),
     },
     true, &Comuns_2020},
    {"2019", &Perfil2019, "2020", &Perfil2020,
     {
         // ---- A
         // PARPPS: 2020 added a blank field before a projected exercise's
         // revenue.
         QStringLiteral("PARPPS 20 campo naoPreenchido: retirado (ST 8)"),
         // DCLRF: 2020 added the initial appropriations of the contracts and
         // of the institution and the pension fund's adjustments to record 10
         // and dropped the resources not applied of January; its writer sends
         // the financial institution in record 20.
         QStringLiteral("DCLRF 10 campo 18 recurNaoAplic: novo (VL 14)"),
         QStringLiteral("DCLRF 10 campo dotIniContr: retirado (VL 14)"),
         QStringLiteral("DCLRF 10 campo dotIniInst: retirado (VL 14)"),
         QStringLiteral("DCLRF 10 campo ajustesRPPS: retirado (VL 14)"),
         QStringLiteral("DCLRF 20 campo institFinanc: retirado (ST 3)"),

         // ---- B
         // REC: 2020 added the transfer's regularization, its year and the
         // parliamentary amendment to record 10.
         QStringLiteral("REC 10 campo regularizacaoRepasse: retirado (ST 1)"),
         QStringLiteral("REC 10 campo anoRepasse: retirado (ST 4)"),
         QStringLiteral("REC 10 campo emendaParlamentar: retirado (ST 1)"),

         // ---- C1
         // REGLIC: 2019 sends the decrees of processes that came by adhesion
         // too, so it walks its own in the same layout.
         QStringLiteral("REGLIC 10 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("REGLIC 10 campo 2 codOrgao: outro valor"),
         QStringLiteral("REGLIC 10 campo 3 tipoDecreto: outro valor"),
         QStringLiteral("REGLIC 10 campo 4 nroDecretoMunicipal: outro valor"),
         QStringLiteral("REGLIC 10 campo 5 dataDecretoMunicipal: outro valor"),
         QStringLiteral("REGLIC 10 campo 6 dataPublicacaoDecretoMunicipal: outro valor"),
         // ABERLIC: 2020 added the kind of registration and the notice's year
         // to record 10.
         QStringLiteral("ABERLIC 10 campo tipoCadastro: retirado (ST 1)"),
         QStringLiteral("ABERLIC 10 campo exercicioEdital: retirado (ST 4)"),
         // RESPLIC: 2019 walks its own, over values of its own (its
         // processes, kinds and bodies differ); the kind of responsibility
         // in one digit.
         QStringLiteral("RESPLIC 10 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("RESPLIC 10 campo 2 codOrgaoResp: outro valor"),
         QStringLiteral("RESPLIC 10 campo 3 codUnidadeSubResp: outro valor"),
         QStringLiteral("RESPLIC 10 campo 4 exercicioLicitacao: outro valor"),
         QStringLiteral("RESPLIC 10 campo 5 nroProcessoLicitatorio: outro valor"),
         QStringLiteral("RESPLIC 10 campo 6 tipoResp: ST 2 -> TF 1"),
         QStringLiteral("RESPLIC 10 campo 7 nroCPFResp: outro valor"),
         QStringLiteral("RESPLIC 20 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("RESPLIC 20 campo 2 codOrgaoResp: outro valor"),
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

         // ---- C2
         // REGADESAO 10 without the registration kind and the notice's year,
         // the managing body's number whole when nothing comes before its
         // "/".
         QStringLiteral("REGADESAO 10 campo 9 nroProcessoLicitatorio: outro valor"),
         QStringLiteral("REGADESAO 10 campo tipoCadastro: retirado (ST 1)"),
         QStringLiteral("REGADESAO 10 campo exercicioEdital: retirado (ST 4)"),
         // DISPENSA 10 without the registration kind, its body zero-padded;
         // the accredited parties of a public call in 18, which 2020 moved
         // to 20.
         QStringLiteral("DISPENSA 10 campo 2 codOrgaoResp: ST 2 -> TF 2"),
         QStringLiteral("DISPENSA 10 campo tipoCadastro: retirado (ST 2)"),
         QStringLiteral("DISPENSA 18: só neste ano"),

         // ---- E
         // CONTRATOS: 2020 added the kind of registration to record 10 and
         // sends the term's unit and length in place of the execution
         // period's text; it writes records 11 and 21 with the works fields,
         // without tables.
         QStringLiteral("CONTRATOS 10 campo 22 prazoExecucao: ST 4 -> ST 100"),
         QStringLiteral("CONTRATOS 10 campo tipoCadastro: retirado (ST 1)"),
         QStringLiteral("CONTRATOS 10 campo unidadeDemPrazoExecucao: retirado (ST 1)"),
         QStringLiteral("CONTRATOS 11: só neste ano"),
         QStringLiteral("CONTRATOS 21: só neste ano"),
         // CONV: 2020 added the amendment's number in the file to record 20.
         QStringLiteral("CONV 20 campo codAditivo: retirado (ST 20)"),

         // ---- F
         // CVC: 2020 left a hired vehicle's owner without a type where the
         // supplier is neither a person, a company nor a foreigner (2019: 3).
         QStringLiteral("CVC 10 campo 16 TIPODOCUMENTO: outro valor"),

         // ---- G

         // ---- H

         // ---- IP

         // ---- AIP
         // INCAMP: 2019 writes the unit of measure in the court's 15 characters.
         QStringLiteral("INCAMP 10 campo 7 unidadeMedida: ST 2 -> ST 15"),

         // ---- BALANCETE

         // ---- DCASP
         // DFC: 2019's operational receipts have no other ones; its financial
         // receipts carry the capital transfers received.
         QStringLiteral("DFC 10 campo VL_OUTROS_INGR_OPER: retirado (VL 14)"),
         QStringLiteral("DFC 70 campo 4 VL_TRANSF_CAP_RECEB: novo (VL 14)"),
         // ---- the records 2020 added, after every other difference
         // JULGLIC and HOMOLIC without the global prices of works, HOMOLIC
         // without the layout's record 30.
         QStringLiteral("JULGLIC 50: retirado"),
         QStringLiteral("HOMOLIC 30: retirado"),
         QStringLiteral("HOMOLIC 50: retirado"),
         QStringLiteral("DISPENSA 20: retirado"),
     },
     true, &Comuns_2019},
    {"2018", &Perfil2018, "2019", &Perfil2019,
     {
         // ---- A
         // DCLRF's measures taken within record 10, in place of 2019's record 11.
         QStringLiteral("DCLRF 10 campo 22 medidasAdotadas: novo (ST 4000)"),

         // ---- B
         // REC and ARC: a source's record names the pension fund's
         // contributing body by its CNPJ, without the document's type,
         // number or the agreement; ARC sends no corrections.
         QStringLiteral("REC 11 campo 4 cnpjOrgaoContribuinte: novo (ST 14)"),
         QStringLiteral("REC 11 campo tipoDocumento: retirado (ST 1)"),
         QStringLiteral("REC 11 campo nroDocumento: retirado (ST 14)"),
         QStringLiteral("REC 11 campo nroConvenio: retirado (ST 30)"),
         QStringLiteral("REC 11 campo dataAssinatura: retirado (DS 8)"),
         QStringLiteral("ARC 21 campo 4 cnpjOrgaoContribuinte: novo (ST 14)"),
         QStringLiteral("ARC 21 campo tipoDocumento: retirado (ST 1)"),
         QStringLiteral("ARC 21 campo nroDocumento: retirado (ST 14)"),
         QStringLiteral("ARC 21 campo nroConvenio: retirado (ST 30)"),
         QStringLiteral("ARC 21 campo dataAssinatura: retirado (DS 8)"),
         // AOC: one record 14 per account altered, its kind of alteration
         // after the origin, the sending entity's organ, the amount of
         // either kind, no origin code and no record 15.
         QStringLiteral("AOC 14 campo 4 tipoAlteracao: novo (TF 1)"),
         QStringLiteral("AOC 14 campo 5 codOrgao: outro valor"),
         QStringLiteral("AOC 14 campo 14 vlAcrescimoReducao: novo (VL 14)"),
         QStringLiteral("AOC 14 campo codOrigem: retirado (ST 15)"),
         QStringLiteral("AOC 14 campo vlAcrescimo: retirado (VL 14)"),

         // ---- C1

         // ---- C2

         // ---- E
         // CONV: 2018's record 10 sends no fund source, its validity and
         // counterpart under the layout's own names; record 11 the document
         // type 2 and the tax number's digits of every grantor, a sphere of
         // three kinds and no foreign grantor's description; no December
         // forecasts.
         QStringLiteral("CONV 10 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("CONV 10 campo 2 codConvenio: outro valor"),
         QStringLiteral("CONV 10 campo 3 codOrgao: outro valor"),
         QStringLiteral("CONV 10 campo 4 nroConvenio: outro valor"),
         QStringLiteral("CONV 10 campo 5 dataAssinatura: outro valor"),
         QStringLiteral("CONV 10 campo 6 objetoConvenio: outro valor"),
         QStringLiteral("CONV 10 campo 7 dataIniVigencia: novo (DS 8)"),
         QStringLiteral("CONV 10 campo 8 dataFimVigencia: novo (DS 8)"),
         QStringLiteral("CONV 10 campo 9 vlConvenio: outro valor"),
         QStringLiteral("CONV 10 campo 10 vlContraPartida: novo (VL 14)"),
         QStringLiteral("CONV 10 campo dataInicioVigencia: retirado (DS 8)"),
         QStringLiteral("CONV 10 campo dataFinalVigencia: retirado (DS 8)"),
         QStringLiteral("CONV 10 campo codFontRecursos: retirado (ST 3)"),
         QStringLiteral("CONV 10 campo vlContrapartida: retirado (VL 14)"),
         QStringLiteral("CONV 11 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("CONV 11 campo 2 codConvenio: outro valor"),
         QStringLiteral("CONV 11 campo 3 tipoDocumento: outro valor"),
         QStringLiteral("CONV 11 campo 4 nroDocumento: outro valor"),
         QStringLiteral("CONV 11 campo 5 esfera: novo (ST 1)"),
         QStringLiteral("CONV 11 campo 6 valorConcedido: outro valor"),
         QStringLiteral("CONV 11 campo esferaConcedente: retirado (ST 1)"),
         QStringLiteral("CONV 11 campo dscExterior: retirado (ST 120)"),

         // ---- F
         // CTB: 2018's movements without a description of other movements
         // and their revenue without its source; 2019's walk writes both
         // records field by field, so every field takes another value.
         QStringLiteral("CTB 21 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("CTB 21 campo 2 codCTB: outro valor"),
         QStringLiteral("CTB 21 campo 3 codFontRecursos: outro valor"),
         QStringLiteral("CTB 21 campo 4 codReduzidoMov: outro valor"),
         QStringLiteral("CTB 21 campo 5 tipoMovimentacao: outro valor"),
         QStringLiteral("CTB 21 campo 6 tipoEntrSaida: outro valor"),
         QStringLiteral("CTB 21 campo 7 valorEntrSaida: outro valor"),
         QStringLiteral("CTB 21 campo 8 codCTBTransf: outro valor"),
         QStringLiteral("CTB 21 campo 9 codFonteCTBTransf: outro valor"),
         QStringLiteral("CTB 21 campo dscOutrasMov: retirado (ST 50)"),
         QStringLiteral("CTB 22 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("CTB 22 campo 2 codReduzidoMov: outro valor"),
         QStringLiteral("CTB 22 campo 3 eDeducaoDeReceita: outro valor"),
         QStringLiteral("CTB 22 campo 4 identificadorDeducao: outro valor"),
         QStringLiteral("CTB 22 campo 5 naturezaReceita: outro valor"),
         QStringLiteral("CTB 22 campo 6 vlrReceitaCont: outro valor"),
         QStringLiteral("CTB 22 campo codFontRecursos: retirado (ST 3)"),
         // CVC: a hired vehicle is one whose situation is found among
         // "02, 03", its owner's document the supplier's tax number.
         QStringLiteral("CVC 10 campo 16 TIPODOCUMENTO: outro valor"),
         QStringLiteral("CVC 10 campo 17 NRODOCUMENTO: outro valor"),

         // ---- G

         // ---- H

         // ---- IP
         // IDE: 2018 walks its own, ten fields: the body type of every
         // entity zero-padded, no single treasury account.
         QStringLiteral("IDE 10 campo 1 codMunicipio: outro valor"),
         QStringLiteral("IDE 10 campo 2 cnpjMunicipio: outro valor"),
         QStringLiteral("IDE 10 campo 3 codOrgao: outro valor"),
         QStringLiteral("IDE 10 campo 4 tipoOrgao: ST 2 -> TF 2"),
         QStringLiteral("IDE 10 campo 5 exercicioReferencia: outro valor"),
         QStringLiteral("IDE 10 campo 6 exercicioInicialPPA: outro valor"),
         QStringLiteral("IDE 10 campo 7 exercicioFinalPPA: outro valor"),
         QStringLiteral("IDE 10 campo 8 opcaoSemestralidade: outro valor"),
         QStringLiteral("IDE 10 campo 9 dataGeracao: outro valor"),
         QStringLiteral("IDE 10 campo contaUnica: retirado (IN 1)"),
         QStringLiteral("IDE 10 campo leiContaUnica: retirado (ST 6)"),
         QStringLiteral("IDE 10 campo dataLeiContaUnica: retirado (DS 8)"),
         // LOA: 2018 walks its own; the law's number is numeric.
         QStringLiteral("LOA 10 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("LOA 10 campo 2 nroLeiOrcamento: ST 6 -> IN 6"),
         QStringLiteral("LOA 10 campo 3 dataLeiOrcamento: outro valor"),
         QStringLiteral("LOA 10 campo 4 dataPubLeiOrcamento: outro valor"),
         QStringLiteral("LOA 10 campo 5 discriDespLOA: outro valor"),
         QStringLiteral("LOA 11 campo 1 tipoRegistro: outro valor"),
         QStringLiteral("LOA 11 campo 2 tipoAutorizacao: outro valor"),
         QStringLiteral("LOA 11 campo 3 percentualAutorizado: outro valor"),
         // UOC: the same fields over 2018's own walk (the budget rows'
         // units alone, coded from the local code).
         QStringLiteral("UOC 10 campo 1 codOrgao: outro valor"),
         QStringLiteral("UOC 10 campo 2 codUnidadeSub: outro valor"),
         QStringLiteral("UOC 10 campo 3 idFundo: outro valor"),
         QStringLiteral("UOC 10 campo 4 descUnidadeSub: outro valor"),
         QStringLiteral("UOC 10 campo 5 esubUnidade: outro valor"),

         // ---- IPb

         // ---- AIP
         // INCPRO: 2018's line has no record type, each field one place
         // before 2019's, written by the year's own table.
         QStringLiteral("INCPRO 10 campo 1 codPrograma: outro valor"),
         QStringLiteral("INCPRO 10 campo 2 nomePrograma: outro valor"),
         QStringLiteral("INCPRO 10 campo 3 objetivo: outro valor"),
         QStringLiteral("INCPRO 10 campo 4 totRecursos1Ano: outro valor"),
         QStringLiteral("INCPRO 10 campo 5 totRecursos2Ano: outro valor"),
         QStringLiteral("INCPRO 10 campo 6 totRecursos3Ano: outro valor"),
         QStringLiteral("INCPRO 10 campo 7 totRecursos4Ano: outro valor"),
         QStringLiteral("INCPRO 10 campo 8 nroLei: outro valor"),
         QStringLiteral("INCPRO 10 campo 9 dataLei: outro valor"),
         QStringLiteral("INCPRO 10 campo 10 dataPublicacaoLei: outro valor"),
         QStringLiteral("INCPRO 10 campo tipoRegistro: retirado (TF 2)"),
         // INCAMP: 2018's unit of measure is the court's two characters.
         QStringLiteral("INCAMP 10 campo 7 unidadeMedida: ST 15 -> ST 2"),
         // IUOC: no record type either; the fund a number of two digits
         // from the entity's body code, not the unit's.
         QStringLiteral("IUOC 10 campo 1 codOrgao: outro valor"),
         QStringLiteral("IUOC 10 campo 2 codUnidadeSub: outro valor"),
         QStringLiteral("IUOC 10 campo 3 idFundo: ST 2 -> TF 2"),
         QStringLiteral("IUOC 10 campo 4 descUnidadeSub: outro valor"),
         QStringLiteral("IUOC 10 campo 5 esubUnidade: outro valor"),
         QStringLiteral("IUOC 10 campo tipoRegistro: retirado (TF 2)"),

         // ---- BALANCETE

         // ---- DCASP
         // BP: 2018's record 10 has the long-term credits, temporary
         // investments, stocks and prepaid decreases in place of the
         // long-term receivables; both totals are the sheet's, not added.
         QStringLiteral("BP 10 campo 8 VL_ATV_NCIRC_CRED: novo (VL 14)"),
         QStringLiteral("BP 10 campo 9 VL_ATV_NCIRC_INVEST_TEMP: novo (VL 14)"),
         QStringLiteral("BP 10 campo 10 VL_ATV_NCIRC_ESTOQUES: novo (VL 14)"),
         QStringLiteral("BP 10 campo 11 VL_ATV_NCIRC_VPD_ANTECIP: novo (VL 14)"),
         QStringLiteral("BP 10 campo 15 VL_TOTAL_ATIVO: novo (VL 14)"),
         QStringLiteral("BP 10 campo VL_ATV_NCIRC_RLP: retirado (VL 14)"),
         QStringLiteral("BP 10 campo totalAtivo: retirado (VL 14)"),
         QStringLiteral("BP 20 campo 25 VL_TOTAL_PASS_PATLIQ: novo (VL 14)"),
         QStringLiteral("BP 20 campo totalPassivo: retirado (VL 14)"),
         // DFC: 2018's operational receipts are the derived and original
         // ones, the current transfers and the others, before the total.
         QStringLiteral("DFC 10 campo 2 VL_REC_DERIV_ORIG: novo (VL 14)"),
         QStringLiteral("DFC 10 campo 3 VL_TRANSF_CORR_RECEB: novo (VL 14)"),
         QStringLiteral("DFC 10 campo 4 VL_OUTROS_INGR_OPER: novo (VL 14)"),
         QStringLiteral("DFC 10 campo VL_REC_TRIBUTARIA: retirado (VL 14)"),
         QStringLiteral("DFC 10 campo VL_REC_CONTRIBUICAO: retirado (VL 14)"),
         QStringLiteral("DFC 10 campo VL_REC_PATRIMONIAL: retirado (VL 14)"),
         QStringLiteral("DFC 10 campo VL_REC_AGROPECUARIA: retirado (VL 14)"),
         QStringLiteral("DFC 10 campo VL_REC_INDUSTRIAL: retirado (VL 14)"),
         QStringLiteral("DFC 10 campo VL_REC_SERVICOS: retirado (VL 14)"),
         QStringLiteral("DFC 10 campo VL_REMUN_DISPONIB: retirado (VL 14)"),
         QStringLiteral("DFC 10 campo VL_OUTRAS_RECEITAS: retirado (VL 14)"),
         QStringLiteral("DFC 10 campo VL_TRANSF_RECEBIDAS: retirado (VL 14)"),
         // ---- the records 2019 added, after every other difference
         QStringLiteral("ARC 10: retirado"),
         QStringLiteral("ARC 11: retirado"),
         QStringLiteral("ARC 12: retirado"),
         QStringLiteral("AOC 15: retirado"),
         QStringLiteral("CONV 30: retirado"),
         // CONGE: 2018 sends the agreements and their amendments alone, no
         // instalments, renderings of accounts or measures.
         QStringLiteral("CONGE 30: retirado"),
         QStringLiteral("CONGE 40: retirado"),
         QStringLiteral("CONGE 50: retirado"),
         // EMP: 2018's layout has no late links of contracts and agreements.
         QStringLiteral("EMP 30: retirado"),
     },
     true, &Comuns_2018},
};

// The newer year's tables of the court files the older year lists.
std::vector<TTabelaRegistro> Dos_Arquivos(const std::vector<TTabelaRegistro>& tabelas,
                                          const std::vector<TTabelaRegistro>& doAno)
{
    QSet<QString> arquivos;
    for (const TTabelaRegistro& t : doAno)
        arquivos.insert(t.arquivo);
    std::vector<TTabelaRegistro> r;
    for (const TTabelaRegistro& t : tabelas)
        if (arquivos.contains(t.arquivo))
            r.push_back(t);
    return r;
}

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
    const std::vector<TTabelaRegistro>& doAno = p.perfil().registros;
    std::vector<TTabelaRegistro> maisNovo = p.perfilMaisNovo().registros;
    if (p.comuns)
        for (const TTabelaRegistro& t : p.comuns())
            maisNovo.push_back(t);
    const QStringList d = Diferencas_Campos(p.soArquivosDoAno ? Dos_Arquivos(maisNovo, doAno) : maisNovo, doAno);
    std::cout << p.ano << " against " << p.maisNovo << ":\n";
    for (const QString& linha : d)
        std::cout << "  " << linha.toStdString() << "\n";
    EXPECT_EQ(d, p.esperadas);
}

INSTANTIATE_TEST_SUITE_P(Passos, RegistrosAnos, ::testing::ValuesIn(kPassos),
                         [](const auto& info) { return std::string("Ano") + info.param.ano; });

TEST(TabelasAnos, EveryYearListsItsTablesAndNamesEachFieldOfARecordOnce)
{
    for (const auto& [ano, perfil] : {std::pair{"2026", &Perfil2026}, std::pair{"2025", &Perfil2025},
                                      std::pair{"2024", &Perfil2024}, std::pair{"2023", &Perfil2023},
                                      std::pair{"2022", &Perfil2022}, std::pair{"2021", &Perfil2021},
                                      std::pair{"2020", &Perfil2020}}) {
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
