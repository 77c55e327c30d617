// 4.05 DVP: the statement of patrimonial variations copied from its stored
// sheets.
// Unlike 2019: a statement without any sheet, or a record type without its
// own, is no warning.
#include "generators/2018/Registros2018.h"
#include "generators/common/arquivos/DCASP/EscritorDemonstracoes.h"
#include "generators/common/modulo/TModuloGerador.h"

void DVP_2018_::GeraDCASP_DVP(TModuloGerador& dm)
{
    using namespace EscritorDemonstracoes;
    Copiar(dm, Sem_Avisos(Demonstracao_DVP()), Planilhas_DVP());
}
