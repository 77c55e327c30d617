#include "generators/2021/Registros2021.h"

std::vector<TTabelaRegistro> Registros2021()
{
    std::vector<TTabelaRegistro> r;
    // One line per court file, in the package's order.
    for (const std::vector<TTabelaRegistro>& tabelas : std::vector<std::vector<TTabelaRegistro>>{
             CAIXA_2021_::Tabelas(),
             DCLRF_2021_::Tabelas(),
         })
        r.insert(r.end(), tabelas.begin(), tabelas.end());
    return r;
}
