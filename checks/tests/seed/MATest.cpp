// Maranhão's seed lists, one set per exercise from 2018.
#include "FixturaSementes.h"
#include "ListasSemente.h"

namespace MATest_ {
using namespace ListasSemente_;

// Tests Maranhão's seed at two levels. The plain tests read the list resources and compare sizes
// and code changes by exercise, without a database. The fixture tests put rows in the tables, run
// ATUALIZA_FONTES for 2018 and read the tables back, covering the repair, the early stop and the
// failure. They call Inicia first, insert next and run the update last, because the block acts on
// the rows it finds.
TEST(SementeMA, ListasTemOTamanhoDoTribunal)
{
    // The year selects rows inside a file, so FONGRUPO_desde2024 gives 88, 97 and 98 for three
    // exercises. FONRO rows are counted by numeric value, so "01" and "1" would count once; groups
    // and codes are counted by their text.
    static const Contagem casos[] = {
        {"MA/FONGRUPO_2018-2019.jsonl", 2018, 5},    {"MA/FONCODIGO_2018.jsonl", 2018, 25},
        {"MA/FONRO_2018.jsonl", 2018, 27},           {"MA/FONCODIGO_2019.jsonl", 2019, 29},
        {"MA/FONRO_2019.jsonl", 2019, 24},           {"MA/FONGRUPO_2020-2021.jsonl", 2020, 2},
        {"MA/FONCODIGO_2020-2021.jsonl", 2020, 30},  {"MA/FONRO_2020.jsonl", 2020, 67},
        {"MA/FONRO_2021.jsonl", 2021, 120},          {"MA/FONINDUSO_desde2022.jsonl", 2022, 3},
        {"MA/FONGRUPO_2022.jsonl", 2022, 79},        {"MA/FONGRUPO_2023.jsonl", 2023, 86},
        {"MA/FONGRUPO_desde2024.jsonl", 2024, 88},   {"MA/FONGRUPO_desde2024.jsonl", 2025, 97},
        {"MA/FONGRUPO_desde2024.jsonl", 2026, 98},
    };
    ConfereContagens(casos);
}

TEST(SementeMA, CadaExercicioMudaSeusCodigos)
{
    // Sizes and differences must add up: FONRO has 27 rows in 2018, gains 3 and loses 6, which
    // gives the 24 of 2019. Codes are compared as text here, FONRO included, so a leading zero
    // would show as a difference.
    static const Diferenca casos[] = {
        {"MA/FONCODIGO_2018.jsonl", 2018, "MA/FONCODIGO_2019.jsonl", 2019, "04 32 33 35", ""},
        {"MA/FONRO_2018.jsonl", 2018, "MA/FONRO_2019.jsonl", 2019, "1 2 99", "8 9 11 12 13 14"},
        {"MA/FONCODIGO_2019.jsonl", 2019, "MA/FONCODIGO_2020-2021.jsonl", 2020, "34", ""},
        {"MA/FONGRUPO_2022.jsonl", 2022, "MA/FONGRUPO_2023.jsonl", 2023, "502 605 662 711 712 713 714", ""},
        {"MA/FONGRUPO_2023.jsonl", 2023, "MA/FONGRUPO_desde2024.jsonl", 2024, "720 721", ""},
        {"MA/FONGRUPO_desde2024.jsonl", 2024, "MA/FONGRUPO_desde2024.jsonl", 2025,
         "503 545 546 722 747 748 762 763 804", ""},
        {"MA/FONGRUPO_desde2024.jsonl", 2025, "MA/FONGRUPO_desde2024.jsonl", 2026, "863", ""},
    };
    ConfereDiferencas(casos);
}

} // namespace MATest_

