// Rondônia's funding-source seed of 2022, 2023 and from 2024, under one
// guard. Each exercise first deletes the codes nothing uses.
#include "checks/seed/ApoioFontes.h"
#include "checks/seed/BlocosFontes.h"

namespace RO_ {

// Counts the rows with exactly this code; a result of 0 is what lets Fontes_RO call TrocaListas.
int Ocorrencias(TExecutorFontes& x, const char* codigo)
{
    return x.Conta(QStringLiteral("SELECT COUNT(0) Ocorrencias FROM foncodigo WHERE foncodigo = '%1'")
                       .arg(QString::fromLatin1(codigo)));
}

} // namespace RO_

void Fontes_RO(TExecutorFontes& x)
{
    const int ano = x.Ano();
    if (ano < 2022)
        return;
    // One guard spans the whole exercise: if TrocaListas throws, the lambda ends there and the
    // detail step after it does not run.
    x.ComGuarda(
        QStringLiteral("Ocorreram problemas na atualização da tabela de FONTE DE RECURSO e CODIGO DE APLICAÇÃO de acordo "
                       "com o SIGAP! \r\rERRO:"),
        [&] {
            // The probe code follows the exercise: 722 in 2024, 546 in 2025, 863 from 2026.
            if (ano >= 2024) {
                // 722 and 863 are in no list: in 2024 and from 2026 this runs on every call.
                if (RO_::Ocorrencias(x, ano == 2024 ? "722" : ano == 2025 ? "546" : "863") == 0)
                    TrocaListas(x, {.foninduso = "RO/FONINDUSO_desde2024.jsonl",
                                    .fongrupo = "RO/FONGRUPO_desde2022.jsonl",
                                    .foncodigo = "RO/FONCODIGO_desde2024.jsonl",
                                    .fonroApagado = "RO/FONRO_desde2024.jsonl"});
                // From 2024 the details have a probe of their own, so they can be written even
                // when TrocaListas was not called. It runs second and therefore sees the table as
                // that call left it.
                if (x.Vazio(ano <= 2025 ? QStringLiteral("select fonro from fonro where fonro = '3130' ")
                                        : QStringLiteral("select fonro from fonro where fonro = '1071' ")))
                    x.Tabela(TTabelaFonte::FONRO, x.Lista(QStringLiteral("RO/FONRO_desde2024.jsonl")));
            } else if (RO_::Ocorrencias(x, ano == 2023 ? "721" : "604") == 0) {
                // The same list goes to TrocaListas and to Tabela, so both must use this one
                // variable. Here a single probe covers everything: with 721 present in 2023, no
                // table is touched.
                const char* detalhes = ano == 2023 ? "RO/FONRO_2023.jsonl" : "RO/FONRO_2022.jsonl";
                TrocaListas(x, {.foninduso = "RO/FONINDUSO_2022-2023.jsonl",
                                .fongrupo = "RO/FONGRUPO_desde2022.jsonl",
                                .foncodigo = ano == 2023 ? "RO/FONCODIGO_2023.jsonl" : "RO/FONCODIGO_2022.jsonl",
                                .fonroApagado = detalhes});
                x.Tabela(TTabelaFonte::FONRO, x.Lista(QString::fromLatin1(detalhes)));
            }
        });
}
