// The funding-source seed block of TO, from 2022: indicators, groups, codes
// and the detail 0, each behind its own probe, under a guard of its own.
#include "checks/seed/BlocosFontes.h"
#include "checks/seed/TExecutorFontes.h"

// Each table has its own probe, so a base that lacks only one table's codes gets only that list.
// The four steps share one guard: a step that raises also undoes the ones before it and skips the
// rest, while the caller goes on.
void Fontes_TO(TExecutorFontes& x)
{
    const int ano = x.Ano();
    if (ano < 2022)
        return;
    x.ComGuarda(
        QStringLiteral("Ocorreram problemas na atualização da tabela de FONTE DE RECURSO de acordo com o SICAP ") +
            QString::number(ano) + QStringLiteral("! \r\rERRO:"),
        [&] {
            // The probe compares the description too, so a base holding code 9 under another text
            // still gets the list.
            if (x.Vazio(QStringLiteral(
                    "select * from foninduso where foninduso = 9 and descricao = 'Recursos Condicionados' ")))
                x.Tabela(TTabelaFonte::FONINDUSO, x.Lista(QStringLiteral("TO/FONINDUSO_desde2022.jsonl")));

            // Part of the file name below: 2023 reads TO/FONGRUPO_2023-2024.jsonl.
            const QString faixa = ano == 2022 ? QStringLiteral("2022")
                : ano <= 2024                 ? QStringLiteral("2023-2024")
                                              : QStringLiteral("desde2025");
            // These codes must be in the list of the same span; otherwise the probe stays true and
            // each run writes the whole table again.
            const QStringList grupos = ano == 2022 ? QStringList{QStringLiteral("500")}
                : ano <= 2024                      ? QStringList{QStringLiteral("604")}
                                                   : QStringList{QStringLiteral("546"), QStringLiteral("804")};
            if (x.FaltaAlgum(TTabelaFonte::FONGRUPO, grupos))
                x.Tabela(TTabelaFonte::FONGRUPO, x.Lista(QStringLiteral("TO/FONGRUPO_%1.jsonl").arg(faixa)));

            const QStringList codigos = ano <= 2024
                ? QStringList{QStringLiteral("9020")}
                : QStringList{QStringLiteral("3130"), QStringLiteral("2301"), QStringLiteral("5001")};
            if (x.FaltaAlgum(TTabelaFonte::FONCODIGO, codigos))
                x.Tabela(TTabelaFonte::FONCODIGO, x.Lista(QStringLiteral("TO/FONCODIGO_%1.jsonl").arg(faixa)));

            if (x.Vazio(QStringLiteral("select * from fonro where fonro = 0 ")))
                x.Tabela(TTabelaFonte::FONRO, x.Lista(QStringLiteral("TO/FONRO_desde2022.jsonl")));
        });
}
