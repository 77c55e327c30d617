// Mato Grosso's seed lists up to 2018, of 2019, 2020, 2023 and from 2024.
#include "FixturaSementes.h"
#include "ListasSemente.h"

namespace MTTest_ {
using namespace ListasSemente_;

// Tests Mato Grosso's seed lists by size and by the codes that change between exercises, then the
// block for exercises up to 2018 on a database. The block test runs once with a row in FONRO and
// once with that table empty, since this decides whether ATUALIZA_FONTES changes the tables at
// all.
TEST(SementeMT, ListasTemOTamanhoDoTribunal)
{
    static const Contagem casos[] = {
        {"MT/FONINDUSO_ate2018.jsonl", 2015, 6},    {"MT/FONINDUSO_ate2018.jsonl", 2016, 8},
        {"MT/FONGRUPO_ate2018.jsonl", 2018, 3},     {"MT/FONCODIGO_ate2018.jsonl", 2015, 29},
        {"MT/FONCODIGO_ate2018.jsonl", 2016, 33},   {"MT/FONRO_ate2018.jsonl", 2018, 43},
        {"MT/FONINDUSO_2019-2020.jsonl", 2019, 8},  {"MT/FONGRUPO_2019-2020.jsonl", 2019, 2},
        {"MT/FONCODIGO_2019.jsonl", 2019, 42},      {"MT/FONRO_2019.jsonl", 2019, 43},
        {"MT/FONCODIGO_2020.jsonl", 2020, 46},      {"MT/FONRO_2020.jsonl", 2020, 49},
        {"MT/FONINDUSO_desde2023.jsonl", 2023, 9},  {"MT/FONGRUPO_desde2023.jsonl", 2023, 3},
        {"MT/FONCODIGO_2023.jsonl", 2023, 86},      {"MT/FONRO_2023.jsonl", 2023, 30},
        {"MT/FONCODIGO_desde2024.jsonl", 2024, 88}, {"MT/FONCODIGO_desde2024.jsonl", 2025, 94},
        {"MT/FONRO_desde2024.jsonl", 2024, 34},     {"MT/FONRO_desde2024.jsonl", 2025, 37},
    };
    ConfereContagens(casos);
}

TEST(SementeMT, CadaExercicioMudaSeusCodigos)
{
    // Both sides are turned into sets and sorted before they are compared, so the order of codes
    // in these strings has no effect, as in "04 03 80 94". That pair also explains a size: 29
    // codes, 8 in and 4 out, give 33 in 2016.
    static const Diferenca casos[] = {
        {"MT/FONINDUSO_ate2018.jsonl", 2015, "MT/FONINDUSO_ate2018.jsonl", 2016, "6 9", ""},
        {"MT/FONCODIGO_ate2018.jsonl", 2015, "MT/FONCODIGO_ate2018.jsonl", 2016, "25 26 27 50 51 52 53 54",
         "04 03 80 94"},
        {"MT/FONCODIGO_2019.jsonl", 2019, "MT/FONCODIGO_2020.jsonl", 2020, "33 34 35 36", ""},
        {"MT/FONRO_2019.jsonl", 2019, "MT/FONRO_2020.jsonl", 2020, "071000 072000 073000 074000 111000 112000", ""},
        {"MT/FONCODIGO_2023.jsonl", 2023, "MT/FONCODIGO_desde2024.jsonl", 2024, "720 721", ""},
        {"MT/FONCODIGO_desde2024.jsonl", 2024, "MT/FONCODIGO_desde2024.jsonl", 2025, "545 546 747 748 762 804", ""},
        {"MT/FONRO_2023.jsonl", 2023, "MT/FONRO_desde2024.jsonl", 2024, "0000699 0000805 1001750 1002750", ""},
        {"MT/FONRO_desde2024.jsonl", 2024, "MT/FONRO_desde2024.jsonl", 2025, "0000702 3130000 3140000", ""},
    };
    ConfereDiferencas(casos);
}

} // namespace MTTest_

namespace MTTest_ {

class SementeBlocoMT : public FixturaSementes_::Semente {};

TEST_F(SementeBlocoMT, Ate2018SoComDetalhesVaziosERenumeraComTresDigitos)
{
    for (bool vazia : {false, true}) {
        SCOPED_TRACE(vazia);
        // Both passes insert the same rows, so the database is set up anew for each. Inicia comes
        // after SetUp, and its reference is taken again in each pass.
        TearDown();
        SetUp();
        TVerificacoesCadastro& v = Inicia("MT", 2016);
        QStringList l = {QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC, DB) VALUES ('1', 'UM', 1)"),
                         QStringLiteral("INSERT INTO FONINDUSO (FONINDUSO, DESCRICAO, DB) VALUES ('7', 'sem uso', 1)"),
                         QStringLiteral("INSERT INTO DESORC (FICHA, DB, FONGRUPO) VALUES (1, 1, '1')")};
        // This single FONRO row is the whole difference between the passes; the group, the unused
        // "7" and the spending row are the same in both.
        if (!vazia)
            l << QStringLiteral("INSERT INTO FONRO (FONRO, DESCRICAO, DB) VALUES ('000000', 'Um', 1)");
        Executa(l);
        v.ATUALIZA_FONTES();
        // One detail row stops the whole block, its clean-up included.
        EXPECT_EQ(Linhas("FONINDUSO", "FONINDUSO WHERE FONINDUSO = '7'"), vazia ? QString() : QStringLiteral("7"));
        // With FONRO empty, the inserted "1" becomes "001", gets type 1 and keeps its name UM,
        // while the list adds its own "1", "3" and "9". Writing the list before the renumbering
        // would find "1" already taken. In the other pass the type stays null, which COALESCE
        // shows as "-".
        EXPECT_EQ(Linhas("FONGRUPO || '|' || COALESCE(FONTIPO, '-') || '|' || FONGRUPODESC", "FONGRUPO ORDER BY 1"),
                  vazia ? QStringLiteral("001|1|UM;1|1|Recursos do Tesouro - Exercício Corrente;3|91|Recursos do Tesouro - "
                                         "Exercícios Anteriores;9|3|Recursos Condicionados")
                        : QStringLiteral("1|-|UM"));
        // The spending row follows its group to "001", not to the list's "1".
        EXPECT_EQ(Linhas("FONGRUPO", "DESORC"), vazia ? QStringLiteral("001") : QStringLiteral("1"));
    }
}

} // namespace MTTest_
