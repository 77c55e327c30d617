/*
 * Tests the range of commitment years from both sides. First 2021's writer runs twice on one month
 * with the range replaced in its profile, and the sources in the file show what was let through.
 * Then the range in each listed year's profile is compared with a table, without running a writer.
 */
#include "generators/2020/Perfil2020.h"
#include "generators/2021/Perfil2021.h"
#include "generators/2022/Perfil2022.h"
#include "generators/2024/Perfil2024.h"
#include "generators/2025/Perfil2025.h"
#include "generators/2026/Perfil2026.h"

#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <gtest/gtest.h>

namespace PerfilRPSD_ {

// The years of the commitments sent, each value on 2021's payables of the
// sources of three digits: with none, those of 2020 (606) and 2011 (607) are
// sent beside those of 2012 to 2019; with 2012 to 2019, they are not.
TEST(PerfilRPSD, CadaValor)
{
    const TCasoMes caso{.pacote = "DCASP", .arquivo = "RPSD", .caso = "consolidado", .mes = "12",
                        .anterior = "consolidado_2020.sql", .tipoDCASP = "CONSOLIDADO"};
    struct Caso {
        int desde, ate;
        // Whether sources 606 and 607, whose commitments fall outside 2012 to 2019, are expected
        // in the file.
        bool foraDosAnos;
    };
    for (const Caso& c : {Caso{0, 0, true}, Caso{2012, 2019, false}}) {
        SCOPED_TRACE(c.desde);
        const ExecucaoAno::TSaida s =
            ExecucaoPeca::Executa_Com_Perfil(*Anos::Ano(QStringLiteral("2021")), caso, [&c](TPerfilAno& p) {
                p.rpsdEmpenhosDesde = c.desde;
                p.rpsdEmpenhosAte = c.ate;
            });
        ASSERT_TRUE(s.existe);
        // Expected under both ranges, so the absence of 606 and 607 below cannot come from an
        // empty file. The semicolons on both sides make the match a whole field.
        EXPECT_TRUE(s.arquivo.contains(";2018000601;"));
        EXPECT_TRUE(s.arquivo.contains(";608;"));
        EXPECT_EQ(s.arquivo.contains(";606;"), c.foraDosAnos);
        EXPECT_EQ(s.arquivo.contains(";607;"), c.foraDosAnos);
    }
}

struct ValorAno {
    const char* ano;
    const TPerfilAno& perfil;
    int rpsdEmpenhosDesde;
    int rpsdEmpenhosAte;
};

// 0 and 0 stand for no limit, as the first case above runs them.
const ValorAno kValoresAnos[] = {
    {"2026", Perfil2026(), 2012, 2019},
    {"2025", Perfil2025(), 2012, 2019},
    {"2024", Perfil2024(), 2012, 2019},
    {"2022", Perfil2022(), 2012, 2019},
    {"2021", Perfil2021(), 0, 0},
    {"2020", Perfil2020(), 0, 0},
};

TEST(PerfilRPSD, ValorDeCadaAno)
{
    for (const ValorAno& v : kValoresAnos) {
        SCOPED_TRACE(v.ano);
        EXPECT_EQ(v.perfil.rpsdEmpenhosDesde, v.rpsdEmpenhosDesde);
        EXPECT_EQ(v.perfil.rpsdEmpenhosAte, v.rpsdEmpenhosAte);
    }
}

} // namespace PerfilRPSD_
