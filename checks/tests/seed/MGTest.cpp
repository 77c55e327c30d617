// Minas Gerais' seed lists: the old lists up to 2022 and the new ones from 2023.
#include "FixturaSementes.h"
#include "ListasSemente.h"

namespace MGTest_ {
using namespace ListasSemente_;

// Tests Minas Gerais' seed lists and the update block that applies them. The plain tests check
// list sizes and the codes that change between exercises, from the resources alone. The fixture
// tests run ATUALIZA_FONTES on prepared tables and check what the clean-up removes, what it keeps
// because a row uses it, and how groups are renumbered. Several expected results combine list rows
// with inserted rows, so a change to a list can also change the block tests.
TEST(SementeMG, ListasTemOTamanhoDoTribunal)
{
    // VINGRUPO sizes count entries, so a group written twice counts twice. Two lists serve the
    // exercises up to 2019: the one row for 060 and the 37 others, which do not include 060.
    static const Contagem casos[] = {
        {"MG/FONINDUSO_ate2022.jsonl", 2022, 5},     {"MG/FONGRUPO_ate2022.jsonl", 2022, 16},
        {"MG/FONCODIGO_ate2022.jsonl", 2022, 2},     {"MG/VINGRUPO_060_ate2019.jsonl", 2019, 1},
        {"MG/VINGRUPO_ate2019.jsonl", 2019, 37},     {"MG/VINGRUPO_2020.jsonl", 2020, 40},
        {"MG/VINGRUPO_2021.jsonl", 2021, 47},        {"MG/VINGRUPO_2022.jsonl", 2022, 75},
        {"MG/FONINDUSO_desde2023.jsonl", 2023, 2},   {"MG/FONGRUPO_desde2023.jsonl", 2023, 79},
        {"MG/FONGRUPO_desde2023.jsonl", 2024, 81},   {"MG/FONGRUPO_desde2023.jsonl", 2025, 89},
        {"MG/FONCODIGO_desde2023.jsonl", 2023, 62},  {"MG/FONRO_desde2023.jsonl", 2023, 26},
        {"MG/FONRO_desde2023.jsonl", 2025, 29},      {"MG/VINGRUPO_desde2023.jsonl", 2023, 1},
    };
    ConfereContagens(casos);
}

TEST(SementeMG, CadaExercicioMudaSeusCodigos)
{
    // FONGRUPO goes from 79 to 81 in 2024 (3 enter, 1 leaves) and to 89 in 2025, when 8 enter, 704
    // among them. The year matters even within one file, because a row may be absent for a single
    // exercise.
    static const Diferenca casos[] = {
        {"MG/VINGRUPO_ate2019.jsonl", 2019, "MG/VINGRUPO_2020.jsonl", 2020, "005 006 007 008 059 060 061 062",
         "048 049 050 051 052"},
        {"MG/VINGRUPO_2020.jsonl", 2020, "MG/VINGRUPO_2021.jsonl", 2021, "030 063 064 065 066 067 068", ""},
        {"MG/VINGRUPO_2021.jsonl", 2021, "MG/VINGRUPO_2022.jsonl", 2022,
         "004 020 021 031 032 033 034 035 036 069 070 071 072 073 074 075 076 077 078 079 080 081 082 083 084 085 "
         "086 087",
         ""},
        // 704 is not the court's in 2024 only
        {"MG/FONGRUPO_desde2023.jsonl", 2023, "MG/FONGRUPO_desde2023.jsonl", 2024, "503 720 721", "704"},
        {"MG/FONGRUPO_desde2023.jsonl", 2024, "MG/FONGRUPO_desde2023.jsonl", 2025,
         "545 546 704 747 748 757 804 880", ""},
        {"MG/FONRO_desde2023.jsonl", 2024, "MG/FONRO_desde2023.jsonl", 2025, "3130 3140 5001", ""},
    };
    ConfereDiferencas(casos);
}

} // namespace MGTest_

