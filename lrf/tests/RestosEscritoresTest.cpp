// What the unpaid-commitments window stores is what the 2026 writers read:
// the inscription calculated and saved gives IDERP of December, the preview
// saved (with a unit typed in) gives RSP of January, each against its golden
// file (lrf/tests/golden/<file>/<case>.CSV, the log rows beside it).
#include "lrf/tests/EscritoresRestos.h"

#include "core/FuncoesMensagens.h"

#include <gtest/gtest.h>

namespace RestosEscritoresTest_ {

struct Escritores : ::testing::Test, EscritoresRestos {};

TEST_F(Escritores, TheCalculatedInscriptionIsTheDecemberIDERP)
{
    base(QStringLiteral("iderp_janela.sql"));
    TdmRestos& dm = r.Abre();
    dm.carregaXML_IDERP(QStringLiteral("1"));
    r.dialogos.Answer(mrYes);
    dm.calculaDisponibCaixa(QStringLiteral("1"));
    r.dialogos.Answer(mrYes);
    dm.salvarGeral(true);
    ASSERT_EQ(r.Mensagens().last(), QStringLiteral("Dados salvos com sucesso!"));
    r.dm.reset();

    escritor(QStringLiteral("12"), 6).Escrever_Arquivo(TdmGERA2026::tAM, QStringLiteral("IDERP"));
    compara(QStringLiteral("IDERP"), QStringLiteral("calculado"));
}

TEST_F(Escritores, TheSavedPreviewIsTheJanuaryRSP)
{
    base(QStringLiteral("rsp_janela.sql"));
    r.CriaAnterior(QStringLiteral("rsp_janela_2025.sql"));
    TdmRestos& dm = r.Abre();
    dm.filtraEntidade(QStringLiteral("1"), false);
    r.dialogos.Answer(mrYes);
    ASSERT_TRUE(dm.geraPrevia(QStringLiteral("1"), 6));
    // The commitment without a unit gets the one the user types.
    ASSERT_TRUE(dm.cdsRestos.Locate(QStringLiteral("NRO_EMP_KWIM"), Variant(qint64(9))));
    dm.cdsRestos.Edit();
    dm.cdsRestos.FieldByName(QStringLiteral("UNIDADE_TCE")).setAsString(QStringLiteral("05001"));
    dm.cdsRestos.FieldByName(QStringLiteral("UNIDADE_ORIGEM_TCE")).setAsString(QStringLiteral("05001"));
    dm.cdsRestos.Post();
    r.dialogos.Answer(mrYes);
    dm.salvarGeral(false);
    ASSERT_EQ(r.Mensagens().last(), QStringLiteral("Dados salvos com sucesso!"));
    r.dm.reset();

    escritor(QStringLiteral("01"), 6).Escrever_Arquivo(TdmGERA2026::tAM, QStringLiteral("RSP"));
    compara(QStringLiteral("RSP"), QStringLiteral("previa"));
}

} // namespace RestosEscritoresTest_
