#include "generators/2018/Registros2018.h"
// includes A

// includes B

// includes C1

// includes C2

// includes E

// includes F

// includes G
#include "generators/common/arquivos/AM/ALQ/ALQ.h"
#include "generators/common/arquivos/AM/ANL/ANL.h"

// includes H

// includes IP

// includes AIP

// includes BALANCETE

// includes DCASP

std::vector<TTabelaRegistro> Registros2018()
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

             // G
             EMP_2018_::Tabelas(),
             Escritores::Tabelas_ANL(Escritores::Registro11_ANL_Fonte3()),
             Escritores::Tabelas_LQD_Primeiro_Liquidante(),
             Escritores::Tabelas_ALQ_Com_Anulacoes_DA(),

             // H

             // IP

             // AIP

             // BALANCETE

             // DCASP

         })
        r.insert(r.end(), tabelas.begin(), tabelas.end());
    return r;
}
