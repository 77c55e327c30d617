#include "generators/2026/Registros2026.h"

#include "generators/common/arquivos/AIP/INCAMP/INCAMPTodasInclusoes.h"
#include "generators/common/arquivos/AIP/INCPRO/INCPRO.h"
#include "generators/common/arquivos/AIP/IUOC/IUOC.h"
#include "generators/common/arquivos/AM/ANL/ANL.h"
#include "generators/common/arquivos/AM/LQD/LQD.h"
#include "generators/common/arquivos/AM/PARPPS/PARPPS.h"

#include "generators/common/arquivos/AM/CAIXA/CAIXA.h"
#include "generators/common/arquivos/DCASP/BO/BO.h"
#include "generators/common/arquivos/DCASP/BP/BP.h"
#include "generators/common/arquivos/DCASP/DFC/DFC.h"
#include "generators/common/arquivos/DCASP/DVP/DVP.h"
#include "generators/common/arquivos/DCASP/RPSD/RPSD.h"
#include "generators/common/arquivos/EDITAL/RESPLIC/RESPLIC.h"

std::vector<TTabelaRegistro> Registros2026()
{
    std::vector<TTabelaRegistro> r;
    // One line per court file, in the package's order.
    for (const std::vector<TTabelaRegistro>& tabelas : {
             DSP_2026_::Tabelas(),
             Escritores::Tabelas_INCPRO(Escritores::Registro_INCPRO()),
             Escritores::Tabelas_INCAMP_Unidade_Quinze(),
             Escritores::Tabelas_IUOC(Escritores::Registro_IUOC()),
             ORGAO_2026_::Tabelas(),
             AOC_2026_::Tabelas(),
             CONTRATOS_2026_::Tabelas(),
             Escritores::Tabelas_CAIXA(),
             EMP_2026_::Tabelas(),
             Escritores::Tabelas_Liquidacao(),
             Escritores::Tabelas_ANL(),
             OPS_2026_::Tabelas(),
             NTF_2026_::Tabelas(),
             CVC_2026_::Tabelas(),
             Escritores::Tabelas_AM_PARPPS(Escritores::Registro20_PARPPS_Com_Saldo_Vazio()),
             DCLRF_2026_::Tabelas(),
             CONGE_2026_::Tabelas(),
             ABERLIC_2026_::Tabelas(),
             Escritores::Tabelas_RESPLIC(),
             PARTLIC_2026_::Tabelas(),
             JULGLIC_2026_::Tabelas(),
             HABLIC_2026_::Tabelas(),
             HOMOLIC_2026_::Tabelas(),
             PARELIC_2026_::Tabelas(),
             REGADESAO_2026_::Tabelas(),
             DISPENSA_2026_::Tabelas(),
             LICOBRAS_2026_::Tabelas(),
             EXEOBRAS_2026_::Tabelas(),
             CADOBRAS_2026_::Tabelas(),
             BALANCETE_2026_::Tabelas(),
             Escritores::Tabelas_BO(),
             BF_2026_::Tabelas(),
             Escritores::Tabelas_BP(),
             Escritores::Tabelas_DVP(),
             Escritores::Tabelas_DFC(),
             Escritores::Tabelas_RPSD(),
         })
        r.insert(r.end(), tabelas.begin(), tabelas.end());
    return r;
}
