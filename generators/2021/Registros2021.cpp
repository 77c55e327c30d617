#include "generators/2021/Registros2021.h"
#include "generators/common/arquivos/AM/CONSOR/ConsorciosTresDigitos.h"
#include "generators/common/arquivos/AM/PAREC/PARECFonteTresDigitos.h"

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
         })
        r.insert(r.end(), tabelas.begin(), tabelas.end());
    return r;
}
