// The seed lists and blocks of CE, RN and RR: the row counts and the
// differences between exercises the court's lists state, the quoted texts
// byte for byte, the lists still waiting for texts, and each block run twice
// on a client base of its state (the second run changes nothing).
#include "checks/tests/FixturaFontes.h"

#include <set>

namespace FontesCERNRRTest_ {

using Fontes = FixturaFontes_::Fontes;

// Loads a list by its resource name and keeps the rows valid in the exercise. The year matters
// even within one file: RN/FONCODIGO_desde2023.jsonl gives 21 rows for 2023 and 40 for 2025.
TListaFontes lista(const char* nome, int ano) { return TListaFontes::DoRecurso(QString::fromLatin1(nome)).DoAno(ano); }

// Collects the first value of each row. Repeated codes collapse into one, so the size of the set
// can be below the row count. In VINCODIGO lists the first value is just the group, so this helper
// cannot tell their codes apart; the difference table names none of them.
std::set<QString> codigos(const TListaFontes& l)
{
    std::set<QString> s;
    for (const TLinhaFonte& r : l.linhas)
        s.insert(r.Texto(0));
    return s;
}

// Splits a blank-separated list of codes. Skipping empty parts makes "" an empty set; otherwise it
// would hold one empty string and no "nothing changed" case could match.
std::set<QString> conjunto(const char* codigos)
{
    std::set<QString> s;
    for (const QString& c : QString::fromLatin1(codigos).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        s.insert(c);
    return s;
}

// One expected size: the rows of a list left after filtering by exercise, repeated codes counted
// each time.
struct Contagem {
    const char* lista;
    int ano;
    size_t linhas;
};

TEST(ListasCERNRR, RowCountsOfEachExercise)
{
    // The counts and the difference table support each other where codes do not repeat:
    // RR/FONGRUPO_desde2023.jsonl grows from 86 to 98 rows, and twelve new codes are listed there.
    // With repeats they diverge: RN/VINGRUPO falls from 76 to 75 rows while gaining three codes
    // and losing none, so the 2019 list must name some codes more than once. A change to a list
    // usually means adjusting both tables.
    const Contagem casos[] = {
        {"CE/FONINDUSO_ate2021.jsonl", 2019, 2},
        {"CE/VINGRUPO_2019.jsonl", 2019, 47},
        {"CE/VINCODIGO_2019.jsonl", 2019, 4},
        {"CE/FONRO_2019.jsonl", 2019, 62},
        {"CE/VINGRUPO_ate2018_2020-2021.jsonl", 2020, 49},
        {"CE/FONGRUPO_2022.jsonl", 2022, 71},
        {"CE/FONGRUPO_desde2023.jsonl", 2023, 85},
        {"RN/VINGRUPO_2019.jsonl", 2019, 76},
        {"RN/VINCODIGO_2019.jsonl", 2019, 23},
        {"RN/VINGRUPO_2020.jsonl", 2020, 75},
        {"RN/VINCODIGO_2020.jsonl", 2020, 10},
        {"RN/FONGRUPO_2021.jsonl", 2021, 57},
        {"RN/FONCODIGO_2021.jsonl", 2021, 4},
        {"RN/FONINDUSO_desde2022.jsonl", 2022, 3},
        {"RN/FONGRUPO_2022.jsonl", 2022, 79},
        {"RN/FONCODIGO_2022.jsonl", 2022, 20},
        {"RN/FONGRUPO_2023.jsonl", 2023, 84},
        {"RN/FONCODIGO_desde2023.jsonl", 2023, 21},
        {"RN/FONGRUPO_2024.jsonl", 2024, 88},
        {"RN/FONCODIGO_desde2023.jsonl", 2024, 21},
        {"RN/FONGRUPO_desde2025.jsonl", 2025, 94},
        {"RN/FONCODIGO_desde2023.jsonl", 2025, 40},
        {"RR/FONGRUPO_desde2023.jsonl", 2023, 86},
        {"RR/FONGRUPO_desde2023.jsonl", 2026, 98},
        {"RR/FONCODIGO_desde2023.jsonl", 2023, 28},
        {"RR/FONCODIGO_desde2023.jsonl", 2024, 28},
        {"RR/FONCODIGO_desde2023.jsonl", 2025, 40},
        {"RR/FONCODIGO_desde2023.jsonl", 2026, 42},
        {"RR/FONRO_desde2019.jsonl", 2023, 1},
        {"RR/VINGRUPO_desde2022.jsonl", 2023, 42},
        {"RR/FONGRUPO_2022.jsonl", 2022, 78},
        {"RR/FONCODIGO_2022.jsonl", 2022, 27},
        {"RR/FONINDUSO_2019-2021.jsonl", 2021, 2},
        {"RR/FONGRUPO_2021.jsonl", 2021, 54},
        {"RR/FONGRUPO_2019-2020.jsonl", 2019, 52},
        {"RR/FONGRUPO_2018.jsonl", 2018, 43},
    };
    for (const Contagem& c : casos)
        EXPECT_EQ(lista(c.lista, c.ano).linhas.size(), c.linhas) << c.lista << " " << c.ano;
    // CE's detail lists with the previous exercises' twins.
    const struct {
        const char* lista;
        // Rows after the twins are added, thus double the list's own: the 62 details of 2019 plus
        // the four codes gained in 2020 make 66, and 132 with twins. Likewise 90 gives 180 and 101
        // gives 202.
        size_t linhas;
    } gemeas[] = {{"CE/FONRO_ate2018_2020-2021.jsonl", 132}, {"CE/FONRO_2022.jsonl", 180}, {"CE/FONRO_desde2023.jsonl", 202}};
    // Exercise 2022 is used for all three lists, also those named for other years, so these totals
    // hold only while the year filter keeps their rows. The twin of a code starting with 1 starts
    // with 2.
    for (const auto& g : gemeas)
        EXPECT_EQ(lista(g.lista, 2022).ComGemeas(QLatin1Char('1'), QLatin1Char('2'), QString()).linhas.size(), g.linhas)
            << g.lista;
}

// The expected change of codes going from one list and exercise to another. The pair need not run
// forward in time or stay in one state: some cases go from 2021 back to 2019, or from RN to RR.
struct Diferenca {
    const char* de;
    int anoDe;
    const char* para;
    int anoPara;
    // Codes found in the second list but not in the first, separated by blanks.
    const char* mais;
    // Codes found in the first list but not in the second; empty means that none was dropped.
    const char* menos;
};

TEST(ListasCERNRR, DifferencesBetweenExercises)
{
    // Both columns are exhaustive: a code that appears or vanishes without being named here fails
    // its case. Texts play no part, so a code whose description alone changes between exercises
    // does not belong in this table.
    const Diferenca casos[] = {
        {"CE/FONRO_2019.jsonl", 2019, "CE/FONRO_ate2018_2020-2021.jsonl", 2020,
         "1961000000 1962000000 1971000000 1972000000", ""},
        {"CE/VINGRUPO_2019.jsonl", 2019, "CE/VINGRUPO_ate2018_2020-2021.jsonl", 2020, "961 962 971 972", ""},
        {"CE/FONRO_2022.jsonl", 2022, "CE/FONRO_desde2023.jsonl", 2023,
         "1502000000 1604000000 1662000000 1712000000 1713000000 1714000000 1715000000 1716000000 1717000000 "
         "1718000000 1719000000",
         ""},
        {"CE/FONGRUPO_2022.jsonl", 2022, "CE/FONGRUPO_desde2023.jsonl", 2023,
         "502 604 605 662 712 713 714 715 716 717 718 719 760 803", ""},
        {"RN/VINGRUPO_2019.jsonl", 2019, "RN/VINGRUPO_2020.jsonl", 2020, "560 961 962", ""},
        {"RN/FONGRUPO_2022.jsonl", 2022, "RN/FONGRUPO_2023.jsonl", 2023, "605 712 713 714 719", ""},
        {"RN/FONGRUPO_2023.jsonl", 2023, "RN/FONGRUPO_2024.jsonl", 2024, "502 662 720 721", ""},
        {"RN/FONGRUPO_2024.jsonl", 2024, "RN/FONGRUPO_desde2025.jsonl", 2025, "503 545 546 747 748 804", ""},
        {"RN/FONCODIGO_desde2023.jsonl", 2024, "RN/FONCODIGO_desde2023.jsonl", 2025,
         "1010 1123 1125 2123 2125 2132 2211 3101 3111 3121 3130 3140 3201 3202 3210 3211 3220 3221 5001", ""},
        {"RN/FONCODIGO_2022.jsonl", 2022, "RN/FONCODIGO_desde2023.jsonl", 2023, "1132", ""},
        {"RN/FONGRUPO_2022.jsonl", 2022, "RR/FONGRUPO_2022.jsonl", 2022, "", "711"},
        {"RR/FONGRUPO_desde2023.jsonl", 2023, "RR/FONGRUPO_desde2023.jsonl", 2026,
         "720 721 503 545 546 722 747 748 762 804 763 863", ""},
        {"RR/FONCODIGO_desde2023.jsonl", 2023, "RR/FONCODIGO_2022.jsonl", 2022, "", "3210 3220"},
        {"RR/FONCODIGO_desde2023.jsonl", 2025, "RR/FONCODIGO_desde2023.jsonl", 2026, "1071 1072", ""},
        {"RR/FONGRUPO_2021.jsonl", 2021, "RR/FONGRUPO_2019-2020.jsonl", 2019, "", "118 119"},
    };
    for (const Diferenca& d : casos) {
        // std::set keeps both sides in the same sorted order, which set_difference requires of its
        // inputs.
        const std::set<QString> a = codigos(lista(d.de, d.anoDe)), b = codigos(lista(d.para, d.anoPara));
        std::set<QString> mais, menos;
        // What the target has beyond the source gives the gained codes; the next call swaps the
        // two for the lost ones. With RR 2021 as source and 2019 as target, nothing is gained and
        // 118 and 119 are lost.
        std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::inserter(mais, mais.end()));
        std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::inserter(menos, menos.end()));
        EXPECT_EQ(mais, conjunto(d.mais)) << d.de << " -> " << d.para;
        EXPECT_EQ(menos, conjunto(d.menos)) << d.de << " -> " << d.para;
    }
}

