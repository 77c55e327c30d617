// The demo's exercise 2021 as scripts/demo --ano 2021 makes it, with the choices
// file scripts/demo writes beside it: the generator opens on the city hall's
// monthly package of May without a word to the user (the entity's
// procurement body and unit are filled in).
#include "generators/2021/ui/TFRM_GERA2021.h"

#include "core/TDM.h"
#include "core/testkit/FixturaDemo.h"
#include "core/testkit/TestInstalacao.h"
#include "generators/2021/TdmGera2021.h"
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

namespace JanelaDemo2021Test_ {

struct JanelaDemo2021 : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2021"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    QTemporaryDir saida;

    void SetUp() override
    {
        FixturaDemo::CarregaDoAno(inst, QStringLiteral("2021"));
        inst.CriaDM();
        QFile f(TParametrosGerador::Arquivo());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[GAVRO]\r\nLINK_EDITAL=https://valedasacacias.mg.gov.br/licitacoes\r\nMUNICIPIO=0\r\nCAMINHO=" + saida.path().toUtf8() + "/\r\nENTIDADE=1\r\nMES=4\r\nTIPODOC=2\r\nTIPOLRF=1\r\nSEQ_REMESSA_MES=1\r\n");
    }
};

TEST_F(JanelaDemo2021, TheGeneratorOpensOnMaysMonthlyPackageWithoutAWarning)
{
    TFRM_GERA2021 janela;
    janela.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(janela.ComboTipo->currentIndex(), TdmGera2021::tAM);
    EXPECT_EQ(janela.ComboMes->currentIndex(), 4);
    EXPECT_FALSE(janela.LblNome->text().isEmpty());
    QStringList mensagens;
    for (const auto& c : dialogos.Calls())
        mensagens << c.text;
    EXPECT_EQ(mensagens, QStringList());
}

} // namespace JanelaDemo2021Test_
