#include "generators/2022/Registros2022.h"
#include "generators/common/arquivos/AM/ANL/ANL.h"
#include "generators/common/arquivos/AM/RSP/RestosTabelaTCE.h"
#include "generators/common/arquivos/AM/CONSOR/ConsorciosTresDigitos.h"
#include "generators/common/arquivos/AM/PAREC/PARECFonteTresDigitos.h"
#include "generators/common/arquivos/AM/CONV/ConveniosFontePropria.h"
#include "generators/common/arquivos/AM/RESPLIC/RESPLIC.h"

std::vector<TTabelaRegistro> Registros2022()
{
    std::vector<TTabelaRegistro> r;
    // One line per court file, in the package's order.
    for (const std::vector<TTabelaRegistro>& tabelas : std::vector<std::vector<TTabelaRegistro>>{
             ORGAO_2022_::Tabelas(),
             Escritores::Tabelas_AM_CONSOR_Tres_Digitos(),
             Escritores::Tabelas_AM_PAREC_Fonte_Tres_Digitos(),
             REC_2022_::Tabelas(),
             IP_DSP_2022_::Tabelas_DSP(),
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
             DISPENSA_2022_::Tabelas(),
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