// A text expected for one code of a list in one exercise, compared in full and not by its
// beginning.
struct Citado {
    const char* lista;
    int ano;
    const char* codigo; // group/code for application codes
    const char* texto;  // the last row of the code wins, as in the table
};

// The text the list leaves for a code (the last row that names it).
std::optional<QString> textoDe(const TListaFontes& l, const QString& codigo)
{
    // Stays empty both when no row names the code and when the last such row has no text; the flag
    // below keeps the two apart.
    std::optional<QString> t;
    bool achou = false;
    for (const TLinhaFonte& r : l.linhas) {
        // Rows carry no column names here, so the number of values decides where the description
        // sits: the third value in rows of three or four, the second in the others. A list with a
        // new row width needs its own case here.
        const int n = int(r.valores.size());
        const QString chave = l.nome.contains(u"VINCODIGO") ? r.Texto(0) + QLatin1Char('/') + r.Texto(1) : r.Texto(0);
        if (chave != codigo)
            continue;
        // The loop goes on after a match, so a later row replaces the text found before, even with
        // an empty one.
        achou = true;
        // Description: the last text of the writer's parameters.
        t = n == 5 ? r.Valor(1) : n == 4 ? r.Valor(2) : n == 3 ? r.Valor(2) : r.Valor(1);
    }
    // A code that is not in the list fails here by name, instead of passing for a code that merely
    // lacks its text. It has to be EXPECT, since the ASSERT macros return without a value and
    // cannot be used in a function that returns one.
    EXPECT_TRUE(achou) << qPrintable(l.nome) << " " << qPrintable(codigo);
    return t;
}

