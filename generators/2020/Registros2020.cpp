#include "generators/2020/Registros2020.h"
// includes A

// includes B
#include "generators/common/arquivos/AM/PAREC/PARECFonteTresDigitos.h"

// includes C1

// includes C2

// includes E

// includes F

// includes G

// includes H

std::vector<TTabelaRegistro> Registros2020()
{
    std::vector<TTabelaRegistro> r;
    // One line per court file, in the package's order.
    for (const std::vector<TTabelaRegistro>& tabelas : std::vector<std::vector<TTabelaRegistro>>{
             // A

             // B
             Escritores::Tabelas_AM_PAREC_Fonte_Tres_Digitos(),
             REC_2020_::Tabelas(),
             ARC_2020_::Tabelas(),
             AOC_2020_::Tabelas(),

             // C1

             // C2

             // E

             // F

             // G

             // H
         })
        r.insert(r.end(), tabelas.begin(), tabelas.end());
    return r;
}
