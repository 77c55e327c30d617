#include "generators/2022/Registros2022.h"

std::vector<TTabelaRegistro> Registros2022()
{
    std::vector<TTabelaRegistro> r;
    // One line per court file, in the package's order.
    for (const std::vector<TTabelaRegistro>& tabelas : std::vector<std::vector<TTabelaRegistro>>{
             CAIXA_2022_::Tabelas(),
         })
        r.insert(r.end(), tabelas.begin(), tabelas.end());
    return r;
}
