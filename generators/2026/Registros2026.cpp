#include "generators/2026/Registros2026.h"

std::vector<TTabelaRegistro> Registros2026()
{
    std::vector<TTabelaRegistro> r;
    // One line per court file, in the package's order.
    for (const std::vector<TTabelaRegistro>& tabelas : {
             ORGAO_2026_::Tabelas(),
             CONTRATOS_2026_::Tabelas(),
             EMP_2026_::Tabelas(),
             OPS_2026_::Tabelas(),
         })
        r.insert(r.end(), tabelas.begin(), tabelas.end());
    return r;
}
