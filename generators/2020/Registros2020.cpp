#include "generators/2020/Registros2020.h"
// includes A

// includes B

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

             // C1
             REGLIC_2020_::Tabelas(),
             ABERLIC_2020_::Tabelas(),
             RESPLIC_2020_::Tabelas(),
             HABLIC_2020_::Tabelas(),

             // C2

             // E

             // F

             // G

             // H
         })
        r.insert(r.end(), tabelas.begin(), tabelas.end());
    return r;
}
