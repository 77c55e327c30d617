#include "generators/2018/Registros2018.h"
// includes A

// includes B

// includes C1

// includes C2

// includes E
#include "generators/common/arquivos/AM/CONTRATOS/ContratosPrazoTexto.h"

// includes F

// includes G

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
             Escritores::Tabelas_CONTRATOS_Prazo_Texto(),
             CONV_2018_::Tabelas(),
             CONGE_2018_::Tabelas(),

             // F

             // G

             // H

             // IP

             // AIP

             // BALANCETE

             // DCASP

         })
        r.insert(r.end(), tabelas.begin(), tabelas.end());
    return r;
}
