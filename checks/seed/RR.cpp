// The funding-source seed block of RR.
#include "checks/seed/BlocosFontes.h"
#include "checks/seed/TExecutorFontes.h"

namespace RR_ {

// The detail codes of the five exercises before, after the current one's.
TListaFontes comExerciciosAnteriores(TListaFontes l, int ano)
{
    // For 2021 this appends 2020, 2019, 2018, 2017 and 2016, in that order, each year serving as
    // the code and as part of the name.
    for (int i = 1; i <= 5; ++i) {
        const QString n = QString::number(ano - i);
        l.Linha({n, QStringLiteral("Recursos de ") + n + QStringLiteral(" Não Comprometidos (Livres)")});
    }
    // The list came in by value, so the rows were added to this function's own copy.
    return l;
}

// The detail and application-group steps of 2022 on.
void detalhesEGrupos(TExecutorFontes& x)
{
    x.Tabela(TTabelaFonte::FONRO, x.Lista(QStringLiteral("RR/FONRO_desde2019.jsonl")));
    x.Tabela(TTabelaFonte::VINGRUPO, x.Lista(QStringLiteral("RR/VINGRUPO_desde2022.jsonl")));
}

} // namespace RR_

void Fontes_RR(TExecutorFontes& x)
{
    using T = TTabelaFonte;
    const int ano = x.Ano();
    // From 2022 the use indicators are RN's three.
    const QString indicadores = QStringLiteral("RN/FONINDUSO_desde2022.jsonl");
    if (ano >= 2023) {
        // 2023 and 2024 look for 605, 2025 for 762, and 2026 onwards for 863.
        const QString sonda = ano >= 2026   ? QStringLiteral("863")
                              : ano == 2025 ? QStringLiteral("762")
                                            : QStringLiteral("605");
        if (x.Vazio(QStringLiteral("select fongrupo from fongrupo where fongrupo = '") + sonda + QStringLiteral("' "))) {
            x.Tabela(T::FONINDUSO, x.Lista(indicadores));
            x.Tabela(T::FONGRUPO, x.Lista(QStringLiteral("RR/FONGRUPO_desde2023.jsonl")));
        }
        // 3140 is written only from 2025: before, these run on every call.
        if (x.Vazio(QStringLiteral("select foncodigo from foncodigo where foncodigo = '3140' "))) {
            // Code 3140 also decides for the details and application groups, which have no probe
            // of their own. The group probe above has no say in this step.
            x.Tabela(T::FONCODIGO, x.Lista(QStringLiteral("RR/FONCODIGO_desde2023.jsonl")));
            RR_::detalhesEGrupos(x);
        }
    } else if (ano == 2022) {
        // In 2022 group 715 alone decides for all five tables: if it is there, none is written.
        if (x.Vazio(QStringLiteral("SELECT FONGRUPO FROM FONGRUPO WHERE FONGRUPO = '715' "))) {
            x.Tabela(T::FONINDUSO, x.Lista(indicadores));
            x.Tabela(T::FONGRUPO, x.Lista(QStringLiteral("RR/FONGRUPO_2022.jsonl")));
            x.Tabela(T::FONCODIGO, x.Lista(QStringLiteral("RR/FONCODIGO_2022.jsonl")));
            RR_::detalhesEGrupos(x);
        }
    } else if (ano >= 2019) {
        // 2019 to 2021 have no probe, so the three tables are written on every run.
        x.Tabela(T::FONINDUSO, x.Lista(QStringLiteral("RR/FONINDUSO_2019-2021.jsonl")));
        // The same detail file serves from 2022 on, but only these exercises add the five earlier
        // years to it.
        x.Tabela(T::FONRO, RR_::comExerciciosAnteriores(x.Lista(QStringLiteral("RR/FONRO_desde2019.jsonl")), ano));
        x.Tabela(T::FONGRUPO, x.Lista(ano == 2021 ? QStringLiteral("RR/FONGRUPO_2021.jsonl")
                                                  : QStringLiteral("RR/FONGRUPO_2019-2020.jsonl")));
    } else if (ano == 2018) {
        // 2018 writes the groups alone, without a probe; earlier exercises match no branch.
        x.Tabela(T::FONGRUPO, x.Lista(QStringLiteral("RR/FONGRUPO_2018.jsonl")));
    }
}
