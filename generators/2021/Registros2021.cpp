/*
 * Builds one flat list of the record descriptions of the 2021 court files by joining, end to end,
 * the lists that each file's own function returns. Files with a layout of their own answer from
 * their `_2021_` namespace, while the others use a shared description, in some cases handed the
 * record tables that fit the year, as ANL and LQD are. DVP and DFC go through the same function,
 * told apart by the name and the sheets passed. Nothing is written or queried here.
 */
#include "generators/2021/Registros2021.h"
#include "generators/common/arquivos/AM/CAIXA/CaixaFontesNaOrdem.h"
#include "generators/common/arquivos/AM/CONSOR/ConsorciosTresDigitos.h"
#include "generators/common/arquivos/AM/ORGAO/OrgaoQuatroTipos.h"
#include "generators/common/arquivos/AM/PAREC/PARECFonteTresDigitos.h"
#include "generators/common/arquivos/AM/ANL/ANL.h"
#include "generators/common/arquivos/AM/LQD/LQD.h"
#include "generators/common/arquivos/AM/OPS/OPSPorSequencia.h"
#include "generators/common/arquivos/AIP/INCAMP/INCAMP.h"
#include "generators/common/arquivos/IP/DSP/DSPFonteTres.h"

#include "generators/common/arquivos/AM/CONGE/ConveniosConcedidosContrapartidaPropria.h"
#include "generators/common/arquivos/AM/CONV/ConveniosFontePropria.h"
#include "generators/common/arquivos/OBRA/CADOBRAS/CadastroObrasSituacaoDaObra.h"
#include "generators/common/arquivos/DCASP/BF/BFSemConferencia.h"
#include "generators/common/arquivos/DCASP/BO/BOTodasFases.h"
#include "generators/common/arquivos/DCASP/EscritorDemonstracoes.h"
#include "generators/common/arquivos/DCASP/RPSD/RPSDFonteTresDigitos.h"

std::vector<TTabelaRegistro> Registros2021()
{
    // The braced list is a temporary that lives until the loop ends, so `tabelas` can refer into
    // it safely; all the functions have run before the first insertion. Appending at the end keeps
    // both the order of the files and the order of records within each: lists of 2 and 3 rows land
    // at positions 0-1 and 2-4. An empty list adds nothing.
    std::vector<TTabelaRegistro> r;
    // One line per court file, in the package's order.
    for (const std::vector<TTabelaRegistro>& tabelas : std::vector<std::vector<TTabelaRegistro>>{
             Escritores::Tabelas_AM_ORGAO_Quatro_Tipos(),
             Escritores::Tabelas_AM_CONSOR_Tres_Digitos(),
             Escritores::Tabelas_AM_PAREC_Fonte_Tres_Digitos(),
             REC_2021_::Tabelas(),
             Escritores::Tabelas_UOC_Sempre_Dois(),
             Escritores::Tabelas_DSP_Fonte_Tres(),
             Escritores::Tabelas_INCAMP(),
             Escritores::Tabelas_IUOC_Sempre_Dois(),
             ARC_2021_::Tabelas(),
             AOC_2021_::Tabelas(),
             EMP_2021_::Tabelas(),
             Escritores::Tabelas_ANL(Escritores::Registro11_ANL_Fonte3()),
             RSP_2021_::Tabelas(),
             Escritores::Tabelas_Liquidacao(Escritores::Registro11_LQD_Chave(), Escritores::Registro11_ALQ_Fonte3(),
                                            Escritores::Registro10_LQD_Chave()),
             ABERLIC_2021_::Tabelas(),
             RESPLIC_2021_::Tabelas(),
             HABLIC_2021_::Tabelas(),
             JULGLIC_2021_::Tabelas(),
             HOMOLIC_2021_::Tabelas(),
             PARELIC_2021_::Tabelas(),
             REGADESAO_2021_::Tabelas(),
             DISPENSA_2021_::Tabelas(),
             CONTRATOS_2021_::Tabelas(),
             Escritores::Tabelas_CONV_Fonte_Propria(),
             NTF_2021_::Tabelas(),
             CVC_2021_::Tabelas(),
             ConveniosConcedidos::Descrever_Contrapartida_Propria(),
             OPSPorSequencia::Tabelas(),
             Escritores::Tabelas_AM_CAIXA_Fontes_Na_Ordem(),
             DCLRF_2021_::Tabelas(),
             RALIC_2021_::Tabelas(),
             REDISPI_2021_::Tabelas(),
             EXEOBRAS_2021_::Tabelas(),
             Escritores::Tabelas_OBRA_CADOBRAS_Situacao_Da_Obra(),
             BALANCETE_2021_::Tabelas(),
             Escritores::Tabelas_BO_Todas_Fases(),
             Escritores::Tabelas_BF_Sem_Conferencia(),
             BP_2021_::Tabelas(),
             EscritorDemonstracoes::Descrever(QStringLiteral("DVP"), EscritorDemonstracoes::Planilhas_DVP()),
             EscritorDemonstracoes::Descrever(QStringLiteral("DFC"), EscritorDemonstracoes::Planilhas_DFC()),
             Escritores::Tabelas_RPSD_Fonte_Tres_Digitos(),
         })
        r.insert(r.end(), tabelas.begin(), tabelas.end());
    // Rows are neither sorted nor checked for duplicates, so a file listed twice above would
    // appear twice here. Each call builds a new vector that belongs to the caller.
    return r;
}
