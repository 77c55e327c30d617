// Rondônia's seed lists of 2022, 2023 and from 2024.
#include "FixturaSementes.h"
#include "ListasSemente.h"

namespace ROTest_ {
using namespace ListasSemente_;

TEST(SementeRO, ListasTemOTamanhoDoTribunal)
{
    static const Contagem casos[] = {
        {"RO/FONINDUSO_desde2024.jsonl", 2024, 5},  {"RO/FONINDUSO_2022-2023.jsonl", 2023, 7},
        {"RO/FONGRUPO_desde2022.jsonl", 2022, 3},   {"RO/FONCODIGO_desde2024.jsonl", 2024, 88},
        {"RO/FONCODIGO_desde2024.jsonl", 2025, 95}, {"RO/FONCODIGO_2023.jsonl", 2023, 86},
        {"RO/FONCODIGO_2022.jsonl", 2022, 79},      {"RO/FONRO_desde2024.jsonl", 2024, 34},
        {"RO/FONRO_desde2024.jsonl", 2025, 46},     {"RO/FONRO_desde2024.jsonl", 2026, 48},
        {"RO/FONRO_2023.jsonl", 2023, 28},          {"RO/FONRO_2022.jsonl", 2022, 26},
    };
    ConfereContagens(casos);
}

TEST(SementeRO, CadaExercicioMudaSeusCodigos)
{
    static const Diferenca casos[] = {
        {"RO/FONCODIGO_2022.jsonl", 2022, "RO/FONCODIGO_2023.jsonl", 2023, "502 605 662 712 713 714 719", ""},
        {"RO/FONCODIGO_2023.jsonl", 2023, "RO/FONCODIGO_desde2024.jsonl", 2024, "720 721", ""},
        {"RO/FONCODIGO_desde2024.jsonl", 2024, "RO/FONCODIGO_desde2024.jsonl", 2025, "503 545 546 747 748 762 804", ""},
        {"RO/FONRO_2022.jsonl", 2022, "RO/FONRO_2023.jsonl", 2023, "3210 3220", ""},
        {"RO/FONRO_2023.jsonl", 2023, "RO/FONRO_desde2024.jsonl", 2024, "7001 7002 7003 7004 7005 7006", ""},
        {"RO/FONRO_desde2024.jsonl", 2024, "RO/FONRO_desde2024.jsonl", 2025,
         "1010 2211 3101 3111 3121 3130 3140 3201 3202 3211 3221 5001", ""},
        {"RO/FONRO_desde2024.jsonl", 2025, "RO/FONRO_desde2024.jsonl", 2026, "1071 1072", ""},
    };
    ConfereDiferencas(casos);
}

} // namespace ROTest_

namespace ROTest_ {

class SementeBlocoRO : public FixturaSementes_::Semente {};

TEST_F(SementeBlocoRO, LimpaACadaChamadaMasGuardaOsCodigosDaLista)
{
    TVerificacoesCadastro& v = Inicia("RO", 2024);
    Executa({// listed, its text not known yet: kept, and its flags set
             QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, TIPO, FONCODIGODESC, VINCULADO, DB) VALUES ('501', 'S', 'Minha', 'S', 1)"),
             QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, DB) VALUES ('999', 'sem uso', 1)"),
             QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, DB) VALUES ('998', 'em uso', 1)"),
             QStringLiteral("INSERT INTO FONRO (FONRO, DESCRICAO, DB) VALUES ('7001', 'Emendas minhas', 1)"),
             QStringLiteral("INSERT INTO FONRO (FONRO, DESCRICAO, DB) VALUES ('9999', 'sem uso', 1)"),
             QStringLiteral("INSERT INTO DESORC (FICHA, DB, FONCODIGO) VALUES (1, 1, '998')")});
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        v.ATUALIZA_FONTES();
        EXPECT_EQ(Linhas("FONCODIGO || '|' || COALESCE(TIPO, '-') || '|' || COALESCE(VINCULADO, '-') || '|' || FONCODIGODESC",
                         "FONCODIGO ORDER BY 1"),
                  QStringLiteral("500|P|N|Recursos não Vinculados de Impostos;501|P|N|Minha;899|P|S|Outros Recursos "
                                 "Vinculados;998|-|-|em uso"));
        EXPECT_EQ(Linhas("DESCRICAO", "FONRO WHERE FONRO IN ('7001', '9999')"), QStringLiteral("Emendas minhas"));
    }
}

TEST_F(SementeBlocoRO, ComASondaAchadaSoOsDetalhes)
{
    TVerificacoesCadastro& v = Inicia("RO", 2025);
    Executa({QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, DB) VALUES ('546', 'ETI', 1)"),
             QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, DB) VALUES ('999', 'sem uso', 1)")});
    v.ATUALIZA_FONTES();
    EXPECT_EQ(Linhas("FONCODIGO", "FONCODIGO ORDER BY 1"), QStringLiteral("546;999"));
    EXPECT_EQ(Contagens(), QStringLiteral("0 0 2 40 0 0"));
}

} // namespace ROTest_
