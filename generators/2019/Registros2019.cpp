#include "generators/2019/Registros2019.h"
// includes A

// includes B

// includes C1

// includes C2

// includes E

// includes F
#include "generators/common/arquivos/AM/NTF/NTFUnidadeLocal.h"

// includes G

// includes H
#include "generators/common/arquivos/AM/EXT/EXTSemIndependentes.h"
#include "generators/common/arquivos/AM/OPS/OPSEmpenhoSuite.h"

// includes IP

// includes AIP

// includes BALANCETE

// includes DCASP

std::vector<TTabelaRegistro> Registros2019()
{
    std::vector<TTabelaRegistro> r;
    // One line per court file, in the package's order.
    for (const std::vector<TTabelaRegistro>& tabelas : std::vector<std::vector<TTabelaRegistro>>{
             // A

             // B

             // C1

             // C2

             // E

             // F
             NTFUnidadeLocal::Tabelas(),
             CVC_2019_::Tabelas(),

             // G

             // H
             EXTSemIndependentes::Tabelas(),
             OPSEmpenhoSuite::Tabelas(),
             AOP_2019_::Tabelas(),

             // IP

             // AIP

             // BALANCETE

             // DCASP

         })
        r.insert(r.end(), tabelas.begin(), tabelas.end());
    return r;
}