TEST(ListasCERNRR, QuotedTextsByteForByte)
{
    // Spacing and punctuation count: hyphens and en dashes are different characters, and the two
    // blanks in "Lei  nº 13.885/2019" are expected as they stand. Even the same code may differ
    // between states, as 3130 does for 2025, with a final full stop in RR and none in RN. Tidying
    // a text on one side alone breaks its case.
    const Citado casos[] = {
        {"CE/FONINDUSO_ate2021.jsonl", 2019, "1", "Recursos do Exercício Corrente"},
        {"CE/VINGRUPO_2019.jsonl", 2019, "410", "Recursos vinculados ao RPPS - Plano Previdenciário - Poder Legislativo Municipal"},
        {"CE/VINGRUPO_2019.jsonl", 2019, "420", "Recursos vinculados ao RPPS - Plano Financeiro - Poder Legislativo Municipal"},
        {"CE/VINGRUPO_2019.jsonl", 2019, "979", "Outros recursos extraorçamentários"},
        {"CE/VINCODIGO_2019.jsonl", 2019, "410/131", "Recursos vinculados ao RPPS - Plano Previdenciário - Poder Executivo Municipal"},
        {"CE/FONRO_2019.jsonl", 2019, "1111000000", "Receitas de Impostos e de Transferência de Impostos - Educação 25%"},
        {"CE/FONRO_2019.jsonl", 2019, "1410013102",
         "Recursos vinculados ao RPPS - Plano Previdenciário - Poder Executivo Municipal - Compensação Financeira"},
        {"CE/FONRO_2019.jsonl", 2019, "1990000003", "FUNDEF"},
        {"CE/VINGRUPO_ate2018_2020-2021.jsonl", 2020, "410", "Recursos vinculados ao RPPS - Plano Previdenciário"},
        {"CE/VINGRUPO_ate2018_2020-2021.jsonl", 2020, "961", "Recursos de depósitos judiciais – Lides das quais o ente faz parte"},
        {"CE/FONRO_ate2018_2020-2021.jsonl", 2020, "1972000000", "Recursos extraorçamentários vinculados a depósitos judiciais"},
        {"CE/FONRO_2022.jsonl", 2022, "1540107000", "Transferências do FUNDEB – impostos 70%"},
        {"CE/FONRO_2022.jsonl", 2022, "1899000002", "Recursos Destinados ao Meio Ambiente"},
        {"CE/FONGRUPO_2022.jsonl", 2022, "860",
         "Recursos extraorçamentários vinculados a precatórios (NÃO PASSÍVEL DE EXECUÇÃO ORÇAMENTÁRIA)"},
        {"CE/FONRO_desde2023.jsonl", 2023, "1761000000", "Recursos Vinculados ao Fundo de Combate e Erradicação da Pobreza"},
        {"CE/FONRO_desde2023.jsonl", 2023, "1719000000", "Transferências da Política Nacional Aldir Blanc de Fomento à Cultura - Lei nº 14.399/202"},
        {"CE/FONGRUPO_desde2023.jsonl", 2023, "716",
         "Transferências Destinadas ao Setor cultural - LC nº 195/2022 - Art. 8º - Demais Setores da Cultura"},
        {"CE/FONGRUPO_desde2023.jsonl", 2023, "803", "Recursos vinculados ao Sistema de Proteção Social dos Militares (SPSM)"},
        {"RN/VINGRUPO_2019.jsonl", 2019, "410", "Recursos vinculados ao RPPS - Plano Previdenciário - Defensoria Pública do Estado"},
        {"RN/VINGRUPO_2019.jsonl", 2019, "117", "Transferências do FUNDEB – Complementação da União - Destinação 40%"},
        {"RN/VINCODIGO_2019.jsonl", 2019, "420/211",
         "Recursos vinculados ao RPPS - Plano Financeiro - Poder Legislativo - Assembléia legislativa"},
        {"RN/VINGRUPO_2020.jsonl", 2020, "560",
         "Transferências da União – inciso I do art. 5º da Lei Complementar 173/2020. - Recursos de Exercícios Anteriores"},
        {"RN/VINCODIGO_2020.jsonl", 2020, "117/000", "Transferências do FUNDEB - Complementação da União -Entrada de Recursos"},
        {"RN/FONGRUPO_2021.jsonl", 2021, "560", "Transferências da União – inciso I do art. 5º da Lei Complementar173/2020."},
        {"RN/FONCODIGO_2021.jsonl", 2021, "0040", "Remuneração De Depósitos Bancários (40%)"},
        {"RN/FONINDUSO_desde2022.jsonl", 2022, "9", "Recursos Condicionados"},
        {"RN/FONGRUPO_2022.jsonl", 2022, "711", "Demais Transferências Obrigatórias não Decorrentes de Repartições de Receitas."},
        {"RN/FONCODIGO_2022.jsonl", 2022, "0000", "Recursos Ordinários"},
        {"RN/FONCODIGO_2022.jsonl", 2022, "1111",
         "Benefícios Previdenciários - Poder Executivo - Fundo em Capitalização (Plano Previdenciário)"},
        {"RN/FONGRUPO_2023.jsonl", 2023, "719", "Transferências da Política Nacional Aldir Blanc de Fomento à Cultura - Lei nº 14.399/2022"},
        {"RN/FONGRUPO_2024.jsonl", 2024, "721", "Transferências da União Referentes a Cessão Onerosa de Petróleo – Lei  nº 13.885/2019"},
        {"RN/FONGRUPO_desde2025.jsonl", 2025, "545", "Recursos de Precatórios do FUNDEB (2007- 2020)"},
        {"RN/FONCODIGO_desde2023.jsonl", 2023, "1111",
         "Benefícios previdenciários - Poder Executivo – Fundo em Capitalização (Plano Previdenciário)"},
        {"RN/FONCODIGO_desde2023.jsonl", 2025, "3130", "Identificação das Transferências da União decorrentes de emendas parlamentares de comissão"},
        {"RN/FONCODIGO_desde2023.jsonl", 2025, "5001",
         "Identificação das receitas de compensação de precatórios com dívida ativa - Art. 105 ADCT - CF, de 1988"},
        {"RR/FONGRUPO_desde2023.jsonl", 2025, "722", "Transferências do Fundo de Equalização Federativa (FEF) - LC nº 212/2025 - Propag"},
        {"RR/FONGRUPO_desde2023.jsonl", 2026, "763", "Recursos próprios dos estados vinculados ao Propag – LC nº 212/2025"},
        {"RR/FONGRUPO_desde2023.jsonl", 2025, "721", "Transferências da União Referentes a Cessão Onerosa de Petróleo – Lei  nº 13.885/2019"},
        {"RR/FONCODIGO_desde2023.jsonl", 2025, "3130", "Identificação das Transferências da União decorrentes de emendas parlamentares de comissão."},
        {"RR/FONCODIGO_desde2023.jsonl", 2026, "1071", "Identificação do percentual matrículas em tempo integral (ETI) na educação básica"},
        {"RR/FONCODIGO_desde2023.jsonl", 2025, "5001",
         "Identificação das receitas de compensação de precatórios com dívida ativa - Art. 105 ADCT - CF, de 1988."},
        {"RR/FONRO_desde2019.jsonl", 2023, "0000", "Recursos do Exercício Corrente ou Recursos de Exercícios Anteriores Comprometidos"},
        {"RR/VINGRUPO_desde2022.jsonl", 2023, "270", "FUNDEB 70% - Ano anterior (§3º, art. 25 da Lei 14.133/2020)"},
        {"RR/FONGRUPO_2022.jsonl", 2022, "634",
         "Operações de Crédito vinculadas à Saúde Controle dos recursos originários de operações de crédito, cuja "
         "destinação encontrase vinculada a programas da saúde."},
        {"RR/FONCODIGO_2022.jsonl", 2022, "2124",
         "Benefícios Previdenciários - Ministério Público de Contas - Fundo em Repartição (Plano Previdenciário)"},
        {"RR/FONCODIGO_2022.jsonl", 2022, "2123",
         "Benefícios Previdenciários - Tribunal de Contas dos Municípios - Fundo em Repartição (Plano Previdenciário)"},
        {"RR/FONINDUSO_2019-2021.jsonl", 2021, "2", "Recursos de Exercícios Anteriores Não Comprometidos (Livres)"},
        {"RR/FONGRUPO_2021.jsonl", 2021, "118", "Transferências do FUNDEB 70% – Complementação da União - VAAT"},
        {"RR/FONGRUPO_2019-2020.jsonl", 2019, "114", "Transferências do FUNDEB 60% – Complementação da União"},
        {"RR/FONGRUPO_2018.jsonl", 2018, "116", "Transferências de Recursos do FNDE referentes ao Programa Dinheiro Direto na Escola (PDDE)"},
    };
    for (const Citado& c : casos) {
        const std::optional<QString> t = textoDe(lista(c.lista, c.ano), QString::fromLatin1(c.codigo));
        // The expected text goes through fromUtf8 because it holds accents and dashes; the codes
        // are plain digits, for which Latin-1 is enough. An absent text becomes "<null>", so it
        // shows up as a readable mismatch.
        EXPECT_EQ(t.value_or(QStringLiteral("<null>")), QString::fromUtf8(c.texto)) << c.lista << " " << c.codigo;
    }
}

