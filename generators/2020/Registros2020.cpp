#include "generators/2020/Registros2020.h"

std::vector<TTabelaRegistro> Registros2020()
{
    std::vector<TTabelaRegistro> r;
    // One line per court file, in the package's order.
    for (const std::vector<TTabelaRegistro>& tabelas : std::vector<std::vector<TTabelaRegistro>>{
         })
        r.insert(r.end(), tabelas.begin(), tabelas.end());
    return r;
}
