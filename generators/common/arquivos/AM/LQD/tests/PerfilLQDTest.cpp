/*
 * Pins liquidacaoRestosSoExtra for the three yearly profiles: true in 2025, false in 2024 and
 * 2026. One loop compares the expected table with the profiles, and SCOPED_TRACE names the year
 * that fails.
 */
#include "generators/2024/Perfil2024.h"
#include "generators/2025/Perfil2025.h"
#include "generators/2026/Perfil2026.h"

#include <gtest/gtest.h>

namespace PerfilLQD_ {

struct ValorAno {
    const char* ano;
    const TPerfilAno& perfil;
    bool liquidacaoRestosSoExtra;
};

const ValorAno kValoresAnos[] = {
    {"2026", Perfil2026(), false},
    {"2025", Perfil2025(), true},
    {"2024", Perfil2024(), false},
};

TEST(PerfilLQD, ValorDeCadaAno)
{
    for (const ValorAno& v : kValoresAnos) {
        SCOPED_TRACE(v.ano);
        EXPECT_EQ(v.perfil.liquidacaoRestosSoExtra, v.liquidacaoRestosSoExtra);
    }
}

} // namespace PerfilLQD_