namespace MGTest_ {

class SementeBlocoMG : public FixturaSementes_::Semente {};

// Runs the same block twice on one database, because the two runs end differently. After the
// first, VINGRUPO holds 37 rows, the size of the main list, and 060 is missing. After the second,
// 060 is there with its description. The checks between the calls must stay between them, or the
// first state is never seen.
TEST_F(SementeBlocoMG, Ate2019OGrupo060VoltaACadaChamada)
{
    TVerificacoesCadastro& v = Inicia("MG", 2019);
    v.ATUALIZA_FONTES();
    // The block's clean-up took the seed's own unused code after writing it.
    EXPECT_EQ(Quantos("VINGRUPO"), 37);
    EXPECT_EQ(Linhas("VINGRUPONOME", "VINGRUPO WHERE VINGRUPO = '060'"), QString());
    v.ATUALIZA_FONTES();
    EXPECT_EQ(Linhas("VINGRUPONOME", "VINGRUPO WHERE VINGRUPO = '060'"),
              QStringLiteral("TRANSF.UNIÃO-BÔNUS ASS.CONTR. PART.PROD."));
}

// Each table gets an unused row to be removed, and FONINDUSO and FONGRUPO also get rows kept by a
// use: EXTRA names "9", and DESORC names "5", "8" and "08". Both "8" and "08" need a use, or the
// clean-up would remove one and the clash between them would not be tested.
TEST_F(SementeBlocoMG, LimpaOQueNadaUsaERenumeraOsGrupos)
{
    TVerificacoesCadastro& v = Inicia("MG", 2021);
    Executa({QStringLiteral("INSERT INTO FONINDUSO (FONINDUSO, DESCRICAO, DB) VALUES ('8', 'sem uso', 1)"),
             QStringLiteral("INSERT INTO FONINDUSO (FONINDUSO, DESCRICAO, DB) VALUES ('9', 'em uso', 1)"),
             QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC, DB) VALUES ('5', 'CINCO', 1)"),
             QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC, DB) VALUES ('7', 'sem uso', 1)"),
             QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC, DB) VALUES ('8', 'OITO', 1)"),
             QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC, DB) VALUES ('08', 'JA TINHA', 1)"),
             QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC, DB) VALUES ('7', 'outra base', 2)"),
             QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, DB) VALUES ('03', 'sem uso', 1)"),
             QStringLiteral("INSERT INTO EXTRA (EXTRA, EMPRESA, DB, FONINDUSO) VALUES (1, 1, 1, '9')"),
             QStringLiteral("INSERT INTO DESORC (FICHA, DB, FONGRUPO) VALUES (1, 1, '5')"),
             QStringLiteral("INSERT INTO DESORC (FICHA, DB, FONGRUPO) VALUES (2, 1, '8')"),
             QStringLiteral("INSERT INTO DESORC (FICHA, DB, FONGRUPO) VALUES (3, 1, '08')")});
    v.ATUALIZA_FONTES();
    // 0 to 4 come from the list of five; "9" survives because EXTRA names it, and the unused "8"
    // is gone.
    EXPECT_EQ(Linhas("FONINDUSO", "FONINDUSO ORDER BY 1"), QStringLiteral("0;1;2;3;4;9"));
    // "5" in use becomes "05"; "8" stays, for "08" is there already.
    EXPECT_EQ(Linhas("FONGRUPO || '|' || FONGRUPODESC", "FONGRUPO WHERE DB = 1 AND FONGRUPO IN ('5', '05', '7', '8', '08') ORDER BY 1"),
              QStringLiteral("05|CINCO;08|JA TINHA;8|OITO"));
    // The rows that name a renumbered group follow it; those of a group that stays keep its code.
    EXPECT_EQ(Linhas("FICHA || '|' || FONGRUPO", "DESORC ORDER BY 1"), QStringLiteral("1|05;2|8;3|08"));
    // Inicia runs on base 1 by default, so the clean-up must leave base 2 alone, even though its
    // "7" has the same code as the unused group removed from base 1.
    EXPECT_EQ(Linhas("FONGRUPODESC", "FONGRUPO WHERE DB = 2"), QStringLiteral("outra base"));
    EXPECT_EQ(Linhas("FONCODIGO", "FONCODIGO ORDER BY 1"), QStringLiteral("01;02"));
    // the list, the three kept above and the other base's
    EXPECT_EQ(Quantos("FONGRUPO"), 16 + 3 + 1);
}

