#include "reports/ui/TFrmRelatorios.h"

#include "core/ui/TJanelasModulo.h"
#include "controls/ui/TEvDateEdit.h"
#include "core/TDM.h"
#include "core/ui/TfrmAguardeVista.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/base/Exception.h"
#include "platform/report/TReport.h"
#include "platform/report/TReportDocument.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"
#include "reports/TDmRelatorios.h"
#include "reports/ui/TFrmImpCredAdicExcesso.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace TFrmRelatoriosTest_ {

// The list window with the modal showing replaced: it records what would
// have opened and frees it.
class Lista : public TFrmRelatorios {
public:
    QStringList abertas;
    std::vector<TDmRelatorios*> modulos;

protected:
    void abreModal(QWidget* janela) override
    {
        std::unique_ptr<QWidget> dono(janela);
        abertas << QString::fromLatin1(janela->metaObject()->className()) + QLatin1Char(':') + janela->objectName();
        if (auto* e = qobject_cast<TFrmImpCredAdicExcesso*>(janela))
            modulos.push_back(e->_dmRelatorios);
    }
};

// The statement window with the entity picker replaced.
class Opcoes : public TFrmImpCredAdicExcesso {
public:
    int pesquisas = 0;
    QString escolha; // empty: the picker is cancelled

protected:
    bool pesquisaEmpresa(QString& empresa, QString& nome) override
    {
        ++pesquisas;
        if (escolha.isEmpty())
            return false;
        empresa = escolha;
        nome = QStringLiteral("ESCOLHIDA NA PESQUISA");
        return true;
    }
};

struct Janelas : ::testing::Test {
    std::unique_ptr<TestInstalacao> inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    TReport::TPreviewHandler anterior;
    std::vector<TReportDocument> previas;

    void SetUp() override
    {
        anterior = TReport::setPreviewHandler(
            [this](const TReportDocument& doc, const TReportOutput&) { previas.push_back(doc); });
        prepara(QStringLiteral("2026"));
    }
    void TearDown() override
    {
        TReport::setPreviewHandler(anterior);
        inst.reset();
    }
    void prepara(const QString& exercicio)
    {
        inst.reset();
        inst = std::make_unique<TestInstalacao>(QStringLiteral("2026"), false);
        inst->Executa(
            inst->Ano(),
            {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, DB, MEXER, EST, CLNT1) VALUES (1, -1, '%1', 'MG', "
                            "'MUNICÍPIO DE SANTA LUZIA')")
                 .arg(exercicio),
             QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, DB, NOME) VALUES (1, -1, 'PREFEITURA MUNICIPAL')"),
             QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, DB, NOME) VALUES (2, -1, 'CÂMARA MUNICIPAL')"),
             QStringLiteral("INSERT INTO RECDIS (FICHA, DB, EMPRESA, FONINDUSO, FONGRUPO, FONCODIGO, TOTOR) "
                            "VALUES (1, -1, 1, '1', '1', '500', 1000)"),
             QStringLiteral("INSERT INTO RECDIS (FICHA, DB, EMPRESA, FONINDUSO, FONGRUPO, FONCODIGO, TOTOR) "
                            "VALUES (2, -1, 2, '1', '1', '500', 300)"),
             QStringLiteral("INSERT INTO RECEIT (NLANC, DB, FICHA, DTLAN, VAREC) VALUES (1, -1, 1, '2026-05-05', 1250)"),
             QStringLiteral("INSERT INTO RECEIT (NLANC, DB, FICHA, DTLAN, VAREC) VALUES (2, -1, 2, '2026-06-05', 40)")});
        inst->CriaDM();
    }
    QStringList textos() const
    {
        QStringList t;
        for (const TReportDocument& d : previas)
            for (int p = 0; p < d.pageCount(); ++p)
                t << d.pageTexts(p);
        return t;
    }
    static void clica(QTreeWidget* lista, int indice)
    {
        QTreeWidgetItem* item = lista->topLevelItem(indice);
        lista->setCurrentItem(item);
        emit lista->itemClicked(item, 0);
    }
    static void tecla(QWidget* w, int key, const QString& texto = {})
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, texto);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, texto);
        QApplication::sendEvent(w, &release);
    }
};

