#include "generators/2018/Registros2018.h"
// includes A
#include "generators/common/arquivos/AM/ORGAO/OrgaoQuatroTipos.h"
#include "generators/common/arquivos/AM/CAIXA/CaixaFontesNaOrdem.h"
#include "generators/common/arquivos/AM/CONSOR/ConsorciosTresDigitos.h"

// includes B

// includes C1

// includes C2

// includes E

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
             Escritores::Tabelas_AM_ORGAO_Quatro_Tipos(),
             Escritores::Tabelas_AM_CONSOR_Tres_Digitos(),
             Escritores::Tabelas_AM_CAIXA_Fontes_Na_Ordem(),
             DCLRF_2018_::Tabelas(),

             // B

             // C1

             // C2

             // E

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
