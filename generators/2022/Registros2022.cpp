#include "generators/2022/Registros2022.h"

std::vector<TTabelaRegistro> Registros2022()
{
    std::vector<TTabelaRegistro> r;
    // One line per court file, in the package's order.
    for (const std::vector<TTabelaRegistro>& tabelas : std::vector<std::vector<TTabelaRegistro>>{
             ORGAO_2022_::Tabelas(),
             CONSOR_2022_::Tabelas(),
             PAREC_2022_::Tabelas(),
             REC_2022_::Tabelas(),
             ARC_2022_::Tabelas(),
             CAIXA_2022_::Tabelas(),
             DCLRF_2022_::Tabelas(),
             DIPR_2022_::Tabelas(),
         })
        r.insert(r.end(), tabelas.begin(), tabelas.end());
    return r;
}
