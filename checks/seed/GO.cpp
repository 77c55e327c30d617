// Goiás' funding-source seed of 2021 (on every call) and from 2022. No
// guard of its own: a failure ends the routine.
#include "checks/seed/BlocosFontes.h"
#include "checks/seed/TExecutorFontes.h"

void Fontes_GO(TExecutorFontes& x)
{
    const int ano = x.Ano();
    if (ano < 2021)
        return;
    // 2021 skips the probes altogether and goes straight to the writes below.
    if (ano >= 2022) {
        // The || belongs to the last arm alone: 2022 looks only for code 95, while from 2023 the
        // lists are due when either code 52 or group 034 is missing. With 52 missing, the second
        // query is not run.
        const bool falta =
            ano == 2022 ? x.Vazio(QStringLiteral("SELECT * FROM FONCODIGO WHERE FONCODIGO = '95'"))
                        : x.Vazio(QStringLiteral("SELECT * FROM FONCODIGO WHERE FONCODIGO = '52'")) ||
                              x.Vazio(QStringLiteral("SELECT * FROM VINGRUPO WHERE VINGRUPO = '034'"));
        if (!falta)
            return;
    }
    // The group list is the same for all exercises; the other two change in 2022.
    x.Tabela(TTabelaFonte::FONGRUPO, x.Lista(QStringLiteral("GO/FONGRUPO_desde2021.jsonl")));
    x.Tabela(TTabelaFonte::FONCODIGO, x.Lista(ano == 2021 ? QStringLiteral("GO/FONCODIGO_2021.jsonl")
                                                          : QStringLiteral("GO/FONCODIGO_desde2022.jsonl")));
    x.Tabela(TTabelaFonte::VINGRUPO,
             x.Lista(ano == 2021 ? QStringLiteral("GO/VINGRUPO_2021.jsonl") : QStringLiteral("GO/VINGRUPO_desde2022.jsonl")));
}