// The lists the court's texts do not fully cover: their rows without a text
// only update a code the base has. Filling one changes this table.
TEST(ListasCERNRR, ListsStillWaitingForTexts)
{
    // Collects one "name count" line for each list with gaps. Lists that are complete are left
    // out, so a list losing its first text adds a line and one getting its last text removes its
    // line.
    QStringList comFalta;
    // The lines follow the order in which Recursos gives the names, and the expected string relies
    // on it.
    for (const QString& n : TListaFontes::Recursos()) {
        if (!n.startsWith(u"CE/") && !n.startsWith(u"RN/") && !n.startsWith(u"RR/"))
            continue;
        // Counts missing values over the whole file, without filtering by exercise. The figure
        // ties in with the block test below: CE/FONGRUPO_2022.jsonl has 71 rows and 67 gaps, and
        // the four rows left are the four groups written on an empty base.
        int faltam = 0;
        for (const TLinhaFonte& r : TListaFontes::DoRecurso(n).linhas)
            for (const std::optional<QString>& v : r.valores)
                faltam += v ? 0 : 1;
        if (faltam)
            comFalta << QStringLiteral("%1 %2").arg(n).arg(faltam);
    }
    // The whole report is compared as one string, so a changed count in a single list fails the
    // test and shows the full table.
    EXPECT_EQ(comFalta.join(QLatin1Char('\n')),
              QStringLiteral("CE/FONGRUPO_2022.jsonl 67\nCE/FONGRUPO_desde2023.jsonl 67\nCE/FONRO_2019.jsonl 58\n"
                             "CE/FONRO_2022.jsonl 86\nCE/FONRO_ate2018_2020-2021.jsonl 58\nCE/FONRO_desde2023.jsonl 81\n"
                             "CE/VINGRUPO_2019.jsonl 40\nCE/VINGRUPO_ate2018_2020-2021.jsonl 40\nRN/FONGRUPO_2021.jsonl 50\n"
                             "RN/FONGRUPO_2022.jsonl 73\nRN/FONGRUPO_2023.jsonl 74\nRN/FONGRUPO_2024.jsonl 74\n"
                             "RN/FONGRUPO_desde2025.jsonl 74\nRN/VINGRUPO_2019.jsonl 47\nRN/VINGRUPO_2020.jsonl 47\n"
                             "RR/FONGRUPO_2018.jsonl 37\nRR/FONGRUPO_2019-2020.jsonl 46\nRR/FONGRUPO_2021.jsonl 46\n"
                             "RR/FONGRUPO_2022.jsonl 70\nRR/FONGRUPO_desde2023.jsonl 83\nRR/VINGRUPO_desde2022.jsonl 36"));
}

