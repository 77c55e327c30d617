// The demo's exercise 2022 as scripts/demo --ano 2022 makes it, with the choices
// file scripts/demo writes beside it: the generator opens on the city hall's
// monthly package of May without a word to the user (the entity's
// procurement body and unit are filled in).
#include "generators/2022/ui/TFRM_GERA2022.h"

#include "core/TDM.h"
#include "core/testkit/FixturaDemo.h"
#include "core/testkit/TestInstalacao.h"
#include "generators/2022/TdmGera2022.h"
#include "generators/common/perfil/TParametrosGerador.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace JanelaDemo2022Test_ {

struct JanelaDemo2022 : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2022"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    QTemporaryDir saida;

    void SetUp() override
    {
        FixturaDemo::CarregaDoAno(inst, QStringLiteral("2022"));
        inst.CriaDM();
        QFile f(TParametrosGerador::Arquivo());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[GAVRO]\r\nLINK_EDITAL=https://valedasacacias.mg.gov.br/licitacoes\r\nMUNICIPIO=4\r\nCAMINHO=" + saida.path().toUtf8() + "/\r\nENTIDADE=1\r\nMES=4\r\nTIPODOC=2\r\nTIPOLRF=1\r\nSEQ_REMESSA_MES=1\r\n");
    }
};

TEST_F(JanelaDemo2022, TheGeneratorOpensOnMaysMonthlyPackageWithoutAWarning)
{
    TFRM_GERA2022 janela;
    janela.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(janela.ComboTipo->currentIndex(), TdmGera2022::tAM);
    EXPECT_EQ(janela.ComboMes->currentIndex(), 4);
    EXPECT_FALSE(janela.LblNome->text().isEmpty());
    QStringList mensagens;
    for (const auto& c : dialogos.Calls())
        mensagens << c.text;
    EXPECT_EQ(mensagens, QStringList());
}

} // namespace JanelaDemo2022Test_
