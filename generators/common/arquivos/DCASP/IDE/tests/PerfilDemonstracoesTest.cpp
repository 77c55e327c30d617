#include "generators/2024/Perfil2024.h"
#include "generators/2025/Perfil2025.h"
#include "generators/2026/Perfil2026.h"

#include <gtest/gtest.h>

namespace PerfilDemonstracoes_ {

struct ValorAno {
    const char* ano;
    const TPerfilAno& perfil;
    int demonstracaoLarguraValor;
    bool demonstracaoAvisaFaltas;
    bool demonstracaoUltimaSemFim;
};

const ValorAno kValoresAnos[] = {
    {"2026", Perfil2026(), 14, true, false},
    {"2025", Perfil2025(), 14, true, false},
    {"2024", Perfil2024(), 15, false, true},
};

TEST(PerfilDemonstracoes, ValorDeCadaAno)
{
    for (const ValorAno& v : kValoresAnos) {
        SCOPED_TRACE(v.ano);
        EXPECT_EQ(v.perfil.demonstracaoLarguraValor, v.demonstracaoLarguraValor);
        EXPECT_EQ(v.perfil.demonstracaoAvisaFaltas, v.demonstracaoAvisaFaltas);
        EXPECT_EQ(v.perfil.demonstracaoUltimaSemFim, v.demonstracaoUltimaSemFim);
    }
}

} // namespace PerfilDemonstracoes_
