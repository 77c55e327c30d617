// Mato Grosso do Sul's funding-source seed, under one guard: 2019 to 2022
// in small probed steps, and from 2023.
#include "checks/seed/BlocosFontes.h"
#include "checks/seed/TExecutorFontes.h"

namespace MS_ {

void Desde2023(TExecutorFontes& x)
{
    const int ano = x.Ano();
    // All these years share one group list, but each looks for a different code: 605 in 2023, 720
    // in 2024, 546 in 2025 and 545 from 2026. A new exercise therefore writes the list again when
    // its own code is not there yet.
    const char* grupo = ano == 2023 ? "605" : ano == 2024 ? "720" : ano == 2025 ? "546" : "545";
    // The usages depend on the group probe: while the group is present, they are not written
    // either.
    if (x.FaltaAlgum(TTabelaFonte::FONGRUPO, {QString::fromLatin1(grupo)})) {
        x.Tabela(TTabelaFonte::FONINDUSO, x.Lista(QStringLiteral("MS/FONINDUSO_desde2023.jsonl")));
        x.Tabela(TTabelaFonte::FONGRUPO, x.Lista(QStringLiteral("MS/FONGRUPO_desde2023.jsonl")));
    }
    // The codes are probed apart from the groups, so either part can be completed alone.
    if (x.Vazio(QStringLiteral("select foncodigo from foncodigo where foncodigo = '1071' ")))
        x.Tabela(TTabelaFonte::FONCODIGO, x.Lista(ano <= 2024 ? QStringLiteral("MS/FONCODIGO_2023-2024.jsonl")
                                                              : QStringLiteral("MS/FONCODIGO_desde2025.jsonl")));
}

// Each step has its own probe and several write to the same code table, so a later probe sees what
// the earlier steps have just written.
void De2019A2022(TExecutorFontes& x)
{
    const int ano = x.Ano();
    // Either of the two groups is enough to skip the list; it is written only when both are
    // missing.
    if (x.Vazio(QStringLiteral("SELECT 1 FROM FONGRUPO WHERE FONGRUPO IN (1, 2)")))
        x.Tabela(TTabelaFonte::FONGRUPO, x.Lista(QStringLiteral("MS/FONGRUPO_2019-2022.jsonl")));
    if (ano == 2022 &&
        x.Vazio(QStringLiteral("SELECT 1 FROM FONCODIGO WHERE (FONCODIGO = '59') and upper(FONCODIGODESC) LIKE '%AGS%' ")))
        x.Tabela(TTabelaFonte::FONCODIGO, x.Lista(QStringLiteral("MS/FONCODIGO_2022.jsonl")));
    // Code 54 must also have this description. The same code with another text counts as missing
    // and brings the list in.
    if (x.Vazio(QStringLiteral("SELECT 1 FROM FONCODIGO WHERE  FONCODIGO = '54' AND  UPPER(FONCODIGODESC) = "
                               "'TRANSFERÊNCIAS FUNDO A FUNDO DE RECURSOS DO SUS PROVENIENTES DOS GOVERNOS MUNICIPAIS'")))
        x.Tabela(TTabelaFonte::FONCODIGO, x.Lista(QStringLiteral("MS/FONCODIGO_2019-2022.jsonl")));
    // Checked after the general list above, so it asks for what is still missing once that list
    // has had its turn.
    if (ano == 2020 && x.FaltaAlgum(TTabelaFonte::FONCODIGO, {QStringLiteral("07"), QStringLiteral("65"), QStringLiteral("68")}))
        x.Tabela(TTabelaFonte::FONCODIGO, x.Lista(QStringLiteral("MS/FONCODIGO_2020.jsonl")));
    if (ano == 2021 && x.Vazio(QStringLiteral("SELECT 1 FROM FONCODIGO WHERE (FONCODIGO = '18') AND (FONCODIGODESC = "
                                              "'Transferências do FUNDEB - Impostos 70%') ")))
        x.Tabela(TTabelaFonte::FONCODIGO, x.Lista(QStringLiteral("MS/FONCODIGO_2021.jsonl")));
    // Within this function the condition means 2019 or 2020, since Fontes_MS sends only 2019 to
    // 2022 here. The else branch is therefore 2021 and 2022.
    if (ano <= 2020) {
        if (x.FaltaAlgum(TTabelaFonte::VINGRUPO, {QStringLiteral("038"), QStringLiteral("075"), QStringLiteral("076")}))
            x.Tabela(TTabelaFonte::VINGRUPO, x.Lista(QStringLiteral("MS/VINGRUPO_2019-2020.jsonl")));
        // 2020 takes this second list on top of the one it shares with 2019. The string splits
        // into 21 group codes, and the list is written again if one of them is missing.
        if (ano == 2020 &&
            x.FaltaAlgum(TTabelaFonte::VINGRUPO,
                       QStringLiteral("083 084 085 086 087 111 121 211 212 310 311 312 331 332 333 334 335 336 337 338 339")
                           .split(QLatin1Char(' '))))
            x.Tabela(TTabelaFonte::VINGRUPO, x.Lista(QStringLiteral("MS/VINGRUPO_2020.jsonl")));
    } else if (x.Vazio(QStringLiteral("SELECT 1 FROM VINGRUPO WHERE (VINGRUPO = '036') AND (VINGRUPONOME = "
                                      "'Remuneração de Depósit Banc - FUNDEB 70%') "))) {
        x.Tabela(TTabelaFonte::VINGRUPO, x.Lista(QStringLiteral("MS/VINGRUPO_2021-2022.jsonl")));
    }
}

} // namespace MS_

void Fontes_MS(TExecutorFontes& x)
{
    const int ano = x.Ano();
    // Earlier exercises leave before the guard is entered.
    if (ano < 2019)
        return;
    x.ComGuarda(QStringLiteral("Ocorreram problemas na atualização das tabelas de FONTE/DESTINAÇÃO DE RECURSOS de acordo "
                               "com a tabela disponibilizada pelo SICOM.\rErro: "),
                [&] {
                    if (ano >= 2023)
                        MS_::Desde2023(x);
                    else
                        MS_::De2019A2022(x);
                });
}
