#include "generators/2024/Registros2024.h"

std::vector<TTabelaRegistro> Registros2024()
{
    std::vector<TTabelaRegistro> r;
    // One line per court file, in the package's order.
    for (const std::vector<TTabelaRegistro>& tabelas : {
             ORGAO_2024_::Tabelas(),
             CONTRATOS_2024_::Tabelas(),
             EMP_2024_::Tabelas(),
             OPS_2024_::Tabelas(),
         })
        r.insert(r.end(), tabelas.begin(), tabelas.end());
    return r;
}
