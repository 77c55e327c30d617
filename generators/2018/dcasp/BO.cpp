// 4.02 BO: the budget balance copied from its stored sheets, every record
// type of every phase in phase order.
// Unlike 2019: a statement without any sheet, or a record type without its
// own, is no warning.
#include "generators/2018/Registros2018.h"
#include "generators/common/arquivos/DCASP/BO/BOReaberturas.h"
#include "generators/common/modulo/TModuloGerador.h"

void BO_2018_::GeraDCASP_BO(TModuloGerador& dm)
{
    using namespace EscritorDemonstracoes;
    dm.Gravar_Demonstracao(Sem_Avisos(Demonstracao_BO(Registros_Por_Fase(dm, Planilhas_BO_Reaberturas()))));
}