TEST_F(Janelas, TheListOfStatements)
{
    Lista j;
    EXPECT_EQ(j.PnTitulo->text(), QStringLiteral("  Demonstrativos da Resolução 012/2016"));
    EXPECT_EQ(j.lstMensais->headerItem()->text(0), QStringLiteral("DESCRIÇÃO DO DEMONSTRATIVO"));
    EXPECT_EQ(j.fechar->text(), QStringLiteral("Fecha&r"));
    const QStringList esperados{QStringLiteral("Controle dos Créditos Adicionais (Excesso)"),
                                QStringLiteral("Controle dos Créditos Adicionais (Superavit Financeiro)"),
                                QStringLiteral("Comparativo de Receita Prevista/Arrecadada (Bimestral)")};
    ASSERT_EQ(j.lstMensais->topLevelItemCount(), 3);
    for (int i = 0; i < 3; ++i) {
        QTreeWidgetItem* item = j.lstMensais->topLevelItem(i);
        EXPECT_EQ(item->text(0), esperados[i]);
        // Drawn, never ticked.
        EXPECT_EQ(item->checkState(0), Qt::Unchecked);
        EXPECT_FALSE(item->flags() & Qt::ItemIsUserCheckable);
        EXPECT_FALSE(item->flags() & Qt::ItemIsEditable);
    }
    EXPECT_EQ(TFrmRelatorios::ClasseDoItem(0), QStringLiteral("TFrmImpCredAdicExcesso"));
    EXPECT_EQ(TFrmRelatorios::ClasseDoItem(1), QStringLiteral("TFrmSuplementacaoSuperavit"));
    EXPECT_EQ(TFrmRelatorios::ClasseDoItem(2), QStringLiteral("TFrmComparaReceitaBim"));

    // The data module lives from the showing to the closing.
    EXPECT_EQ(j._dmRelatorios, nullptr);
    j.show();
    ASSERT_NE(j._dmRelatorios, nullptr);
    EXPECT_EQ(j._dmRelatorios->EXERCICIO, QStringLiteral("2026"));
    j.fechar->click();
    EXPECT_FALSE(j.isVisible());
    EXPECT_EQ(j._dmRelatorios, nullptr);
}

TEST_F(Janelas, EachEntryOpensItsWindow)
{
    Lista j;
    j.show();
    // No selection opens nothing.
    j.lstMensaisClick();
    EXPECT_TRUE(j.abertas.isEmpty());

    clica(j.lstMensais, 0);
    ASSERT_EQ(j.abertas, QStringList{QStringLiteral("TFrmImpCredAdicExcesso:FrmImpCredAdicExcesso")});
    ASSERT_EQ(j.modulos.size(), 1u);
    EXPECT_EQ(j.modulos[0], j._dmRelatorios.get());

    // The other two are not registered here: the user is told so.
    j.abertas.clear();
    TJanelasModulo::Remove(QStringLiteral("TFrmSuplementacaoSuperavit"));
    TJanelasModulo::Remove(QStringLiteral("TFrmComparaReceitaBim"));
    clica(j.lstMensais, 1);
    clica(j.lstMensais, 2);
    EXPECT_TRUE(j.abertas.isEmpty());
    const auto calls = dialogos.Calls();
    ASSERT_EQ(calls.size(), 2u);
    for (const auto& c : calls) {
        EXPECT_EQ(c.text, TJanelasModulo::TextoIndisponivel());
        EXPECT_EQ(c.title, QStringLiteral("Atenção"));
    }

    // Once registered, each opens by its class name.
    for (const char* classe : {"TFrmSuplementacaoSuperavit", "TFrmComparaReceitaBim"})
        TJanelasModulo::Registra(QLatin1String(classe), [nome = QLatin1String(classe)] {
            auto* d = new QDialog;
            d->setObjectName(nome);
            return d;
        });
    clica(j.lstMensais, 1);
    clica(j.lstMensais, 2);
    TJanelasModulo::Remove(QStringLiteral("TFrmSuplementacaoSuperavit"));
    TJanelasModulo::Remove(QStringLiteral("TFrmComparaReceitaBim"));
    EXPECT_EQ(j.abertas, (QStringList{QStringLiteral("QDialog:TFrmSuplementacaoSuperavit"),
                                      QStringLiteral("QDialog:TFrmComparaReceitaBim")}));
    EXPECT_EQ(dialogos.Calls().size(), 2u);
}

