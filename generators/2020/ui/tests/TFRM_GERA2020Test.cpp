// The 2020 window driven offscreen: its types, months and labels, the
// municipalities in the order of their names, the choices file, the log
// page's status filter with its empty item.
#include "generators/2020/ui/TFRM_GERA2020.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "generators/2020/Perfil2020.h"
#include "generators/2020/TdmGera2020.h"
#include "generators/common/perfil/TParametrosGerador.h"
#include "log/TdmLogErros.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace TFRM_GERA2020Test_ {

using T = TdmGera2020::TTipo;
using Janela = TFRM_GERA2020;

struct Gerador2020 : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2020")};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    QTemporaryDir saida;
    std::unique_ptr<Janela> janela;

    void SetUp() override
    {
        inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER, EST, HABITANTES) "
                                                 "VALUES (1, 'MUNICÍPIO DE ABADIA DOS DOURADOS', '2020', 'MG', 12000)")});
        inst.CriaDM();
    }
    Janela& abre()
    {
        janela = std::make_unique<Janela>();
        janela->show();
        QCoreApplication::processEvents();
        return *janela;
    }
    void escreveParametros(const QByteArray& corpo)
    {
        QFile f(TParametrosGerador::Arquivo());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[GAVRO]\r\n" + corpo);
    }
    static QStringList itens(QListWidget* l)
    {
        QStringList r;
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->text();
        return r;
    }
    static QStringList itens(QComboBox* c)
    {
        QStringList r;
        for (int i = 0; i < c->count(); ++i)
            r << c->itemText(i);
        return r;
    }
};

// The seven types with their months ("13" only for the trial balance), LRF
// option, the year's layout labels and own controls; the monthly package's
// three selection boxes; no control of the newer submission controls.
TEST_F(Gerador2020, TypesMonthsAndTheirControls)
{
    Janela& j = abre();
    EXPECT_EQ(j.windowTitle(), QStringLiteral("GERADOR DE ARQUIVO"));
    bool cabecalho = false;
    for (const QLabel* l : j.findChildren<QLabel*>())
        cabecalho = cabecalho || l->text() == QStringLiteral("Gerador de Arquivos SICOM - 2020");
    EXPECT_TRUE(cabecalho);
    ASSERT_EQ(j.ComboTipo->count(), 7);
    struct Caso {
        int tipo;
        bool mes, lrf;
        const char* versao;
        QList<QWidget*> mostrados;
        int meses;
    };
    const Caso casos[] = {
        {T::tIP, false, true, "Versão 9.0", {}, 12},
        {T::tAIP, true, false, "Versão 9.0", {}, 12},
        {T::tAM, true, false, "Versão 9.3", {j.ckLicit, j.ckContas, j.ckFrota}, 12},
        {T::tBALANCETE, true, false, "Versão 6.0", {j.chkAtualizaSaldo}, 13},
        {T::tDCASP, false, true, "Versão 5.0", {j.ckbGerarConsolidado}, 12},
        {T::tEDITAL, true, false, "Versão 1.3", {j.pnlSequencia, j.chkApenasObras}, 12},
        {T::tOBRA, true, false, "Versão 1.1", {}, 12},
    };
    const QList<QWidget*> extras = {j.ckLicit,       j.ckContas,    j.ckFrota,         j.chkAtualizaSaldo,
                                    j.ckbGerarConsolidado, j.pnlSequencia, j.chkApenasObras, j.pnSequenciaDesfor};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        j.ComboTipo->setCurrentIndex(c.tipo);
        EXPECT_EQ(j.ComboTipo->currentText(), Perfil2020().tipos[size_t(c.tipo)].nome);
        EXPECT_EQ(j.ComboMes->isEnabled(), c.mes);
        EXPECT_EQ(j.ComboLRF->isEnabled(), c.lrf);
        EXPECT_EQ(j.lblVersaoLayout->text(), QString::fromUtf8(c.versao));
        EXPECT_EQ(j.ComboMes->count(), c.meses);
        for (QWidget* w : extras)
            EXPECT_EQ(!w->isHidden(), c.mostrados.contains(w)) << w->objectName().toStdString();
        EXPECT_EQ(itens(j.CheckTXT), Perfil2020().tipos[size_t(c.tipo)].itens);
        EXPECT_TRUE(j.RzCheckBoxCtrlRemessaNovo->isHidden());
        EXPECT_TRUE(j.RzGroupBox3->isHidden());
    }
    // "Frota" unticks the fleet's file alone; the monthly package has 46.
    j.ComboTipo->setCurrentIndex(T::tAM);
    ASSERT_EQ(j.CheckTXT->count(), 46);
    j.ckFrota->click();
    for (int i = 0; i < j.CheckTXT->count(); ++i)
        EXPECT_EQ(j.CheckTXT->item(i)->checkState(),
                  j.CheckTXT->item(i)->text().contains(QStringLiteral("CVC")) ? Qt::Unchecked : Qt::Checked)
            << j.CheckTXT->item(i)->text().toStdString();
}

// The municipalities in the order of their names; the saved index is this
// list's, the month read last; the log page's filter offers an empty item
// after the three and starts on "Erros e Advertências".
TEST_F(Gerador2020, MunicipalitiesChoicesAndTheStatusFilter)
{
    escreveParametros("MUNICIPIO=0\r\nTIPODOC=3\r\nMES=12\r\nSEQ_REMESSA_MES=4\r\n");
    Janela& j = abre();
    ASSERT_EQ(j.ComboMUN->count(), 853);
    EXPECT_EQ(j.ComboMUN->currentText(), QStringLiteral("1338 - ABADIA DOS DOURADOS"));
    EXPECT_EQ(j.ComboMUN->itemText(852), QStringLiteral("3563 - WENCESLAU BRAZ"));
    EXPECT_GE(j.ComboMUN->findText(QStringLiteral("814 - BOA ESPERANÇA")), 0);
    EXPECT_EQ(j.ComboTipo->currentIndex(), T::tBALANCETE);
    EXPECT_EQ(j.ComboMes->currentText(), QStringLiteral("13"));
    EXPECT_EQ(j.edtSequencia->text(), QStringLiteral("4"));
    EXPECT_EQ(j.BtnFechar->text(), QStringLiteral("Fechar"));
    EXPECT_EQ(itens(j.ComboFiltroErro), (QStringList{QStringLiteral("Erros"), QStringLiteral("Advertências"),
                                                     QStringLiteral("Erros e Advertências"), QString()}));
    EXPECT_EQ(j.ComboFiltroErro->currentText(), QStringLiteral("Erros e Advertências"));
    EXPECT_EQ(j.chkRemoverArq->text(), QStringLiteral("Remover arquivos da pasta após zipar?"));
    // "Imprimir" prints the whole saved log whatever the filter shows.
    for (int filtro : {0, 1, 3}) {
        SCOPED_TRACE(filtro);
        j.ComboFiltroErro->setCurrentIndex(filtro);
        j.dmLog().filtra_log = QStringLiteral("x");
        dialogos.Clear();
        j.BtnImprimir->click();
        EXPECT_EQ(j.dmLog().filtra_log, QString());
    }
}

} // namespace TFRM_GERA2020Test_
