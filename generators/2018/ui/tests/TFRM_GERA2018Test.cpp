// The 2018 window driven offscreen: its five types with their months, LRF
// option and layout labels; the municipalities by name, the choices file of
// nine keys with the month read last; the close button that reads
// "Cancelar" until a run, the box that zips and removes the loose files.
#include "generators/2018/ui/TFRM_GERA2018.h"

#include "generators/2018/Perfil2018.h"
#include "generators/2018/TdmGera2018.h"
#include "generators/common/ui/tests/JanelaAnoAntigo.h"

#include <gtest/gtest.h>

namespace TFRM_GERA2018Test_ {

struct Gerador2018 : JanelaAnoAntigo::Fixture<TFRM_GERA2018> {
    Gerador2018() : Fixture("2018") {}
};

TEST_F(Gerador2018, TypesMonthsAndTheirControls)
{
    TFRM_GERA2018& j = abre();
    EXPECT_EQ(j.windowTitle(), QStringLiteral("GERADOR DE ARQUIVO"));
    bool cabecalho = false;
    for (const QLabel* l : j.findChildren<QLabel*>())
        cabecalho = cabecalho || l->text() == QStringLiteral("Gerador de Arquivos SICOM - 2018");
    EXPECT_TRUE(cabecalho);
    ASSERT_EQ(j.ComboTipo->count(), 5);
    struct Caso {
        int tipo;
        bool mes, lrf;
        const char* versao;
        QList<QWidget*> mostrados;
        int meses;
    };
    const Caso casos[] = {
        {TdmGera2018::tIP, false, true, "7.0", {}, 12},
        {TdmGera2018::tAIP, true, false, "7.0", {}, 12},
        {TdmGera2018::tAM, true, false, "7.1", {j.ckLicit, j.ckContas, j.ckFrota}, 12},
        {TdmGera2018::tBALANCETE, true, false, "4.0", {j.chkAtualizaSaldo}, 13},
        {TdmGera2018::tDCASP, false, true, "3.0", {j.ckbGerarConsolidado}, 12},
    };
    const QList<QWidget*> extras = {j.ckLicit, j.ckContas, j.ckFrota, j.chkAtualizaSaldo, j.ckbGerarConsolidado};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        j.ComboTipo->setCurrentIndex(c.tipo);
        EXPECT_EQ(j.ComboTipo->currentText(), Perfil2018().tipos[size_t(c.tipo)].nome);
        EXPECT_EQ(j.ComboMes->isEnabled(), c.mes);
        EXPECT_EQ(j.ComboLRF->isEnabled(), c.lrf);
        EXPECT_EQ(j.lblVersaoLayout->text(), QStringLiteral("Versão ") + QLatin1String(c.versao));
        EXPECT_EQ(j.ComboMes->count(), c.meses);
        for (QWidget* w : extras)
            EXPECT_EQ(!w->isHidden(), c.mostrados.contains(w)) << w->objectName().toStdString();
        EXPECT_EQ(itens(j.CheckTXT), Perfil2018().tipos[size_t(c.tipo)].itens);
    }
    // "Contabilidade" unticks PAREC and REC by their codes, and leaves the
    // files of no box ticked.
    j.ComboTipo->setCurrentIndex(TdmGera2018::tAM);
    ASSERT_EQ(j.CheckTXT->count(), 45);
    j.ckContas->click();
    for (const int i : {0, 1, 2, 44})
        EXPECT_EQ(j.CheckTXT->item(i)->checkState(), Qt::Checked) << j.CheckTXT->item(i)->text().toStdString();
    for (const int i : {4, 5})
        EXPECT_EQ(j.CheckTXT->item(i)->checkState(), Qt::Unchecked) << j.CheckTXT->item(i)->text().toStdString();
}

TEST_F(Gerador2018, ChoicesCancelAndTheZipBox)
{
    escreveParametros("MUNICIPIO=0\r\nTIPODOC=3\r\nMES=12\r\n");
    TFRM_GERA2018& j = abre();
    ASSERT_EQ(j.ComboMUN->count(), 853);
    EXPECT_EQ(j.ComboMUN->currentText(), QStringLiteral("1338 - ABADIA DOS DOURADOS"));
    EXPECT_EQ(j.ComboTipo->currentIndex(), TdmGera2018::tBALANCETE);
    EXPECT_EQ(j.ComboMes->currentText(), QStringLiteral("13"));
    EXPECT_EQ(j.chkRemoverArq->text(), QStringLiteral("Zipar Arquivos Gerados?"));
    EXPECT_TRUE(j.chkRemoverArq->isChecked());
    EXPECT_EQ(j.ComboFiltroErro->currentText(), QStringLiteral("Erros e Advertências"));
    // Before any run the close button cancels: it says so and turns into "Fechar".
    EXPECT_EQ(j.BtnFechar->text(), QStringLiteral("Cancelar"));
    dialogos.Clear();
    j.BtnFechar->click();
    ASSERT_EQ(dialogos.Calls().size(), size_t(1));
    EXPECT_EQ(dialogos.Calls()[0].text, QStringLiteral("Processo Cancelado!"));
    EXPECT_EQ(j.BtnFechar->text(), QStringLiteral("Fechar"));
    EXPECT_TRUE(j.isVisible());
}

} // namespace TFRM_GERA2018Test_
