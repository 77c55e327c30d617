// Whether the client base uses the funding-source detail level: the
// parameter first, then the state and exercise of the client.
#include "core/FuncoesBD.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"

#include <gtest/gtest.h>

namespace DetalhamentoFonteTest_ {

// A HABIL_FONRO parameter decides by itself, as the two SP rows with S and N show. Without it the
// state and exercise decide: PI is true from 2020, PE from 2021, AL from 2022 and MG from 2023,
// each tried in the year before as well. MT is true in 2013 and false in 2020, unless PCASP is S.
TEST(DetalhamentoFonte, ByParameterElseByStateAndExercise)
{
    TestInstalacao inst(QStringLiteral("2026"), false);
    // The cases only update this row, so it has to exist before the loop.
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, DB, MEXER, EST) VALUES (1, -1, '2026', 'SP')")});
    inst.CriaDM();
    struct Caso {
        const char* uf;
        const char* ano;
        const char* pcasp;
        const char* parametro; // HABIL_FONRO; none when null
        bool usa;
    };
    const Caso casos[] = {
        {"SP", "2026", "N", nullptr, false}, {"SP", "2026", "N", "S", true},  {"SP", "2026", "N", "N", false},
        {"RO", "2010", "N", nullptr, true},  {"PA", "2010", "N", nullptr, true}, {"RS", "2010", "N", nullptr, true},
        {"SE", "2010", "N", nullptr, true},  {"CE", "2010", "N", nullptr, true}, {"PI", "2019", "N", nullptr, false},
        {"PI", "2020", "N", nullptr, true},  {"PE", "2020", "N", nullptr, false}, {"PE", "2021", "N", nullptr, true},
        {"AL", "2021", "N", nullptr, false}, {"AL", "2022", "N", nullptr, true}, {"MG", "2022", "N", nullptr, false},
        {"MG", "2023", "N", nullptr, true},  {"MT", "2020", "N", nullptr, false}, {"MT", "2020", "S", nullptr, true},
        {"MT", "2013", "N", nullptr, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.uf) + " " + c.ano + " " + (c.parametro ? c.parametro : "-"));
        // The delete removes the parameter of the previous case, which would otherwise override
        // state and exercise in a case that has none.
        QStringList comandos{QStringLiteral("DELETE FROM CONFIG_KWIM"),
                             QStringLiteral("UPDATE CADCLI SET EST = '%1', MEXER = '%2', PCASP = '%3'")
                                 .arg(QLatin1String(c.uf), QLatin1String(c.ano), QLatin1String(c.pcasp))};
        if (c.parametro)
            comandos << QStringLiteral("INSERT INTO CONFIG_KWIM (PK_CONFIG_KWIM, MODULO, PARAMETRO, VALOR) "
                                       "VALUES (1, 'CONTAS', 'HABIL_FONRO', '%1')")
                            .arg(QLatin1String(c.parametro));
        inst.Executa(inst.Ano(), comandos);
        // Closes the client query so that the next call reads the row just updated and not the one
        // from the case before.
        DM->QRCliente.Close();
        EXPECT_EQ(Usa_Detalhamento_Fonte(), c.usa);
    }
}

} // namespace DetalhamentoFonteTest_