// Shown for real: modal over the list, freed when it closes.
TEST_F(Janelas, TheStatementWindowIsModalAndFreed)
{
    TFrmRelatorios j;
    j.show();
    QPointer<QWidget> aberta;
    bool modal = false;
    QTimer::singleShot(0, [&] {
        aberta = QApplication::activeModalWidget();
        modal = aberta && aberta->isModal();
        if (auto* d = qobject_cast<TFrmImpCredAdicExcesso*>(aberta.data())) {
            EXPECT_EQ(d->_dmRelatorios, j._dmRelatorios.get());
            d->btncancel->click();
        } else if (aberta) {
            aberta->close();
        }
    });
    clica(j.lstMensais, 0);
    EXPECT_TRUE(modal);
    EXPECT_TRUE(aberta.isNull());
    EXPECT_TRUE(j.isVisible());

    // Esc closes it too (else the click would not return).
    aberta.clear();
    QTimer::singleShot(0, [&] {
        aberta = QApplication::activeModalWidget();
        if (aberta)
            tecla(aberta, Qt::Key_Escape);
    });
    clica(j.lstMensais, 0);
    EXPECT_TRUE(aberta.isNull());
    EXPECT_NE(j._dmRelatorios, nullptr);
}

TEST_F(Janelas, TheMainWindowFindsTheList)
{
    TJanelasModulo::Remove(QStringLiteral("TFrmRelatorios"));
    EXPECT_FALSE(TJanelasModulo::Existe(QStringLiteral("TFrmRelatorios")));
    Registra_Janelas_Relatorios();
    std::unique_ptr<QWidget> w(TJanelasModulo::Cria(QStringLiteral("TFrmRelatorios")));
    EXPECT_NE(qobject_cast<TFrmRelatorios*>(w.get()), nullptr);
    TJanelasModulo::Remove(QStringLiteral("TFrmRelatorios"));
}

TEST_F(Janelas, TheStatementOptionsAtStart)
{
    TDmRelatorios dm;
    Opcoes j;
    j._dmRelatorios = &dm;
    j.show();
    EXPECT_TRUE(j.windowTitle().startsWith(TDM::TituloModulo())) << j.windowTitle().toStdString();
    ASSERT_EQ(j.cmbMes->count(), 13);
    EXPECT_EQ(j.cmbMes->currentIndex(), 0);
    EXPECT_EQ(j.cmbMes->itemText(0), QString());
    EXPECT_EQ(j.cmbMes->itemText(1), QStringLiteral("01 - Janeiro"));
    EXPECT_EQ(j.cmbMes->itemText(3), QStringLiteral("03 - Março"));
    EXPECT_EQ(j.cmbMes->itemText(12), QStringLiteral("12 - Dezembro"));
    EXPECT_EQ(j.cmbMes->itemData(12).toString(), QStringLiteral("12"));
    EXPECT_EQ(j.chkFonteDetalhe->text(), QStringLiteral("Exibir Fonte Detalhada?"));
    EXPECT_FALSE(j.chkFonteDetalhe->isChecked());
    EXPECT_EQ(j.rbConsolidado->text(), QStringLiteral("Consolidado"));
    EXPECT_EQ(j.rbEntidade->text(), QStringLiteral("Entidade  "));
    EXPECT_EQ(j.REntidadeItemIndex(), 0);
    EXPECT_FALSE(j.pnEntidade->isVisible());
    EXPECT_EQ(j.LABELEMPRESA->text(), QStringLiteral("???"));
    EXPECT_EQ(j.SpeedButton5->toolTip(), QStringLiteral("Consulta tabela de Entidades"));
    EXPECT_EQ(j.BtnImprimir->text(), QStringLiteral("&Imprimir"));
    EXPECT_EQ(j.btncancel->text(), QStringLiteral("Cancela&r"));

    // The entity panel shows exactly while "Entidade  " is chosen.
    j.rbEntidade->click();
    EXPECT_TRUE(j.pnEntidade->isVisible());
    j.rbConsolidado->click();
    EXPECT_FALSE(j.pnEntidade->isVisible());
}

