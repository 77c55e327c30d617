// 4.03 BF: the financial balance copied from its stored sheets, a row whose
// amounts do not add up to its total as it stands.
// Unlike 2019: a statement without any sheet, or a record type without its
// own, is no warning.
#include "generators/2018/Registros2018.h"
#include "generators/common/arquivos/DCASP/BF/BFSemConferencia.h"
#include "generators/common/modulo/TModuloGerador.h"

void BF_2018_::GeraDCASP_BF(TModuloGerador& dm)
{
    using namespace EscritorDemonstracoes;
    Copiar(dm, Sem_Avisos(Demonstracao_BF({})), Planilhas_BF_Sem_Conferencia());
}
