/*
 * Chains the record layouts of the 2022 court files into one flat list. Files with a layout of the
 * year's own come through the namespaces ending in _2022_, the others through shared functions. A
 * shared layout's variant is chosen by the function called or by the record tables passed to it,
 * as ANL and the liquidation do with their three-character source tables. Position in the result
 * follows the order of the calls.
 */
#include "generators/2022/Registros2022.h"
#include "generators/common/arquivos/AIP/INCAMP/INCAMP.h"
#include "generators/common/arquivos/AIP/INCPRO/INCPRO.h"
#include "generators/common/arquivos/AIP/IUOC/IUOC.h"
#include "generators/common/arquivos/AM/ANL/ANL.h"
#include "generators/common/arquivos/AM/RSP/RestosTabelaTCE.h"
#include "generators/common/arquivos/AM/CONSOR/ConsorciosTresDigitos.h"
#include "generators/common/arquivos/AM/PAREC/PARECFonteTresDigitos.h"
#include "generators/common/arquivos/AM/CONV/ConveniosFontePropria.h"
#include "generators/common/arquivos/AM/RESPLIC/RESPLIC.h"
#include "generators/common/arquivos/OBRA/CADOBRAS/CadastroObrasSituacaoDaObra.h"
#include "generators/common/arquivos/IP/DSP/DSPFonteTres.h"
#include "generators/common/arquivos/DCASP/BF/BFSemConferencia.h"
#include "generators/common/arquivos/DCASP/BO/BOTodasFases.h"
#include "generators/common/arquivos/DCASP/EscritorDemonstracoes.h"
#include "generators/common/arquivos/DCASP/RPSD/RPSDFonteTresDigitos.h"
#include "generators/common/arquivos/AM/DISPENSA/DISPENSA.h"

// Takes no module and no period, because the tables describe layouts and not a month's data. The
// list is built anew and returned by value, so a caller may change it without affecting the next
// call. A Tabelas declared in the header reaches this result only through a line in the list
// below.
std::vector<TTabelaRegistro> Registros2022()
{
    // The braced list runs its calls from top to bottom before the first pass, and the temporary
    // holding their results lives until the loop ends. Groups of 1, 0 and 2 tables would give
    // three entries: the first at index 0, nothing for the empty group, the last two at 1 and 2.
    // Duplicates are not filtered.
    std::vector<TTabelaRegistro> r;
    // One line per court file, in the package's order.
    for (const std::vector<TTabelaRegistro>& tabelas : std::vector<std::vector<TTabelaRegistro>>{
             ORGAO_2022_::Tabelas(),
             Escritores::Tabelas_AM_CONSOR_Tres_Digitos(),
             Escritores::Tabelas_AM_PAREC_Fonte_Tres_Digitos(),
             REC_2022_::Tabelas(),
             Escritores::Tabelas_DSP_Fonte_Tres(),
             Escritores::Tabelas_INCPRO(Escritores::Registro_INCPRO()),
             Escritores::Tabelas_INCAMP(),
             Escritores::Tabelas_IUOC(Escritores::Registro_IUOC()),
             ARC_2022_::Tabelas(),
             AOC_2022_::Tabelas(),
             Escritores::Tabelas_CONV_Fonte_Propria(),
             Escritores::Tabelas_AM_JULGLIC(),
             HOMOLIC_2022_::Tabelas(),
             PARELIC_2022_::Tabelas(),
             REGADESAO_2022_::Tabelas(),
             ABERLIC_2022_::Tabelas(),
             Escritores::Tabelas_AM_RESPLIC(),
             HABLIC_2022_::Tabelas(),
             Escritores::Tabelas_AM_DISPENSA(),
             CONTRATOS_2022_::Tabelas(),
             CAIXA_2022_::Tabelas(),
             NTF_2022_::Tabelas(),
             CVC_2022_::Tabelas(),
             CONGE_2022_::Tabelas(),
             EMP_2022_::Tabelas(),
             Escritores::Tabelas_ANL(Escritores::Registro11_ANL_Fonte3()),
             RestosTabelaTCE::Descrever(RestosTabelaTCE::Tabelas_Numero_Da_Tabela()),
             Escritores::Tabelas_Liquidacao(Escritores::Registro11_LQD_Chave(), Escritores::Registro11_ALQ_Fonte3(),
                                            Escritores::Registro10_LQD_Chave()),
             OPS_2022_::Tabelas(),
             DCLRF_2022_::Tabelas(),
             DIPR_2022_::Tabelas(),
             BALANCETE_2022_::Tabelas(),
             RALIC_2022_::Tabelas(),
             REDISPI_2022_::Tabelas(),
             EXEOBRAS_2022_::Tabelas(),
             Escritores::Tabelas_OBRA_CADOBRAS_Situacao_Da_Obra(),
             Escritores::Tabelas_BO_Todas_Fases(),
             Escritores::Tabelas_BF_Sem_Conferencia(),
             BP_2022_::Tabelas(),
             EscritorDemonstracoes::Descrever(QStringLiteral("DVP"), EscritorDemonstracoes::Planilhas_DVP()),
             EscritorDemonstracoes::Descrever(QStringLiteral("DFC"), EscritorDemonstracoes::Planilhas_DFC()),
             Escritores::Tabelas_RPSD_Fonte_Tres_Digitos(),
         })
        r.insert(r.end(), tabelas.begin(), tabelas.end());
    return r;
}
