// Bahia's seed lists: their sizes per exercise and what each exercise adds.
#include "FixturaSementes.h"
#include "ListasSemente.h"

namespace BATest_ {
using namespace ListasSemente_;

TEST(SementeBA, ListasTemOTamanhoDoTribunal)
{
    // One list serves several exercises, so its size depends on the year asked for: FONGRUPO grows
    // from 86 to 89, 92 and 93 rows.
    static const Contagem casos[] = {
        {"BA/FONCODIGO_desde2020.jsonl", 2020, 1},
        {"BA/FONINDUSO_desde2023.jsonl", 2023, 3},
        {"BA/FONGRUPO_desde2023.jsonl", 2023, 86},
        {"BA/FONGRUPO_desde2023.jsonl", 2024, 89},
        {"BA/FONGRUPO_desde2023.jsonl", 2025, 92},
        {"BA/FONGRUPO_desde2023.jsonl", 2026, 93},
        {"BA/FONRO_desde2023.jsonl", 2023, 28},
        {"BA/FONRO_desde2023.jsonl", 2025, 30},
    };
    ConfereContagens(casos);
}

TEST(SementeBA, CadaExercicioAcrescentaSeusCodigos)
{
    // The codes named here account for the sizes above: 86 + 3 = 89, 89 + 3 = 92, 92 + 1 = 93, and
    // 28 + 2 = 30 for FONRO. The empty last text says that no code is dropped.
    static const Diferenca casos[] = {
        {"BA/FONGRUPO_desde2023.jsonl", 2023, "BA/FONGRUPO_desde2023.jsonl", 2024, "503 720 721", ""},
        {"BA/FONGRUPO_desde2023.jsonl", 2024, "BA/FONGRUPO_desde2023.jsonl", 2025, "545 747 748", ""},
        {"BA/FONGRUPO_desde2023.jsonl", 2025, "BA/FONGRUPO_desde2023.jsonl", 2026, "546", ""},
        {"BA/FONRO_desde2023.jsonl", 2024, "BA/FONRO_desde2023.jsonl", 2025, "3130 3140", ""},
    };
    ConfereDiferencas(casos);
}

} // namespace BATest_

namespace BATest_ {

// Adds nothing to the fixture; it gives the Bahia tests a suite name of their own.
class SementeBlocoBA : public FixturaSementes_::Semente {};

TEST_F(SementeBlocoBA, Ate2022SoOCodigo55EQuandoFalta)
{
    TVerificacoesCadastro& v = Inicia("BA", 2021);
    // The code is there beforehand with the client's own text, which the run must leave alone.
    Executa({QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, TIPO, FONCODIGODESC, DB) VALUES ('55', 'S', 'Minha', 1)")});
    v.ATUALIZA_FONTES();
    EXPECT_EQ(Linhas("FONCODIGO || '|' || TIPO || '|' || FONCODIGODESC", "FONCODIGO"), QStringLiteral("55|S|Minha"));
    EXPECT_EQ(Contagens(), QStringLiteral("0 0 1 0 0 0"));
}

TEST_F(SementeBlocoBA, GruposSoQuandoFaltaAlgumCodigoDaSonda)
{
    TVerificacoesCadastro& v = Inicia("BA", 2025);
    // These three codes are the whole probe for groups. With all of them present no group is
    // written, so the client's texts a, b and c stay.
    Executa({QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC, DB) VALUES ('605', 'a', 1)"),
             QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC, DB) VALUES ('704', 'b', 1)"),
             QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC, DB) VALUES ('546', 'c', 1)")});
    v.ATUALIZA_FONTES();
    // The second argument is placed after FROM, so it can carry an ORDER BY or a WHERE as well as
    // the table.
    EXPECT_EQ(Linhas("FONGRUPO || '|' || FONGRUPODESC", "FONGRUPO ORDER BY 1"), QStringLiteral("546|c;605|a;704|b"));
    // The details have a probe of their own, whose code no list writes.
    EXPECT_EQ(Linhas("DESCRICAO", "FONRO WHERE FONRO = '1122'"),
              QStringLiteral("Benefícios Previdenciários - Tribunal de Contas – Fundo em Capitalização (Plano Previdenciário)"));
    // Skipping the groups does not hold back the details: all 30 rows of the 2025 list are
    // written.
    EXPECT_EQ(Quantos("FONRO"), 30);
}

} // namespace BATest_