// One run of a state's block: the client row to create and the rows expected on an empty base.
// These are fewer than the list's rows wherever texts are missing, since a code without one is not
// inserted.
struct Execucao {
    const char* uf;
    const char* ano;
    // Rows written on an empty base, per table (FONINDUSO FONGRUPO FONCODIGO FONRO VINGRUPO VINCODIGO).
    int linhas[6];
};

TEST_F(Fontes, EachBlockTwiceOnItsStateForTwoExercises)
{
    // The figures follow from the lists. RN 2024 has 88 groups with 74 gaps, which leaves 14. CE
    // 2022 has 90 details with 86 gaps, which leaves four, and their twins make eight. RR 2026 has
    // 98 groups with 83 gaps, which leaves 15.
    const Execucao casos[] = {
        // CE 2019: 5 of 41 groups (each with its code 000) and 4 of 62 details have their
        // texts; the rest wait for them.
        {"CE", "2019", {2, 0, 0, 4, 5, 9}},
        {"CE", "2022", {0, 4, 0, 8, 0, 0}},
        {"RN", "2020", {2, 0, 0, 0, 10, 16}},
        {"RN", "2024", {3, 14, 21, 0, 0, 0}},
        {"RR", "2021", {2, 8, 0, 6, 0, 0}},
        {"RR", "2026", {3, 15, 42, 1, 6, 6}},
    };
    for (const Execucao& c : casos) {
        SCOPED_TRACE(std::string(c.uf) + " " + c.ano);
        // The framework prepares the fixture once per test, so it is torn down and set up by hand
        // to give each case an empty installation. The scripted dialogs are not renewed and gather
        // calls from all cases, which does no harm as none is expected.
        TearDown();
        SetUp();
        // Refers to the object the fixture owns, which the next TearDown destroys; hence it is
        // taken anew in each pass.
        TVerificacoesCadastro& v = Inicia(c.uf, c.ano);
        v.ATUALIZA_FONTES();
        // Must keep the order of the counts in Execucao, as both are read with the same index.
        const char* tabelas[] = {"FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "VINGRUPO", "VINCODIGO"};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(Texto(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE DB = 1").arg(QString::fromLatin1(tabelas[i]))),
                      QString::number(c.linhas[i]))
                << tabelas[i];
        // Only the codes left for want of a text are told (fewer the second
        // time, when a probe finds its code).
        auto soFaltas = [&] {
            // Missing texts are reported through Erros and not thrown. Any other problem would
            // make the text begin differently; an empty one means that nothing was left out.
            EXPECT_TRUE(v.Erros().isEmpty() || v.Erros().startsWith(QStringLiteral("Fontes sem descrição, não gravadas: ")))
                << qPrintable(v.Erros());
        };
        soFaltas();
        // The snapshot includes the primary keys, so a second run that deleted rows and inserted
        // them again would be noticed even with equal texts.
        const QString primeira = Tabelas();
        // Runs on the same object and base, now with the rows of the first run in place, so it
        // takes the paths for codes already held.
        v.ATUALIZA_FONTES();
        soFaltas();
        EXPECT_EQ(Tabelas(), primeira);
        EXPECT_TRUE(dialogos.Calls().empty());
    }
}

