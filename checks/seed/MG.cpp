// Minas Gerais' funding-source seed, one guard for every exercise: the old
// lists up to 2022 (unused codes deleted, groups renumbered to two digits)
// and the new ones from 2023.
#include "checks/seed/BlocosFontes.h"
#include "checks/seed/ApoioFontes.h"

namespace MG_ {

void Ate2022(TExecutorFontes& x)
{
    const int ano = x.Ano();
    // Up to 2019 this group is written on every call, whatever the probe finds.
    if (ano <= 2019)
        x.Tabela(TTabelaFonte::VINGRUPO, x.Lista(QStringLiteral("MG/VINGRUPO_060_ate2019.jsonl")));
    const QString sonda =
        ano <= 2019  ? QStringLiteral("SELECT CAST(COUNT(FONGRUPO) AS INTEGER) Q FROM FONGRUPO WHERE FONGRUPO='23' ")
        : ano == 2020 ? QStringLiteral("SELECT CAST(COUNT(VINGRUPO) AS INTEGER) Q FROM VINGRUPO WHERE VINGRUPO='062' ")
        : ano == 2021 ? QStringLiteral("SELECT CAST(COUNT(VINGRUPO) AS INTEGER) Q FROM VINGRUPO WHERE VINGRUPO='030' ")
                      : QStringLiteral("SELECT CAST(COUNT(VINGRUPO) AS INTEGER) Q FROM VINGRUPO WHERE VINGRUPO='034' ");
    if (x.Conta(sonda) != 0)
        return;
    TrocaListas(x, {.foninduso = "MG/FONINDUSO_ate2022.jsonl",
                    .fongrupo = "MG/FONGRUPO_ate2022.jsonl",
                    .foncodigo = "MG/FONCODIGO_ate2022.jsonl",
                    .digitos = 2});
    // With group 088 in use every unused code goes, otherwise only the
    // seed's own; a failure here leaves the codes as they are.
    try {
        const bool grupo088 =
            x.Conta(QStringLiteral("SELECT CAST(COUNT(VINCODIGO) AS INTEGER) Q FROM VINCODIGO WHERE VINGRUPO='088' ")) > 0;
        x.ApagaSemUso(TTabelaFonte::VINCODIGO, grupo088 ? QString() : QStringLiteral("PADRAO='S'"));
    } catch (const std::exception&) {
    }
    x.ApagaSemUso(TTabelaFonte::VINGRUPO);
    x.Tabela(TTabelaFonte::VINGRUPO, x.Lista(ano <= 2019   ? QStringLiteral("MG/VINGRUPO_ate2019.jsonl")
                                             : ano == 2020 ? QStringLiteral("MG/VINGRUPO_2020.jsonl")
                                             : ano == 2021 ? QStringLiteral("MG/VINGRUPO_2021.jsonl")
                                                           : QStringLiteral("MG/VINGRUPO_2022.jsonl")));
}

void Desde2023(TExecutorFontes& x)
{
    const QString sondas[] = {
        x.Ano() <= 2024 ? QStringLiteral("select * from FONRO where FONRO = '1010' ")
                        : QStringLiteral("select * from FONRO where FONRO = '1071' "),
        QStringLiteral("select FONGRUPO from FONGRUPO where FONGRUPO = '546' "),
        QStringLiteral("select * from FONCODIGO where FONCODIGO = '030' "),
        QStringLiteral("select * from FONCODIGO where FONCODIGO = '059' "),
    };
    // The chain stops at the first code missing; with all of them the lists are there.
    if (std::none_of(std::begin(sondas), std::end(sondas), [&](const QString& s) { return x.Vazio(s); }))
        return;
    x.Tabela(TTabelaFonte::FONINDUSO, x.Lista(QStringLiteral("MG/FONINDUSO_desde2023.jsonl")));
    x.Tabela(TTabelaFonte::FONGRUPO, x.Lista(QStringLiteral("MG/FONGRUPO_desde2023.jsonl")));
    x.Tabela(TTabelaFonte::FONCODIGO, x.Lista(QStringLiteral("MG/FONCODIGO_desde2023.jsonl")));
    x.Tabela(TTabelaFonte::FONRO, x.Lista(QStringLiteral("MG/FONRO_desde2023.jsonl")));
    x.Tabela(TTabelaFonte::VINGRUPO, x.Lista(QStringLiteral("MG/VINGRUPO_desde2023.jsonl")));
}

} // namespace MG_

void Fontes_MG(TExecutorFontes& x)
{
    x.ComGuarda(QStringLiteral("Ocorreram problemas na atualização da tabela de FONTE DE RECURSO e CODIGO DE APLICAÇÃO "
                               "de acordo com o SICOM! \r\rERRO:"),
                [&] {
                    if (x.Ano() <= 2022)
                        MG_::Ate2022(x);
                    else
                        MG_::Desde2023(x);
                });
}
