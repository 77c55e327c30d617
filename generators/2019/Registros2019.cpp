/*
 * Joins the record tables of the 2019 court files into one flat list. An entry comes either from a
 * namespace ending in _2019_, declared in this file's own header, or from a common variant whose
 * header is included below. Includes and entries follow the same groups, from A to DCASP, so
 * moving a court file to another common variant usually touches both its include and its entry.
 * The code opens no query, writes no output and keeps no state of its own; it just calls the table
 * functions and appends what they return.
 */
#include "generators/2019/Registros2019.h"
// includes A
#include "generators/common/arquivos/AM/CAIXA/CaixaFontesNaOrdem.h"
#include "generators/common/arquivos/AM/CONSOR/ConsorciosTresDigitos.h"
#include "generators/common/arquivos/AM/ORGAO/OrgaoQuatroTipos.h"

// includes B
#include "generators/common/arquivos/AM/PAREC/PARECFonteTresDigitos.h"

// includes C1
#include "generators/common/arquivos/AM/ABERLIC/AberturaComAdesoes.h"
#include "generators/common/arquivos/AM/HABLIC/HabilitacaoAM.h"

// includes C2
#include "generators/common/arquivos/AM/HOMOLIC/HOMOLIC.h"
#include "generators/common/arquivos/AM/PARELIC/PARELIC.h"
#include "generators/common/arquivos/AM/REGADESAO/REGADESAO.h"
#include "generators/common/arquivos/AM/DISPENSA/DispensaProcesso12.h"

// includes E
#include "generators/common/arquivos/AM/CONGE/ConveniosConcedidosContrapartidaPropria.h"
#include "generators/common/arquivos/AM/CONTRATOS/ContratosPrazoTexto.h"

// includes F
#include "generators/common/arquivos/AM/NTF/NTFUnidadeLocal.h"

// includes G
#include "generators/common/arquivos/AM/ALQ/ALQ.h"
#include "generators/common/arquivos/AM/ANL/ANL.h"

// includes H
#include "generators/common/arquivos/AM/EXT/EXTSemIndependentes.h"
#include "generators/common/arquivos/AM/OPS/OPSEmpenhoSuite.h"
#include "generators/common/arquivos/AM/AOP/AOPPagosAnulados.h"

// includes IP
#include "generators/common/arquivos/IP/DSP/DSPFonteTres.h"
#include "generators/common/arquivos/IP/UOC/UOCSempreDois.h"

// includes AIP
#include "generators/common/arquivos/AIP/INCAMP/INCAMPTodasInclusoes.h"
#include "generators/common/arquivos/AIP/INCPRO/INCPROSemCredito.h"
#include "generators/common/arquivos/AIP/IUOC/IUOCSempreDois.h"

// includes BALANCETE

// includes DCASP
#include "generators/common/arquivos/DCASP/BF/BFSemConferencia.h"
#include "generators/common/arquivos/DCASP/BO/BOReaberturas.h"
#include "generators/common/arquivos/DCASP/BP/BPDezAtivos.h"
#include "generators/common/arquivos/DCASP/EscritorDemonstracoes.h"
#include "generators/common/arquivos/DCASP/RPSD/RPSDFonteTresDigitos.h"

// Builds the list anew at each call and returns it by value, so a caller may change its copy
// freely. Tables keep the order of the calls below: nothing is sorted, and a court file entered
// twice would appear twice. Nothing here compares the tables with what the generators write, so a
// change of a file's writer must be carried to its entry by hand.
std::vector<TTabelaRegistro> Registros2019()
{
    // The inner braces are evaluated from left to right and in full before the first insertion,
    // and the temporary they fill lives until the loop ends, so the reference to its elements
    // stays valid. A function that returns tables for records 10 and 11 adds two neighbouring
    // elements; one that returns an empty vector adds none. ANL and DVP are built from arguments:
    // ANL receives its record 11, DVP its code and sheets.
    std::vector<TTabelaRegistro> r;
    // One line per court file, in the package's order.
    for (const std::vector<TTabelaRegistro>& tabelas : std::vector<std::vector<TTabelaRegistro>>{
             // A
             Escritores::Tabelas_AM_ORGAO_Quatro_Tipos(),
             Escritores::Tabelas_AM_CONSOR_Tres_Digitos(),
             Escritores::Tabelas_AM_CAIXA_Fontes_Na_Ordem(),
             PARPPS_2019_::Tabelas(),
             DCLRF_2019_::Tabelas(),

             // B
             Escritores::Tabelas_AM_PAREC_Fonte_Tres_Digitos(),
             REC_2019_::Tabelas(),
             ARC_2019_::Tabelas(),
             AOC_2019_::Tabelas(),

             // C1
             REGLIC_2019_::Tabelas(),
             AberturaComAdesoes::Tabelas(),
             RESPLIC_2019_::Tabelas(),
             HabilitacaoAM::Tabelas(),

             // C2
             JULGLIC_2019_::Tabelas(),
             Escritores::Tabelas_AM_HOMOLIC_Processo12(),
             Escritores::Tabelas_AM_PARELIC_Processo12(),
             Escritores::Tabelas_AM_REGADESAO_Processo12(),
             Escritores::Tabelas_AM_DISPENSA_Processo12(),

             // E
             Escritores::Tabelas_CONTRATOS_Prazo_Texto(),
             CONV_2019_::Tabelas(),
             ConveniosConcedidos::Descrever_Repasses_Com_Conta(),

             // F
             NTFUnidadeLocal::Tabelas(),
             CVC_2019_::Tabelas(),

             // G
             EMP_2019_::Tabelas(),
             Escritores::Tabelas_ANL(Escritores::Registro11_ANL_Fonte3()),
             Escritores::Tabelas_LQD_Primeiro_Liquidante(),
             Escritores::Tabelas_ALQ_Com_Anulacoes_DA(),

             // H
             EXTSemIndependentes::Tabelas(),
             OPSEmpenhoSuite::Tabelas(),
             AOPPagosAnulados::Tabelas(),

             // IP
             Escritores::Tabelas_UOC_Sempre_Dois(),
             Escritores::Tabelas_DSP_Fonte_Tres(),

             // AIP
             Escritores::Tabelas_INCPRO_Sem_Credito(),
             Escritores::Tabelas_INCAMP_Unidade_Quinze(),
             Escritores::Tabelas_IUOC_Sempre_Dois(),

             // BALANCETE

             // DCASP
             Escritores::Tabelas_BO_Reaberturas(),
             Escritores::Tabelas_BF_Sem_Conferencia(),
             Escritores::Tabelas_BP_Dez_Ativos(),
             EscritorDemonstracoes::Descrever(QStringLiteral("DVP"), EscritorDemonstracoes::Planilhas_DVP()),
             DFC_2019_::Tabelas(),
             Escritores::Tabelas_RPSD_Fonte_Tres_Digitos(),

         })
        r.insert(r.end(), tabelas.begin(), tabelas.end());
    // The grouping by file is gone here: a caller can tell files apart only by position or by what
    // a table itself holds.
    return r;
}
