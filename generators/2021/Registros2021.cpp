#include "generators/2021/Registros2021.h"
#include "generators/common/arquivos/AM/CONSOR/ConsorciosTresDigitos.h"
#include "generators/common/arquivos/AM/PAREC/PARECFonteTresDigitos.h"
#include "generators/common/arquivos/AM/ANL/ANL.h"
#include "generators/common/arquivos/AM/LQD/LQD.h"
#include "generators/common/arquivos/AM/OPS/OPSPorSequencia.h"

#include "generators/common/arquivos/AM/CONGE/ConveniosConcedidosContrapartidaPropria.h"
#include "generators/common/arquivos/AM/CONV/ConveniosFontePropria.h"

std::vector<TTabelaRegistro> Registros2021()
{
    std::vector<TTabelaRegistro> r;
    // One line per court file, in the package's order.
    for (const std::vector<TTabelaRegistro>& tabelas : std::vector<std::vector<TTabelaRegistro>>{
             ORGAO_2021_::Tabelas(),
             Escritores::Tabelas_AM_CONSOR_Tres_Digitos(),
             Escritores::Tabelas_AM_PAREC_Fonte_Tres_Digitos(),
             REC_2021_::Tabelas(),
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
             CAIXA_2021_::Tabelas(),
             DCLRF_2021_::Tabelas(),
         })
        r.insert(r.end(), tabelas.begin(), tabelas.end());
    return r;
}