TEST_F(Fontes, CE2019UpdatesAHeldCodeAndAddsTheMissingOnes)
{
    TVerificacoesCadastro& v = Inicia("CE", "2019");
    // Two held codes with different fates: 1001000000 has a text in the list and loses "velha",
    // while 1090000000 has none there and must keep "publicada".
    Executa({QStringLiteral("INSERT INTO FONRO (FONRO, DESCRICAO, DB) VALUES ('1001000000', 'velha', 1)"),
             QStringLiteral("INSERT INTO FONRO (FONRO, DESCRICAO, DB) VALUES ('1090000000', 'publicada', 1)")});
    v.ATUALIZA_FONTES();
    // Five rows result: the four details the list has texts for, one of them updated in place,
    // plus the held 1090000000. A duplicate of 1001000000 would show up here as a sixth.
    EXPECT_EQ(Linhas(QStringLiteral("FONRO || '|' || DESCRICAO"), QStringLiteral("FONRO ORDER BY FONRO")),
              QStringLiteral("1001000000|Recursos Ordinários;1090000000|publicada;"
                             "1111000000|Receitas de Impostos e de Transferência de Impostos - Educação 25%;"
                             "1410013102|Recursos vinculados ao RPPS - Plano Previdenciário - Poder Executivo Municipal - "
                             "Compensação Financeira;1990000003|FUNDEF"));
    // A code without a text is reported only if the base lacks it too: 1090000000 is held and so
    // not mentioned, 1112000000 is in neither place and is named with its list.
    EXPECT_FALSE(v.Erros().contains(QStringLiteral("1090000000"))) << qPrintable(v.Erros());
    EXPECT_TRUE(v.Erros().contains(QStringLiteral("CE/FONRO_2019.jsonl: 1112000000, "))) << qPrintable(v.Erros());
}

