// Mato Grosso's funding-source seed, under one guard: up to 2018 (into an
// empty detail table, after deleting the codes nothing uses and renumbering
// the groups to three digits), 2019, 2020, 2023 and from 2024.
#include "checks/seed/ApoioFontes.h"
#include "checks/seed/BlocosFontes.h"

namespace MT_ {

// Writes a full set in the order usages, groups, codes, details. All four names are needed, as
// none of the tables can be left out.
void Listas(TExecutorFontes& x, const char* foninduso, const char* fongrupo, const char* foncodigo, const char* fonro)
{
    x.Tabela(TTabelaFonte::FONINDUSO, x.Lista(QString::fromLatin1(foninduso)));
    x.Tabela(TTabelaFonte::FONGRUPO, x.Lista(QString::fromLatin1(fongrupo)));
    x.Tabela(TTabelaFonte::FONCODIGO, x.Lista(QString::fromLatin1(foncodigo)));
    x.Tabela(TTabelaFonte::FONRO, x.Lista(QString::fromLatin1(fonro)));
}

void Ate2018(TExecutorFontes& x)
{
    // The whole detail table is counted, so a single row, whatever its code, keeps the lists of
    // this period from being written. The select has no condition of its own, hence the word
    // where.
    if (x.Conta(QStringLiteral("SELECT CAST(COUNT(FONRO) AS INTEGER) Q FROM FONRO  "), QStringLiteral("where")) != 0)
        return;
    // The exchange covers usages, groups and codes; the details are not part of it and follow on
    // their own.
    TrocaListas(x, {.foninduso = "MT/FONINDUSO_ate2018.jsonl",
                    .fongrupo = "MT/FONGRUPO_ate2018.jsonl",
                    .foncodigo = "MT/FONCODIGO_ate2018.jsonl",
                    .digitos = 3,
                    .tipoUm = true});
    // The details go in last, and they are what the probe counts. If an earlier step throws, the
    // table is still empty and the next call starts the whole set again.
    x.Tabela(TTabelaFonte::FONRO, x.Lista(QStringLiteral("MT/FONRO_ate2018.jsonl")));
}

} // namespace MT_

void Fontes_MT(TExecutorFontes& x)
{
    const int ano = x.Ano();
    x.ComGuarda(QStringLiteral("Ocorreram problemas na atualização das tabelas de FONTE E DESTINAÇÃO DE RECURSOS conforme "
                               "a tabela do APLIC.\rErro: "),
                [&] {
                    // 2021 and 2022 match none of the branches, so for them the guard runs and
                    // nothing is written.
                    if (ano <= 2018)
                        MT_::Ate2018(x);
                    else if (ano == 2019) {
                        // Number and description must both match; 021000 with another text brings
                        // the whole set in.
                        if (x.Vazio(QStringLiteral("SELECT * FROM FONRO WHERE FONRO = '021000' AND UPPER(DESCRICAO) = "
                                                   "'ATENÇÃO ESPECIALIZADA'")))
                            MT_::Listas(x, "MT/FONINDUSO_2019-2020.jsonl", "MT/FONGRUPO_2019-2020.jsonl",
                                        "MT/FONCODIGO_2019.jsonl", "MT/FONRO_2019.jsonl");
                    } else if (ano == 2020) {
                        // 2019 and 2020 share their usage and group lists, so those could not tell
                        // the two years apart. The probe looks at a code, whose list does change.
                        if (x.Vazio(QStringLiteral("SELECT * FROM FONCODIGO WHERE FONCODIGO = '37'  AND "
                                                   "UPPER(FONCODIGODESC) = 'TRANSFERÊNCIAS DA UNIÃO REFERENTE À CESSÃO "
                                                   "ONEROSA - PRÉ-SAL - LEI N. 13.885/2019'")))
                            MT_::Listas(x, "MT/FONINDUSO_2019-2020.jsonl", "MT/FONGRUPO_2019-2020.jsonl",
                                        "MT/FONCODIGO_2020.jsonl", "MT/FONRO_2020.jsonl");
                    } else if (ano == 2023) {
                        // One of the two codes missing, or stored with a description that begins
                        // differently, is enough to write all four lists. If 502 fails the test,
                        // 501 is not queried.
                        if (x.Vazio(QStringLiteral("SELECT * FROM FONCODIGO WHERE FONCODIGO = '502'  AND "
                                                   "UPPER(FONCODIGODESC) LIKE 'RECURSOS N%'")) ||
                            x.Vazio(QStringLiteral("SELECT * FROM FONCODIGO WHERE FONCODIGO = '501'  AND "
                                                   "UPPER(FONCODIGODESC) LIKE 'OUTROS RECURSOS N%'")))
                            MT_::Listas(x, "MT/FONINDUSO_desde2023.jsonl", "MT/FONGRUPO_desde2023.jsonl",
                                        "MT/FONCODIGO_2023.jsonl", "MT/FONRO_2023.jsonl");
                    } else if (ano >= 2024) {
                        // 546 is no detail code: the lists are written on every call.
                        if (x.Vazio(QStringLiteral("SELECT * FROM FONRO WHERE FONRO = '546' ")))
                            MT_::Listas(x, "MT/FONINDUSO_desde2023.jsonl", "MT/FONGRUPO_desde2023.jsonl",
                                        "MT/FONCODIGO_desde2024.jsonl", "MT/FONRO_desde2024.jsonl");
                    }
                });
}
