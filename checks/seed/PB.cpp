// The funding-source seed block of PB: from 2022 the indicators, groups,
// codes, the detail 0000 and the application groups; before, groups and
// codes only. No guard of its own: a failure ends the routine.
#include "checks/seed/BlocosFontes.h"
#include "checks/seed/TExecutorFontes.h"

namespace PB_ {

void Grupos(TExecutorFontes& x)
{
    const int ano = x.Ano();
    const QString lista = ano >= 2026 ? QStringLiteral("desde2026") : QString::number(ano);
    x.Tabela(TTabelaFonte::FONGRUPO, x.Lista(QStringLiteral("PB/FONGRUPO_%1.jsonl").arg(lista)));
}

void Indicadores(TExecutorFontes& x)
{
    x.Tabela(TTabelaFonte::FONINDUSO, x.Lista(QStringLiteral("PB/FONINDUSO_desde2022.jsonl")));
}

void Codigos(TExecutorFontes& x)
{
    const int ano = x.Ano();
    const QString lista = ano >= 2026 ? QStringLiteral("desde2026")
        : ano == 2023 || ano == 2024  ? QStringLiteral("2023-2024")
                                      : QString::number(ano);
    x.Tabela(TTabelaFonte::FONCODIGO, x.Lista(QStringLiteral("PB/FONCODIGO_%1.jsonl").arg(lista)));
}

// The detail 0000 and the application groups.
void DetalheEAplicacao(TExecutorFontes& x)
{
    x.Tabela(TTabelaFonte::FONRO, x.Lista(QStringLiteral("PB/FONRO_desde2022.jsonl")));
    x.Tabela(TTabelaFonte::VINGRUPO, x.Lista(QStringLiteral("PB/VINGRUPO_desde2022.jsonl")));
}

} // namespace PB_

void Fontes_PB(TExecutorFontes& x)
{
    const int ano = x.Ano();
    if (ano < 2018)
        return;
    if (ano <= 2021) {
        x.Tabela(TTabelaFonte::FONGRUPO, x.Lista(QStringLiteral("PB/FONGRUPO_2018-2021.jsonl")));
        x.Tabela(TTabelaFonte::FONCODIGO,
                 x.Lista(ano <= 2019 ? QStringLiteral("PB/FONCODIGO_2018-2019.jsonl")
                                     : QStringLiteral("PB/FONCODIGO_2020-2021.jsonl")));
        return;
    }
    if (ano == 2023 && !x.Vazio(QStringLiteral("SELECT first 1 FONGRUPO FROM FONGRUPO WHERE FONGRUPO = '605' ")))
        return;
    // From 2024 each half has its own probe; their codes come only in 2026,
    // so 2024 and 2025 write again on every call.
    const bool desde2024 = ano >= 2024;
    if (!desde2024 || x.Vazio(QStringLiteral("SELECT first 1 FONGRUPO FROM FONGRUPO WHERE FONGRUPO = '863' "))) {
        PB_::Indicadores(x);
        PB_::Grupos(x);
    }
    if (!desde2024 || x.Vazio(QStringLiteral("select foncodigo from foncodigo where foncodigo = '1072' "))) {
        PB_::Codigos(x);
        PB_::DetalheEAplicacao(x);
    }
}
