#pragma once
// The window checks the years with one submission control and the status
// filter's empty item share, driven offscreen on the year's
// window `Janela`: the seven types with their months, LRF option, layout
// labels and controls; the municipalities by name with the saved index, the
// month read last, the log page's status filter and its printout.
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "generators/common/perfil/TParametrosGerador.h"
#include "generators/common/perfil/TPerfilAno.h"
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
#include <array>
#include <memory>
#include <gtest/gtest.h>

namespace JanelaAnoAntigo {

enum { tIP, tAIP, tAM, tBALANCETE, tDCASP, tEDITAL, tOBRA };

template <class Janela>
struct Fixture : ::testing::Test {
    explicit Fixture(const char* ano) : inst{QString::fromLatin1(ano)}, m_ano(QString::fromLatin1(ano)) {}
    TestInstalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    QTemporaryDir saida;
    std::unique_ptr<Janela> janela;
    QString m_ano;

    void SetUp() override
    {
        inst.Executa(inst.Ano(),
                     QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER, EST, HABITANTES) "
                                    "VALUES (1, 'MUNICÍPIO DE ABADIA DOS DOURADOS', :MEXER, 'MG', 12000)"),
                     {Variant(m_ano)});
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

    // The seven types ("13" only for the trial balance) with the year's
    // layout labels, in the combo's order; the heading; the monthly
    // package's three selection boxes; no control of the newer submission
    // controls.
    void Tipos(const TPerfilAno& perfil, const std::array<const char*, 7>& versoes)
    {
        Janela& j = abre();
        EXPECT_EQ(j.windowTitle(), QStringLiteral("GERADOR DE ARQUIVO"));
        bool cabecalho = false;
        for (const QLabel* l : j.template findChildren<QLabel*>())
            cabecalho = cabecalho || l->text() == QStringLiteral("Gerador de Arquivos SICOM - ") + m_ano;
        EXPECT_TRUE(cabecalho);
        ASSERT_EQ(j.ComboTipo->count(), 7);
        struct Caso {
            int tipo;
            bool mes, lrf;
            QList<QWidget*> mostrados;
            int meses;
        };
        const Caso casos[] = {
            {tIP, false, true, {}, 12},
            {tAIP, true, false, {}, 12},
            {tAM, true, false, {j.ckLicit, j.ckContas, j.ckFrota}, 12},
            {tBALANCETE, true, false, {j.chkAtualizaSaldo}, 13},
            {tDCASP, false, true, {j.ckbGerarConsolidado}, 12},
            {tEDITAL, true, false, {j.pnlSequencia, j.chkApenasObras}, 12},
            {tOBRA, true, false, {}, 12},
        };
        const QList<QWidget*> extras = {j.ckLicit,      j.ckContas,       j.ckFrota,           j.chkAtualizaSaldo,
                                        j.ckbGerarConsolidado, j.pnlSequencia, j.chkApenasObras, j.pnSequenciaDesfor};
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.tipo);
            j.ComboTipo->setCurrentIndex(c.tipo);
            EXPECT_EQ(j.ComboTipo->currentText(), perfil.tipos[size_t(c.tipo)].nome);
            EXPECT_EQ(j.ComboMes->isEnabled(), c.mes);
            EXPECT_EQ(j.ComboLRF->isEnabled(), c.lrf);
            EXPECT_EQ(j.lblVersaoLayout->text(), QStringLiteral("Versão ") + QLatin1String(versoes[size_t(c.tipo)]));
            EXPECT_EQ(j.ComboMes->count(), c.meses);
            for (QWidget* w : extras)
                EXPECT_EQ(!w->isHidden(), c.mostrados.contains(w)) << w->objectName().toStdString();
            EXPECT_EQ(itens(j.CheckTXT), perfil.tipos[size_t(c.tipo)].itens);
            EXPECT_TRUE(j.RzCheckBoxCtrlRemessaNovo->isHidden());
            EXPECT_TRUE(j.RzGroupBox3->isHidden());
        }
        // "Frota" unticks the fleet's file alone; the monthly package has 46.
        j.ComboTipo->setCurrentIndex(tAM);
        ASSERT_EQ(j.CheckTXT->count(), 46);
        j.ckFrota->click();
        for (int i = 0; i < j.CheckTXT->count(); ++i)
            EXPECT_EQ(j.CheckTXT->item(i)->checkState(),
                      j.CheckTXT->item(i)->text().contains(QStringLiteral("CVC")) ? Qt::Unchecked : Qt::Checked)
                << j.CheckTXT->item(i)->text().toStdString();
    }

    // The municipalities in the order of their names; the saved index is
    // this list's, the month read last; the log page's filter offers an
    // empty item after the three and starts on "Erros e Advertências";
    // "Imprimir" prints the whole saved log whatever the filter shows.
    void MunicipiosEscolhasFiltro()
    {
        escreveParametros("MUNICIPIO=0\r\nTIPODOC=3\r\nMES=12\r\nSEQ_REMESSA_MES=4\r\n");
        Janela& j = abre();
        ASSERT_EQ(j.ComboMUN->count(), 853);
        EXPECT_EQ(j.ComboMUN->currentText(), QStringLiteral("1338 - ABADIA DOS DOURADOS"));
        EXPECT_EQ(j.ComboMUN->itemText(852), QStringLiteral("3563 - WENCESLAU BRAZ"));
        EXPECT_GE(j.ComboMUN->findText(QStringLiteral("814 - BOA ESPERANÇA")), 0);
        EXPECT_EQ(j.ComboTipo->currentIndex(), tBALANCETE);
        EXPECT_EQ(j.ComboMes->currentText(), QStringLiteral("13"));
        EXPECT_EQ(j.edtSequencia->text(), QStringLiteral("4"));
        EXPECT_EQ(j.BtnFechar->text(), QStringLiteral("Fechar"));
        EXPECT_EQ(itens(j.ComboFiltroErro), (QStringList{QStringLiteral("Erros"), QStringLiteral("Advertências"),
                                                         QStringLiteral("Erros e Advertências"), QString()}));
        EXPECT_EQ(j.ComboFiltroErro->currentText(), QStringLiteral("Erros e Advertências"));
        EXPECT_EQ(j.chkRemoverArq->text(), QStringLiteral("Remover arquivos da pasta após zipar?"));
        for (int filtro : {0, 1, 3}) {
            SCOPED_TRACE(filtro);
            j.ComboFiltroErro->setCurrentIndex(filtro);
            j.dmLog().filtra_log = QStringLiteral("x");
            dialogos.Clear();
            j.BtnImprimir->click();
            EXPECT_EQ(j.dmLog().filtra_log, QString());
        }
    }
};

} // namespace JanelaAnoAntigo
