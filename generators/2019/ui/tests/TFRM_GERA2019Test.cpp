// The 2019 window driven offscreen: its five types with their months, LRF
// option and layout labels; the municipalities by name, the choices file of
// nine keys with the month read last; the close button that reads
// "Cancelar" until a run, the box that zips and removes the loose files; a
// trial balance failing after the purchases lock, whose notice says it stays,
// and the window ready again after it.
#include "generators/2019/ui/TFRM_GERA2019.h"

#include "generators/2019/Perfil2019.h"
#include "generators/2019/TdmGera2019.h"
#include "generators/common/ui/tests/JanelaAnoAntigo.h"

#include "core/TDM.h"
#include "platform/base/Exception.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace TFRM_GERA2019Test_ {

struct Gerador2019 : JanelaAnoAntigo::Fixture<TFRM_GERA2019> {
    Gerador2019() : Fixture("2019") {}
};

TEST_F(Gerador2019, TypesMonthsAndTheirControls)
{
    TFRM_GERA2019& j = abre();
    EXPECT_EQ(j.windowTitle(), QStringLiteral("GERADOR DE ARQUIVO"));
    bool cabecalho = false;
    for (const QLabel* l : j.findChildren<QLabel*>())
        cabecalho = cabecalho || l->text() == QStringLiteral("Gerador de Arquivos SICOM - 2019");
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
        {TdmGera2019::tIP, false, true, "8.0", {}, 12},
        {TdmGera2019::tAIP, true, false, "8.0", {}, 12},
        {TdmGera2019::tAM, true, false, "8.1", {j.ckLicit, j.ckContas, j.ckFrota}, 12},
        {TdmGera2019::tBALANCETE, true, false, "5.0", {j.chkAtualizaSaldo}, 13},
        {TdmGera2019::tDCASP, false, true, "4.0", {j.ckbGerarConsolidado}, 12},
    };
    const QList<QWidget*> extras = {j.ckLicit, j.ckContas, j.ckFrota, j.chkAtualizaSaldo, j.ckbGerarConsolidado};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        j.ComboTipo->setCurrentIndex(c.tipo);
        EXPECT_EQ(j.ComboTipo->currentText(), Perfil2019().tipos[size_t(c.tipo)].nome);
        EXPECT_EQ(j.ComboMes->isEnabled(), c.mes);
        EXPECT_EQ(j.ComboLRF->isEnabled(), c.lrf);
        EXPECT_EQ(j.lblVersaoLayout->text(), QStringLiteral("Versão ") + QLatin1String(c.versao));
        EXPECT_EQ(j.ComboMes->count(), c.meses);
        for (QWidget* w : extras)
            EXPECT_EQ(!w->isHidden(), c.mostrados.contains(w)) << w->objectName().toStdString();
        EXPECT_EQ(itens(j.CheckTXT), Perfil2019().tipos[size_t(c.tipo)].itens);
    }
    // "Contabilidade" unticks PAREC and REC by their codes, and leaves the
    // files of no box ticked.
    j.ComboTipo->setCurrentIndex(TdmGera2019::tAM);
    ASSERT_EQ(j.CheckTXT->count(), 46);
    j.ckContas->click();
    for (const int i : {0, 1, 2, 45})
        EXPECT_EQ(j.CheckTXT->item(i)->checkState(), Qt::Checked) << j.CheckTXT->item(i)->text().toStdString();
    for (const int i : {4, 5})
        EXPECT_EQ(j.CheckTXT->item(i)->checkState(), Qt::Unchecked) << j.CheckTXT->item(i)->text().toStdString();
}

TEST_F(Gerador2019, ChoicesCancelAndTheZipBox)
{
    escreveParametros("MUNICIPIO=0\r\nTIPODOC=3\r\nMES=12\r\n");
    TFRM_GERA2019& j = abre();
    ASSERT_EQ(j.ComboMUN->count(), 853);
    EXPECT_EQ(j.ComboMUN->currentText(), QStringLiteral("1338 - ABADIA DOS DOURADOS"));
    EXPECT_EQ(j.ComboTipo->currentIndex(), TdmGera2019::tBALANCETE);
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

// January's trial balance of two client bases: the purchases lock of every
// row moved before the files, then the trial balance's writer refuses the
// two bases and the run fails without its package; the window says the
// lock stays, after the lock's own notice.
TEST_F(Gerador2019, AFailedTrialBalanceSaysThePurchasesLockStays)
{
    inst.Executa(inst.Ano(),
                 {QStringLiteral("UPDATE CADCLI SET CGC = '11.222.333/0001-44', DB = 1"),
                  QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, DB, CGC, CLNT1, MEXER, EST, HABITANTES) "
                                 "SELECT 2, 2, '99.888.777/0001-66', CLNT1, MEXER, EST, HABITANTES FROM CADCLI"),
                  QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TRAVA) "
                                 "VALUES (1, 'PREFEITURA MUNICIPAL', '2019-01-31')")});
    escreveParametros("MUNICIPIO=0\r\nTIPODOC=3\r\nMES=0\r\nENTIDADE=1\r\nCAMINHO=" + saida.path().toUtf8()
                      + "\r\n");
    TFRM_GERA2019& j = abre();
    ASSERT_EQ(j.ComboTipo->currentIndex(), TdmGera2019::tBALANCETE);
    ASSERT_EQ(j.ComboMes->currentText(), QStringLiteral("01 - JANEIRO"));
    dialogos.Clear();
    try {
        j.BtnConfirmaClick();
        ADD_FAILURE() << "no refusal of the two client bases";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Necessário informar o DB no construtor da classe “TPCASP” do Projeto!"));
    }
    QStringList mensagens;
    for (const auto& c : dialogos.Calls())
        mensagens << c.text;
    EXPECT_EQ(mensagens,
              (QStringList{QStringLiteral("As movimentações retroativas do Módulo Compras a partir da data 31.01.2019 "
                                          "serão bloqueadas.\rCaso deseje retirar a trava posteriormente, acesse o menu "
                                          "\"09.02 - Bloquear\" do Módulo Compras."),
                           QStringLiteral("A trava das movimentações do Módulo Compras foi atualizada para "
                                          "'31/01/2019' antes da geração dos arquivos e permanece.")}));
    ASSERT_EQ(dialogos.Calls().size(), size_t(2));
    EXPECT_EQ(dialogos.Calls()[1].type, mtInformation);
    EXPECT_EQ(DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM CADCLI WHERE BLOQUEIOC = '2019-01-31'"))
                  .toInt64(),
              2);
    EXPECT_FALSE(QFileInfo::exists(saida.filePath(QStringLiteral("BALANCETE/BALANCETE_01338_02_01_2019.ZIP"))));
    // The run is over: the window is ready for another, and its close
    // button closes without a word about a cancel.
    EXPECT_TRUE(j.BtnConfirma->isEnabled());
    EXPECT_EQ(j.BtnFechar->text(), QStringLiteral("Fechar"));
    EXPECT_EQ(j.LabArqATU->text(), QString());
    dialogos.Clear();
    j.BtnFechar->click();
    EXPECT_TRUE(dialogos.Calls().empty());
}

} // namespace TFRM_GERA2019Test_
