#include "generators/2021/Registros2021.h"
#include "generators/common/arquivos/AM/ANL/ANL.h"
#include "generators/common/arquivos/AM/LQD/LQD.h"
#include "generators/common/arquivos/AM/OPS/OPSPorSequencia.h"

std::vector<TTabelaRegistro> Registros2021()
{
    std::vector<TTabelaRegistro> r;
    // One line per court file, in the package's order.
    for (const std::vector<TTabelaRegistro>& tabelas : std::vector<std::vector<TTabelaRegistro>>{
             EMP_2021_::Tabelas(),
             Escritores::Tabelas_ANL(Escritores::Registro11_ANL_Fonte3()),
             RSP_2021_::Tabelas(),
             Escritores::Tabelas_Liquidacao(Escritores::Registro11_LQD_Chave(), Escritores::Registro11_ALQ_Fonte3(),
                                            Escritores::Registro10_LQD_Chave()),
             OPSPorSequencia::Tabelas(),
         })
        r.insert(r.end(), tabelas.begin(), tabelas.end());
    return r;
}
