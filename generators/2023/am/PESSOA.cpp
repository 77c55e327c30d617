// 5.02 PESSOA: the monthly package's persons, over the walk the years share.
// Unlike 2024: every person of kind '03' is a foreign person, marked or not,
// and goes under its own code as its document; a person without a name is
// sent without a warning.
#include "generators/2023/TdmGera2023.h"
#include "generators/common/arquivos/AM/PESSOA/PESSOA.h"

void TdmGera2023::GeraAM_PESSOA()
{
    Escritores::GeraAM_PESSOA(*this, listaFornRemessa,
                              Escritores::SQL_Pessoas_Do_Mes(Escritores::TPessoasDoMes::Tipo03PeloCodigo));
}
