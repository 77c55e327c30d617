/*
 * Joins the field tables of the 2018 court files into one flat list, which lets this year's
 * layouts be compared with another's. Each file's module or shared writer describes its own
 * records, and the function here only concatenates those descriptions, with no database access and
 * no line written. Shared variants stand where 2018 uses a common layout, and the year's own
 * namespaces stand where it departs from one.
 */
#include "generators/2018/Registros2018.h"
// includes A
#include "generators/common/arquivos/AM/ORGAO/OrgaoQuatroTipos.h"
#include "generators/common/arquivos/AM/CAIXA/CaixaFontesNaOrdem.h"
#include "generators/common/arquivos/AM/CONSOR/ConsorciosTresDigitos.h"

// includes B
#include "generators/common/arquivos/AM/PAREC/PARECFonteTresDigitos.h"

// includes C1
#include "generators/common/arquivos/AM/RESPLIC/ResponsaveisProcesso12.h"
#include "generators/common/arquivos/AM/JULGLIC/JulgamentoProcesso12.h"
#include "generators/common/arquivos/AM/ABERLIC/AberturaComAdesoes.h"
#include "generators/common/arquivos/AM/REGLIC/DecretosComAdesoes.h"

// includes C2
#include "generators/common/arquivos/AM/HOMOLIC/HOMOLIC.h"
#include "generators/common/arquivos/AM/PARELIC/PARELIC.h"
#include "generators/common/arquivos/AM/REGADESAO/REGADESAO.h"
#include "generators/common/arquivos/AM/DISPENSA/DispensaProcesso12.h"

// includes E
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

// includes IPb
#include "generators/common/arquivos/IP/DSP/DSPFonteTres.h"

// includes AIP
#include "generators/common/arquivos/AIP/INCAMP/INCAMP.h"

// includes BALANCETE

// includes DCASP
#include "generators/common/arquivos/DCASP/BF/BFSemConferencia.h"
#include "generators/common/arquivos/DCASP/BO/BOReaberturas.h"
#include "generators/common/arquivos/DCASP/EscritorDemonstracoes.h"

// A layout change belongs in the file's own table, not here. INCPRO, for one, formats its lines
// from the same Registro() that its Tabelas() describes, so the two cannot drift apart. Choosing
// another shared variant here changes the description alone: the writer picks its table
// separately, and both must be changed together.
std::vector<TTabelaRegistro> Registros2018()
{
    // Grows by whole files, so a file's records stay adjacent and in the order its own function
    // gave them. INCPRO adds one entry, record 10, then come INCAMP's, then IUOC's single record
    // 10; both carry that number here though their written lines have no record type. An empty
    // vector would add nothing, and duplicates are not looked for. The outer list is a temporary
    // that lives until the loop ends, hence the copying into r.
    std::vector<TTabelaRegistro> r;
    // One line per court file, in the package's order.
    for (const std::vector<TTabelaRegistro>& tabelas : std::vector<std::vector<TTabelaRegistro>>{
             // A
             Escritores::Tabelas_AM_ORGAO_Quatro_Tipos(),
             Escritores::Tabelas_AM_CONSOR_Tres_Digitos(),
             Escritores::Tabelas_AM_CAIXA_Fontes_Na_Ordem(),
             DCLRF_2018_::Tabelas(),

             // B
             Escritores::Tabelas_AM_PAREC_Fonte_Tres_Digitos(),
             REC_2018_::Tabelas(),
             ARC_2018_::Tabelas(),
             AOC_2018_::Tabelas(),

             // C1
             DecretosComAdesoes::Tabelas(),
             AberturaComAdesoes::Tabelas(),
             ResponsaveisProcesso12::Tabelas(),
             HABLIC_2018_::Tabelas(),
             Escritores::Tabelas_AM_JULGLIC_Processo12(),

             // C2
             Escritores::Tabelas_AM_HOMOLIC_Processo12(),
             Escritores::Tabelas_AM_PARELIC_Processo12(),
             Escritores::Tabelas_AM_REGADESAO_Processo12(),
             Escritores::Tabelas_AM_DISPENSA_Processo12(),

             // E
             Escritores::Tabelas_CONTRATOS_Prazo_Texto(),
             CONV_2018_::Tabelas(),
             CONGE_2018_::Tabelas(),

             // F
             CTB_2018_::Tabelas(),
             NTFUnidadeLocal::Tabelas(),
             CVC_2018_::Tabelas(),

             // G
             EMP_2018_::Tabelas(),
             Escritores::Tabelas_ANL(Escritores::Registro11_ANL_Fonte3()),
             Escritores::Tabelas_LQD_Primeiro_Liquidante(),
             Escritores::Tabelas_ALQ_Com_Anulacoes_DA(),

             // H
             EXTSemIndependentes::Tabelas(),
             OPSEmpenhoSuite::Tabelas(),
             AOPPagosAnulados::Tabelas(),

             // IP
             IP_IDE_2018_::Tabelas(),
             IP_LOA_2018_::Tabelas(),
             IP_UOC_2018_::Tabelas(),

             // IPb
             Escritores::Tabelas_DSP_Fonte_Tres(),

             // AIP
             INCPRO_2018_::Tabelas(),
             Escritores::Tabelas_INCAMP(),
             IUOC_2018_::Tabelas(),

             // BALANCETE

             // DCASP
             Escritores::Tabelas_BO_Reaberturas(),
             Escritores::Tabelas_BF_Sem_Conferencia(),
             BP_2018_::Tabelas(),
             EscritorDemonstracoes::Descrever(QStringLiteral("DVP"), EscritorDemonstracoes::Planilhas_DVP()),
             DFC_2018_::Tabelas(),

         })
        r.insert(r.end(), tabelas.begin(), tabelas.end());
    // Built anew on each call and owned by the caller.
    return r;
}
