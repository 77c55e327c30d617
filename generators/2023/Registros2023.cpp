/*
 * Joins the record tables of the 2023 court files into one flat vector. Files with layouts of
 * their own answer through their year namespace's Tabelas(), the others through the shared
 * Escritores functions, and both kinds sit in one list whose order becomes the result's order.
 */
#include "generators/2023/Registros2023.h"
#include "generators/common/arquivos/AIP/INCPRO/INCPRO.h"
#include "generators/common/arquivos/AIP/IUOC/IUOC.h"
#include "generators/common/arquivos/AM/ANL/ANL.h"
#include "generators/common/arquivos/AIP/INCAMP/INCAMP.h"
#include "generators/common/arquivos/AM/RESPLIC/RESPLIC.h"

#include "generators/common/arquivos/IP/DSP/DSP.h"

// Nothing is sorted or deduplicated: a file listed twice would give its tables twice. IDERP,
// CONSOR and CTB declare only Regras() in the header, so they have no line here.
std::vector<TTabelaRegistro> Registros2023()
{
    // The outer temporary lives until the loop ends, so the reference to each inner list stays
    // valid while its rows are copied.
    std::vector<TTabelaRegistro> r;
    // One line per court file, in the package's order.
    for (const std::vector<TTabelaRegistro>& tabelas : std::vector<std::vector<TTabelaRegistro>>{
             ORGAO_2023_::Tabelas(),
             AOC_2023_::Tabelas(),
             ABERLIC_2023_::Tabelas(),
             Escritores::Tabelas_AM_RESPLIC(),
             PARTLIC_2023_::Tabelas(),
             HABLIC_2023_::Tabelas(),
             JULGLIC_2023_::Tabelas(),
             HOMOLIC_2023_::Tabelas(),
             PARELIC_2023_::Tabelas(),
             REGADESAO_2023_::Tabelas(),
             DISPENSA_2023_::Tabelas(),
             OPS_2023_::Tabelas(),
             AOP_2023_::Tabelas(),
             NTF_2023_::Tabelas(),
             CVC_2023_::Tabelas(),
             CAIXA_2023_::Tabelas(),
             CONTRATOS_2023_::Tabelas(),
             CONV_2023_::Tabelas(),
             CONGE_2023_::Tabelas(),
             DIPR_2023_::Tabelas(),
             DCLRF_2023_::Tabelas(),
             EMP_2023_::Tabelas(),
             LQD_2023_::Tabelas(),
             Escritores::Tabelas_ANL(),
             RALIC_2023_::Tabelas(),
             REDISPI_2023_::Tabelas(),
             CADOBRAS_2023_::Tabelas(),
             Escritores::Tabelas_INCPRO(Escritores::Registro_INCPRO()),
             Escritores::Tabelas_INCAMP(),
             Escritores::Tabelas_IUOC(Escritores::Registro_IUOC()),
             BO_2023_::Tabelas(),
             BF_2023_::Tabelas(),
             BP_2023_::Tabelas(),
             DVP_2023_::Tabelas(),
             DFC_2023_::Tabelas(),
             RPSD_2023_::Tabelas(),
             Escritores::Tabelas_DSP(),
             BALANCETE_2023_::Tabelas(),
         })
        r.insert(r.end(), tabelas.begin(), tabelas.end());
    // Lists of 2, 0 and 3 tables would give 5, the third list starting at index 2.
    return r;
}
