// Rio Grande do Sul's funding-source seed of 2023, 2024 and from 2025. No
// guard of its own: a failure ends the routine.
#include "checks/seed/BlocosFontes.h"
#include "checks/seed/TExecutorFontes.h"

namespace RS_ {

void Grupos(TExecutorFontes& x)
{
    x.Tabela(TTabelaFonte::FONGRUPO, x.Lista(QStringLiteral("RS/FONGRUPO_2023-2024.jsonl")));
    x.Tabela(TTabelaFonte::FONCODIGO, x.Lista(QStringLiteral("RS/FONCODIGO_2023-2024.jsonl")));
}

} // namespace RS_

void Fontes_RS(TExecutorFontes& x)
{
    const int ano = x.Ano();
    if (ano == 2023) {
        if (x.FaltaAlgum(TTabelaFonte::FONCODIGO, {QStringLiteral("0502"), QStringLiteral("0605")})) {
            RS_::Grupos(x);
            x.Tabela(TTabelaFonte::FONRO, x.Lista(QStringLiteral("RS/FONRO_2023.jsonl")));
        }
    } else if (ano == 2024) {
        // Neither 0546 nor 0999 nor the detail 3130 is written: both parts
        // run again on every call.
        if (x.FaltaAlgum(TTabelaFonte::FONCODIGO, {QStringLiteral("0546"), QStringLiteral("0999")}))
            RS_::Grupos(x);
        if (x.Vazio(QStringLiteral("select fonro from fonro where fonro = '3130' ")))
            x.Tabela(TTabelaFonte::FONRO, x.Lista(QStringLiteral("RS/FONRO_2024.jsonl")));
    } else if (ano >= 2025) {
        if (!x.Vazio(QStringLiteral("SELECT FONCODIGO FROM FONCODIGO WHERE FONCODIGO = '1546' ")))
            return;
        // The codes of the old four-digit list that nothing uses give way to the new ones.
        x.ApagaSemUso(TTabelaFonte::FONCODIGO, QStringLiteral("SUBSTRING(FONCODIGO FROM 1 FOR 1) = '0'"));
        x.Tabela(TTabelaFonte::FONCODIGO, x.Lista(QStringLiteral("RS/FONCODIGO_desde2025.jsonl")));
    }
}
