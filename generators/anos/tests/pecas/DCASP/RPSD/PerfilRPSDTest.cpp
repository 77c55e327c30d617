#include "generators/2024/Perfil2024.h"
#include "generators/2025/Perfil2025.h"
#include "generators/2026/Perfil2026.h"

#include <gtest/gtest.h>

namespace PerfilRPSD_ {

struct ValorAno {
    const char* ano;
    const TPerfilAno& perfil;
    int rpsdEmpenhosDesde;
    int rpsdEmpenhosAte;
};

const ValorAno kValoresAnos[] = {
    {"2026", Perfil2026(), 2012, 2019},
    {"2025", Perfil2025(), 2012, 2019},
    {"2024", Perfil2024(), 2012, 2019},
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
