#include "generators/2020/Registros2020.h"
// includes A
#include "generators/common/arquivos/AM/CAIXA/CaixaFontesNaOrdem.h"
#include "generators/common/arquivos/AM/CONSOR/ConsorciosTresDigitos.h"
#include "generators/common/arquivos/AM/ORGAO/OrgaoQuatroTipos.h"

#include "generators/common/arquivos/AM/DCLRF/DadosLRF.h"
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

// includes EDITAL

// includes OBRA

std::vector<TTabelaRegistro> Registros2020()
{
    std::vector<TTabelaRegistro> r;
    // One line per court file, in the package's order.
    for (const std::vector<TTabelaRegistro>& tabelas : std::vector<std::vector<TTabelaRegistro>>{
             // A
             Escritores::Tabelas_AM_ORGAO_Quatro_Tipos(),
             Escritores::Tabelas_AM_CONSOR_Tres_Digitos(),
             Escritores::Tabelas_AM_CAIXA_Fontes_Na_Ordem(),

             DadosLRF::Descrever(DadosLRF::Tabelas_Com_Passivos()),
             // B

             // C1

             // C2

             // E

             // F
             NTF_2020_::Tabelas(),
             CVC_2020_::Tabelas(),

             // G

             // H

             // IP

             // AIP

             // BALANCETE

             // DCASP

             // EDITAL

             // OBRA
             EXEOBRAS_2020_::Tabelas(),
             CADOBRAS_2020_::Tabelas(),
         })
        r.insert(r.end(), tabelas.begin(), tabelas.end());
    return r;
}