TEST_F(Fontes, CE2020TwinsAboveTwoToTheThirtyFirst)
{
    TVerificacoesCadastro& v = Inicia("CE", "2020");
    v.ATUALIZA_FONTES();
    // The cast has to be BIGINT, as codes such as 2410013102 exceed the 32-bit limit of
    // 2147483647. The condition picks just the twins above it; one such as 2111000000 stays below
    // and is not listed. Each twin is the original with its first digit changed from 1 to 2 and
    // "-Exerc.Ant." added to the text.
    EXPECT_EQ(Linhas(QStringLiteral("FONRO || '|' || DESCRICAO"),
                     QStringLiteral("FONRO WHERE CAST(FONRO AS BIGINT) > 2147483647 ORDER BY FONRO")),
              QStringLiteral("2410013102|Recursos vinculados ao RPPS - Plano Previdenciário - Poder Executivo Municipal - "
                             "Compensação Financeira-Exerc.Ant.;"
                             "2961000000|Recursos de depósitos judiciais – Lides das quais o ente faz parte-Exerc.Ant.;"
                             "2962000000|Recursos de depósitos judiciais – Lides das quais o ente não faz parte-Exerc.Ant.;"
                             "2971000000|Recursos extraorçamentários vinculados a precatórios-Exerc.Ant.;"
                             "2972000000|Recursos extraorçamentários vinculados a depósitos judiciais-Exerc.Ant.;"
                             "2990000003|FUNDEF-Exerc.Ant."));
    // A second run finds 1971000000 and writes no detail again.
    Executa({QStringLiteral("UPDATE FONRO SET DESCRICAO = 'mantida' WHERE FONRO = '2990000003'")});
    v.ATUALIZA_FONTES();
    EXPECT_EQ(Texto(QStringLiteral("SELECT DESCRICAO FROM FONRO WHERE FONRO = '2990000003'")), QStringLiteral("mantida"));
}

