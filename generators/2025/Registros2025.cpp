#include "generators/2025/Registros2025.h"

std::vector<TTabelaRegistro> Registros2025()
{
    std::vector<TTabelaRegistro> r;
    // One line per court file, in the package's order.
    for (const std::vector<TTabelaRegistro>& tabelas : {
             ORGAO_2025_::Tabelas(),
             CONTRATOS_2025_::Tabelas(),
             EMP_2025_::Tabelas(),
             OPS_2025_::Tabelas(),
         })
        r.insert(r.end(), tabelas.begin(), tabelas.end());
    return r;
}
