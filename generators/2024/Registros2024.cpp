/*
 * Builds the 2024 list of record layouts by joining the field tables of each file named below into
 * one vector. Tables in a year namespace come from the 2024 files' own sources, those under
 * Escritores from the writers shared between years. Nothing is cached, so each call builds the
 * whole list again.
 */
#include "generators/2024/Registros2024.h"
#include "generators/common/arquivos/AIP/INCPRO/INCPRO.h"
#include "generators/common/arquivos/AM/PARPPS/PARPPS.h"
#include "generators/common/arquivos/AIP/IUOC/IUOC.h"
#include "generators/common/arquivos/AM/ANL/ANL.h"
#include "generators/common/arquivos/AM/LQD/LQD.h"

#include "generators/common/arquivos/AM/CAIXA/CAIXA.h"
#include "generators/common/arquivos/AIP/INCAMP/INCAMP.h"
#include "generators/common/arquivos/IP/DSP/DSP.h"

// Returns the list by value, so a caller may keep or change its copy.
std::vector<TTabelaRegistro> Registros2024()
{
    std::vector<TTabelaRegistro> r;
    // One line per court file, in the package's order.
    for (const std::vector<TTabelaRegistro>& tabelas : {
             // Where a shared file takes an argument, the record variant passed here is the one
             // the list describes for 2024. The temporary vectors live until the loop ends, so the
             // reference to each stays valid while its rows are copied.
             Escritores::Tabelas_DSP(),
             Escritores::Tabelas_INCPRO(Escritores::Registro_INCPRO()),
             Escritores::Tabelas_INCAMP(),
             Escritores::Tabelas_IUOC(Escritores::Registro_IUOC()),
             ORGAO_2024_::Tabelas(),
             AOC_2024_::Tabelas(),
             CONTRATOS_2024_::Tabelas(),
             Escritores::Tabelas_CAIXA(),
             EMP_2024_::Tabelas(),
             Escritores::Tabelas_Liquidacao(),
             Escritores::Tabelas_ANL(),
             OPS_2024_::Tabelas(),
             NTF_2024_::Tabelas(),
             CVC_2024_::Tabelas(),
             Escritores::Tabelas_AM_PARPPS(Escritores::Registro20_PARPPS_Com_Saldo_Vazio()),
             DCLRF_2024_::Tabelas(),
             CONGE_2024_::Tabelas(),
             ABERLIC_2024_::Tabelas(),
             RESPLIC_2024_::Tabelas(),
             PARTLIC_2024_::Tabelas(),
             HABLIC_2024_::Tabelas(),
             JULGLIC_2024_::Tabelas(),
             HOMOLIC_2024_::Tabelas(),
             PARELIC_2024_::Tabelas(),
             REGADESAO_2024_::Tabelas(),
             DISPENSA_2024_::Tabelas(),
             EXEOBRAS_2024_::Tabelas(),
             CADOBRAS_2024_::Tabelas(),
             BALANCETE_2024_::Tabelas(),
             BO_2024_::Tabelas(),
             BF_2024_::Tabelas(),
             BP_2024_::Tabelas(),
             DVP_2024_::Tabelas(),
             DFC_2024_::Tabelas(),
             RPSD_2024_::Tabelas(),
         })
        r.insert(r.end(), tabelas.begin(), tabelas.end());
    // A file absent from the loop's list adds no rows here.
    return r;
}
