// The statement as the 2023 layout's data module stores it, read by the 2026
// DIPR writer: the writer's own May fixture opened here, its documents
// removed from the store and written again by the module, then the writer
// run against its golden file.
#include "generators/2026/tests/FixturaPacote.h"

#include "lrf/TdmRPPS_DIPR_2023.h"

#include <gtest/gtest.h>

namespace DIPREscritorTest_ {

using FixturaPacote::Caso;

struct DIPREscritor : ::testing::Test, FixturaPacote::Execucao {};

TEST_F(DIPREscritor, DocumentsSavedHereGiveTheWritersGoldenFile)
{
    const Caso c{TdmGERA2026::tAM, "DIPR", "maio", "05", 3, nullptr, "05"};
    Prepara(c);
    TdmRPPS_DIPR_2023 dipr;
    dipr.carregarXMLs();
    dipr.cdsDIPR_10.setFiltered(false);
    ASSERT_EQ(dipr.cdsDIPR_10.RecordCount(), 4);
    inst.Executa(inst.Ano(), {QStringLiteral("DELETE FROM XMLFORFILES")});

    for (int tipo : {20, 30, 31, 40})
        ASSERT_TRUE(dipr.salvarDetalhe(tipo, false)) << tipo;
    ASSERT_TRUE(dipr.cdsDIPR_10.Locate(QStringLiteral("codDIPR"), Variant(qint64(12))));
    ASSERT_TRUE(dipr.alterar());
    dialogos.Answer(mrYes);
    ASSERT_TRUE(dipr.salvar());
    ASSERT_FALSE(dialogos.Calls().empty());
    EXPECT_EQ(dialogos.Calls().back().text, QStringLiteral("Dados Salvos com Sucesso!"));

    dm->Escrever_Arquivo(TdmGERA2026::tAM, QStringLiteral("DIPR"));
    ConfereGolden(c, QStringLiteral("DIPR"));
}

} // namespace DIPREscritorTest_
