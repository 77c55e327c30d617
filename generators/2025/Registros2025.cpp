/*
 * Joins the record tables of the 2025 files into one flat list. Some come from this year's own
 * namespaces, the others from the shared writers in Escritores, a few of which are first given the
 * record variant to describe. Nothing is cached, so each call builds the list anew and the caller
 * owns the result.
 */
#include "generators/2025/Registros2025.h"
#include "generators/common/arquivos/AIP/INCPRO/INCPRO.h"
#include "generators/common/arquivos/AM/PARPPS/PARPPS.h"
#include "generators/common/arquivos/AIP/IUOC/IUOC.h"
#include "generators/common/arquivos/AM/ANL/ANL.h"
#include "generators/common/arquivos/AM/LQD/LQD.h"

#include "generators/common/arquivos/AM/CAIXA/CAIXA.h"
#include "generators/common/arquivos/EDITAL/RESPLIC/RESPLIC.h"
#include "generators/common/arquivos/AIP/INCAMP/INCAMP.h"
#include "generators/common/arquivos/IP/DSP/DSP.h"
#include "generators/common/arquivos/DCASP/BO/BO.h"
#include "generators/common/arquivos/DCASP/BP/BP.h"
#include "generators/common/arquivos/DCASP/DFC/DFC.h"
#include "generators/common/arquivos/DCASP/DVP/DVP.h"
#include "generators/common/arquivos/DCASP/RPSD/RPSD.h"

// The list is neither sorted nor stripped of duplicates: a source named twice below would appear
// twice, and one that returns no tables adds nothing.
std::vector<TTabelaRegistro> Registros2025()
{
    std::vector<TTabelaRegistro> r;
    // One line per court file, in the package's order.
    for (const std::vector<TTabelaRegistro>& tabelas : {
             // All these calls finish before the loop's first pass, and their results live until
             // it ends. The order here is the order of the result: if the first source gave 2
             // tables and the second 3, they would take positions 0-1 and 2-4.
             Escritores::Tabelas_DSP(),
             Escritores::Tabelas_INCPRO(Escritores::Registro_INCPRO()),
             Escritores::Tabelas_INCAMP(),
             Escritores::Tabelas_IUOC(Escritores::Registro_IUOC()),
             ORGAO_2025_::Tabelas(),
             AOC_2025_::Tabelas(),
             CONTRATOS_2025_::Tabelas(),
             Escritores::Tabelas_CAIXA(),
             EMP_2025_::Tabelas(),
             Escritores::Tabelas_Liquidacao(),
             Escritores::Tabelas_ANL(),
             OPS_2025_::Tabelas(),
             NTF_2025_::Tabelas(),
             CVC_2025_::Tabelas(),
             Escritores::Tabelas_AM_PARPPS(Escritores::Registro20_PARPPS_Com_Saldo_Vazio()),
             DCLRF_2025_::Tabelas(),
             CONGE_2025_::Tabelas(),
             ABERLIC_2025_::Tabelas(),
             Escritores::Tabelas_RESPLIC(),
             PARTLIC_2025_::Tabelas(),
             JULGLIC_2025_::Tabelas(),
             HABLIC_2025_::Tabelas(),
             HOMOLIC_2025_::Tabelas(),
             PARELIC_2025_::Tabelas(),
             REGADESAO_2025_::Tabelas(),
             DISPENSA_2025_::Tabelas(),
             LICOBRAS_2025_::Tabelas(),
             EXEOBRAS_2025_::Tabelas(),
             CADOBRAS_2025_::Tabelas(),
             BALANCETE_2025_::Tabelas(),
             Escritores::Tabelas_BO(),
             BF_2025_::Tabelas(),
             Escritores::Tabelas_BP(),
             Escritores::Tabelas_DVP(),
             Escritores::Tabelas_DFC(),
             Escritores::Tabelas_RPSD(),
         })
        r.insert(r.end(), tabelas.begin(), tabelas.end());
    return r;
}
