// Rio Grande do Sul's seed lists of 2023, 2024 and from 2025.
#include "FixturaSementes.h"
#include "ListasSemente.h"

namespace RSTest_ {
using namespace ListasSemente_;

TEST(SementeRS, ListasTemOTamanhoDoTribunal)
{
    static const Contagem casos[] = {
        {"RS/FONGRUPO_2023-2024.jsonl", 2023, 3},   {"RS/FONCODIGO_2023-2024.jsonl", 2023, 86},
        {"RS/FONCODIGO_2023-2024.jsonl", 2024, 89}, {"RS/FONRO_2023.jsonl", 2023, 28},
        {"RS/FONRO_2024.jsonl", 2024, 36},          {"RS/FONCODIGO_desde2025.jsonl", 2025, 6},
    };
    ConfereContagens(casos);
}

TEST(SementeRS, CadaExercicioMudaSeusCodigos)
{
    static const Diferenca casos[] = {
        {"RS/FONCODIGO_2023-2024.jsonl", 2023, "RS/FONCODIGO_2023-2024.jsonl", 2024, "0503 0720 0721", ""},
        {"RS/FONRO_2023.jsonl", 2023, "RS/FONRO_2024.jsonl", 2024, "1010 3101 3111 3121 3201 3202 3211 3221", ""},
    };
    ConfereDiferencas(casos);
}

} // namespace RSTest_

namespace RSTest_ {

class SementeBlocoRS : public FixturaSementes_::Semente {};

TEST_F(SementeBlocoRS, Desde2025OsCodigosAntigosSemUsoDaoLugarAosNovos)
{
    TVerificacoesCadastro& v = Inicia("RS", 2025);
    Executa({QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, DB) VALUES ('0500', 'sem uso', 1)"),
             QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, DB) VALUES ('500', 'outro', 1)"),
             QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, DB) VALUES ('0502', 'outra base', 2)")});
    v.ATUALIZA_FONTES();
    EXPECT_EQ(Linhas("FONCODIGO", "FONCODIGO ORDER BY DB, 1"),
              QStringLiteral("1546;1722;1762;2546;2722;2762;500;0502"));
    // With 1546 there, nothing more.
    Executa({QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, DB) VALUES ('0600', 'sem uso', 1)")});
    v.ATUALIZA_FONTES();
    EXPECT_EQ(Quantos("FONCODIGO"), 9);
}

} // namespace RSTest_
