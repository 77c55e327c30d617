// The funding-source seed block of CE.
#include "checks/seed/BlocosFontes.h"
#include "checks/seed/TExecutorFontes.h"

namespace CE_ {

// The detail codes of the previous exercises: the current ones with first
// digit 2 and the suffix after their text.
TListaFontes comAnteriores(const TListaFontes& l, const QString& sufixo)
{
    // The list itself holds only the codes that begin with 1. Going by the rule above, 1500000000
    // goes in together with 2500000000, the second one carrying the suffix.
    return l.ComGemeas(QLatin1Char('1'), QLatin1Char('2'), sufixo);
}

} // namespace CE_

// Nothing here catches an exception, so a step that throws leaves the steps after it undone.
void Fontes_CE(TExecutorFontes& x)
{
    using T = TTabelaFonte;
    const int ano = x.Ano();
    // 2019 has to be tested before the next branch, whose ano <= 2021 would also take it and write
    // the lists of the years around it.
    if (ano == 2019) {
        x.Tabela(T::FONINDUSO, x.Lista(QStringLiteral("CE/FONINDUSO_ate2021.jsonl")));
        // Group 116 is not in the list: written on every run.
        if (x.Vazio(QStringLiteral("SELECT * FROM VINGRUPO WHERE VINGRUPO = '116'")))
            x.Tabela(T::VINGRUPO, x.Lista(QStringLiteral("CE/VINGRUPO_2019.jsonl")));
        if (x.Vazio(QStringLiteral("SELECT * FROM VINCODIGO WHERE VINGRUPO = '116' AND VINCODIGO = '040' ")))
            x.Tabela(T::VINCODIGO, x.Lista(QStringLiteral("CE/VINCODIGO_2019.jsonl")));
        // 2019 is the one exercise whose detail list goes in as it stands, without the twins that
        // comAnteriores adds in the other branches.
        if (x.Vazio(QStringLiteral("SELECT * FROM FONRO WHERE FONRO = 1990000003 ")))
            x.Tabela(T::FONRO, x.Lista(QStringLiteral("CE/FONRO_2019.jsonl")));
    } else if (ano <= 2021) {
        // Reached for 2018 and earlier, 2020 and 2021. The usage list has no probe and is written
        // on each call.
        x.Tabela(T::FONINDUSO, x.Lista(QStringLiteral("CE/FONINDUSO_ate2021.jsonl")));
        if (x.Vazio(QStringLiteral("SELECT * FROM VINGRUPO WHERE VINGRUPO = '971'")))
            x.Tabela(T::VINGRUPO, x.Lista(QStringLiteral("CE/VINGRUPO_ate2018_2020-2021.jsonl")));
        // The probe looks at a current code only. The twins are written by the same call, so their
        // absence alone does not bring the list back.
        if (x.Vazio(QStringLiteral("SELECT * FROM FONRO WHERE FONRO = 1971000000 ")))
            x.Tabela(T::FONRO, CE_::comAnteriores(x.Lista(QStringLiteral("CE/FONRO_ate2018_2020-2021.jsonl")),
                                                  QStringLiteral("-Exerc.Ant.")));
    } else if (ano == 2022) {
        // Details and groups have separate probes, so a database that holds one of the two lists
        // still receives the other.
        if (x.Vazio(QStringLiteral("SELECT * FROM FONRO WHERE FONRO = 1500000000 ")))
            x.Tabela(T::FONRO, CE_::comAnteriores(x.Lista(QStringLiteral("CE/FONRO_2022.jsonl")),
                                                  QStringLiteral("-Exerc. Anter.")));
        if (x.Vazio(QStringLiteral("select * from fongrupo where fongrupo = '500' ")))
            x.Tabela(T::FONGRUPO, x.Lista(QStringLiteral("CE/FONGRUPO_2022.jsonl")), QString(),
                     QStringLiteral("select * from fongrupo "));
    } else {
        // This branch has no upper limit: 2023 and every later exercise share these lists.
        if (x.Vazio(QStringLiteral("SELECT * FROM FONRO WHERE FONRO = 1502000000 ")))
            x.Tabela(T::FONRO, CE_::comAnteriores(x.Lista(QStringLiteral("CE/FONRO_desde2023.jsonl")),
                                                  QStringLiteral("-Exerc. Anter.")));
        if (x.Vazio(QStringLiteral("select * from fongrupo where fongrupo = '803' ")))
            x.Tabela(T::FONGRUPO, x.Lista(QStringLiteral("CE/FONGRUPO_desde2023.jsonl")), QString(),
                     QStringLiteral("select * from fongrupo "));
    }
}
