/*
 * Pins bpFonteTresDigitos as the profiles of 2024, 2025 and 2026 hold it: true for 2024, false for
 * the two later years. No writer runs; the profiles are read directly.
 */
#include "generators/2024/Perfil2024.h"
#include "generators/2025/Perfil2025.h"
#include "generators/2026/Perfil2026.h"

#include <gtest/gtest.h>

namespace PerfilBP_ {

struct ValorAno {
    const char* ano;
    const TPerfilAno& perfil;
    bool bpFonteTresDigitos;
};

const ValorAno kValoresAnos[] = {
    {"2026", Perfil2026(), false},
    {"2025", Perfil2025(), false},
    {"2024", Perfil2024(), true},
};

TEST(PerfilBP, ValorDeCadaAno)
{
    for (const ValorAno& v : kValoresAnos) {
        SCOPED_TRACE(v.ano);
        EXPECT_EQ(v.perfil.bpFonteTresDigitos, v.bpFonteTresDigitos);
    }
}

} // namespace PerfilBP_
