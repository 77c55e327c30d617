// The funding-source seed block of RN.
#include "checks/seed/BlocosFontes.h"
#include "checks/seed/TExecutorFontes.h"

// Runs the one branch that fits the exercise; before 2019 none does and nothing is written. There
// is no guard here, so an exception from one step leaves the function and the tables after it are
// not written.
void Fontes_RN(TExecutorFontes& x)
{
    using T = TTabelaFonte;
    const int ano = x.Ano();
    // Up to 2021 the use indicators are CE's two.
    const QString indicadores = ano <= 2021 ? QStringLiteral("CE/FONINDUSO_ate2021.jsonl")
                                            : QStringLiteral("RN/FONINDUSO_desde2022.jsonl");
    if (ano == 2019) {
        // The indicators have no probe in 2019 and 2020 and are written on every run; only the two
        // lists after them are conditional.
        x.Tabela(T::FONINDUSO, x.Lista(indicadores));
        if (x.Vazio(QStringLiteral("SELECT * FROM VINGRUPO WHERE VINGRUPO = '116' ")))
            x.Tabela(T::VINGRUPO, x.Lista(QStringLiteral("RN/VINGRUPO_2019.jsonl")));
        // Probed apart from the group: a base that has group 116 but not its code 040 still gets
        // the code list.
        if (x.Vazio(QStringLiteral("SELECT * FROM VINCODIGO WHERE VINGRUPO = '116' AND VINCODIGO = '040' ")))
            x.Tabela(T::VINCODIGO, x.Lista(QStringLiteral("RN/VINCODIGO_2019.jsonl")));
    } else if (ano == 2020) {
        x.Tabela(T::FONINDUSO, x.Lista(indicadores));
        // Groups are checked on 560 but codes on 210 under group 214, so either list can be
        // written without the other.
        if (x.Vazio(QStringLiteral("SELECT * FROM VINGRUPO WHERE VINGRUPO = '560' ")))
            x.Tabela(T::VINGRUPO, x.Lista(QStringLiteral("RN/VINGRUPO_2020.jsonl")));
        if (x.Vazio(QStringLiteral("SELECT * FROM VINCODIGO WHERE VINGRUPO = '214' AND VINCODIGO = '210' ")))
            x.Tabela(T::VINCODIGO, x.Lista(QStringLiteral("RN/VINCODIGO_2020.jsonl")));
    } else if (ano == 2021) {
        x.Tabela(T::FONINDUSO, x.Lista(indicadores), QString(), QStringLiteral("select * from foninduso "));
        // 2021 and 2022 have no probe at all: all three tables are written on every run.
        x.Tabela(T::FONGRUPO, x.Lista(QStringLiteral("RN/FONGRUPO_2021.jsonl")));
        x.Tabela(T::FONCODIGO, x.Lista(QStringLiteral("RN/FONCODIGO_2021.jsonl")));
    } else if (ano == 2022) {
        x.Tabela(T::FONINDUSO, x.Lista(indicadores), QString(), QStringLiteral("select * from foninduso "));
        x.Tabela(T::FONGRUPO, x.Lista(QStringLiteral("RN/FONGRUPO_2022.jsonl")));
        x.Tabela(T::FONCODIGO, x.Lista(QStringLiteral("RN/FONCODIGO_2022.jsonl")));
    } else if (ano == 2023) {
        // Group 605 alone decides for all three tables. Once it exists, the indicators and codes
        // are not written either, even if some are missing.
        if (x.Vazio(QStringLiteral("select fongrupo from fongrupo where fongrupo = '605' "))) {
            x.Tabela(T::FONINDUSO, x.Lista(indicadores), QString(), QStringLiteral("select * from foninduso "));
            x.Tabela(T::FONGRUPO, x.Lista(QStringLiteral("RN/FONGRUPO_2023.jsonl")));
            x.Tabela(T::FONCODIGO, x.Lista(QStringLiteral("RN/FONCODIGO_desde2023.jsonl")));
        }
    } else if (ano >= 2024) {
        const bool de2024 = ano == 2024;
        // From 2024 the groups and the codes are probed separately. In 2025, with 722 missing and
        // 2211 present, the indicators and groups are written and the codes are skipped.
        if (x.Vazio(de2024 ? QStringLiteral("select fongrupo from fongrupo where fongrupo = '721' ")
                           : QStringLiteral("select fongrupo from fongrupo where fongrupo = '722' "))) {
            x.Tabela(T::FONINDUSO, x.Lista(indicadores), QString(), QStringLiteral("select * from foninduso "));
            // 722 is not among the rows from 2025: written on every run.
            x.Tabela(T::FONGRUPO, x.Lista(de2024 ? QStringLiteral("RN/FONGRUPO_2024.jsonl")
                                                 : QStringLiteral("RN/FONGRUPO_desde2025.jsonl")));
        }
        // 3130 is not among the rows of 2024: written on every run.
        if (x.Vazio(de2024 ? QStringLiteral("select foncodigo from foncodigo where foncodigo = '3130' ")
                           : QStringLiteral("select foncodigo from foncodigo where foncodigo = '2211' ")))
            x.Tabela(T::FONCODIGO, x.Lista(QStringLiteral("RN/FONCODIGO_desde2023.jsonl")));
    }
}
