// Amazonas' funding-source seed, from 2025. No guard of its own: a failure
// ends the routine.
#include "checks/seed/BlocosFontes.h"
#include "checks/seed/TExecutorFontes.h"

void Fontes_AM(TExecutorFontes& x)
{
    if (x.Ano() < 2025)
        return;
    // Group 762 stands for both lists: once a row has it, neither the use indicators nor the
    // groups are written again.
    if (x.Vazio(QStringLiteral("select fongrupo from fongrupo where fongrupo = '762' "))) {
        x.Tabela(TTabelaFonte::FONINDUSO, x.Lista(QStringLiteral("AM/FONINDUSO_desde2025.jsonl")));
        x.Tabela(TTabelaFonte::FONGRUPO, x.Lista(QStringLiteral("AM/FONGRUPO_desde2025.jsonl")));
    }
    // Tested apart from the groups, so codes and details can still be written when the groups are
    // already there.
    if (x.Vazio(QStringLiteral("select foncodigo from foncodigo where foncodigo = '2301' "))) {
        x.Tabela(TTabelaFonte::FONCODIGO, x.Lista(QStringLiteral("AM/FONCODIGO_desde2025.jsonl")));
        x.Tabela(TTabelaFonte::FONRO, x.Lista(QStringLiteral("AM/FONRO_desde2025.jsonl")));
    }
}
