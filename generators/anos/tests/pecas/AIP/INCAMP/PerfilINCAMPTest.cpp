// The profile's rule of the actions the initial plan had: each value on
// 2023's month of a law that includes one new action and again one the
// plan had under its own law; and the value each year takes.
#include "generators/2021/Perfil2021.h"
#include "generators/2022/Perfil2022.h"
#include "generators/2023/Perfil2023.h"
#include "generators/2024/Perfil2024.h"
#include "generators/2025/Perfil2025.h"
#include "generators/2026/Perfil2026.h"

#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <gtest/gtest.h>

namespace PerfilINCAMP_ {

TEST(PerfilINCAMP, CadaValor)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2023"));
    const TCasoMes mes{.pacote = "AIP", .arquivo = "INCAMP", .caso = "plano_inicial", .mes = "03"};
    const QByteArray creche = "10;2;1001;CONSTRUCAO DE CRECHE;Ampliar o atendimento em creches - zona rural;"
                              "CRECHE CONSTRUIDA;UN;\r\n"
                              "12;02;02001;12;365;0010;1001; ;1,00;0,00;0,00;0,00;150000,00;0,00;0,00;0,00;\r\n";
    struct Caso {
        bool daMesmaLei;
        QByteArray arquivo;
    };
    const Caso casos[] = {
        // Only an initial action of the including law itself is left out:
        // the plan's 5001, of its law 1, is sent again with law 30's goals.
        {true, creche
                   + "10;2;5001;MANUTENCAO DE CRECHE;Ampliar o atendimento em creches - zona rural;CRECHE MANTIDA;UN;\r\n"
                     "12;02;02001;12;365;0010;5001; ;1,00;1,00;1,00;1,00;10000,00;10000,00;10000,00;10000,00;\r\n"},
        // Any law of the plan: 5001 is no inclusion.
        {false, creche},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.daMesmaLei);
        const ExecucaoAno::TSaida s = ExecucaoPeca::Executa_Com_Perfil(
            ano, mes, [&c](TPerfilAno& p) { p.incampPlanoInicialDaMesmaLei = c.daMesmaLei; });
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(s.arquivo, c.arquivo);
        EXPECT_EQ(s.log, QByteArray());
    }
}

struct ValorAno {
    const char* ano;
    const TPerfilAno& (*perfil)();
    bool daMesmaLei;
};

const ValorAno kValoresAnos[] = {
    {"2026", &Perfil2026, true},  {"2025", &Perfil2025, true},  {"2024", &Perfil2024, true},
    {"2023", &Perfil2023, false}, {"2022", &Perfil2022, false}, {"2021", &Perfil2021, false},
};

TEST(PerfilINCAMP, ValorDeCadaAno)
{
    for (const ValorAno& v : kValoresAnos) {
        SCOPED_TRACE(v.ano);
        EXPECT_EQ(v.perfil().incampPlanoInicialDaMesmaLei, v.daMesmaLei);
    }
}

} // namespace PerfilINCAMP_