// Three codes show the rule: 070 is marked PADRAO 'S' and unused, 071 is unused without that mark,
// and 072 is marked but in use. Without 088 in use only 070 goes; with it, 071 goes too. 072 stays
// in both passes.
TEST_F(SementeBlocoMG, CodigosDeAplicacaoSemUso)
{
    for (bool grupo088 : {false, true}) {
        SCOPED_TRACE(grupo088);
        // Both passes insert the same keys, 901 to 903, so the fixture is rebuilt by hand between
        // them; GoogleTest does that only between tests. The last SetUp is matched by the TearDown
        // that GoogleTest runs itself.
        TearDown();
        SetUp();
        TVerificacoesCadastro& v = Inicia("MG", 2022);
        QStringList l = {
            QStringLiteral("INSERT INTO VINGRUPO (PK_VINGRUPO, VINGRUPO, VINGRUPONOME, DB) VALUES (901, '070', 'semente', 1)"),
            QStringLiteral("INSERT INTO VINGRUPO (PK_VINGRUPO, VINGRUPO, VINGRUPONOME, DB) VALUES (902, '071', 'usuario', 1)"),
            QStringLiteral("INSERT INTO VINGRUPO (PK_VINGRUPO, VINGRUPO, VINGRUPONOME, DB) VALUES (903, '072', 'em uso', 1)"),
            QStringLiteral("INSERT INTO VINCODIGO (PK_VINCODIGO, VINGRUPO, VINCODIGO, VINCODIGONOME, PADRAO, DB) "
                           "VALUES (901, '070', '000', 'semente', 'S', 1)"),
            QStringLiteral("INSERT INTO VINCODIGO (PK_VINCODIGO, VINGRUPO, VINCODIGO, VINCODIGONOME, DB) "
                           "VALUES (902, '071', '000', 'usuario', 1)"),
            QStringLiteral("INSERT INTO VINCODIGO (PK_VINCODIGO, VINGRUPO, VINCODIGO, VINCODIGONOME, PADRAO, DB) "
                           "VALUES (903, '072', '000', 'em uso', 'S', 1)"),
            QStringLiteral("INSERT INTO DESORC (FICHA, DB, VINGRUPO, VINCODIGO) VALUES (1, 1, '072', '000')")};
        // The DESORC row is what puts 088 in use; the VINCODIGO row beside it gives that use a
        // code to point to, and 088/001 is therefore kept.
        if (grupo088)
            l << QStringLiteral("INSERT INTO VINCODIGO (PK_VINCODIGO, VINGRUPO, VINCODIGO, VINCODIGONOME, DB) "
                                "VALUES (904, '088', '001', 'grupo 88', 1)")
              << QStringLiteral("INSERT INTO DESORC (FICHA, DB, VINGRUPO, VINCODIGO) VALUES (2, 1, '088', '001')");
        Executa(l);
        v.ATUALIZA_FONTES();
        // With 088 in use every unused code goes; otherwise only the seed's
        // own. The list then writes 088's own code.
        EXPECT_EQ(Linhas("VINGRUPO || '/' || VINCODIGO", "VINCODIGO WHERE VINGRUPO IN ('070', '071', '072', '088') ORDER BY 1"),
                  grupo088 ? QStringLiteral("072/000;088/000;088/001") : QStringLiteral("071/000;072/000;088/000"));
        // A group left without codes goes too.
        EXPECT_EQ(Linhas("VINGRUPO", "VINGRUPO WHERE VINGRUPO IN ('070', '071', '072') ORDER BY 1"),
                  grupo088 ? QStringLiteral("072") : QStringLiteral("071;072"));
        // The compared start is exactly 36 characters long, up to the space after the colon, so
        // the codes reported after it are left open.
        EXPECT_EQ(ErrosDasFontes(v).left(36), QStringLiteral("Fontes sem descrição, não gravadas: "));
    }
}

} // namespace MGTest_
