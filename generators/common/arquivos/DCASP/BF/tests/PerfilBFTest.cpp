/*
 * Checks two BF settings in the profiles of 2024 to 2026: the name of the social assistance column
 * and the flag of the inconsistency message.
 */
#include "generators/2024/Perfil2024.h"
#include "generators/2025/Perfil2025.h"
#include "generators/2026/Perfil2026.h"

#include <gtest/gtest.h>

namespace PerfilBF_ {

struct ValorAno {
    const char* ano;
    const TPerfilAno& perfil;
    const char* colunaBFAssistenciaSocial;
    bool bfInconsistenciaComSomas;
};

const ValorAno kValoresAnos[] = {
    {"2026", Perfil2026(), "VL_RECORC_RECUR_VINC_ASS_SOC", true},
    {"2025", Perfil2025(), "VL_RECORC_RECUR_VINC_ASSISTSOC", true},
    {"2024", Perfil2024(), "VL_RECORC_RECUR_VINC_ASSISTSOC", false},
};

TEST(PerfilBF, ValorDeCadaAno)
{
    for (const ValorAno& v : kValoresAnos) {
        // Names the year in a failure, since the same two checks run for every row.
        SCOPED_TRACE(v.ano);
        EXPECT_EQ(v.perfil.colunaBFAssistenciaSocial, QLatin1String(v.colunaBFAssistenciaSocial));
        EXPECT_EQ(v.perfil.bfInconsistenciaComSomas, v.bfInconsistenciaComSomas);
    }
}

} // namespace PerfilBF_
