// Maranhão's funding-source seed, one set per exercise from 2018, under one
// guard. 2018 first repairs the expense accounts whose source no longer
// matches their detail rows, deletes the codes nothing uses and renumbers
// the groups without leading zeros.
#include "checks/seed/ApoioFontes.h"
#include "checks/seed/BlocosFontes.h"

namespace MA_ {

// One row per range of exercises, with both ends included. A null list name means that the table
// is not written for that range. The probe and the group list have no such option: both are used
// without a null test, so each row must give them.
struct TAnoMA {
    int de, ate;
    const char* sonda; // count probe; empty: computed from the list (2021)
    const char* foninduso;
    const char* fongrupo;
    const char* foncodigo;
    const char* fonro;
};

// The ranges must not overlap, because the loop goes on after writing a row's lists and would then
// process a second match too. 9999 leaves the last range open, and an exercise before 2018 matches
// no row, so nothing is written for it.
const TAnoMA kAnos[] = {
    {2018, 2018, "SELECT CAST(COUNT(FONCODIGO) AS INTEGER) Q FROM FONCODIGO WHERE FONCODIGO='90'", nullptr,
     "MA/FONGRUPO_2018-2019.jsonl", "MA/FONCODIGO_2018.jsonl", "MA/FONRO_2018.jsonl"},
    {2019, 2019,
     "SELECT CAST(COUNT(FONCODIGO) AS INTEGER) Q FROM FONCODIGO WHERE FONCODIGO='35' AND UPPER(FONCODIGODESC) LIKE "
     "'%CESSÃO ONEROSA DO BÔNUS DE ASSINATURA DO PRÉ-SAL%'  ",
     nullptr, "MA/FONGRUPO_2018-2019.jsonl", "MA/FONCODIGO_2019.jsonl", "MA/FONRO_2019.jsonl"},
    {2020, 2020,
     "SELECT CAST(COUNT(FONRO) AS INTEGER) Q FROM FONRO WHERE FONRO=135000000 AND UPPER(DESCRICAO) = 'CESSÃO ONEROSA "
     "DO BÔNUS DE ASSINATURA DO PRÉ-SAL'  AND (EXISTS(SELECT 1 FROM FONCODIGO WHERE FONCODIGO = 35))",
     nullptr, "MA/FONGRUPO_2020-2021.jsonl", "MA/FONCODIGO_2020-2021.jsonl", "MA/FONRO_2020.jsonl"},
    {2021, 2021, "", nullptr, "MA/FONGRUPO_2020-2021.jsonl", "MA/FONCODIGO_2020-2021.jsonl", "MA/FONRO_2021.jsonl"},
    {2022, 2022,
     "SELECT CAST(COUNT(FONGRUPO) AS INTEGER) Q FROM FONGRUPO WHERE FONGRUPO='717' AND UPPER(FONGRUPODESC) like "
     "'%FINANCEIRA%' ",
     "MA/FONINDUSO_desde2022.jsonl", "MA/FONGRUPO_2022.jsonl", nullptr, nullptr},
    {2023, 2023, "SELECT CAST(COUNT(FONGRUPO) AS INTEGER) Q FROM FONGRUPO WHERE FONGRUPO='605' ",
     "MA/FONINDUSO_desde2022.jsonl", "MA/FONGRUPO_2023.jsonl", nullptr, nullptr},
    {2024, 2024, "SELECT CAST(COUNT(FONGRUPO) AS INTEGER) Q FROM FONGRUPO WHERE FONGRUPO='721' ",
     "MA/FONINDUSO_desde2022.jsonl", "MA/FONGRUPO_desde2024.jsonl", nullptr, nullptr},
    {2025, 2025, "SELECT CAST(COUNT(FONGRUPO) AS INTEGER) Q FROM FONGRUPO WHERE FONGRUPO='762' ",
     "MA/FONINDUSO_desde2022.jsonl", "MA/FONGRUPO_desde2024.jsonl", nullptr, nullptr},
    {2026, 9999, "SELECT CAST(COUNT(FONGRUPO) AS INTEGER) Q FROM FONGRUPO WHERE FONGRUPO='863' ",
     "MA/FONINDUSO_desde2022.jsonl", "MA/FONGRUPO_desde2024.jsonl", nullptr, nullptr},
};

// The 2021 probe: detail 1118 with the description the list gives it.
QString Sonda2021(const TListaFontes& detalhes)
{
    // The description is put in capitals to match the UPPER in the query, and its quotes are
    // doubled so that they do not end the SQL literal: d'água becomes D''ÁGUA. If the list had
    // 1118 twice, the last one would count.
    QString texto;
    for (const TLinhaFonte& r : detalhes.linhas)
        if (r.Texto(0) == QLatin1String("1118"))
            texto = r.Texto(1).toUpper().replace(QLatin1Char('\''), QStringLiteral("''"));
    // Because the text is compared as well as the number, a stored 1118 with another description
    // counts as zero and the lists are written.
    return QStringLiteral("SELECT CAST(COUNT(FONRO) AS INTEGER) Q FROM FONRO WHERE FONRO=1118 AND UPPER(DESCRICAO) = '%1'")
        .arg(texto);
}

// Expense accounts whose group, code or detail is none of their detail rows'
// take their first detail row's, then the unused codes go.
void Repara2018(TExecutorFontes& x, const TListaFontes& grupos, const TListaFontes& codigos, const TListaFontes& detalhes)
{
    // Each column is repaired by its own UPDATE, and arg puts the column name at every %1. IS NOT
    // DISTINCT FROM treats two null DB values as equal, where a plain = would leave those accounts
    // out. The DB filter is joined on after arg has run, so its text is not searched for markers.
    for (const char* coluna : {"FONGRUPO", "FONCODIGO", "FONRO"})
        // An account without detail rows keeps its own: there is nothing to take.
        x.Executa(QStringLiteral("UPDATE DESCON  SET %1=(SELECT FIRST 1 DT.%1 FROM DESCON_DETALHE DT WHERE "
                                 "DT.CONTA=DESCON.CONTA AND DT.DB IS NOT DISTINCT FROM DESCON.DB) where DESCON.%1 NOT IN "
                                 "(SELECT %1 FROM DESCON_DETALHE D WHERE D.CONTA=DESCON.CONTA AND D.DB IS NOT DISTINCT "
                                 "FROM DESCON.DB) AND EXISTS (SELECT 1 FROM DESCON_DETALHE E WHERE E.CONTA=DESCON.CONTA "
                                 "AND E.DB IS NOT DISTINCT FROM DESCON.DB) ")
                      .arg(QString::fromLatin1(coluna)) +
                  x.FiltroDB(QStringLiteral("AND")));
    // These deletions come after the updates, so they see the accounts with their repaired codes.
    // Each table is compared with its own 2018 list.
    ApagaSemUsoForaDasListas(x, TTabelaFonte::FONGRUPO, {&grupos});
    ApagaSemUsoForaDasListas(x, TTabelaFonte::FONCODIGO, {&codigos});
    ApagaSemUsoForaDasListas(x, TTabelaFonte::FONRO, {&detalhes});
    // Renumbering happens before Fontes_MA writes the group list, so the list meets groups already
    // in the short form, 1 instead of 01.
    x.Renumera(TTabelaFonte::FONGRUPO, 1);
    GruposSemTipoTipoUm(x);
}

} // namespace MA_