TEST_F(Janelas, AMonthOfTheExerciseSetsThePeriod)
{
    prepara(QStringLiteral("2024"));
    TDmRelatorios dm;
    Opcoes j;
    j._dmRelatorios = &dm;
    struct Caso {
        int indice;
        const char* de;
        const char* ate;
    };
    const Caso casos[] = {
        {2, "01/02/2024", "29/02/2024"}, // a leap exercise
        {4, "01/04/2024", "30/04/2024"},
        {12, "01/12/2024", "31/12/2024"},
        {0, "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.indice);
        j.cmbMes->setCurrentIndex(c.indice);
        EXPECT_EQ(j.edtDe->text(), QLatin1String(c.de));
        EXPECT_EQ(j.edtAte->text(), QLatin1String(c.ate));
    }
}

TEST_F(Janelas, TheEntityEdit)
{
    TDmRelatorios dm;
    Opcoes j;
    j._dmRelatorios = &dm;
    j.show();
    j.rbEntidade->click();
    j.editempresa->setFocus();
    // Only digits are typed.
    for (const QChar ch : QStringLiteral("2a'"))
        tecla(j.editempresa, ch.unicode(), QString(ch));
    EXPECT_EQ(j.editempresa->text(), QStringLiteral("2"));
    j.editempresaExit();
    EXPECT_EQ(j.LABELEMPRESA->text(), QStringLiteral("CÂMARA MUNICIPAL"));
    EXPECT_EQ(j.pesquisas, 0);

    // A code that is no entity clears the name and opens the picker.
    j.editempresa->setText(QStringLiteral("9"));
    j.editempresaExit();
    EXPECT_EQ(j.pesquisas, 1);
    EXPECT_EQ(j.LABELEMPRESA->text(), QString());
    EXPECT_EQ(j.editempresa->text(), QStringLiteral("9"));

    // The picker's choice fills both.
    j.escolha = QStringLiteral("1");
    j.SpeedButton5->click();
    EXPECT_EQ(j.editempresa->text(), QStringLiteral("1"));
    EXPECT_EQ(j.LABELEMPRESA->text(), QStringLiteral("ESCOLHIDA NA PESQUISA"));

    j.editempresa->clear();
    j.editempresaExit();
    EXPECT_EQ(j.LABELEMPRESA->text(), QString());
    EXPECT_EQ(j.pesquisas, 2);
}

TEST_F(Janelas, PrintingTheStatement)
{
    TDmRelatorios dm;
    Opcoes j;
    j._dmRelatorios = &dm;
    j.show();
    j.cmbMes->setCurrentIndex(5);
    // Under "Consolidado" a code typed before counts for nothing.
    j.rbEntidade->click();
    j.editempresa->setText(QStringLiteral("1"));
    j.editempresaExit();
    j.rbConsolidado->click();
    j.BtnImprimir->click();
    ASSERT_EQ(previas.size(), 1u);
    QStringList t = textos();
    EXPECT_TRUE(t.contains(QStringLiteral("PERÍODO DE 01/05/2026 ATÉ 31/05/2026")));
    EXPECT_TRUE(t.contains(QStringLiteral("CONSOLIDADO")));
    EXPECT_TRUE(t.contains(QStringLiteral("1.300,00"))); // both entities' forecasts
    EXPECT_TRUE(t.contains(QStringLiteral("1.250,00")));
    EXPECT_EQ(frmAguardeVista, nullptr);

    previas.clear();
    j.rbEntidade->click();
    j.BtnImprimir->click();
    ASSERT_EQ(previas.size(), 1u);
    t = textos();
    EXPECT_TRUE(t.contains(QStringLiteral("PREFEITURA MUNICIPAL")));
    EXPECT_FALSE(t.contains(QStringLiteral("CONSOLIDADO")));
    EXPECT_TRUE(t.contains(QStringLiteral("1.000,00")));
    EXPECT_TRUE(t.contains(QStringLiteral("250,00"))); // the excess collected
    EXPECT_FALSE(t.contains(QStringLiteral("1.300,00")));

    // "Entidade  " without a code: the consolidated statement.
    previas.clear();
    j.editempresa->clear();
    j.editempresaExit();
    j.BtnImprimir->click();
    ASSERT_EQ(previas.size(), 1u);
    t = textos();
    EXPECT_TRUE(t.contains(QStringLiteral("CONSOLIDADO")));
    EXPECT_TRUE(t.contains(QStringLiteral("1.300,00")));
}

// A failure of the print frees the wait window and shows nothing.
TEST_F(Janelas, AFailedPrintFreesTheWaitWindow)
{
    TDmRelatorios dm;
    Opcoes j;
    j._dmRelatorios = &dm;
    j.rbEntidade->click();
    j.editempresa->setText(QStringLiteral("1 or 1=1"));
    EXPECT_THROW(j.BtnImprimirClick(), EConvertError);
    EXPECT_EQ(frmAguardeVista, nullptr);
    EXPECT_TRUE(previas.empty());
}

} // namespace TFrmRelatoriosTest_
