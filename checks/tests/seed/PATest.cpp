// Pará's seed lists: one detail list per exercise group.
#include "FixturaSementes.h"
#include "ListasSemente.h"

namespace PATest_ {
using namespace ListasSemente_;

// Tests Pará's FONRO lists by size, by the codes that change between exercises and, for 2018, by
// the pairing of current and previous-year codes. A fixture test then runs ATUALIZA_FONTES for
// 2018 with FONRO filled and empty, and checks both the table and the dialog shown to the user.
TEST(SementePA, ListasTemOTamanhoDoTribunal)
{
    static const Contagem casos[] = {
        {"PA/FONRO_2018.jsonl", 2018, 86},       {"PA/FONRO_2020.jsonl", 2020, 151},
        {"PA/FONRO_2021.jsonl", 2021, 185},      {"PA/FONRO_2022.jsonl", 2022, 189},
        {"PA/FONRO_2023-2024.jsonl", 2023, 222}, {"PA/FONRO_desde2025.jsonl", 2025, 274},
    };
    ConfereContagens(casos);
}

TEST(SementePA, CadaExercicioMudaSeusCodigos)
{
    // The long lists can be checked against the sizes: 151 codes in 2020, 49 in and 15 out, give
    // 185 in 2021; 222, 65 in and 13 out, give 274 in 2025.
    static const Diferenca casos[] = {
        {"PA/FONRO_2020.jsonl", 2020, "PA/FONRO_2021.jsonl", 2021,
         "10011111 10011121 10011122 10011123 10011124 10011125 10011131 10011132 10011141 10011151 10012111 "
         "10012121 10012122 10012123 10012124 10012125 10012131 10012132 10012141 10012151 10013110 10013120 "
         "11180001 11180002 11190000 11290000 11290040 11290060 12142100 14600000 15700001 15700002 15700003 "
         "19400001 19400002 21180001 21180002 21190000 21290000 21290040 21290060 22142100 24600000 25700001 "
         "25700002 25700003 29400001 29400002 22152100",
         "11111111 11111121 11112111 11112121 11113110 11113120 14100131 14100231 14200131 14200231 24100131 "
         "24100231 24200131 24200231 99999999"},
        {"PA/FONRO_2023-2024.jsonl", 2024, "PA/FONRO_desde2025.jsonl", 2025,
         "15003101 15003110 15003111 15003120 15003121 15003130 15003140 15013101 15013110 15013111 15013120 "
         "15013121 15013130 15013140 15013201 15013202 15013211 15030000 15450000 15460000 15993130 15993140 "
         "16593130 16593140 17220000 17470000 17480000 17491011 17620000 18032211 18040000 18995001 "
         "25003101 25003110 25003111 25003120 25003121 25003130 25003140 25013101 25013110 25013111 25013120 "
         "25013121 25013130 25013140 25013201 25013202 25013211 25030000 25450000 25460000 25993130 25993140 "
         "26593130 26593140 27220000 27470000 27480000 27491011 27620000 28032211 28040000 28995001 "
         "26050000",
         "15003210 15003220 15013220 17003210 17003220 17003230 17013210 17013220 17491010 25003210 25003220 "
         "25013220 27491010"},
    };
    ConfereDiferencas(casos);
}

// The 2018 list is two halves of 43 rows in the same order. Row i + 43 repeats the code of row i
// with its first digit replaced by 2 and 2017 appended, so 1001 pairs with 20012017. Inserting a
// row in one half alone shifts the pairs.
TEST(SementePA, GemeosDe2018LevamOAnoAnterior)
{
    const std::vector<TLinhaFonte> l = DoAno(QStringLiteral("PA/FONRO_2018.jsonl"), 2018);
    // Asserted because the loop reads up to index 85 without a check of its own.
    ASSERT_EQ(l.size(), 86u);
    for (size_t i = 0; i < 43; ++i) {
        const QString atual = l[i].Texto(0);
        EXPECT_EQ(l[i + 43].Texto(0), QLatin1Char('2') + atual.mid(1) + QStringLiteral("2017"));
    }
}

} // namespace PATest_

namespace PATest_ {

class SementeBlocoPA : public FixturaSementes_::Semente {};

TEST_F(SementeBlocoPA, Em2018SoNaTabelaVaziaEDizQueAtualizou)
{
    for (bool vazia : {false, true}) {
        SCOPED_TRACE(vazia);
        TearDown();
        SetUp();
        // Calls recorded in an earlier pass would add to the count below, so the record is emptied
        // for each one.
        dialogos.Clear();
        TVerificacoesCadastro& v = Inicia("PA", 2018);
        if (!vazia)
            Executa({QStringLiteral("INSERT INTO FONRO (FONRO, DESCRICAO, DB) VALUES ('1', 'Um', 1)")});
        v.ATUALIZA_FONTES();
        // A filled table keeps its one row and gets nothing from the list. An empty one ends with
        // the two rows checked below, a current code and its 2017 twin.
        EXPECT_EQ(Quantos("FONRO"), vazia ? 2 : 1);
        // The dialog belongs to the update itself: one message when the table was empty, none when
        // the block was skipped. The assertion also protects the indexing that follows.
        ASSERT_EQ(dialogos.Calls().size(), vazia ? 1u : 0u);
        if (vazia) {
            EXPECT_EQ(dialogos.Calls()[0].type, mtInformation);
            EXPECT_EQ(dialogos.Calls()[0].text, QStringLiteral("TABELA DE FONTE DE RECURSO FOI ATUALIZADA DE ACORDO COM O ECONTAS!"));
            EXPECT_EQ(Linhas("FONRO || '|' || DESCRICAO", "FONRO ORDER BY 1"),
                      QStringLiteral("1001|Recursos Ordinários;20012017|Recursos Ordinários - Exerc.Ant."));
        }
    }
}

} // namespace PATest_
