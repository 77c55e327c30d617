// 4.07 PRO: the programs of the multi-year plan with their resources per
// plan year, the actions read from the plan module's list (PPA_LISTA_ACOES);
// only a name or objective without any character is missing.
#include "generators/common/arquivos/IP/PRO/PRO.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "generators/common/arquivos/IP/PRO/EscritorPRO.h"

void Escritores::GeraIP_PRO(TModuloGerador& dm)
{
    EscritorPRO::Gerar(dm, QStringLiteral("SELECT PROGRAMA AS CODPROGRAMA, NOMEPROGRAMA, EMPRESA, PROJATIV, ANO1_FINAL, "
                                          "ANO2_FINAL, ANO3_FINAL, ANO4_FINAL FROM PPA_LISTA_ACOES('A', :DATA)"));
}