TEST_F(Fontes, RNGroup410KeepsItsLastNameAndRRDetailsFollowTheYear)
{
    TVerificacoesCadastro& rn = Inicia("RN", "2019");
    rn.ATUALIZA_FONTES();
    // The join returns a single row, so the repeated entries for 410 end up as one group with one
    // code 000. The last name has to reach all three columns, the group's and both of the code's;
    // a partial update would leave an earlier name in one of them.
    EXPECT_EQ(Linhas(QStringLiteral("G.VINGRUPONOME || '|' || C.VINCODIGONOME || '|' || C.DETALHAMENTO"),
                     QStringLiteral("VINGRUPO G JOIN VINCODIGO C ON C.FK_VINGRUPO = G.PK_VINGRUPO "
                                    "WHERE G.VINGRUPO = '410' AND C.VINCODIGO = '000'")),
              QStringLiteral("Recursos vinculados ao RPPS - Plano Previdenciário - Defensoria Pública do Estado|"
                             "Recursos vinculados ao RPPS - Plano Previdenciário - Defensoria Pública do Estado|"
                             "Recursos vinculados ao RPPS - Plano Previdenciário - Defensoria Pública do Estado"));
    // The details are built from the client's exercise: the five years before it, newest first,
    // and 0000. For 2021 that is 2020 down to 2016, and for 2019 it is 2018 down to 2014.
    const struct {
        const char* ano;
        const char* fonro;
    } casos[] = {{"2021", "2020;2019;2018;2017;2016;0000"}, {"2019", "2018;2017;2016;2015;2014;0000"}};
    for (const auto& c : casos) {
        // Starts over with an empty installation so that no rows of RN or of the previous year
        // remain. It also destroys the object behind rn, which must not be used from here on.
        TearDown();
        SetUp();
        TVerificacoesCadastro& rr = Inicia("RR", c.ano);
        rr.ATUALIZA_FONTES();
        EXPECT_EQ(Linhas(QStringLiteral("FONRO"), QStringLiteral("FONRO ORDER BY CAST(FONRO AS BIGINT) DESC")),
                  QString::fromLatin1(c.fonro));
        // Checks that the year is put into the text as well as the code: for 2021, code 2020 reads
        // "Recursos de 2020 Não Comprometidos (Livres)".
        EXPECT_EQ(Texto(QStringLiteral("SELECT DESCRICAO FROM FONRO WHERE FONRO = '%1'").arg(QString::fromLatin1(c.ano).toInt() - 1)),
                  QStringLiteral("Recursos de %1 Não Comprometidos (Livres)").arg(QString::fromLatin1(c.ano).toInt() - 1));
    }
}

TEST_F(Fontes, RR2024WritesItsCodesOnEveryRunAndRR2025Once)
{
    const struct {
        const char* ano;
        // Whether a second run writes the codes again, and so undoes a change made in between.
        bool deNovo;
    } casos[] = {{"2024", true}, {"2025", false}};
    for (const auto& c : casos) {
        TearDown();
        SetUp();
        TVerificacoesCadastro& v = Inicia("RR", c.ano);
        v.ATUALIZA_FONTES();
        // A marker text is needed because writing the same description again leaves no trace;
        // comparing tables after two plain runs could not tell the two years apart.
        Executa({QStringLiteral("UPDATE FONCODIGO SET FONCODIGODESC = 'alterada' WHERE FONCODIGO = '0000'")});
        v.ATUALIZA_FONTES();
        // In 2024 the second run puts "Não se aplica" back over the marker; in 2025 the marker
        // survives, since the codes are already there and are left alone.
        EXPECT_EQ(Texto(QStringLiteral("SELECT FONCODIGODESC FROM FONCODIGO WHERE FONCODIGO = '0000'")),
                  c.deNovo ? QStringLiteral("Não se aplica") : QStringLiteral("alterada"))
            << c.ano;
    }
}

} // namespace FontesCERNRRTest_
