#include "generators/2022/Registros2022.h"
#include "generators/common/arquivos/AM/CONV/ConveniosFontePropria.h"
#include "generators/common/arquivos/AM/RESPLIC/RESPLIC.h"

std::vector<TTabelaRegistro> Registros2022()
{
    std::vector<TTabelaRegistro> r;
    // One line per court file, in the package's order.
    for (const std::vector<TTabelaRegistro>& tabelas : std::vector<std::vector<TTabelaRegistro>>{
             ORGAO_2022_::Tabelas(),
             CONSOR_2022_::Tabelas(),
             PAREC_2022_::Tabelas(),
             REC_2022_::Tabelas(),
             IP_DSP_2022_::Tabelas_DSP(),
             ARC_2022_::Tabelas(),
             AOC_2022_::Tabelas(),
             Escritores::Tabelas_CONV_Fonte_Propria(),
             JULGLIC_2022_::Tabelas(),
             HOMOLIC_2022_::Tabelas(),
             PARELIC_2022_::Tabelas(),
             REGADESAO_2022_::Tabelas(),
             ABERLIC_2022_::Tabelas(),
             Escritores::Tabelas_AM_RESPLIC(),
             HABLIC_2022_::Tabelas(),
             DISPENSA_2022_::Tabelas(),
             CONTRATOS_2022_::Tabelas(),
             CAIXA_2022_::Tabelas(),
             NTF_2022_::Tabelas(),
             CONGE_2022_::Tabelas(),
             EMP_2022_::Tabelas(),
             ANL_2022_::Tabelas(),
             LQD_2022_::Tabelas(),
             OPS_2022_::Tabelas(),
             DCLRF_2022_::Tabelas(),
             DIPR_2022_::Tabelas(),
             BALANCETE_2022_::Tabelas(),
             EXEOBRAS_2022_::Tabelas(),
             CADOBRAS_2022_::Tabelas(),
             BO_2022_::Tabelas(),
             BF_2022_::Tabelas(),
             BP_2022_::Tabelas(),
             DVP_2022_::Tabelas(),
             DFC_2022_::Tabelas(),
             RPSD_2022_::Tabelas(),
         })
        r.insert(r.end(), tabelas.begin(), tabelas.end());
    return r;
}
