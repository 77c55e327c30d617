// Bahia's funding-source seed, from 2020. No guard of its own: a failure
// ends the routine.
#include "checks/seed/BlocosFontes.h"
#include "checks/seed/TExecutorFontes.h"

void Fontes_BA(TExecutorFontes& x)
{
    const int ano = x.Ano();
    if (ano < 2020)
        return;
    if (x.Vazio(QStringLiteral("select * from foncodigo where foncodigo = '55'")))
        x.Tabela(TTabelaFonte::FONCODIGO, x.Lista(QStringLiteral("BA/FONCODIGO_desde2020.jsonl")));
    if (ano < 2023)
        return;
    if (x.Vazio(QStringLiteral("select * from foninduso where foninduso = 9")))
        x.Tabela(TTabelaFonte::FONINDUSO, x.Lista(QStringLiteral("BA/FONINDUSO_desde2023.jsonl")));
    // From 2024 the groups are written again while 704 or 546 is missing too.
    if (x.FaltaAlgum(TTabelaFonte::FONGRUPO, ano < 2024 ? QStringList{QStringLiteral("605")}
                                                       : QStringList{QStringLiteral("605"), QStringLiteral("704"),
                                                                     QStringLiteral("546")}))
        x.Tabela(TTabelaFonte::FONGRUPO, x.Lista(QStringLiteral("BA/FONGRUPO_desde2023.jsonl")));
    // The probe code is in no list: the details are written on every call.
    if (x.Vazio(ano < 2025 ? QStringLiteral("SELECT * FROM FONRO WHERE FONRO = '7000' ")
                           : QStringLiteral("SELECT * FROM FONRO WHERE FONRO = '3030' ")))
        x.Tabela(TTabelaFonte::FONRO, x.Lista(QStringLiteral("BA/FONRO_desde2023.jsonl")));
}
