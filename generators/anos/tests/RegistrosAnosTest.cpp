// A year's step as a table: the records that each year's writer rows write
// from a table of their fields, against the next newer year's. The step
// prints each record's fields in both years, then what differs, grouped
// (TPassoAno), and the grouped lines must be the differences the years'
// layouts list for those records. One year's step alone:
//   gen_anos_tests --gtest_filter='Passos/RegistrosAnos.*/Ano2022'
// A year's tables must name each field of a record once, for the comparison
// pairs the fields by name.
#include "generators/2018/Perfil2018.h"
#include "generators/2019/Perfil2019.h"
#include "generators/2020/Perfil2020.h"
#include "generators/2021/Perfil2021.h"
#include "generators/2022/Perfil2022.h"
#include "generators/2023/Perfil2023.h"
#include "generators/2024/Perfil2024.h"
#include "generators/2025/Perfil2025.h"
#include "generators/2026/Perfil2026.h"
#include "generators/anos/tests/Anos.h"
#include "generators/common/arquivos/AM/CONV/CONV.h"
#include "generators/common/arquivos/AM/DIPR/DIPR.h"
#include "generators/common/arquivos/AM/EXT/EXTPorSequencia.h"
#include "generators/common/arquivos/AM/OPS/OPSPorSequencia.h"
#include "generators/common/perfil/TPassoAno.h"

#include <QSet>
#include <algorithm>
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
    // What the layouts give, as TPassoAno words it.
    QStringList esperadas;
    // The tables of the shared writers through which the newer year writes a
    // record the older year lists as its own.
    std::vector<TArquivoAno> (*comuns)() = nullptr;
};

void PrintTo(const Passo& p, std::ostream* os)
{
    *os << p.ano << " against " << p.maisNovo;
}

// The tables of `tabelas` as the files they describe.
std::vector<TArquivoAno> Por_Arquivo(const std::vector<TTabelaRegistro>& tabelas)
{
    std::vector<TArquivoAno> r;
    for (const TTabelaRegistro& t : tabelas) {
        if (r.empty() || r.back().codigo != t.arquivo)
            r.push_back({t.arquivo, {}});
        r.back().tabelas.push_back(t);
    }
    return r;
}

// The newer years' record 20 of CONV and record 40 of DIPR, the shared
// writers'.
std::vector<TArquivoAno> Comuns_2024()
{
    return Por_Arquivo({Descrever(QStringLiteral("CONV"), QStringLiteral("20"), Escritores::Campos_Aditivo_CONV()),
                      Descrever(QStringLiteral("DIPR"), QStringLiteral("40"), Escritores::Campos_Aporte_DIPR())});
}

// 2021's record 31 of EXT and record 12 of OPS, the shared walks'.
std::vector<TArquivoAno> Comuns_2020()
{
    std::vector<TTabelaRegistro> r = EXTPorSequencia::Tabelas();
    for (const TTabelaRegistro& t : OPSPorSequencia::Tabelas12())
        r.push_back(t);
    return Por_Arquivo(r);
}

