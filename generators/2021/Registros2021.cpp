#include "generators/2021/Registros2021.h"

#include "generators/common/arquivos/AM/CONGE/ConveniosConcedidosContrapartidaPropria.h"
#include "generators/common/arquivos/AM/CONV/ConveniosFontePropria.h"

std::vector<TTabelaRegistro> Registros2021()
{
    std::vector<TTabelaRegistro> r;
    // One line per court file, in the package's order.
    for (const std::vector<TTabelaRegistro>& tabelas : std::vector<std::vector<TTabelaRegistro>>{
             REGADESAO_2021_::Tabelas(),
             DISPENSA_2021_::Tabelas(),
             CONTRATOS_2021_::Tabelas(),
             Escritores::Tabelas_CONV_Fonte_Propria(),
             NTF_2021_::Tabelas(),
             ConveniosConcedidos::Descrever_Contrapartida_Propria(),
         })
        r.insert(r.end(), tabelas.begin(), tabelas.end());
    return r;
}
