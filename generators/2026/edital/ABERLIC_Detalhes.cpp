// placeholder: the opening file's detail records (batches, items, quotes and
// works) come with their own writer.
#include "generators/2026/TdmGERA2026.h"

void TdmGERA2026::Abrir_Detalhes_ABERLIC()
{
}

void TdmGERA2026::Gravar_Detalhes_ABERLIC(const TProcessoAberlic&)
{
}
