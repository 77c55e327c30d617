// The profile's rule of the planning bodies' managers: each value on 2026's
// month of a water service without its court code, whose manager is in
// office, beside the chamber without any manager; and the value each year
// takes.
#include "generators/2021/Perfil2021.h"
#include "generators/2022/Perfil2022.h"
#include "generators/2023/Perfil2023.h"
#include "generators/2024/Perfil2024.h"
#include "generators/2025/Perfil2025.h"
#include "generators/2026/Perfil2026.h"

#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <gtest/gtest.h>

namespace PerfilORGAO_ {

const QByteArray kSemCodigo = "ERRO | ORGAO | 1 | CÓDIGO DO MUNICIPIO, conforme tabela GAVRO | NÃO INFORMADO. | "
                              "INFORMAR EM CONFIGURAÇÕES - ENTIDADES - ABA DADOS DA ENTIDADE. ENTIDADE:  3 - SERVIÇO "
                              "AUTÔNOMO DE ÁGUA E ESGOTO\n";

TEST(PerfilORGAO, CadaValor)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2026"));
    const TCasoMes mes{.pacote = "IP", .arquivo = "ORGAO", .caso = "sem_codigo"};
    struct Caso {
        bool gestorDoExercicio;
        QByteArray arquivo, log;
    };
    const Caso casos[] = {
        // Only the entities with a manager in office: not the chamber.
        {true, "00;12345678909;05;\r\n02;52998224725;02;\r\n", kSemCodigo},
        // Every entity: the chamber too, with an empty CPF, logged.
        {false, "00;12345678909;05;\r\n01;00000000000;01;\r\n02;52998224725;02;\r\n",
         kSemCodigo + "ERRO | ORGAO | 2 | CPF DO GESTOR | NÃO INFORMADO. | INFORMAR EM CONFIGURAÇÕES > RESPONSÁVEIS. "
                      "ENTIDADE:  2 - CÂMARA MUNICIPAL DE ABADIA DOS DOURADOS\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.gestorDoExercicio);
        const ExecucaoAno::TSaida s = ExecucaoPeca::Executa_Com_Perfil(
            ano, mes, [&c](TPerfilAno& p) { p.orgaoGestorDoExercicio = c.gestorDoExercicio; });
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(s.arquivo, c.arquivo);
        EXPECT_EQ(s.log, c.log);
    }
}

struct ValorAno {
    const char* ano;
    const TPerfilAno& (*perfil)();
    bool gestorDoExercicio;
};

const ValorAno kValoresAnos[] = {
    {"2026", &Perfil2026, true},  {"2025", &Perfil2025, true},  {"2024", &Perfil2024, false},
    {"2023", &Perfil2023, false}, {"2022", &Perfil2022, false}, {"2021", &Perfil2021, false},
};

TEST(PerfilORGAO, ValorDeCadaAno)
{
    for (const ValorAno& v : kValoresAnos) {
        SCOPED_TRACE(v.ano);
        EXPECT_EQ(v.perfil().orgaoGestorDoExercicio, v.gestorDoExercicio);
    }
}

} // namespace PerfilORGAO_