void Fontes_MA(TExecutorFontes& x)
{
    const int ano = x.Ano();
    x.ComGuarda(QStringLiteral("Ocorreram problemas na atualização da tabela de FONTE DE RECURSO de acordo com a tabela do "
                               "TCE-MA em conformidade com PORTARIA Nº 1107, DE 05 DE SETEMBRO DE 2018!\r\rERRO:"),
                [&] {
                    for (const MA_::TAnoMA& a : MA_::kAnos) {
                        if (ano < a.de || ano > a.ate)
                            continue;
                        // A null name gives an empty list, so the rows of kAnos can leave tables
                        // out without a special case here.
                        auto lista = [&](const char* nome) {
                            return nome ? x.Lista(QString::fromLatin1(nome)) : TListaFontes();
                        };
                        // The lists are loaded before the probe and before any change. The 2021
                        // probe is built from the details, and a list that throws while loading
                        // does so with the tables still untouched.
                        const TListaFontes usos = lista(a.foninduso), grupos = lista(a.fongrupo),
                                           codigos = lista(a.foncodigo), detalhes = lista(a.fonro);
                        // Testing the first character tells the empty probe of 2021 from the
                        // others. The probes contain accented text such as CESSÃO, so they are
                        // read as UTF-8; Latin-1 would garble them and they would not match.
                        const QString sonda = *a.sonda ? QString::fromUtf8(a.sonda) : MA_::Sonda2021(detalhes);
                        // The return leaves the whole guarded block, not just this row. In 2023,
                        // one group 605 in the table is enough for nothing to be written.
                        if (x.Conta(sonda) != 0)
                            return;
                        if (ano == 2018)
                            MA_::Repara2018(x, grupos, codigos, detalhes);
                        // The name is tested rather than the list, so that Tabela is not handed an
                        // empty list for a table the row leaves out. From 2022 only usages and
                        // groups are written; up to 2021 it is groups, codes and details.
                        if (a.foninduso)
                            x.Tabela(TTabelaFonte::FONINDUSO, usos);
                        x.Tabela(TTabelaFonte::FONGRUPO, grupos);
                        if (a.foncodigo)
                            x.Tabela(TTabelaFonte::FONCODIGO, codigos);
                        if (a.fonro)
                            x.Tabela(TTabelaFonte::FONRO, detalhes);
                    }
                });
}
