/*
 * Installs a 2023 database from the 2024 fixture, prints annex VI once and then reads the
 * revenue-code fields of dm. Ten fields are compared with literals. The other three are compared
 * with a TCodigosReceita2024 filled inside the test, so their expected values follow the 2024
 * table and need no edit here when it changes.
 */
#include "annexes/tests/2023/BaseAnexos2023.h"
#include "annexes/tests/2024/Fixtura2024.h"

namespace {

using Teste2023 = BaseAnexos2023::Teste;

// The ten codes whose last part the 2024 chart writes "._" end in "X"; the
// rest are those of 2024.
TEST_F(Teste2023, RevenueCodesEndInXWhere2024HasAnUnderscore)
{
    // The braces fill TOpcoes by position: ano becomes 2023 and receitas keeps its default of
    // true, so receipts are inserted too.
    instala(2023, Fixtura2024::fixtura({2023}));
    dm->imprimir(QStringLiteral("VI"), false);
    EXPECT_EQ(dm->recTransf_FUNDEB, QStringLiteral("1.7.5.1.50.0.X"));
    EXPECT_EQ(dm->recTransf_FUNDEB_VAAT, QStringLiteral("1.7.1.5.50.0.X"));
    EXPECT_EQ(dm->recTransf_FUNDEB_VAAF, QStringLiteral("1.7.1.5.51.0.X"));
    EXPECT_EQ(dm->recTransf_FUNDEB_VAAR, QStringLiteral("1.7.1.5.52.0.X"));
    EXPECT_EQ(dm->recRessarcFundeb, QStringLiteral("1.9.2.2.51.0.X"));
    EXPECT_EQ(dm->recRendimentos_Aplic_Financ01, QStringLiteral("1.3.2.1.01.0.X"));
    EXPECT_EQ(dm->recRendimentos_Aplic_Financ02, QStringLiteral("1.3.2.1.02.0.X"));
    EXPECT_EQ(dm->recRendimentos_Aplic_Financ03, QStringLiteral("1.3.2.1.03.0.X"));
    EXPECT_EQ(dm->recRendimentos_Aplic_Financ05, QStringLiteral("1.3.2.1.05.0.X"));
    EXPECT_EQ(dm->recRendimentos_Aplic_Financ99, QStringLiteral("1.3.2.9.99.0.X"));
    TCodigosReceita2024 de2024;
    de2024.carregaCodigosReceita();
    EXPECT_EQ(dm->recIPTU_Principal, de2024.recIPTU_Principal);
    EXPECT_EQ(dm->recITR_JurosDivAtiva, de2024.recITR_JurosDivAtiva);
    EXPECT_EQ(dm->recCotaParte_TRANSF_COMP_PERDA_ICMS, de2024.recCotaParte_TRANSF_COMP_PERDA_ICMS);
}

} // namespace
