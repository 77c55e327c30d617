// Alagoas' funding-source seed, from 2022: the details, on every call. No
// guard of its own: a failure ends the routine.
#include "checks/seed/BlocosFontes.h"
#include "checks/seed/TExecutorFontes.h"

void Fontes_AL(TExecutorFontes& x)
{
    if (x.Ano() >= 2022)
        x.Tabela(TTabelaFonte::FONRO, x.Lista(QStringLiteral("AL/FONRO_desde2022.jsonl")));
}
