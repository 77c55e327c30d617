/*
 * Joins the field tables of the 2020 files into one flat list, which can be set beside another
 * year's to compare layouts. Files whose layout is specific to 2020 supply their tables through a
 * namespace ending in _2020_, while the others take theirs straight from the shared writers, in
 * the variant the year uses. Nothing is written or read from a database here, and no state is kept
 * between calls. The tables should come from the same field lists the writers use, since a file
 * described from another variant would make the comparison disagree with the records written.
 */
#include "generators/2020/Registros2020.h"

#include "generators/common/arquivos/AIP/INCPRO/INCPROSemCredito.h"
#include "generators/common/arquivos/DCASP/BO/BOReaberturas.h"
#include "generators/common/arquivos/DCASP/BP/BPDezAtivos.h"
// includes A
#include "generators/common/arquivos/AM/CAIXA/CaixaFontesNaOrdem.h"
#include "generators/common/arquivos/AM/CONSOR/ConsorciosTresDigitos.h"
#include "generators/common/arquivos/AM/ORGAO/OrgaoQuatroTipos.h"

#include "generators/common/arquivos/AM/DCLRF/DadosLRF.h"
// includes B
#include "generators/common/arquivos/AM/PAREC/PARECFonteTresDigitos.h"

// includes C1

// includes C2

// includes E
#include "generators/common/arquivos/AM/CONGE/ConveniosConcedidosContrapartidaPropria.h"

// includes F
#include "generators/common/arquivos/AM/NTF/NTFUnidadeLocal.h"

// includes G
#include "generators/common/arquivos/AM/ANL/ANL.h"
#include "generators/common/arquivos/AM/EMP/EmpenhosMes.h"

// includes H
#include "generators/common/arquivos/AM/EXT/EXTSemIndependentes.h"
#include "generators/common/arquivos/AM/OPS/OPSEmpenhoSuite.h"

// includes IP
#include "generators/common/arquivos/IP/DSP/DSPFonteTres.h"
#include "generators/common/arquivos/IP/UOC/UOCSempreDois.h"

// includes AIP
#include "generators/common/arquivos/AIP/INCAMP/INCAMP.h"
#include "generators/common/arquivos/AIP/IUOC/IUOCSempreDois.h"

// includes BALANCETE

// includes DCASP
#include "generators/common/arquivos/DCASP/BF/BFSemConferencia.h"
#include "generators/common/arquivos/DCASP/EscritorDemonstracoes.h"
#include "generators/common/arquivos/DCASP/RPSD/RPSDFonteTresDigitos.h"

// includes EDITAL

// includes OBRA

std::vector<TTabelaRegistro> Registros2020()
{
    // The braced list is evaluated from top to bottom and completely before the first append, and
    // the temporary holding it lives until the loop ends, so the reference stays valid. Each entry
    // is itself a list with one table per record: CONV returns those of records 10, 11, 20 and 30,
    // so it adds four consecutive elements to the result, not one. An empty list adds nothing.
    // Duplicates are kept and no completeness check is made, so a file left out of the list is
    // just absent from the result.
    std::vector<TTabelaRegistro> r;
    // One line per court file, in the package's order.
    for (const std::vector<TTabelaRegistro>& tabelas : std::vector<std::vector<TTabelaRegistro>>{
             // A
             Escritores::Tabelas_AM_ORGAO_Quatro_Tipos(),
             Escritores::Tabelas_AM_CONSOR_Tres_Digitos(),
             Escritores::Tabelas_AM_CAIXA_Fontes_Na_Ordem(),

             DadosLRF::Descrever(DadosLRF::Tabelas_Com_Passivos_Sem_Instituicao()),
             // B
             Escritores::Tabelas_AM_PAREC_Fonte_Tres_Digitos(),
             REC_2020_::Tabelas(),
             ARC_2020_::Tabelas(),
             AOC_2020_::Tabelas(),

             // C1
             REGLIC_2020_::Tabelas(),
             ABERLIC_2020_::Tabelas(),
             RESPLIC_2020_::Tabelas(),
             HABLIC_2020_::Tabelas(),

             // C2
             JULGLIC_2020_::Tabelas(),
             HOMOLIC_2020_::Tabelas(),
             PARELIC_2020_::Tabelas(),
             REGADESAO_2020_::Tabelas(),
             DISPENSA_2020_::Tabelas(),

             // E
             CONTRATOS_2020_::Tabelas(),
             CONV_2020_::Tabelas(),
             ConveniosConcedidos::Descrever_Repasses_Com_Conta(),

             // F
             NTFUnidadeLocal::Tabelas(),
             CVC_2020_::Tabelas(),

             // G
             EmpenhosMes::Descrever(EmpenhosMes::Tabelas_Assinatura()),
             Escritores::Tabelas_ANL(Escritores::Registro11_ANL_Fonte3()),
             LQD_2020_::Tabelas(),

             // H
             EXTSemIndependentes::Tabelas(),
             OPSEmpenhoSuite::Tabelas(),
             AOP_2020_::Tabelas(),

             // IP
             Escritores::Tabelas_UOC_Sempre_Dois(),
             Escritores::Tabelas_DSP_Fonte_Tres(),

             // AIP
             Escritores::Tabelas_INCPRO_Sem_Credito(),
             Escritores::Tabelas_INCAMP(),
             Escritores::Tabelas_IUOC_Sempre_Dois(),

             // BALANCETE

             // DCASP
             Escritores::Tabelas_BO_Reaberturas(),
             Escritores::Tabelas_BF_Sem_Conferencia(),
             Escritores::Tabelas_BP_Dez_Ativos(),
             EscritorDemonstracoes::Descrever(QStringLiteral("DVP"), EscritorDemonstracoes::Planilhas_DVP()),
             EscritorDemonstracoes::Descrever(QStringLiteral("DFC"), EscritorDemonstracoes::Planilhas_DFC()),
             Escritores::Tabelas_RPSD_Fonte_Tres_Digitos(),

             // EDITAL
             RALIC_2020_::Tabelas(),
             REDISPI_2020_::Tabelas(),

             // OBRA
             EXEOBRAS_2020_::Tabelas(),
             CADOBRAS_2020_::Tabelas(),
         })
        r.insert(r.end(), tabelas.begin(), tabelas.end());
    // Returned by value and rebuilt on each call, so a caller may sort or change its copy freely,
    // but should keep it rather than call again in a loop.
    return r;
}