namespace MATest_ {

// GoogleTest names a TEST_F suite after its fixture class and refuses to mix TEST and TEST_F in
// one suite, so the database tests need a class name other than SementeMA.
class SementeBlocoMA : public FixturaSementes_::Semente {};

// Account 1 names group 9 while its detail row says 2, and ends with 2. Account 2 agrees with its
// detail row and only follows the renumbering from "07" to "7". Account 3 has no detail row to
// take a group from, so it keeps 6.
TEST_F(SementeBlocoMA, Em2018ReparaAsContasERenumeraOsGrupos)
{
    TVerificacoesCadastro& v = Inicia("MA", 2018);
    Executa({// account 1 names a group none of its detail rows has; 2 matches; 3 has no detail rows
             QStringLiteral("INSERT INTO DESCON (CONTA, DB, FONGRUPO, FONCODIGO, FONRO) VALUES (1, 1, '9', '00', '0')"),
             QStringLiteral("INSERT INTO DESCON (CONTA, DB, FONGRUPO, FONCODIGO, FONRO) VALUES (2, 1, '07', '00', '0')"),
             QStringLiteral("INSERT INTO DESCON (CONTA, DB, FONGRUPO, FONCODIGO, FONRO) VALUES (3, 1, '6', '01', '15')"),
             QStringLiteral("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, DB, FONGRUPO, FONCODIGO, FONRO) VALUES (1, 1, 1, '2', '00', '0')"),
             QStringLiteral("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, DB, FONGRUPO, FONCODIGO, FONRO) VALUES (2, 1, 1, '07', '00', '0')"),
             // the group in use, with leading zero and no type
             QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC, DB) VALUES ('07', 'SETE', 1)"),
             QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC, DB) VALUES ('08', 'sem uso', 1)")});
    v.ATUALIZA_FONTES();
    // Group "07" becomes "7", and the accounts and detail rows that name it with it.
    EXPECT_EQ(Linhas("CONTA || '|' || FONGRUPO || '|' || FONCODIGO || '|' || FONRO", "DESCON ORDER BY CONTA"),
              QStringLiteral("1|2|00|0;2|7|00|0;3|6|01|15"));
    EXPECT_EQ(Linhas("CONTA || '|' || FONGRUPO", "DESCON_DETALHE ORDER BY CONTA"), QStringLiteral("1|2;2|7"));
    // Five of these groups are the 2018 list; "7" is the inserted row, which keeps its own
    // description and gains type 1. "08" is gone because no account uses it. FONTIPO is read
    // without COALESCE, so a type left null would make that whole text null and fail the
    // comparison.
    EXPECT_EQ(Linhas("FONGRUPO || '|' || FONTIPO || '|' || FONGRUPODESC", "FONGRUPO ORDER BY 1"),
              QStringLiteral("1|1|Recursos do tesouro exercício corrente;2|2|Recursos de outras fontes exercício corrente;"
                             "3|2|Recursos do tesouro exercícios anteriores;6|2|Recursos de outras fontes exercícios "
                             "anteriores;7|1|SETE;9|2|Recursos condicionados"));
}

TEST_F(SementeBlocoMA, ComOCodigo90NadaAcontece)
{
    TVerificacoesCadastro& v = Inicia("MA", 2018);
    Executa({QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, DB) VALUES ('90', 'Operações', 1)"),
             QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC, DB) VALUES ('08', 'sem uso', 1)")});
    v.ATUALIZA_FONTES();
    // The counts follow the order given at Contagens. Code 90 and the unused group "08" are the
    // inserted rows, so neither the clean-up nor the list writing ran.
    EXPECT_EQ(Contagens(), QStringLiteral("0 1 1 0 0 0"));
}

// "AB" has to be named by a DESORC row: an unused group would be removed by the clean-up and never
// reach the renumbering that fails.
TEST_F(SementeBlocoMA, UmaFalhaDizAMensagemDoEstadoEDesfazOBloco)
{
    TVerificacoesCadastro& v = Inicia("MA", 2018);
    // A group in use whose code is not a number cannot be renumbered.
    Executa({QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC, DB) VALUES ('AB', 'letras', 1)"),
             QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC, DB) VALUES ('08', 'sem uso', 1)"),
             QStringLiteral("INSERT INTO DESORC (FICHA, DB, FONGRUPO) VALUES (1, 1, 'AB')")});
    v.ATUALIZA_FONTES();
    const QString inicio = QStringLiteral("Ocorreram problemas na atualização da tabela de FONTE DE RECURSO de acordo com a "
                                          "tabela do TCE-MA em conformidade com PORTARIA Nº 1107, DE 05 DE SETEMBRO DE "
                                          "2018!\r\rERRO:");
    // Only the start of the message is compared, since the text of the error itself follows
    // "ERRO:". The same start is expected in the error list and in the one dialog.
    EXPECT_TRUE(ErrosDasFontes(v).startsWith(inicio)) << qPrintable(ErrosDasFontes(v));
    // The size is asserted, not just expected, so that the test stops here before it indexes an
    // empty list of calls.
    ASSERT_EQ(dialogos.Calls().size(), 1u);
    EXPECT_EQ(dialogos.Calls()[0].type, mtError);
    EXPECT_TRUE(dialogos.Calls()[0].text.startsWith(inicio));
    // The clean-up before it is undone with it.
    EXPECT_EQ(Linhas("FONGRUPO", "FONGRUPO ORDER BY 1"), QStringLiteral("08;AB"));
}

} // namespace MATest_