// 2020's records written by the shared walks that 2019 writes from tables
// of its own.
std::vector<TArquivoAno> Comuns_2019()
{
    std::vector<TTabelaRegistro> r;
    for (const std::vector<TTabelaRegistro>& tabelas : std::vector<std::vector<TTabelaRegistro>>{
             // A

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
    return Por_Arquivo(r);
}

// 2019's records written by the shared walks that 2018 writes from tables
// of its own.
std::vector<TArquivoAno> Comuns_2018()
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
    return Por_Arquivo(r);
}

const std::vector<Passo> kPassos = {
    {"2025", &Perfil2025, "2026", &Perfil2026,
     {
         // ORGAO: 2026 added an empty field after the software supplier's
         // CNPJ and the foreign advisory's name to record 10.
         QStringLiteral("ORGAO 10: campo vazio: só em 2026 (ST 120)"),
         QStringLiteral("ORGAO 10: campo nomeAssessoriaEstrangeiro: só em 2026 (ST 120)"),
         // DSP: 2026 added the flag of a municipal amendment to record 10.
         // EMP: 2026 added the congener agreement's instrument type to
         // records 10 and 30, the municipal amendment flag to record 10 and
         // the foreign creditor's name to record 12.
         QStringLiteral("DSP 10; EMP 10: campo emendaMunicipal: só em 2026 (TF 1)"),
         // INCAMP: 2026 wrote the unit of measure in the court's 15
         // characters.
         QStringLiteral("INCAMP 10: campo unidadeMedida: ST 15 -> ST 2"),
         // CONTRATOS: 2025 sends no process for origin 9 either.
         QStringLiteral("CONTRATOS 10: outro valor em 2 campos (nroProcesso, exercicioProcesso)"),
         // CONTRATOS record 13: 2026 added the foreign contractor's and
         // representative's names and gives any representative its kind.
         QStringLiteral("CONTRATOS 13: outro valor em 1 campo (tipoDocRepresentante)"),
         QStringLiteral("CONTRATOS 13: campo nomeContratadoEstrangeiro: só em 2026 (ST 120)"),
         QStringLiteral("CONTRATOS 13: campo nomeRepresentanteEstrangeiro: só em 2026 (ST 120)"),
         QStringLiteral("EMP 10, 30: campo CONV_CONGE_TP_INSTR: só em 2026 (ST 2)"),
         // OPS: 2026 gave a foreign creditor of record 11 its kind "3" and
         // its name.
         QStringLiteral("EMP 12; OPS 11: campo nomeCredorEstrangeiro: só em 2026 (ST 120)"),
         QStringLiteral("OPS 11: outro valor em 1 campo (tipoDocumentoCredor)"),
         // NTF: 2026 coded a foreign issuer's document as kind 3 and named
         // it after the document number in records 10 and 20.
         QStringLiteral("NTF: outro valor em 1 campo (TIPODOCUMENTO)"),
         // CVC: 2026 named a foreign owner in record 10 and dropped the
         // write-off date from record 50.
         // The procurement files: 2026 added the foreign name of the supplier
         // (PARTLIC 10; JULGLIC and HOMOLIC 10, 20, 40; REGADESAO 20 to 40;
         // DISPENSA 16 to 40; HABLIC 10, and the partner's in 11), HABLIC 10's
         // reserved field and DISPENSA 15's closing amount, keeps the "00" of
         // DISPENSA 20's state and writes a blank phase order of ABERLIC 10 as
         // the first; 2025 writes the reserved records JULGLIC 30, HABLIC 20
         // and HOMOLIC 30, which 2026 dropped.
         // LICOBRAS and CADOBRAS: 2026 named a foreign contractor in the
         // tender file's record 10 and in the inspectors' record 10.
         QStringLiteral("NTF; CVC 10; PARTLIC 10; JULGLIC 10, 20, 40; HABLIC 10; HOMOLIC 10, 20, 40; REGADESAO 20, "
                        "30; DISPENSA 16, 20, 30; LICOBRAS 10; CADOBRAS 10: campo nomeEstrangeiro: "
                        "só em 2026 (ST 120)"),
         QStringLiteral("CVC 50: campo 7 dtBaixa: só em 2025 (DS 8)"),
         // DCLRF: 2026 dropped the guarantees from record 10 and added the
         // variation of the consolidated debt, and the publications end
         // with their link.
         QStringLiteral("DCLRF 10: campo 3 concInterna: só em 2025 (VL 14)"),
         QStringLiteral("DCLRF 10: campo 4 concExterna: só em 2025 (VL 14)"),
         QStringLiteral("DCLRF 10: campo 5 contrInterna: só em 2025 (VL 14)"),
         QStringLiteral("DCLRF 10: campo 6 contrExterna: só em 2025 (VL 14)"),
         QStringLiteral("DCLRF 10: campo vlVariacaoDC: só em 2026 (VL 14)"),
         QStringLiteral("DCLRF 30, 40: campo link: só em 2026 (ST 200)"),
         // CONGE: 2026 dropped the agreement's code from record 10 and added
         // the instrument type after the agreement's number to every record
         // but 31.
         QStringLiteral("CONGE 10: campo 2 codConvenio: só em 2025 (ST 15)"),
         QStringLiteral("CONGE: campo tipoInstrumento: só em 2026 (ST 2)"),
         // BALANCETE: 2026's type-29 detail ends with the creditor's
         // document type, document and foreign name.
         QStringLiteral("BALANCETE 29: campo tipoDocumentoCredor: só em 2026 (ST sem tamanho)"),
         QStringLiteral("BALANCETE 29: campo nroDocumentoCredor: só em 2026 (ST sem tamanho)"),
         QStringLiteral("BALANCETE 29: campo nomeCredorEstrangeiro: só em 2026 (ST sem tamanho)"),
         // BF: the sheets of 2026 name record 10's receipts bound to social
         // assistance VL_RECORC_RECUR_VINC_ASS_SOC.
         QStringLiteral("BF 10: campo 5 VL_RECORC_RECUR_VINC_ASSISTSOC: só em 2025 (VL 14)"),
         QStringLiteral("BF 10: campo VL_RECORC_RECUR_VINC_ASS_SOC: só em 2026 (VL 14)"),
         QStringLiteral("ABERLIC 10: outro valor em 1 campo (sequenciaFases)"),
         QStringLiteral("JULGLIC 30: só em 2025"),
         QStringLiteral("HABLIC 10: campo dscOrgaoRespRegistro: só em 2026 (ST 150)"),
         QStringLiteral("HABLIC 11: campo nomeEstrangeiroSocio: só em 2026 (ST 120)"),
         QStringLiteral("HABLIC 20: só em 2025"),
         QStringLiteral("HOMOLIC 30: só em 2025"),
         QStringLiteral("DISPENSA 15: campo vlMinAlienBens: só em 2026 (VL 6)"),
         QStringLiteral("DISPENSA 20: outro valor em 1 campo (ufInscricaoEstadual)"),
     }},
    {"2024", &Perfil2024, "2025", &Perfil2025,
     {
         // ORGAO: record 11 of 2024 has the identity card and its issuer.
         QStringLiteral("ORGAO 11: campo 3 nroRG: só em 2024 (ST 10)"),
         QStringLiteral("ORGAO 11: campo 4 orgaoEmissorRG: só em 2024 (ST 10)"),
         // AOC: 2024's record 10 has no publication of the decree.
         QStringLiteral("AOC 10: campo dataPubliDecreto: só em 2025 (DS 8)"),
         QStringLiteral("AOC 10: campo localPubliDecreto: só em 2025 (ST 1000)"),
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
         QStringLiteral("ABERLIC 10: outro valor em 22 campos (nº 1-3, 5, 7, 8, 10-13, 25-28, 31, 33-39)"),
         // RESPLIC: 2024 walks its own, over values of its own.
         // DISPENSA: 2024 walks its own, over values of its own.
         QStringLiteral("ABERLIC; RESPLIC; PARTLIC 10; HABLIC 10, 11; JULGLIC 10, 40; HOMOLIC 10, 40; PARELIC 10; "
                        "REGADESAO 10, 11, 12, 13, 14; DISPENSA 11, 12, 13, 14, 15, 20, 30: campo codOrgaoResp: "
                        "TF 3 -> TF 2"),
         QStringLiteral("ABERLIC 10; DISPENSA 10: campo 6 codUnidadeSubRespRepetida: só em 2024 (ST 8)"),
         QStringLiteral("ABERLIC 10: campo codModalidadeLicitacao: TF 2 -> ST 2"),
         QStringLiteral("ABERLIC 10: campo 14 dtEditalConvite: só em 2024 (DS 8)"),
         QStringLiteral("ABERLIC 10: campo 15 campoVazio15: só em 2024 (DS 8)"),
         QStringLiteral("ABERLIC 10: campo 16 campoVazio16: só em 2024 (ST 200)"),
         QStringLiteral("ABERLIC 10: campo 17 campoVazio17: só em 2024 (ST 1)"),
         QStringLiteral("ABERLIC 10: campo 18 dtPublicacaoEditalDO: só em 2024 (DS 8)"),
         QStringLiteral("ABERLIC 10: campo 19 campoVazio19: só em 2024 (DS 8)"),
         QStringLiteral("ABERLIC 10: campo 20 campoVazio20: só em 2024 (ST 200)"),
         QStringLiteral("ABERLIC 10: campo 21 dtPublicacaoEditalVeiculo1: só em 2024 (DS 8)"),
         QStringLiteral("ABERLIC 10: campo 22 veiculo1Publicacao: só em 2024 (ST 50)"),
         QStringLiteral("ABERLIC 10: campo 23 dtPublicacaoEditalVeiculo2: só em 2024 (DS 8)"),
         QStringLiteral("ABERLIC 10: campo 24 veiculo2Publicacao: só em 2024 (ST 50)"),
         QStringLiteral("ABERLIC 10: campo objeto: ST 1000 -> ST 500"),
         QStringLiteral("ABERLIC 10: campo 30 regimeExecucaoObras: só em 2024 (ST 1)"),
         QStringLiteral("ABERLIC 10: campo 40 microEmpresaExclusiva: só em 2024 (ST 1)"),
         QStringLiteral("ABERLIC 10: campo 41 microEmpresaCota: só em 2024 (ST 1)"),
         QStringLiteral("ABERLIC 10: campo 42 limiteContratacao: só em 2024 (ST 1)"),
         QStringLiteral("ABERLIC; RESPLIC; PARTLIC 10; HABLIC; JULGLIC; HOMOLIC 10, 20, 30, 40, 50; PARELIC 10; "
                        "REGADESAO; DISPENSA 10, 11, 12, 13, 14, 15, 20, 30: campo codUnidadeSubRespEstadual: "
                        "só em 2025 (ST 4)"),
         QStringLiteral("ABERLIC 10: campo dscMotivo: só em 2025 (ST 150)"),
         QStringLiteral("ABERLIC 10: campo sequenciaFases: só em 2025 (ST 1)"),
         QStringLiteral("ABERLIC 10: campo dtPublicacaoEdital: só em 2025 (DS 8)"),
         QStringLiteral("ABERLIC 10: campo linkEdital: só em 2025 (ST 800)"),
         QStringLiteral("ABERLIC 10: campo dtPublicacaoPNCP: só em 2025 (DS 8)"),
         QStringLiteral("ABERLIC 10: campo linkPNCP: só em 2025 (ST 200)"),
         QStringLiteral("ABERLIC 10: campo dtAberturaEnvelopes: só em 2025 (DS 8)"),
         QStringLiteral("ABERLIC 10: campo orcamentoSigiloso: só em 2025 (ST 1)"),
         QStringLiteral("ABERLIC 10: campo vlContratacao: só em 2025 (VL 14)"),
         QStringLiteral("ABERLIC 10: campo origemRecurso: só em 2025 (ST 1)"),
         QStringLiteral("ABERLIC 10: campo dscOrigemRecurso: só em 2025 (ST 150)"),
         QStringLiteral("ABERLIC 10: campo dscCriterioAdjudicacao: só em 2025 (ST 150)"),
         QStringLiteral("ABERLIC 10; DISPENSA 10: campo emailContato: só em 2025 (ST 200)"),
         QStringLiteral("ABERLIC 11, 12, 13: outro valor em 6 campos (nº 1, 3-7)"),
         QStringLiteral("ABERLIC 14: outro valor em 10 campos (nº 1, 3-8, 10-12)"),
         QStringLiteral("RESPLIC 10: outro valor em 6 campos (nº 1, 3-7)"),
         QStringLiteral("RESPLIC 20: outro valor em 14 campos (nº 1, 3-15)"),
         QStringLiteral("RESPLIC 20: campo dscNaturezaCargo: só em 2025 (ST 50)"),
         QStringLiteral("HABLIC 10; JULGLIC 10, 20, 40, 50; HOMOLIC 10, 20, 40, 50: campo tipoCadastro: "
                        "só em 2025 (ST 1)"),
         QStringLiteral("HABLIC 20; JULGLIC 20, 30, 50; HOMOLIC 20, 30, 50; REGADESAO 20, 30; DISPENSA 10: "
                        "campo codOrgaoResp: TF 3 -> ST 2"),
         QStringLiteral("JULGLIC 40; HOMOLIC 40: campo tipoRegistro: ST 2 -> TF 2"),
         QStringLiteral("JULGLIC 40: campo 6 dtJulgamento: só em 2024 (DS 8)"),
         QStringLiteral("JULGLIC 40: campo 7 presencaLicitantes: só em 2024 (ST 1)"),
         QStringLiteral("JULGLIC 40: campo 8 renunciaRecurso: só em 2024 (ST 1)"),
         QStringLiteral("JULGLIC 40; HOMOLIC 40: campo tipoDocumento: só em 2025 (ST 1)"),
         QStringLiteral("JULGLIC 40; HOMOLIC 40: campo nroDocumento: só em 2025 (ST 14)"),
         QStringLiteral("JULGLIC 40; HOMOLIC 40: campo nroLote: só em 2025 (ST 4)"),
         QStringLiteral("JULGLIC 40; HOMOLIC 40: campo codItem: só em 2025 (ST 15)"),
         QStringLiteral("JULGLIC 40; HOMOLIC 40: campo indDesoneracaoFolha: só em 2025 (ST 1)"),
         QStringLiteral("JULGLIC 40; HOMOLIC 40: campo vlGlobal: só em 2025 (VL 14)"),
         QStringLiteral("JULGLIC 50; HOMOLIC 50: campo tipoRegistro: TF 2 -> ST 2"),
         QStringLiteral("JULGLIC 50; HOMOLIC 50: campo 6 tipoDocumento: só em 2024 (ST 1)"),
         QStringLiteral("JULGLIC 50; HOMOLIC 50: campo 7 nroDocumento: só em 2024 (ST 14)"),
         QStringLiteral("JULGLIC 50; HOMOLIC 50: campo 8 nroLote: só em 2024 (ST 4)"),
         QStringLiteral("JULGLIC 50; HOMOLIC 50: campo 9 codItem: só em 2024 (ST 15)"),
         QStringLiteral("JULGLIC 50; HOMOLIC 50: campo 10 indDesoneracaoFolha: só em 2024 (ST 1)"),
         QStringLiteral("JULGLIC 50; HOMOLIC 50: campo 11 vlGlobal: só em 2024 (VL 14)"),
         QStringLiteral("JULGLIC 50: campo dtJulgamento: só em 2025 (DS 8)"),
         QStringLiteral("JULGLIC 50: campo presencaLicitantes: só em 2025 (ST 1)"),
         QStringLiteral("JULGLIC 50: campo renunciaRecurso: só em 2025 (ST 1)"),
         // HOMOLIC 30: 2025's takes the entity's unit, 2024's writes it empty.
         QStringLiteral("HOMOLIC 30: outro valor em 1 campo (codUnidadeSubResp)"),
         QStringLiteral("HOMOLIC 40: campo 6 dtHomologacao: só em 2024 (DS 8)"),
         QStringLiteral("HOMOLIC 40: campo 7 dtAdjudicacao: só em 2024 (DS 8)"),
         QStringLiteral("HOMOLIC 50: campo dtHomologacao: só em 2025 (DS 8)"),
         QStringLiteral("HOMOLIC 50: campo dtAdjudicacao: só em 2025 (DS 8)"),
         // The procurement records 2024 has not.
         QStringLiteral("HOMOLIC 60: só em 2025"),
         QStringLiteral("PARELIC 10: campo dscTipoParecer: só em 2025 (ST 150)"),
         QStringLiteral("REGADESAO 10: campo 19 naturezaProcedimentoAdesao: só em 2024 (TF 1)"),
         QStringLiteral("REGADESAO 10: campo dscTipoCriterio: só em 2025 (ST 150)"),
         QStringLiteral("REGADESAO 20, 30: campo tipoCadastro: só em 2025 (TF 1)"),
         QStringLiteral("DISPENSA 10: outro valor em 16 campos (nº 1-3, 5, 7-18)"),
         QStringLiteral("DISPENSA 10: campo dscCadastro: só em 2025 (ST 150)"),
         QStringLiteral("DISPENSA 10: campo vlRecurso: só em 2025 (VL 14)"),
         QStringLiteral("DISPENSA 10: campo linkDocumentos: só em 2025 (ST 1000)"),
         QStringLiteral("DISPENSA 11, 12, 13, 14: outro valor em 7 campos (nº 1, 3-8)"),
         QStringLiteral("DISPENSA 15: outro valor em 9 campos (nº 1, 3-10)"),
         QStringLiteral("DISPENSA 17: só em 2024"),
         QStringLiteral("DISPENSA 20: outro valor em 21 campos (nº 1, 3-22)"),
         QStringLiteral("DISPENSA 30: outro valor em 10 campos (nº 1, 3-11)"),
         QStringLiteral("DISPENSA 16: só em 2025"),
         // CONTRATOS: a one-digit origin, and only origin 1 sends no process.
         QStringLiteral("CONTRATOS 10: campo contDecLicitacao: TF 2 -> TF 1"),
         QStringLiteral("CONTRATOS 10: outro valor em 2 campos (nroProcesso, exercicioProcesso)"),
         // EMP: the procurement kind of record 10 in one character.
         QStringLiteral("EMP 10: campo DESPDECLICITACAO: TF 2 -> ST 1"),
         // DCLRF: 2024's record 10 has the revenue from the sale of assets.
         QStringLiteral("DCLRF 10: campo 8 recAlienInv: só em 2024 (VL 14)"),
         // BALANCETE: 2024's type-29 detail ends with the debt's code (the
         // journal's, else by the account's group), without the contract and
         // the law of a consolidated debt.
         QStringLiteral("BALANCETE 29: outro valor em 1 campo (dividaConsolidada)"),
         QStringLiteral("BALANCETE 29: campo nroContratoDivida: só em 2025 (ST sem tamanho)"),
         QStringLiteral("BALANCETE 29: campo dtAssinaturaContrato: só em 2025 (ST sem tamanho)"),
         QStringLiteral("BALANCETE 29: campo nroLeiAutorizacao: só em 2025 (ST sem tamanho)"),
         QStringLiteral("BALANCETE 29: campo dtLeiAutorizacao: só em 2025 (ST sem tamanho)"),
         // The accounting statements and RPSD: every amount of VL 15; BP's
         // record 10 with the biological assets before those kept for sale,
         // and record 71 with the source of three digits and the former
         // source as text of seven.
         QStringLiteral("BO, BF, BP, DVP, DFC, RPSD: todo VL 14 -> VL 15"),
         QStringLiteral("BP 71: campo COD_FONTE_RECURSOS: IN 7 -> IN 3"),
         QStringLiteral("BP 71: outro valor em 1 campo (COD_FONTE_RECURSOS23)"),
         // EXEOBRAS: 2024's works code is the works' own, without the
         // contract's number and year.
         QStringLiteral("EXEOBRAS: outro valor em 1 campo (codObra)"),
         // LICOBRAS: 2024's tender file of works has no records; its writer
         // sends the empty-file record alone, without a table.
         QStringLiteral("LICOBRAS: 2024 grava o arquivo sem tabela"),
     }},
    {"2023", &Perfil2023, "2024", &Perfil2024,
     {
         // UOC of the planning instruments: 2023 passes the shared walk the
         // table of the units by the length of their code; 2024's walk
         // writes the same fields one by one.
         // RALIC and REDISPI: 2024 writes them without tables.
         QStringLiteral("UOC, RALIC, REDISPI: 2024 grava o arquivo sem tabela"),
         // ORGAO and AOC: the records of 2024; 2023 differs in checks and
         // rules of the walk only. The procurement files 2023 writes with
         // walks of its own: every field's value is its own ("outro valor").
         QStringLiteral("ABERLIC 10: outro valor em 34 campos (nº 1-13, 17, 20-25, 27-30, 32-41)"),
         QStringLiteral("ABERLIC 10: campo 26 campoVazio26: só em 2023 (ST 1)"),
         QStringLiteral("ABERLIC 10; DISPENSA 10: campo codUnidadeSubRespRepetida: só em 2024 (ST 8)"),
         QStringLiteral("ABERLIC 10: campo modoDisputa: só em 2024 (ST 1)"),
         QStringLiteral("ABERLIC 11, 12, 13: outro valor em 7 campos (nº 1-7)"),
         QStringLiteral("ABERLIC 14: outro valor em 11 campos (nº 1-8, 10-12)"),
         QStringLiteral("RESPLIC 10: outro valor em 7 campos (nº 1-7)"),
         QStringLiteral("RESPLIC 20: outro valor em 14 campos (nº 1-5, 7-15)"),
         QStringLiteral("RESPLIC 20: campo codTipoComissao: ST 1 -> TF 1"),
         QStringLiteral("HABLIC 10: campo presencaLicitantes: ST 1 -> TF 1"),
         QStringLiteral("HABLIC 10: campo renunciaRecurso: ST 1 -> TF 1"),
         // The accounting statements: every amount of VL 14; BF sends six kinds
         // of resources; BP's record 71 the source of seven digits and a blank
         // in place of the former source; RPSD walks its own values, without the
         // CO.
         QStringLiteral("HABLIC 20: só em 2024"),
         QStringLiteral("JULGLIC 30: só em 2024"),
         QStringLiteral("HOMOLIC 30: só em 2024"),
         QStringLiteral("REGADESAO 10: outro valor em 18 campos (nº 1, 2, 4-8, 10, 11, 13-20, 22)"),
         QStringLiteral("REGADESAO 10: campo 3 fixo: só em 2023 (ST 1)"),
         QStringLiteral("REGADESAO 10: campo 9 nomeOrgaoGerenciador: só em 2023 (ST 100)"),
         QStringLiteral("REGADESAO 10: campo codModalidadeLicitacao: ST 1 -> TF 1"),
         QStringLiteral("REGADESAO 10: campo 21 descontoTabela: só em 2023 (TF 1)"),
         QStringLiteral("REGADESAO 10: campo leiLicitacao: só em 2024 (ST 1)"),
         QStringLiteral("REGADESAO 10: campo cnpjOrgaoGerenciador: só em 2024 (ST 14)"),
         QStringLiteral("REGADESAO 10: campo naturezaProcedimento: só em 2024 (ST 1)"),
         QStringLiteral("REGADESAO 10: campo tipoCriterio: só em 2024 (TF 1)"),
         QStringLiteral("REGADESAO 11, 12, 13: outro valor em 7 campos (nº 1-7)"),
         QStringLiteral("REGADESAO 14: outro valor em 10 campos (nº 1-10)"),
         QStringLiteral("REGADESAO 15: só em 2023"),
         QStringLiteral("REGADESAO 20: outro valor em 9 campos (nº 1-7, 9, 10)"),
         QStringLiteral("REGADESAO 20: campo 8 percentual: só em 2023 (VL 6)"),
         QStringLiteral("REGADESAO 20: campo vlPrecoUnitario: só em 2024 (VL4 14)"),
         QStringLiteral("REGADESAO 20: campo quantidadeLicitada: só em 2024 (VL4 14)"),
         QStringLiteral("REGADESAO 20: campo quantidadeAderida: só em 2024 (VL4 14)"),
         QStringLiteral("REGADESAO 30: só em 2024"),
         QStringLiteral("DISPENSA 10: outro valor em 16 campos (nº 1-16)"),
         QStringLiteral("DISPENSA 10: campo tipoCriterio: só em 2024 (ST 1)"),
         QStringLiteral("DISPENSA 11, 12, 13, 14: outro valor em 8 campos (nº 1-8)"),
         QStringLiteral("DISPENSA 15: outro valor em 10 campos (nº 1-10)"),
         QStringLiteral("DISPENSA 16: só em 2023"),
         QStringLiteral("DISPENSA 17: outro valor em 23 campos (nº 1-23)"),
         QStringLiteral("DISPENSA 20: outro valor em 22 campos (nº 1-22)"),
         QStringLiteral("DISPENSA 30: só em 2024"),
         // CONTRATOS: 2023's record 10 has the responsible body's code
         // (never filled) for 2024's tax number, no validity indicator and
         // the index description in two characters; its terms have the
         // contract's signing day for the previous unit, the exercise and
         // the readjustment criterion.
         QStringLiteral("CONTRATOS 10: campo 10 codOrgaoResp: só em 2023 (ST 2)"),
         QStringLiteral("CONTRATOS 10: outro valor em 2 campos (nroProcesso, exercicioProcesso)"),
         QStringLiteral("CONTRATOS 10: campo cnpjOrgaoEntResp: só em 2024 (ST 14)"),
         QStringLiteral("CONTRATOS 10: campo indVigencia: só em 2024 (ST 1)"),
         QStringLiteral("CONTRATOS 20: campo 6 dataAssinaturaContOriginal: só em 2023 (DS 8)"),
         QStringLiteral("CONTRATOS 20, 30, 40: campo codUnidadeSubOrig: só em 2024 (ST 8)"),
         // EMP: the contract's signing date for its year, the responsible
         // organ for the procuring body's CNPJ, the CO as it stands, a
         // creditor's kind and number for a person or a company only.
         QStringLiteral("CONTRATOS 20, 30, 40; EMP 10, 30: campo exercicioContrato: só em 2024 (ST 4)"),
         QStringLiteral("CONTRATOS 20, 30: campo criterioReajuste: só em 2024 (ST 1)"),
         QStringLiteral("CONTRATOS 20, 30: campo dscCriterioReajuste: só em 2024 (ST 300)"),
         QStringLiteral("CONTRATOS 30: campo 5 dtAssinatura: só em 2023 (DS 8)"),
         QStringLiteral("CONTRATOS 40: campo 5 dataAssinatura: só em 2023 (DS 8)"),
         // CONV record 20: the amendment's own value, else the agreement's.
         QStringLiteral("CONV 20: outro valor em 1 campo (valorAtualizado)"),
         // The cash's revenue sends its whole source.
         QStringLiteral("CAIXA 13: campo codFonteCaixa: ST 3 -> ST 7"),
         QStringLiteral("EMP 10: campo 21 dataassinaturacontrato: só em 2023 (ST 8)"),
         QStringLiteral("EMP 10: campo 30 orgaoResp: só em 2023 (ST 2)"),
         QStringLiteral("EMP 10: campo CNPJOrgaoRespLicit: só em 2024 (ST 14)"),
         QStringLiteral("EMP 11: outro valor em 1 campo (CODCO)"),
         QStringLiteral("EMP 12: outro valor em 2 campos (tipodocumento, nrodocumento)"),
         QStringLiteral("EMP 30: campo 9 DATAASSINATURACONTRATO: só em 2023 (DS 8)"),
         // LQD and ALQ: an unpaid commitment's CO from its old source.
         QStringLiteral("LQD 11: outro valor em 1 campo (codCO)"),
         QStringLiteral("ALQ 11: outro valor em 1 campo (codCO)"),
         // OPS and AOP: an unpaid commitment's CO code from its source in
         // the earlier layout's code; OPS's creditor kind as plain text. Both
         // years write AOP's record 11 from the shared walk's table, 2023
         // with its own CO code.
         QStringLiteral("OPS 11: outro valor em 1 campo (codCO)"),
         QStringLiteral("OPS 11: campo tipoDocumentoCredor: SE 1 -> ST 1"),
         QStringLiteral("AOP 11: outro valor em 1 campo (codCO)"),
         // CVC: 2023 writes the records of the older layouts (the
         // vehicle's unit in each, record 40 the write-off) through their
         // walk, whose values are its own.
         QStringLiteral("CVC 10: outro valor em 17 campos (nº 1, 2, 4-18)"),
         QStringLiteral("CVC 10: campo 3 codUnidadeSub: só em 2023 (ST 8)"),
         QStringLiteral("CVC 20, 30, 40: só em 2023"),
         QStringLiteral("CVC 50: só em 2024"),
         // DIPR record 40: the statement's code after the entity, the month
         // as typed and the description of any kind.
         QStringLiteral("DIPR 40: campo 3 codDIPR: só em 2023 (ST 20)"),
         QStringLiteral("DIPR 40: campo mesCompetencia: TF 2 -> ST 2"),
         QStringLiteral("DIPR 40: outro valor em 1 campo (dscOutrosAportesTransf)"),
         QStringLiteral("BO, BF, BP, DVP, DFC, RPSD: todo VL 15 -> VL 14"),
         QStringLiteral("BF 10: campo 2 VL_RECORC_RECUR_ORDIN: só em 2023 (VL 14)"),
         QStringLiteral("BF 10: campo 5 VL_RECORC_RECUR_VINC_RPPS: só em 2023 (VL 14)"),
         QStringLiteral("BF 10: campo 6 VL_RECORC_RECUR_VINC_ASS_SOC: só em 2023 (VL 14)"),
         QStringLiteral("BF 10: campo 7 VL_RECORC_OUTRAS_DEST_RECUR: só em 2023 (VL 14)"),
         QStringLiteral("BF 10: campo VL_RECORC_RECUR_NAO_VINC: só em 2024 (VL 15)"),
         QStringLiteral("BF 10: campo VL_RECORC_RECUR_VINC_ASSISTSOC: só em 2024 (VL 15)"),
         QStringLiteral("BF 10: campo VL_RECORC_DEMAIS_VINC_TRANSF: só em 2024 (VL 15)"),
         QStringLiteral("BF 10: campo VL_RECORC_DEMAIS_VINC_LEGAIS: só em 2024 (VL 15)"),
         QStringLiteral("BF 10: campo VL_RECORC_OUTRAS_VINC: só em 2024 (VL 15)"),
         QStringLiteral("BF 10: campo VL_RECORC_RECUR_VINC_RPPS_CAP: só em 2024 (VL 15)"),
         QStringLiteral("BF 10: campo VL_RECORC_RECUR_VINC_RPPS_REP: só em 2024 (VL 15)"),
         QStringLiteral("BF 10: campo VL_RECORC_RECUR_VINC_RPPS_TAXA: só em 2024 (VL 15)"),
         QStringLiteral("BF 10: campo VL_RECORC_RESG_INV_APLIC_FINAN: só em 2024 (VL 15)"),
         QStringLiteral("BF: campo VL_DESBLOQ_VALOR_CAIXA: só em 2024 (VL 15)"),
         QStringLiteral("BF: campo VL_SALDO_EXERC_ANT_CAIXA_RPPS: só em 2024 (VL 15)"),
         QStringLiteral("BF 20: campo 2 VL_DESORC_RECUR_ORDIN: só em 2023 (VL 14)"),
         QStringLiteral("BF 20: campo 5 VL_DESORC_RECUR_VINC_RPPS: só em 2023 (VL 14)"),
         QStringLiteral("BF 20: campo 6 VL_DESORC_RECUR_VINC_ASS_SOC: só em 2023 (VL 14)"),
         QStringLiteral("BF 20: campo 7 VL_DESORC_OUTRAS_DEST_RECUR: só em 2023 (VL 14)"),
         QStringLiteral("BF 20: campo VL_DESORC_RECUR_NAO_VINC: só em 2024 (VL 15)"),
         QStringLiteral("BF 20: campo VL_DESORC_RECUR_VINC_ASSISTSOC: só em 2024 (VL 15)"),
         QStringLiteral("BF 20: campo VL_DESORC_DEMAIS_VINC_TRANSF: só em 2024 (VL 15)"),
         QStringLiteral("BF 20: campo VL_DESORC_DEMAIS_VINC_LEGAIS: só em 2024 (VL 15)"),
         QStringLiteral("BF 20: campo VL_DESORC_OUTRAS_VINC: só em 2024 (VL 15)"),
         QStringLiteral("BF 20: campo VL_DESORC_RECUR_VINC_RPPS_CAP: só em 2024 (VL 15)"),
         QStringLiteral("BF 20: campo VL_DESORC_RECUR_VINC_RPPS_REP: só em 2024 (VL 15)"),
         QStringLiteral("BF 20: campo VL_DESORC_RECUR_VINC_RPPS_TAXA: só em 2024 (VL 15)"),
         QStringLiteral("BF 20: campo VL_TRANSF_INV_APLIC_FINAN: só em 2024 (VL 15)"),
         QStringLiteral("BP 71: campo COD_FONTE_RECURSOS: IN 3 -> IN 7"),
         QStringLiteral("BP 71: campo 3 reservado: só em 2023 (ST 7)"),
         QStringLiteral("BP 71: campo COD_FONTE_RECURSOS23: só em 2024 (ST 7)"),
         QStringLiteral("RPSD 10: outro valor em 9 campos (nº 1-9)"),
         QStringLiteral("RPSD 11: outro valor em 3 campos (tipoRegistro, nroSequencial, codFonteRecursos)"),
         QStringLiteral("RPSD 11: campo codCO: só em 2024 (ST 4)"),
         // CADOBRAS record 10: no kind of document before the CPF.
         QStringLiteral("CADOBRAS 10: campo tipoPessoa: só em 2024 (ST 1)"),
         // EXEOBRAS: 2023's own walk writes its records field by field;
         // 2024's are tables of its own.
         QStringLiteral("EXEOBRAS: 2023 grava o arquivo sem tabela"),
     },
     &Comuns_2024},
    {"2022", &Perfil2022, "2023", &Perfil2023,
     {
         // ORGAO: record 11 of 2022 has no telephone.
         QStringLiteral("ORGAO 11: campo telefone: só em 2023 (ST 11)"),
         // DSP: record 11 sends the source of three digits.
         QStringLiteral("DSP 11: campo codFontRecursos: IN 7 -> IN 3"),
         // CONSOR: 2023 writes it through the shared walk, which has no
         // tables; 2022's records (no CO code, sources of three digits,
         // record 50) are its own tables.
         // The revenue files: 2023 writes them through walks of fixed
         // fields; 2022's own records carry the transfer's fields and the
         // source of three digits.
         // RSP: 2022's payables are written from tables, 2023's are its own
         // walk's.
         // EXEOBRAS: 2023 writes its records without tables; 2022's, a
         // batch per item of the process, are its own.
         // REGLIC: 2023 sends the decrees alone; 2022 adds its record 20 of
         // the entity of code 0. TCE: 2023 sends "99;" alone; 2022 writes
         // its three records of the entity of code 0.
         QStringLiteral("REC, CONSOR, PAREC, ARC, REGLIC, RSP, TCE, EXEOBRAS: 2023 grava o arquivo sem tabela"),
         // AOC: 2022 writes the file through the walk of the three-character
         // sources, its record 10 of the same fields as 2023's; record 11
         // carries the justification, record 14 the credit operation's
         // contract; 2023 writes records 11, 14 and 15 in its walk, without
         // tables.
         QStringLiteral("AOC 10: outro valor em 4 campos (nº 1-4)"),
         QStringLiteral("AOC 11, 14, 15: só em 2022"),
         // ABERLIC: record 16 is each year's table of the shared walk; 2023
         // lists none (its source in seven characters, no amount).
         QStringLiteral("ABERLIC 16: só em 2022"),
         // HABLIC: record 11 sends the supplier's document type too.
         QStringLiteral("HABLIC 11: campo 6 tipoDocumento: só em 2022 (TF 1)"),
         // The records 2022 writes of empty values for an entity of code 0,
         // which 2023 does not write: HABLIC's credentialing, JULGLIC's and
         // HOMOLIC's record 30, NTF's invoice item.
         QStringLiteral("HABLIC 20: só em 2022"),
         QStringLiteral("JULGLIC 30: só em 2022"),
         QStringLiteral("HOMOLIC 30: só em 2022"),
         // DISPENSA: 2022 takes the shared walk, whose values are not
         // 2023's own; record 16 closes with the amount and a source of
         // three characters.
         QStringLiteral("DISPENSA 10: outro valor em 16 campos (nº 1-16)"),
         QStringLiteral("DISPENSA 11, 12, 13, 14: outro valor em 8 campos (nº 1-8)"),
         QStringLiteral("DISPENSA 15: outro valor em 10 campos (nº 1-10)"),
         QStringLiteral("DISPENSA 16: outro valor em 14 campos (nº 1-14)"),
         // LQD and ALQ: a liquidation's code by its keys; the source in
         // three characters, no CO code.
         QStringLiteral("DISPENSA 16; ALQ 11: campo codFonteRecursos: TF 7 -> TF 3"),
         QStringLiteral("DISPENSA 16: campo 16 vlRecurso: só em 2022 (VL 14)"),
         QStringLiteral("DISPENSA 17: outro valor em 23 campos (nº 1-23)"),
         QStringLiteral("DISPENSA 20: outro valor em 22 campos (nº 1-22)"),
         // CONTRATOS: 2022 walks its own records 10, 20, 30 and 40: no
         // readjustment, the instrument type in record 10, a term of two
         // characters, what remains of a terminated contract; record 13 is
         // the shared one.
         QStringLiteral("CONTRATOS 10: outro valor em 28 campos (nº 1-9, 11-16, 18-30)"),
         QStringLiteral("CONTRATOS 10: campo 17 tipoInstrumento: só em 2022 (TF 1)"),
         QStringLiteral("CONTRATOS 10: campo indReajuste: só em 2023 (ST 1)"),
         QStringLiteral("CONTRATOS 10: campo dataReajuste: só em 2023 (DS 8)"),
         QStringLiteral("CONTRATOS 10: campo periodicidadeReajuste: só em 2023 (ST 2)"),
         QStringLiteral("CONTRATOS 10: campo tipoCriterioReajuste: só em 2023 (ST 1)"),
         QStringLiteral("CONTRATOS 10: campo dscCriterioReajuste: só em 2023 (ST 300)"),
         QStringLiteral("CONTRATOS 10, 20, 30: campo indiceUnicoReajuste: só em 2023 (ST 1)"),
         QStringLiteral("CONTRATOS 10, 20, 30: campo dscIndiceReajuste: só em 2023 (ST 300)"),
         QStringLiteral("CONTRATOS 20: outro valor em 14 campos (nº 1-6, 8-15)"),
         QStringLiteral("CONTRATOS 20: campo nroSeqTermoAditivo: ST 3 -> ST 2"),
         QStringLiteral("CONTRATOS 20, 30: campo percentualReajuste: só em 2023 (VE 6)"),
         QStringLiteral("CONTRATOS 30: outro valor em 11 campos (nº 1-11)"),
         QStringLiteral("CONTRATOS 40: outro valor em 6 campos (nº 1-6)"),
         QStringLiteral("CONTRATOS 40: campo 7 vlContrato: só em 2022 (VL 14)"),
         QStringLiteral("CONTRATOS 40: campo valorCancelamentoContrato: só em 2023 (VL 14)"),
         // CONV: 2023 writes records 10, 11 and 30 without tables; 2022's
         // carry its own source and grantor, and its amendment's
         // counterpart is the agreement's own.
         QStringLiteral("CONV 10, 11, 30: só em 2022"),
         QStringLiteral("CONV 20: outro valor em 1 campo (vlContraAtualizado)"),
         // CAIXA: 2022 lists the sources' and movements' records; its
         // revenue sends the source in three characters, without CO code.
         QStringLiteral("CAIXA 11, 12: só em 2022"),
         QStringLiteral("CAIXA 13: campo codFonteCaixa: ST 7 -> ST 3"),
         // The sources of 2022's records have no CO code: CAIXA 13, ANL, LQD,
         // ALQ, OPS and AOP 11.
         QStringLiteral("CAIXA 13; ANL 11; LQD 11; ALQ 11; OPS 11; AOP 11: campo codCO: só em 2023 (TF 4)"),
         // EMP: 2022 keeps the description's punctuation, sends the
         // contract's date for kind "1" only and never the procurement's
         // organ, ends record 10 with the pension fund's commitment type; its
         // sources have three characters and no CO code.
         QStringLiteral("EMP 10: outro valor em 3 campos (EspecificacaoEmpenho, dataassinaturacontrato, orgaoResp)"),
         QStringLiteral("EMP 10: campo 36 tipoemp_rpps: só em 2022 (ST 1)"),
         QStringLiteral("EMP 11: campo CODFONTERECURSOS: TF 7 -> TF 3"),
         QStringLiteral("EMP 11, 20: campo CODCO: só em 2023 (TF 4)"),
         QStringLiteral("EMP 20: campo codfonterecursos: TF 7 -> TF 3"),
         // ANL: the source in three characters, no CO code.
         // RPSD: 2022 takes the shared walk, whose payment is not 2023's
         // own; record 11 sends the source of three digits.
         QStringLiteral("ANL 11; LQD 11; RPSD 11: campo codFonteRecursos: ST 7 -> ST 3"),
         QStringLiteral("LQD: outro valor em 1 campo (codReduzido)"),
         // OPS: 2022 writes record 11 from values of its own walk (its
         // payments file is its own); the record has no CO code and a source
         // of three characters.
         QStringLiteral("OPS 11: outro valor em 13 campos (nº 1-10, 12-14)"),
         QStringLiteral("OPS 11: campo codFontRecursos: ST 7 -> ST 3"),
         // AOP: 2022's record 11 is the sequence's walk of its own layout:
         // the annulment's sequence, the payment's kind to the liquidation's
         // date, the source in three characters and the amount; 2023's
         // repeats record 10's organ, unit, order, payment and annulment
         // before the kind, and sends the source in seven characters.
         QStringLiteral("AOP 11: outro valor em 8 campos (nº 1-7, 9)"),
         QStringLiteral("AOP 11: campo 8 codFontRecursos: só em 2022 (ST 3)"),
         QStringLiteral("AOP 11: campo codOrgao: só em 2023 (ST 2)"),
         QStringLiteral("AOP 11: campo codUnidade: só em 2023 (ST 8)"),
         QStringLiteral("AOP 11: campo nroOP: só em 2023 (ST 22)"),
         QStringLiteral("AOP 11: campo dtPagamento: só em 2023 (ST 8)"),
         QStringLiteral("AOP 11: campo nroAnulacaoOP: só em 2023 (ST 22)"),
         QStringLiteral("AOP 11: campo dtAnulacaoOP: só em 2023 (ST 8)"),
         QStringLiteral("AOP 11: campo codFonteRecursos: só em 2023 (ST 7)"),
         // NTF: 2022 writes an invoice's item of empty values for each
         // entity of code 0; 2023 writes none.
         QStringLiteral("NTF 11: só em 2022"),
         // CVC: 2022's serial number is the chassis alone.
         QStringLiteral("CVC 10: outro valor em 1 campo (NROSERIE)"),
         // DCLRF: 2022's record 10 has the liabilities recognised.
         QStringLiteral("DCLRF 10: campo 3 passReconhecidos: só em 2022 (VL 14)"),
         // CONGE: an amendment's counterpart is the agreement's own.
         QStringLiteral("CONGE 20: outro valor em 1 campo (vlAtualizContrapConv)"),
         // DIPR: 2022's statement and its contribution bases and transfers
         // are its own tables; its record 40 holds the deductions (2023's
         // 31) and its record 50 the other contributions (2023's 40).
         QStringLiteral("DIPR 10, 20, 30, 50: só em 2022"),
         QStringLiteral("DIPR 40: outro valor em 4 campos (nº 1-3, 6)"),
         QStringLiteral("DIPR 40: campo 4 mesCompetenciaDeducao: só em 2022 (ST 2)"),
         QStringLiteral("DIPR 40: campo 5 exercicioCompetenciaDeducao: só em 2022 (ST 4)"),
         QStringLiteral("DIPR 40: campo 7 tipoRepasse: só em 2022 (ST 1)"),
         QStringLiteral("DIPR 40: campo 8 tipoContriPatronal: só em 2022 (ST 1)"),
         QStringLiteral("DIPR 40: campo 9 tipoContriSegurado: só em 2022 (ST 1)"),
         QStringLiteral("DIPR 40: campo 10 tipoContribuicao: só em 2022 (ST 1)"),
         QStringLiteral("DIPR 40: campo 11 tipoDeducao: só em 2022 (ST 1)"),
         QStringLiteral("DIPR 40: campo 12 dscTiposDeducoes: só em 2022 (ST 200)"),
         QStringLiteral("DIPR 40: campo 13 valorDeducao: só em 2022 (VL 14)"),
         QStringLiteral("DIPR 40: campo mesCompetencia: só em 2023 (ST 2)"),
         QStringLiteral("DIPR 40: campo exercicioCompetencia: só em 2023 (ST 4)"),
         QStringLiteral("DIPR 40: campo tipoAporteTransf: só em 2023 (ST 1)"),
         QStringLiteral("DIPR 40: campo dataRepasse: só em 2023 (DS 8)"),
         QStringLiteral("DIPR 40: campo dscOutrosAportesTransf: só em 2023 (ST 500)"),
         QStringLiteral("DIPR 40: campo valorAporteTransf: só em 2023 (VL 14)"),
         // BALANCETE: the type-29 source as the journal's three-character
         // expression gives it, in January too.
         QStringLiteral("BALANCETE 29: outro valor em 1 campo (codFontRecursos)"),
         // BO: record 20 copies its surplus's column in every phase, where
         // 2023 repeats the total in phase 2 (BF, DVP and DFC alike).
         QStringLiteral("BO 20: outro valor em 1 campo (VL_SALDO_EX_ANT_SUPER_FINAN)"),
         // BP: record 71 sends the source of three digits and the one of seven
         // in place of 2023's seven and blank.
         QStringLiteral("BP 71: campo COD_FONTE_RECURSOS: IN 7 -> IN 3"),
         QStringLiteral("BP 71: campo 3 COD_FONTE_RECURSOS23: só em 2022 (IN 7)"),
         QStringLiteral("BP 71: campo reservado: só em 2023 (ST 7)"),
         QStringLiteral("RPSD 10: outro valor em 10 campos (nº 1-10)"),
         QStringLiteral("RPSD 11: outro valor em 3 campos (tipoRegistro, nroSequencial, vlPago)"),
         // RALIC: record 10 with the law as the constant "2", without the
         // send date and the confidential budget, the reason written for
         // every registration type; record 12's coordinates as stored.
         // REDISPI: record 10's reason written for every registration type.
         QStringLiteral("RALIC 10: outro valor em 2 campos (dscMotivo, leiLicitacao)"),
         QStringLiteral("RALIC 10: campo dtEnvio: só em 2023 (ST 8)"),
         QStringLiteral("RALIC 10: campo orcamentoSigiloso: só em 2023 (ST 1)"),
         QStringLiteral("RALIC 12: outro valor em 2 campos (latitude, longitude)"),
         QStringLiteral("REDISPI 10: outro valor em 1 campo (dscMotivo)"),
         // PARTLIC: 2022's monthly package has no participants file.
         QStringLiteral("PARTLIC 10: só em 2023"),
     }},
    {"2021", &Perfil2021, "2022", &Perfil2022,
     {
         // UOC of the planning instruments: 2021 passes the shared walk its
         // table, whose last field is always 2 (2022 takes the walk's own,
         // by the length of the unit's code).
         QStringLiteral("UOC 10: outro valor em 1 campo (esubUnidade)"),
         // REC and ARC: the sources' records carry no credit operation's
         // contract.
         // IUOC of the program inclusions: the last field always 2 (the
         // later years' by the length of the unit's code).
         // AOC: no justification in record 11, no credit operation's
         // contract in record 14.
         QStringLiteral("REC 11; ARC 21; AOC 14: campo nroContratoOp: só em 2022 (ST 30)"),
         QStringLiteral("REC 11; ARC 21: campo dataAssinaturaOp: só em 2022 (DS 8)"),
         QStringLiteral("IUOC 10: outro valor em 1 campo (esubUnidade)"),
         QStringLiteral("AOC 11: campo justificativa: só em 2022 (ST 500)"),
         QStringLiteral("AOC 14: campo dataAssinaturaContratoOp: só em 2022 (DS 8)"),
         // ABERLIC: record 10 without the law and the reserved fields, the
         // modality in one character; the process number in 12 characters
         // in every record.
         // RESPLIC: the process number in 12 characters; the contracting
         // agent has no attribution of its own and goes as a member.
         // HABLIC: the process number in 12 characters.
         // JULGLIC: the process number in 12 characters; the lote of the
         // item lines only of a process judged by lote.
         // HOMOLIC: the same.
         // PARELIC: the process number in 12 characters.
         // RALIC and REDISPI too, every record.
         QStringLiteral("ABERLIC; RESPLIC; HABLIC 10, 11; JULGLIC 10, 20, 40, 50; HOMOLIC 10, 20, 40, 50; PARELIC 10; "
                        "RALIC; REDISPI: campo nroProcessoLicitatorio: ST 16 -> ST 12"),
         QStringLiteral("ABERLIC 10: campo codModalidadeLicitacao: ST 2 -> TF 1"),
         // DISPENSA: 12-wide process numbers, a two-character registration
         // kind, no procurement-law field, and the lote of a process by lote
         // sent in records 13, 15, 17 and 20.
         QStringLiteral("ABERLIC 10; DISPENSA 10; RALIC 10; REDISPI 10: campo leiLicitacao: só em 2022 (ST 1)"),
         QStringLiteral("ABERLIC 10: campo campoVazio15: só em 2022 (DS 8)"),
         QStringLiteral("ABERLIC 10: campo campoVazio16: só em 2022 (ST 200)"),
         QStringLiteral("ABERLIC 10: campo campoVazio17: só em 2022 (ST 1)"),
         QStringLiteral("ABERLIC 10: campo campoVazio19: só em 2022 (DS 8)"),
         QStringLiteral("ABERLIC 10: campo campoVazio20: só em 2022 (ST 200)"),
         QStringLiteral("ABERLIC 10: campo campoVazio26: só em 2022 (ST 1)"),
         QStringLiteral("RESPLIC 20: outro valor em 1 campo (codAtribuicao)"),
         // The records 2022 writes of empty values for an entity of code 0,
         // which 2021 does not write: HABLIC's credentialing, JULGLIC's and
         // HOMOLIC's record 30, NTF's invoice item, REGLIC's record 20 and
         // TCE's three records (2021 sends the decrees alone and TCE's
         // "99;" alone, without tables).
         QStringLiteral("HABLIC 20: só em 2022"),
         QStringLiteral("JULGLIC 10, 20, 50: outro valor em 1 campo (nroLote)"),
         QStringLiteral("JULGLIC 30: só em 2022"),
         QStringLiteral("HOMOLIC 10, 20, 50: outro valor em 1 campo (nroLote)"),
         QStringLiteral("HOMOLIC 30: só em 2022"),
         // REGADESAO: the adhesion's process number is 12 wide and record
         // 10 has no procurement-law field.
         QStringLiteral("REGADESAO: campo nroProcessoAdesao: ST 16 -> ST 12"),
         QStringLiteral("REGADESAO 10: campo fixo: só em 2022 (ST 1)"),
         QStringLiteral("DISPENSA 10: campo tipoCadastro: ST 1 -> ST 2"),
         // CONTRATOS: record 10's process number is 12 wide.
         // EXEOBRAS: no field of how the contract came, the process number
         // 12 wide.
         QStringLiteral("DISPENSA; CONTRATOS 10; EXEOBRAS: campo nroProcesso: ST 16 -> ST 12"),
         QStringLiteral("DISPENSA 13, 15, 17, 20: outro valor em 1 campo (nroLote)"),
         // CONTRATOS: record 13's representative's CPF is 11 wide.
         QStringLiteral("CONTRATOS 13: campo nroDocRepresentante: ST 14 -> ST 11"),
         // EMP: 2021's process number has 12 characters.
         QStringLiteral("EMP 10: campo NroProcessoLicitatorio: ST 16 -> ST 12"),
         // RSP: the court's commitment number padded to the window's width.
         QStringLiteral("RSP: outro valor em 1 campo (nroEmpenho)"),
         // NTF: record 20 sends the row's series whatever the kind.
         QStringLiteral("NTF 20: outro valor em 1 campo (NFSERIE)"),
         QStringLiteral("NTF 11: só em 2022"),
         // CVC: the previous reading is the latest lower one, else the
         // year's initial one, January alike.
         QStringLiteral("CVC 20: outro valor em 1 campo (marcacaoInicial)"),
         // BALANCETE: the type-29 debt composes the consolidated debt by the
         // account and attribute alone, without the journal's debt code.
         QStringLiteral("BALANCETE 29: outro valor em 1 campo (dividaConsolidada)"),
         // BP: no biological assets (the total adds eleven assets), no
         // lawsuits among the acts, record 71's source of three digits alone.
         QStringLiteral("BP 10: outro valor em 1 campo (totalAtivo)"),
         QStringLiteral("BP 10: campo VL_ATV_CIRC_ATIVO_BIO: só em 2022 (VL 14)"),
         QStringLiteral("BP 60: campo VL_ATOS_ATV_DEMAN_JUDIC: só em 2022 (VL 14)"),
         QStringLiteral("BP 60: campo VL_ATOS_PASS_DEMAN_JUDIC: só em 2022 (VL 14)"),
         QStringLiteral("BP 71: campo COD_FONTE_RECURSOS23: só em 2022 (IN 7)"),
         // RALIC: record 10 without the law and the blank after the kind of
         // bidding, the modality of one character; REDISPI's without the law
         // and the execution regime.
         QStringLiteral("RALIC 10: campo codModalidadeLicitacao: TF 2 -> ST 1"),
         QStringLiteral("RALIC 10: campo modoDisputa: só em 2022 (ST 1)"),
         QStringLiteral("REDISPI 10: campo regimeExecucaoObras: só em 2022 (ST 1)"),
         QStringLiteral("EXEOBRAS: campo contDecLicitacao: só em 2022 (ST 1)"),
         // INCPRO: 2021 writes its record of its own, field by field.
         QStringLiteral("INCPRO, REGLIC, TCE: 2021 grava o arquivo sem tabela"),
         // DIPR: 2021's monthly package has no pension statement.
         QStringLiteral("DIPR: só em 2022"),
     }},
    {"2020", &Perfil2020, "2021", &Perfil2021,
     {
         // REGLIC: 2020 writes record 20 from the placeholder selection;
         // 2021 writes the decrees' walk field by field.
         // INCPRO: 2021 writes its record of its own, with the kind of
         // credit (field 9) that 2020's record has not.
         QStringLiteral("INCPRO, REGLIC: 2021 grava o arquivo sem tabela"),
         // ARC: the corrections between natures and sources are written,
         // empty, for an entity of code 0; a reversal says no transfer
         // regularization, year or amendment.
         QStringLiteral("ARC 10, 11, 12: só em 2020"),
         QStringLiteral("ARC 20: campo regularizacaoRepasse: só em 2021 (ST 1)"),
         QStringLiteral("ARC 20: campo anoRepasse: só em 2021 (ST 4)"),
         QStringLiteral("ARC 20: campo emendaParlamentar: só em 2021 (ST 1)"),
         // RESPLIC: the body and unit of both records replaced together when
         // either is missing.
         QStringLiteral("RESPLIC: outro valor em 2 campos (codOrgaoResp, codUnidadeSubResp)"),
         // HABLIC: 2020 walks its own, over values of its own; record 20
         // from the placeholder selection.
         QStringLiteral("HABLIC 10: outro valor em 27 campos (nº 1-27)"),
         QStringLiteral("HABLIC 11: outro valor em 10 campos (nº 1-10)"),
         QStringLiteral("HABLIC 20: só em 2020"),
         // JULGLIC and HOMOLIC: the lote of the item lines is the item's
         // own, whatever the process's judgement; the layout's record 30,
         // of empty values, for an entity of code 0.
         QStringLiteral("JULGLIC 10, 20, 50: outro valor em 1 campo (nroLote)"),
         QStringLiteral("JULGLIC 30: só em 2020"),
         QStringLiteral("HOMOLIC 10, 20, 50: outro valor em 1 campo (nroLote)"),
         QStringLiteral("HOMOLIC 30: só em 2020"),
         // REGADESAO: the managing body's process number before its first
         // "/", nothing for one that begins with it.
         QStringLiteral("REGADESAO 10: outro valor em 1 campo (nroProcessoLicitatorio)"),
         // CONTRATOS: 2020's record 13 sends no document kind of the
         // representative.
         QStringLiteral("CONTRATOS 13: campo tipoDocRepresentante: só em 2021 (ST 1)"),
         // CONV: 2020's agreement, grantor and amendment values leave out
         // the agreement's counterpart.
         QStringLiteral("CONV 10: outro valor em 1 campo (vlConvenio)"),
         QStringLiteral("CONV 11: outro valor em 1 campo (valorConcedido)"),
         QStringLiteral("CONV 20: outro valor em 1 campo (valorAtualizado)"),
         // LQD and ALQ: no court table of unpaid commitments, so an unpaid
         // commitment's liquidation and its annulment take the unit of its
         // former local code and the suite's number, padded like any other.
         QStringLiteral("LQD 10: outro valor em 2 campos (codUnidadeSub, nroEmpenho)"),
         QStringLiteral("ALQ 10: outro valor em 2 campos (codUnidadeSub, nroEmpenho)"),
         // EXT: a payment document names its bank account by the account's
         // court code alone.
         QStringLiteral("EXT 31: outro valor em 1 campo (codCTB)"),
         // OPS: no register of the unpaid commitments of earlier years: the
         // commitment's own number, padded whatever the kind; a document
         // names its bank account by the account's court code alone.
         QStringLiteral("OPS 11: outro valor em 1 campo (nroEmpenho)"),
         QStringLiteral("OPS 12: outro valor em 1 campo (codCTB)"),
         // AOP: the same register missing, the commitment's own number,
         // padded whatever the kind.
         QStringLiteral("AOP 11: outro valor em 1 campo (nroEmpenho)"),
         // NTF: 2021 sent the series of an electronic invoice in record 20
         // and took a liquidation's unit and commitment number from the
         // court's table of unpaid commitments (2020 the suite's own, the
         // number always padded).
         QStringLiteral("NTF 20: outro valor em 3 campos (NFSERIE, CODUNIDADE, NROEMPENHO)"),
         // CVC: 2021 widened the readings of record 20 to 7 characters
         // (and took the previous one from an earlier requisition).
         QStringLiteral("CVC 20: todo ST 7 -> ST 6"),
         // DCLRF: 2021 added the financial institution to record 20.
         QStringLiteral("DCLRF 20: campo institFinanc: só em 2021 (ST 3)"),
         // CONGE: 2020's record 30 carries the beneficiary's default account
         // (2021's record 31) and no transfer code, its deadline the
         // payment's date plus 30 days.
         QStringLiteral("CONGE 30: campo 9 banco: só em 2020 (IN 3)"),
         QStringLiteral("CONGE 30: campo 10 agencia: só em 2020 (ST 6)"),
         QStringLiteral("CONGE 30: campo 11 agenciaDV: só em 2020 (ST 2)"),
         QStringLiteral("CONGE 30: campo 12 contaBancaria: só em 2020 (ST 12)"),
         QStringLiteral("CONGE 30: campo 13 contaBancariaDV: só em 2020 (ST 2)"),
         QStringLiteral("CONGE 30: campo 14 tipoDocumentoTitularConta: só em 2020 (ST 1)"),
         QStringLiteral("CONGE 30: campo 15 nroDocumentoTitularConta: só em 2020 (ST 14)"),
         QStringLiteral("CONGE 30: outro valor em 1 campo (prazoPrestaContas)"),
         QStringLiteral("CONGE 30: campo nroSequencial: só em 2021 (ST 20)"),
         // BO: 2021 dropped the reopened additional credits of record 20 and
         // named record 30's amortisations of the contracted debts where
         // 2020 names those of the other debts.
         QStringLiteral("BO 20: campo 4 VL_SALDO_EX_ANT_REAB_CRED_ADIC: só em 2020 (VL 14)"),
         QStringLiteral("BO 30: campo 12 VL_AMORT_OUTRAS_DIV_INTER: só em 2020 (VL 14)"),
         QStringLiteral("BO 30: campo 14 VL_AMORT_OUTRAS_DIV_EXTER: só em 2020 (VL 14)"),
         QStringLiteral("BO 30: campo VL_AMORT_DIVIDA_INTER_CONTRAT: só em 2021 (VL 14)"),
         QStringLiteral("BO 30: campo VL_AMORT_DIVIDA_EXTER_CONTRAT: só em 2021 (VL 14)"),
         // BP: 2021 added the other credits to the assets (and to their
         // total) and the fiscal transfers to the liabilities, where 2020
         // has the obligations of sharing out (the total of 23 amounts).
         QStringLiteral("BP 10: outro valor em 1 campo (totalAtivo)"),
         QStringLiteral("BP 10: campo VL_ATV_CIRC_DEMAIS_CRED: só em 2021 (VL 14)"),
         QStringLiteral("BP 20: campo 6 VL_PASS_CIRC_OBRIG_REPARTIC: só em 2020 (VL 14)"),
         QStringLiteral("BP 20: outro valor em 1 campo (totalPassivo)"),
         QStringLiteral("BP 20: campo VL_PASS_CIRC_TRANSF_FISCAIS: só em 2021 (VL 14)"),
         QStringLiteral("BP 20: campo VL_PASS_NCIRC_TRANSF_FISCAIS: só em 2021 (VL 14)"),
         // RALIC and REDISPI: record 10's BDI always 0; RALIC's without the
         // number of batches and its records 11 and 12 (as EXEOBRAS 10)
         // without a batch, REDISPI's without the link; record 12 without
         // the public asset, its number (and REDISPI's district) always
         // empty, each coordinate as degrees, minutes and seconds (REDISPI's
         // degrees of three characters, minutes an amount of two and seconds
         // one of four).
         QStringLiteral("RALIC 10: outro valor em 1 campo (bdi)"),
         QStringLiteral("RALIC 10: campo qtdLotes: só em 2021 (ST 3)"),
         QStringLiteral("RALIC 11, 12; EXEOBRAS 10: campo nroLote: só em 2021 (ST 4)"),
         QStringLiteral("RALIC 12: outro valor em 1 campo (numero)"),
         QStringLiteral("RALIC 12: campo 14 grauLatitude: só em 2020 (ST 2)"),
         QStringLiteral("RALIC 12: campo 15 minutoLatitude: só em 2020 (ST 2)"),
         QStringLiteral("RALIC 12: campo 16 segundoLatitude: só em 2020 (VL 5)"),
         QStringLiteral("RALIC 12: campo 17 grauLongitude: só em 2020 (ST 2)"),
         QStringLiteral("RALIC 12: campo 18 minutoLongitude: só em 2020 (ST 2)"),
         QStringLiteral("RALIC 12: campo 19 segundoLongitude: só em 2020 (VL 5)"),
         QStringLiteral("RALIC 12; REDISPI 12: campo latitude: só em 2021 (ST 9)"),
         QStringLiteral("RALIC 12; REDISPI 12: campo longitude: só em 2021 (ST 9)"),
         QStringLiteral("RALIC 12; REDISPI 12: campo codBemPublico: só em 2021 (ST 4)"),
         QStringLiteral("REDISPI 10: outro valor em 1 campo (bdi)"),
         QStringLiteral("REDISPI 10: campo link: só em 2021 (ST 200)"),
         QStringLiteral("REDISPI 12: outro valor em 2 campos (numero, distrito)"),
         QStringLiteral("REDISPI 12: campo 14 grauLatitude: só em 2020 (ST 3)"),
         QStringLiteral("REDISPI 12: campo 15 minutoLatitude: só em 2020 (VL 2)"),
         QStringLiteral("REDISPI 12: campo 16 segundoLatitude: só em 2020 (VL 4)"),
         QStringLiteral("REDISPI 12: campo 17 grauLongitude: só em 2020 (ST 3)"),
         QStringLiteral("REDISPI 12: campo 18 minutoLongitude: só em 2020 (VL 2)"),
         QStringLiteral("REDISPI 12: campo 19 segundoLongitude: só em 2020 (VL 4)"),
         // EXEOBRAS: 2021 added the tender's exercise, number, responsible
         // unit and batch to record 10 and the waivers' contracts as record
         // 20 (2020 sends every works contract as a record 10, reading the
         // same columns through its own walk, which shares nothing).
         QStringLiteral("EXEOBRAS 10: outro valor em 8 campos (nº 1-8)"),
         QStringLiteral("EXEOBRAS 10: campo exercicioProcesso: só em 2021 (ST 4)"),
         QStringLiteral("EXEOBRAS 10: campo nroProcesso: só em 2021 (ST 12)"),
         QStringLiteral("EXEOBRAS 10: campo codUnidadeSubResp: só em 2021 (ST 8)"),
         // CADOBRAS: 2021 added the council's description to record 10.
         QStringLiteral("EXEOBRAS 20: só em 2021"),
         QStringLiteral("CADOBRAS 10: campo dscTipoRegistro: só em 2021 (ST 40)"),
         // RSP and BALANCETE: 2020 writes the payables of the configuration
         // document, and the type-29 detail with only its account and fund,
         // field by field.
         QStringLiteral("RSP, BALANCETE: 2020 grava o arquivo sem tabela"),
     },
     &Comuns_2020},
    {"2019", &Perfil2019, "2020", &Perfil2020,
     {
         // REC: 2020 added the transfer's regularization, its year and the
         // parliamentary amendment to record 10.
         QStringLiteral("REC 10: campo regularizacaoRepasse: só em 2020 (ST 1)"),
         QStringLiteral("REC 10: campo anoRepasse: só em 2020 (ST 4)"),
         QStringLiteral("REC 10: campo emendaParlamentar: só em 2020 (ST 1)"),
         // INCAMP: 2019 writes the unit of measure in the court's 15 characters.
         QStringLiteral("INCAMP 10: campo unidadeMedida: ST 2 -> ST 15"),
         // REGLIC: 2019 sends the decrees of processes that came by adhesion
         // too, so it walks its own in the same layout.
         QStringLiteral("REGLIC 10: outro valor em 6 campos (nº 1-6)"),
         // ABERLIC: 2020 added the kind of registration and the notice's year
         // to record 10.
         // REGADESAO 10 without the registration kind and the notice's year,
         // the managing body's number whole when nothing comes before its
         // "/".
         // CONTRATOS: 2020 added the kind of registration to record 10 and
         // sends the term's unit and length in place of the execution
         // period's text; it writes records 11 and 21 with the works fields,
         // without tables.
         QStringLiteral("ABERLIC 10; REGADESAO 10; CONTRATOS 10: campo tipoCadastro: só em 2020 (ST 1)"),
         QStringLiteral("ABERLIC 10; REGADESAO 10: campo exercicioEdital: só em 2020 (ST 4)"),
         // RESPLIC: 2019 walks its own, over values of its own (its
         // processes, kinds and bodies differ); the kind of responsibility
         // in one digit.
         QStringLiteral("RESPLIC 10: outro valor em 6 campos (nº 1-5, 7)"),
         QStringLiteral("RESPLIC 10: campo tipoResp: ST 2 -> TF 1"),
         QStringLiteral("RESPLIC 20: outro valor em 15 campos (nº 1-15)"),
         // JULGLIC and HOMOLIC without the global prices of works, HOMOLIC
         // without the layout's record 30.
         QStringLiteral("JULGLIC 50: só em 2020"),
         QStringLiteral("HOMOLIC 30, 50: só em 2020"),
         QStringLiteral("REGADESAO 10: outro valor em 1 campo (nroProcessoLicitatorio)"),
         // DISPENSA 10 without the registration kind, its body zero-padded;
         // the accredited parties of a public call in 18, which 2020 moved
         // to 20.
         QStringLiteral("DISPENSA 10: campo codOrgaoResp: ST 2 -> TF 2"),
         QStringLiteral("DISPENSA 10: campo tipoCadastro: só em 2020 (ST 2)"),
         QStringLiteral("DISPENSA 18: só em 2019"),
         QStringLiteral("DISPENSA 20: só em 2020"),
         QStringLiteral("CONTRATOS 10: campo prazoExecucao: ST 4 -> ST 100"),
         QStringLiteral("CONTRATOS 10: campo unidadeDemPrazoExecucao: só em 2020 (ST 1)"),
         QStringLiteral("CONTRATOS 11, 21: só em 2019"),
         // CONV: 2020 added the amendment's number in the file to record 20.
         QStringLiteral("CONV 20: campo codAditivo: só em 2020 (ST 20)"),
         // CVC: 2020 left a hired vehicle's owner without a type where the
         // supplier is neither a person, a company nor a foreigner (2019: 3).
         QStringLiteral("CVC 10: outro valor em 1 campo (TIPODOCUMENTO)"),
         // PARPPS: 2020 added a blank field before a projected exercise's
         // revenue.
         QStringLiteral("PARPPS 20: campo naoPreenchido: só em 2020 (ST 8)"),
         // DCLRF: 2020 added the initial appropriations of the contracts and
         // of the institution and the pension fund's adjustments to record 10
         // and dropped the resources not applied of January; both send no
         // financial institution in record 20.
         QStringLiteral("DCLRF 10: campo 18 recurNaoAplic: só em 2019 (VL 14)"),
         QStringLiteral("DCLRF 10: campo dotIniContr: só em 2020 (VL 14)"),
         QStringLiteral("DCLRF 10: campo dotIniInst: só em 2020 (VL 14)"),
         QStringLiteral("DCLRF 10: campo ajustesRPPS: só em 2020 (VL 14)"),
         // TCE: 2019 writes its records of the entity of code 0; 2020 sends
         // "99;" alone.
         QStringLiteral("TCE: 2020 grava o arquivo sem tabela"),
         // DFC: 2019's operational receipts have no other ones; its financial
         // receipts carry the capital transfers received.
         QStringLiteral("DFC 10: campo VL_OUTROS_INGR_OPER: só em 2020 (VL 14)"),
         QStringLiteral("DFC 70: campo 4 VL_TRANSF_CAP_RECEB: só em 2019 (VL 14)"),
         // RALIC and REDISPI: 2019 has no procurement package.
         QStringLiteral("RALIC: só em 2020"),
         QStringLiteral("REDISPI: só em 2020"),
         // The works package came with 2020: 2019 has no such type.
         QStringLiteral("EXEOBRAS 10: só em 2020"),
         QStringLiteral("CADOBRAS 10: só em 2020"),
     },
     &Comuns_2019},
    {"2018", &Perfil2018, "2019", &Perfil2019,
     {
         // IDE: 2018 walks its own, ten fields: the body type of every
         // entity zero-padded, no single treasury account.
         QStringLiteral("IDE 10: outro valor em 8 campos (nº 1-3, 5-9)"),
         QStringLiteral("IDE 10: campo tipoOrgao: ST 2 -> TF 2"),
         QStringLiteral("IDE 10: campo contaUnica: só em 2019 (IN 1)"),
         QStringLiteral("IDE 10: campo leiContaUnica: só em 2019 (ST 6)"),
         QStringLiteral("IDE 10: campo dataLeiContaUnica: só em 2019 (DS 8)"),
         // LOA: 2018 walks its own; the law's number is numeric.
         QStringLiteral("LOA 10: outro valor em 4 campos (nº 1, 3-5)"),
         QStringLiteral("LOA 10: campo nroLeiOrcamento: ST 6 -> IN 6"),
         QStringLiteral("LOA 11: outro valor em 3 campos (tipoRegistro, tipoAutorizacao, percentualAutorizado)"),
         // UOC: the same fields over 2018's own walk (the budget rows'
         // units alone, coded from the local code).
         QStringLiteral("UOC 10: outro valor em 5 campos (nº 1-5)"),
         // REC and ARC: a source's record names the pension fund's
         // contributing body by its CNPJ, without the document's type,
         // number or the agreement; ARC sends no corrections.
         QStringLiteral("REC 11; ARC 21: campo 4 cnpjOrgaoContribuinte: só em 2018 (ST 14)"),
         QStringLiteral("REC 11; ARC 21: campo tipoDocumento: só em 2019 (ST 1)"),
         QStringLiteral("REC 11; ARC 21: campo nroDocumento: só em 2019 (ST 14)"),
         QStringLiteral("REC 11; ARC 21: campo nroConvenio: só em 2019 (ST 30)"),
         QStringLiteral("REC 11; ARC 21: campo dataAssinatura: só em 2019 (DS 8)"),
         // INCPRO: 2018's line has no record type, each field one place
         // before 2019's, written by the year's own table.
         QStringLiteral("INCPRO 10: outro valor em 10 campos (nº 1-10)"),
         // IUOC: no record type either; the fund a number of two digits
         // from the entity's body code, not the unit's.
         QStringLiteral("INCPRO 10; IUOC 10: campo tipoRegistro: só em 2019 (TF 2)"),
         // INCAMP: 2018's unit of measure is the court's two characters.
         QStringLiteral("INCAMP 10: campo unidadeMedida: ST 15 -> ST 2"),
         QStringLiteral("IUOC 10: outro valor em 4 campos (nº 1, 2, 4, 5)"),
         QStringLiteral("IUOC 10: campo idFundo: ST 2 -> TF 2"),
         // DFC: 2018's operational receipts are the derived and original
         // ones, the current transfers and the others, before the total.
         QStringLiteral("ARC 10, 11, 12: só em 2019"),
         // AOC: one record 14 per account altered, its kind of alteration
         // after the origin, the sending entity's organ, the amount of
         // either kind, no origin code and no record 15.
         QStringLiteral("AOC 14: campo 4 tipoAlteracao: só em 2018 (TF 1)"),
         QStringLiteral("AOC 14: outro valor em 1 campo (codOrgao)"),
         QStringLiteral("AOC 14: campo 14 vlAcrescimoReducao: só em 2018 (VL 14)"),
         QStringLiteral("AOC 14: campo codOrigem: só em 2019 (ST 15)"),
         QStringLiteral("AOC 14: campo vlAcrescimo: só em 2019 (VL 14)"),
         QStringLiteral("AOC 15: só em 2019"),
         // REGLIC, HABLIC and JULGLIC: 2018's layout has none of the records
         // an entity of code 0 brings in 2019.
         QStringLiteral("REGLIC 20: só em 2019"),
         QStringLiteral("HABLIC 20: só em 2019"),
         QStringLiteral("JULGLIC 30: só em 2019"),
         // CONV: 2018's record 10 sends no fund source, its validity and
         // counterpart under the layout's own names; record 11 the document
         // type 2 and the tax number's digits of every grantor, a sphere of
         // three kinds and no foreign grantor's description; no December
         // forecasts.
         QStringLiteral("CONV 10: outro valor em 7 campos (nº 1-6, 9)"),
         QStringLiteral("CONV 10: campo 7 dataIniVigencia: só em 2018 (DS 8)"),
         QStringLiteral("CONV 10: campo 8 dataFimVigencia: só em 2018 (DS 8)"),
         QStringLiteral("CONV 10: campo 10 vlContraPartida: só em 2018 (VL 14)"),
         QStringLiteral("CONV 10: campo dataInicioVigencia: só em 2019 (DS 8)"),
         QStringLiteral("CONV 10: campo dataFinalVigencia: só em 2019 (DS 8)"),
         // CTB: 2018's movements without a description of other movements
         // and their revenue without its source; 2019's walk writes both
         // records field by field, so every field takes another value.
         QStringLiteral("CONV 10; CTB 22: campo codFontRecursos: só em 2019 (ST 3)"),
         QStringLiteral("CONV 10: campo vlContrapartida: só em 2019 (VL 14)"),
         QStringLiteral("CONV 11: outro valor em 5 campos (nº 1-4, 6)"),
         QStringLiteral("CONV 11: campo 5 esfera: só em 2018 (ST 1)"),
         QStringLiteral("CONV 11: campo esferaConcedente: só em 2019 (ST 1)"),
         QStringLiteral("CONV 11: campo dscExterior: só em 2019 (ST 120)"),
         QStringLiteral("CONV 30: só em 2019"),
         QStringLiteral("CTB 21: outro valor em 9 campos (nº 1-9)"),
         QStringLiteral("CTB 21: campo dscOutrasMov: só em 2019 (ST 50)"),
         QStringLiteral("CTB 22: outro valor em 6 campos (nº 1-6)"),
         // EMP: 2018's layout has no late links of contracts and agreements.
         QStringLiteral("EMP 30: só em 2019"),
         // OPS and AOP: a processed unpaid commitment's liquidation is
         // written by its number and date, as any other's.
         QStringLiteral("OPS 11: outro valor em 2 campos (nroLiquidacao, dtLiquidacao)"),
         QStringLiteral("AOP 11: outro valor em 2 campos (nroLiquidacao, dtLiquidacao)"),
         // CVC: a hired vehicle is one whose situation is found among
         // "02, 03", its owner's document the supplier's tax number.
         QStringLiteral("CVC 10: outro valor em 2 campos (TIPODOCUMENTO, NRODOCUMENTO)"),
         // DCLRF's measures taken within record 10, in place of 2019's record 11.
         QStringLiteral("DCLRF 10: campo 22 medidasAdotadas: só em 2018 (ST 4000)"),
         // CONGE: 2018 sends the agreements and their amendments alone, no
         // instalments, renderings of accounts or measures.
         QStringLiteral("CONGE 30, 40, 50: só em 2019"),
         // BP: 2018's record 10 has the long-term credits, temporary
         // investments, stocks and prepaid decreases in place of the
         // long-term receivables; both totals are the sheet's, not added.
         QStringLiteral("BP 10: campo 8 VL_ATV_NCIRC_CRED: só em 2018 (VL 14)"),
         QStringLiteral("BP 10: campo 9 VL_ATV_NCIRC_INVEST_TEMP: só em 2018 (VL 14)"),
         QStringLiteral("BP 10: campo 10 VL_ATV_NCIRC_ESTOQUES: só em 2018 (VL 14)"),
         QStringLiteral("BP 10: campo 11 VL_ATV_NCIRC_VPD_ANTECIP: só em 2018 (VL 14)"),
         QStringLiteral("BP 10: campo 15 VL_TOTAL_ATIVO: só em 2018 (VL 14)"),
         QStringLiteral("BP 10: campo VL_ATV_NCIRC_RLP: só em 2019 (VL 14)"),
         QStringLiteral("BP 10: campo totalAtivo: só em 2019 (VL 14)"),
         QStringLiteral("BP 20: campo 25 VL_TOTAL_PASS_PATLIQ: só em 2018 (VL 14)"),
         QStringLiteral("BP 20: campo totalPassivo: só em 2019 (VL 14)"),
         QStringLiteral("DFC 10: campo 2 VL_REC_DERIV_ORIG: só em 2018 (VL 14)"),
         QStringLiteral("DFC 10: campo 3 VL_TRANSF_CORR_RECEB: só em 2018 (VL 14)"),
         QStringLiteral("DFC 10: campo 4 VL_OUTROS_INGR_OPER: só em 2018 (VL 14)"),
         QStringLiteral("DFC 10: campo VL_REC_TRIBUTARIA: só em 2019 (VL 14)"),
         QStringLiteral("DFC 10: campo VL_REC_CONTRIBUICAO: só em 2019 (VL 14)"),
         QStringLiteral("DFC 10: campo VL_REC_PATRIMONIAL: só em 2019 (VL 14)"),
         QStringLiteral("DFC 10: campo VL_REC_AGROPECUARIA: só em 2019 (VL 14)"),
         QStringLiteral("DFC 10: campo VL_REC_INDUSTRIAL: só em 2019 (VL 14)"),
         QStringLiteral("DFC 10: campo VL_REC_SERVICOS: só em 2019 (VL 14)"),
         QStringLiteral("DFC 10: campo VL_REMUN_DISPONIB: só em 2019 (VL 14)"),
         QStringLiteral("DFC 10: campo VL_OUTRAS_RECEITAS: só em 2019 (VL 14)"),
         QStringLiteral("DFC 10: campo VL_TRANSF_RECEBIDAS: só em 2019 (VL 14)"),
         // PARPPS and RPSD: 2018 writes their empty-file record alone.
         // TCE: 2018 sends "99;" alone; 2019 writes its records of the
         // entity of code 0.
         QStringLiteral("PARPPS, TCE, RPSD: 2018 grava o arquivo sem tabela"),
     },
     &Comuns_2018},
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
    std::vector<TArquivoAno> maisNovo = p.perfilMaisNovo().Arquivos();
    if (p.comuns)
        for (const TArquivoAno& a : p.comuns())
            maisNovo.push_back(a);
    const TPassoAno passo(QLatin1String(p.ano), p.perfil().Arquivos(), QLatin1String(p.maisNovo), maisNovo);
    const QStringList d = passo.Diferencas();
    std::cout << "O que difere de " << p.ano << " para " << p.maisNovo << ":\n";
    for (const QString& linha : d)
        std::cout << "  " << linha.toStdString() << "\n";
    std::cout << "\n" << p.ano << " contra " << p.maisNovo << ", os registros que diferem:\n\n";
    for (const QString& linha : passo.Quadro())
        std::cout << (linha.isEmpty() ? std::string() : "  " + linha.toStdString()) << "\n";
    EXPECT_EQ(d, p.esperadas);
    // A failure names the lines that appeared or disappeared.
    for (const QString& linha : d)
        EXPECT_TRUE(p.esperadas.contains(linha)) << "not expected: " << linha.toStdString();
    for (const QString& linha : p.esperadas)
        EXPECT_TRUE(d.contains(linha)) << "expected, not found: " << linha.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Passos, RegistrosAnos, ::testing::ValuesIn(kPassos),
                         [](const auto& info) { return std::string("Ano") + info.param.ano; });

TEST(TabelasAnos, EveryYearListsItsTablesAndNamesEachFieldOfARecordOnce)
{
    for (const TAnoTeste* a : Anos::kAnos) {
        const std::vector<TTabelaRegistro> r = a->perfil().Registros();
        EXPECT_FALSE(r.empty()) << a->ano.toStdString() << " lists no table";
        EXPECT_EQ(Nomes_Repetidos(r), QStringList()) << a->ano.toStdString();
    }
}

// A writer row that names a tables function takes its own file's among what
// the function gives: a function of another file would leave it none.
TEST(TabelasAnos, EveryRowWithTablesDescribesItsOwnFileAndARecordOnce)
{
    for (const TAnoTeste* a : Anos::kAnos) {
        SCOPED_TRACE(a->ano.toStdString());
        for (const TTipoGeracaoAno& t : a->perfil().tipos)
            for (const TEscritorAno& e : t.escritores)
                if (e.tabelas) {
                    const std::vector<TTabelaRegistro> tabelas = e.tabelas();
                    EXPECT_TRUE(std::any_of(tabelas.begin(), tabelas.end(),
                                            [&](const TTabelaRegistro& r) { return r.arquivo == e.codigo; }))
                        << t.nome.toStdString() << " " << e.codigo.toStdString() << " describes no record of its file";
                }
        QStringList registros, repetidos;
        for (const TTabelaRegistro& r : a->perfil().Registros()) {
            const QString chave = r.arquivo + QLatin1Char(' ') + r.registro;
            if (registros.contains(chave))
                repetidos << chave;
            registros << chave;
        }
        EXPECT_EQ(repetidos, QStringList());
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
