// 5.02 PESSOA: the monthly package's persons, over the walk the years share;
// a foreign person is one marked so and goes with its own document.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/AM/PESSOA/PESSOA.h"

void TdmGERA2024::GeraAM_PESSOA()
{
    Escritores::GeraAM_PESSOA(*this, listaFornRemessa,
                              Escritores::SQL_Pessoas_Do_Mes(Escritores::TPessoasDoMes::EstrangeiroMarcado));
}
