// The revenue classification codes of 2024, a sample of each family.
#include "annexes/2024/TCodigosReceita2024.h"

#include <gtest/gtest.h>

namespace TCodigosReceita2024Test_ {

TEST(CodigosReceita2024, FieldsTakeTheirCodes)
{
    TCodigosReceita2024 c;
    c.carregaCodigosReceita();
    const struct {
        const char* campo;
        const QString& valor;
        const char* codigo;
    } casos[] = {
        {"recIPTU_Geral", c.recIPTU_Geral, "1.1.1.2.50.0"},
        {"recIPTU_Principal", c.recIPTU_Principal, "1.1.1.2.50.0.1"},
        {"recIPTU_JurosDivAtiva", c.recIPTU_JurosDivAtiva, "1.1.1.2.50.0.8"},
        {"recITBI_MultasJuros", c.recITBI_MultasJuros, "1.1.1.2.53.0.2"},
        {"recISS_MultasJurosDivAtiva", c.recISS_MultasJurosDivAtiva, "1.1.1.4.51.1.4"},
        {"recAdicISS_Multas", c.recAdicISS_Multas, "1.1.1.4.51.2.5"},
        {"recITR_MultasDivAtiva", c.recITR_MultasDivAtiva, "1.1.1.2.01.1.7"},
        {"recIVVC_DivAtiva", c.recIVVC_DivAtiva, "1.1.1.4.52.0.3"},
        {"recIVVC_JurosDivAtiva", c.recIVVC_JurosDivAtiva, "1.1.1.4.52.0.8"},
        {"recIRRF_OutrosRendimentos", c.recIRRF_OutrosRendimentos, "1.1.1.3.03.4.1"},
        {"recCotaParte_FPM_dezembro", c.recCotaParte_FPM_dezembro, "1.7.1.1.51.2.1"},
        {"recCotaParte_AuxFinan", c.recCotaParte_AuxFinan, "1.7.1.9.61.0.1"},
        {"recCotaParte_TRANSF_COMP_PERDA_ICMS", c.recCotaParte_TRANSF_COMP_PERDA_ICMS, "1.7.2.9.53.0.1"},
        {"recTransf_FUNDEB", c.recTransf_FUNDEB, "1.7.5.1.50.0._"},
        {"recTransf_FUNDEB_VAAF", c.recTransf_FUNDEB_VAAF, "1.7.1.5.51.0._"},
        {"recRessarcFundeb", c.recRessarcFundeb, "1.9.2.2.51.0._"},
        {"recRendimentos_Aplic_Financ99", c.recRendimentos_Aplic_Financ99, "1.3.2.9.99.0._"},
    };
    for (const auto& k : casos)
        EXPECT_EQ(k.valor, QString::fromLatin1(k.codigo)) << k.campo;
}

} // namespace TCodigosReceita2024Test_
